// The translator's front ends and code generator: assembling with the
// runtime's opcode rows, listing checks with their positions, recursive
// descent over an image, and the rows the page dispatchers get.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "emit.h"
#include "image_decode.h"
#include "listing.h"
#include "sm83.h"

using namespace dorvex::translate;

namespace {

SymbolLookup constants(std::map<std::string, int64_t> table) {
    return [table](const std::string& n, int64_t* v) {
        auto it = table.find(n);
        if (it == table.end()) return false;
        *v = it->second;
        return true;
    };
}

std::vector<uint8_t> bytes_of(const Assembled& a) { return std::vector<uint8_t>(a.bytes, a.bytes + a.length); }

std::string error_of(const std::string& listing) {
    try {
        read_listing_text("t.sm83", listing);
    } catch (const TranslateError& e) {
        return e.what();
    }
    return "";
}

// The SM83 instruction set, one mnemonic per opcode in the spelling of the
// opcode rows (runtime/opcodes.h), written out here from the instruction set
// itself: the base page, then the page after the 0xCB prefix.
constexpr const char* kBaseMnemonics[256] = {
    /* 00 */ "NOP", "LD BC,d16", "LD (BC),A", "INC BC", "INC B", "DEC B", "LD B,d8", "RLCA",
    /* 08 */ "LD (a16),SP", "ADD HL,BC", "LD A,(BC)", "DEC BC", "INC C", "DEC C", "LD C,d8", "RRCA",
    /* 10 */ "STOP", "LD DE,d16", "LD (DE),A", "INC DE", "INC D", "DEC D", "LD D,d8", "RLA",
    /* 18 */ "JR r8", "ADD HL,DE", "LD A,(DE)", "DEC DE", "INC E", "DEC E", "LD E,d8", "RRA",
    /* 20 */ "JR NZ,r8", "LD HL,d16", "LD (HL+),A", "INC HL", "INC H", "DEC H", "LD H,d8", "DAA",
    /* 28 */ "JR Z,r8", "ADD HL,HL", "LD A,(HL+)", "DEC HL", "INC L", "DEC L", "LD L,d8", "CPL",
    /* 30 */ "JR NC,r8", "LD SP,d16", "LD (HL-),A", "INC SP", "INC (HL)", "DEC (HL)", "LD (HL),d8", "SCF",
    /* 38 */ "JR C,r8", "ADD HL,SP", "LD A,(HL-)", "DEC SP", "INC A", "DEC A", "LD A,d8", "CCF",
    /* 40 */ "LD B,B", "LD B,C", "LD B,D", "LD B,E", "LD B,H", "LD B,L", "LD B,(HL)", "LD B,A",
    /* 48 */ "LD C,B", "LD C,C", "LD C,D", "LD C,E", "LD C,H", "LD C,L", "LD C,(HL)", "LD C,A",
    /* 50 */ "LD D,B", "LD D,C", "LD D,D", "LD D,E", "LD D,H", "LD D,L", "LD D,(HL)", "LD D,A",
    /* 58 */ "LD E,B", "LD E,C", "LD E,D", "LD E,E", "LD E,H", "LD E,L", "LD E,(HL)", "LD E,A",
    /* 60 */ "LD H,B", "LD H,C", "LD H,D", "LD H,E", "LD H,H", "LD H,L", "LD H,(HL)", "LD H,A",
    /* 68 */ "LD L,B", "LD L,C", "LD L,D", "LD L,E", "LD L,H", "LD L,L", "LD L,(HL)", "LD L,A",
    /* 70 */ "LD (HL),B", "LD (HL),C", "LD (HL),D", "LD (HL),E", "LD (HL),H", "LD (HL),L", "HALT", "LD (HL),A",
    /* 78 */ "LD A,B", "LD A,C", "LD A,D", "LD A,E", "LD A,H", "LD A,L", "LD A,(HL)", "LD A,A",
    /* 80 */ "ADD A,B", "ADD A,C", "ADD A,D", "ADD A,E", "ADD A,H", "ADD A,L", "ADD A,(HL)", "ADD A,A",
    /* 88 */ "ADC A,B", "ADC A,C", "ADC A,D", "ADC A,E", "ADC A,H", "ADC A,L", "ADC A,(HL)", "ADC A,A",
    /* 90 */ "SUB B", "SUB C", "SUB D", "SUB E", "SUB H", "SUB L", "SUB (HL)", "SUB A",
    /* 98 */ "SBC A,B", "SBC A,C", "SBC A,D", "SBC A,E", "SBC A,H", "SBC A,L", "SBC A,(HL)", "SBC A,A",
    /* A0 */ "AND B", "AND C", "AND D", "AND E", "AND H", "AND L", "AND (HL)", "AND A",
    /* A8 */ "XOR B", "XOR C", "XOR D", "XOR E", "XOR H", "XOR L", "XOR (HL)", "XOR A",
    /* B0 */ "OR B", "OR C", "OR D", "OR E", "OR H", "OR L", "OR (HL)", "OR A",
    /* B8 */ "CP B", "CP C", "CP D", "CP E", "CP H", "CP L", "CP (HL)", "CP A",
    /* C0 */ "RET NZ", "POP BC", "JP NZ,a16", "JP a16", "CALL NZ,a16", "PUSH BC", "ADD A,d8", "RST 00H",
    /* C8 */ "RET Z", "RET", "JP Z,a16", "PREFIX CB", "CALL Z,a16", "CALL a16", "ADC A,d8", "RST 08H",
    /* D0 */ "RET NC", "POP DE", "JP NC,a16", "UNUSED", "CALL NC,a16", "PUSH DE", "SUB d8", "RST 10H",
    /* D8 */ "RET C", "RETI", "JP C,a16", "UNUSED", "CALL C,a16", "UNUSED", "SBC A,d8", "RST 18H",
    /* E0 */ "LDH (a8),A", "POP HL", "LD (C),A", "UNUSED", "UNUSED", "PUSH HL", "AND d8", "RST 20H",
    /* E8 */ "ADD SP,r8", "JP (HL)", "LD (a16),A", "UNUSED", "UNUSED", "UNUSED", "XOR d8", "RST 28H",
    /* F0 */ "LDH A,(a8)", "POP AF", "LD A,(C)", "DI", "UNUSED", "PUSH AF", "OR d8", "RST 30H",
    /* F8 */ "LD HL,SP+r8", "LD SP,HL", "LD A,(a16)", "EI", "UNUSED", "UNUSED", "CP d8", "RST 38H",
};
constexpr const char* kPrefixedMnemonics[256] = {
    /* 00 */ "RLC B", "RLC C", "RLC D", "RLC E", "RLC H", "RLC L", "RLC (HL)", "RLC A",
    /* 08 */ "RRC B", "RRC C", "RRC D", "RRC E", "RRC H", "RRC L", "RRC (HL)", "RRC A",
    /* 10 */ "RL B", "RL C", "RL D", "RL E", "RL H", "RL L", "RL (HL)", "RL A",
    /* 18 */ "RR B", "RR C", "RR D", "RR E", "RR H", "RR L", "RR (HL)", "RR A",
    /* 20 */ "SLA B", "SLA C", "SLA D", "SLA E", "SLA H", "SLA L", "SLA (HL)", "SLA A",
    /* 28 */ "SRA B", "SRA C", "SRA D", "SRA E", "SRA H", "SRA L", "SRA (HL)", "SRA A",
    /* 30 */ "SWAP B", "SWAP C", "SWAP D", "SWAP E", "SWAP H", "SWAP L", "SWAP (HL)", "SWAP A",
    /* 38 */ "SRL B", "SRL C", "SRL D", "SRL E", "SRL H", "SRL L", "SRL (HL)", "SRL A",
    /* 40 */ "BIT 0,B", "BIT 0,C", "BIT 0,D", "BIT 0,E", "BIT 0,H", "BIT 0,L", "BIT 0,(HL)", "BIT 0,A",
    /* 48 */ "BIT 1,B", "BIT 1,C", "BIT 1,D", "BIT 1,E", "BIT 1,H", "BIT 1,L", "BIT 1,(HL)", "BIT 1,A",
    /* 50 */ "BIT 2,B", "BIT 2,C", "BIT 2,D", "BIT 2,E", "BIT 2,H", "BIT 2,L", "BIT 2,(HL)", "BIT 2,A",
    /* 58 */ "BIT 3,B", "BIT 3,C", "BIT 3,D", "BIT 3,E", "BIT 3,H", "BIT 3,L", "BIT 3,(HL)", "BIT 3,A",
    /* 60 */ "BIT 4,B", "BIT 4,C", "BIT 4,D", "BIT 4,E", "BIT 4,H", "BIT 4,L", "BIT 4,(HL)", "BIT 4,A",
    /* 68 */ "BIT 5,B", "BIT 5,C", "BIT 5,D", "BIT 5,E", "BIT 5,H", "BIT 5,L", "BIT 5,(HL)", "BIT 5,A",
    /* 70 */ "BIT 6,B", "BIT 6,C", "BIT 6,D", "BIT 6,E", "BIT 6,H", "BIT 6,L", "BIT 6,(HL)", "BIT 6,A",
    /* 78 */ "BIT 7,B", "BIT 7,C", "BIT 7,D", "BIT 7,E", "BIT 7,H", "BIT 7,L", "BIT 7,(HL)", "BIT 7,A",
    /* 80 */ "RES 0,B", "RES 0,C", "RES 0,D", "RES 0,E", "RES 0,H", "RES 0,L", "RES 0,(HL)", "RES 0,A",
    /* 88 */ "RES 1,B", "RES 1,C", "RES 1,D", "RES 1,E", "RES 1,H", "RES 1,L", "RES 1,(HL)", "RES 1,A",
    /* 90 */ "RES 2,B", "RES 2,C", "RES 2,D", "RES 2,E", "RES 2,H", "RES 2,L", "RES 2,(HL)", "RES 2,A",
    /* 98 */ "RES 3,B", "RES 3,C", "RES 3,D", "RES 3,E", "RES 3,H", "RES 3,L", "RES 3,(HL)", "RES 3,A",
    /* A0 */ "RES 4,B", "RES 4,C", "RES 4,D", "RES 4,E", "RES 4,H", "RES 4,L", "RES 4,(HL)", "RES 4,A",
    /* A8 */ "RES 5,B", "RES 5,C", "RES 5,D", "RES 5,E", "RES 5,H", "RES 5,L", "RES 5,(HL)", "RES 5,A",
    /* B0 */ "RES 6,B", "RES 6,C", "RES 6,D", "RES 6,E", "RES 6,H", "RES 6,L", "RES 6,(HL)", "RES 6,A",
    /* B8 */ "RES 7,B", "RES 7,C", "RES 7,D", "RES 7,E", "RES 7,H", "RES 7,L", "RES 7,(HL)", "RES 7,A",
    /* C0 */ "SET 0,B", "SET 0,C", "SET 0,D", "SET 0,E", "SET 0,H", "SET 0,L", "SET 0,(HL)", "SET 0,A",
    /* C8 */ "SET 1,B", "SET 1,C", "SET 1,D", "SET 1,E", "SET 1,H", "SET 1,L", "SET 1,(HL)", "SET 1,A",
    /* D0 */ "SET 2,B", "SET 2,C", "SET 2,D", "SET 2,E", "SET 2,H", "SET 2,L", "SET 2,(HL)", "SET 2,A",
    /* D8 */ "SET 3,B", "SET 3,C", "SET 3,D", "SET 3,E", "SET 3,H", "SET 3,L", "SET 3,(HL)", "SET 3,A",
    /* E0 */ "SET 4,B", "SET 4,C", "SET 4,D", "SET 4,E", "SET 4,H", "SET 4,L", "SET 4,(HL)", "SET 4,A",
    /* E8 */ "SET 5,B", "SET 5,C", "SET 5,D", "SET 5,E", "SET 5,H", "SET 5,L", "SET 5,(HL)", "SET 5,A",
    /* F0 */ "SET 6,B", "SET 6,C", "SET 6,D", "SET 6,E", "SET 6,H", "SET 6,L", "SET 6,(HL)", "SET 6,A",
    /* F8 */ "SET 7,B", "SET 7,C", "SET 7,D", "SET 7,E", "SET 7,H", "SET 7,L", "SET 7,(HL)", "SET 7,A",
};

// A mnemonic with its placeholder filled in, and the operand bytes that the
// value takes: d8 0x5A, d16 and a16 0x1234, a8 0xFF46, r8 -3 (for JR, which
// listings write with its target, the address 3 bytes back from at + 2).
struct Filled {
    std::string text;
    std::vector<uint8_t> operand;
};
Filled fill(const std::string& mnemonic, uint16_t at) {
    char jr_target[8];
    std::snprintf(jr_target, sizeof jr_target, "$%04X", at + 2 - 3);
    const bool jr = mnemonic.rfind("JR ", 0) == 0;
    const struct {
        const char* placeholder;
        std::string value;
        std::vector<uint8_t> bytes;
    } fills[] = {
        {"d16", "$1234", {0x34, 0x12}}, {"a16", "$1234", {0x34, 0x12}},     {"d8", "$5A", {0x5A}},
        {"a8", "$FF46", {0x46}},        {"SP+r8", "SP-3", {0xFD}},          {"r8", jr ? jr_target : "-3", {0xFD}},
    };
    for (const auto& f : fills) {
        const size_t k = mnemonic.find(f.placeholder);
        if (k == std::string::npos) continue;
        return {mnemonic.substr(0, k) + f.value + mnemonic.substr(k + std::strlen(f.placeholder)), f.bytes};
    }
    if (mnemonic == "STOP") return {mnemonic, {0x00}};  // its second byte
    return {mnemonic, {}};
}

} // namespace

// Every defined opcode, base and prefixed, written the way the runtime's
// disassembler prints it, assembles back to its own bytes.
TEST(Assembler, EveryOpcodeRoundTripsThroughTheDisassembler) {
    const uint16_t at = 0x4000;
    int checked = 0;
    for (int page = 0; page < 2; ++page)
        for (int op = 0; op < 256; ++op) {
            uint8_t bytes[3] = {static_cast<uint8_t>(page ? 0xCB : op), static_cast<uint8_t>(page ? op : 0x5A), 0x12};
            if (!page && (gb_opcode_unused(op) || op == 0xCB)) continue;
            if (!page && op == 0x10) bytes[1] = 0x00;
            const gb_opcode_info& info = page ? gb_cb_opcodes[op] : gb_opcodes[op];
            char text[64];
            ASSERT_GT(gb_disassemble(bytes, 3, text, sizeof text), 0);
            std::string line = text;
            if (!page && (op == 0x18 || (op & 0xE7) == 0x20)) {
                // JR prints its displacement; listings give the target.
                size_t comma = line.find_last_of(", ");
                char target[16];
                std::snprintf(target, sizeof target, "$%04X", at + 2 + static_cast<int8_t>(bytes[1]));
                line = line.substr(0, comma + 1) + target;
            }
            Assembled a = assemble(line, at, nullptr);
            ASSERT_EQ(a.length, page ? 2 : info.length) << line;
            EXPECT_EQ(0, std::memcmp(a.bytes, bytes, a.length)) << line;
            ++checked;
        }
    EXPECT_EQ(checked, 244 + 256); // 256 less the 11 unused opcodes and the prefix, and the prefixed page
}

// Each opcode row names the instruction its opcode is, and the assembler
// turns that instruction, its operand filled in, into the opcode and the
// operand's bytes. (The round trip above cannot see two rows swapped: the
// disassembler and the assembler read the same rows.)
TEST(Assembler, EveryOpcodeRowIsTheInstructionOfItsOpcode) {
    const uint16_t at = 0x4000;
    for (int page = 0; page < 2; ++page)
        for (int op = 0; op < 256; ++op) {
            const std::string want = page ? kPrefixedMnemonics[op] : kBaseMnemonics[op];
            const gb_opcode_info& row = page ? gb_cb_opcodes[op] : gb_opcodes[op];
            EXPECT_EQ(want, row.mnemonic) << (page ? "CB " : "") << "0x" << std::hex << op;
            if (want == "UNUSED" || want == "PREFIX CB") continue;
            const Filled f = fill(want, at);
            std::vector<uint8_t> bytes;
            if (page) bytes.push_back(0xCB);
            bytes.push_back(static_cast<uint8_t>(op));
            bytes.insert(bytes.end(), f.operand.begin(), f.operand.end());
            try {
                EXPECT_EQ(bytes_of(assemble(f.text, at, nullptr)), bytes) << f.text;
            } catch (const TranslateError& e) {
                ADD_FAILURE() << f.text << ": " << e.what();
            }
        }
}

TEST(Assembler, SpellingsNamesAndExpressions) {
    auto names = constants({{"scene_number", 0xFFE8}, {"lives", 0xDF87}, {"table", 0x0AC9}});
    struct Case {
        const char* text;
        uint16_t at;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"ldh a,(scene_number)", 0x0A58, {0xF0, 0xE8}},
        {"LDH ($46),A", 0, {0xE0, 0x46}},
        {"ld (lives),a", 0x0A8B, {0xEA, 0x87, 0xDF}},
        {"ld hl,table+1", 0, {0x21, 0xCA, 0x0A}},
        {"ld a , ( lives - 1 )", 0, {0xFA, 0x86, 0xDF}},
        {"jr nz,$0100", 0x0105, {0x20, 0xF9}},
        {"jr $0181", 0x0100, {0x18, 0x7F}},
        {"rst $38", 0, {0xFF}},
        {"rst 08h", 0, {0xCF}},
        {"ld a,($ff00+c)", 0, {0xF2}},
        {"ldh (c),a", 0, {0xE2}},
        {"ld hl,sp-2", 0, {0xF8, 0xFE}},
        {"add sp,-128", 0, {0xE8, 0x80}},
        {"ld a,-1", 0, {0x3E, 0xFF}},
        {"cp %1010", 0, {0xFE, 0x0A}},
        {"jp hl", 0, {0xE9}},
        {"ld (hli),a", 0, {0x22}},
        {"stop", 0, {0x10, 0x00}},
        {"res 3,(hl)", 0, {0xCB, 0x9E}},
        {"ld a,(c)", 0, {0xF2}},
    };
    for (const Case& c : cases) EXPECT_EQ(bytes_of(assemble(c.text, c.at, names)), c.bytes) << c.text;
}

TEST(Assembler, RejectsWhatCannotBeEncoded) {
    struct Case {
        const char* text;
        uint16_t at;
        const char* message;
    } cases[] = {
        {"ld a,(nowhere)", 0, "unknown name 'nowhere'"},
        {"jr $0200", 0x0100, "out of reach"},
        {"ld a,$100", 0, "out of byte range"},
        {"ldh a,($c000)", 0, "0xFF00-0xFFFF"},
        {"add sp,200", 0, "-128..127"},
        {"frob a", 0, "unknown instruction"},
        {"ld q,1", 0, "no form of LD"},
        {"rst $09", 0, "no form of RST"},
        {"ld a,b,c", 0, "no form of LD"},
    };
    for (const Case& c : cases) {
        try {
            assemble(c.text, c.at, constants({}));
            ADD_FAILURE() << c.text << " assembled";
        } catch (const TranslateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

TEST(Listing, ErrorsNameFileAndLine) {
    struct Case {
        const char* listing;
        const char* message;
    } cases[] = {
        {".unit u\n.region r 00\n.entry 0100\n0100: nop\n0102: nop\n", "t.sm83:5: gap before 0x0102"},
        {".unit u\n.region r 00\n.entry 0100\n0100: ld a,1\n0101: nop\n", "t.sm83:5: address 0x0101 overlaps"},
        {".unit u\n.region r 00\n.entry 0101\n0100: ld a,1\n", "t.sm83:3: entry 0x0101 is not an instruction start"},
        {"0100: nop\n", "t.sm83:1: outside a region"},
        {".unit u\n.region r 00\n.routine a sure\n", "t.sm83:3: a routine is exact or reconstructed, not 'sure'"},
        {".unit u\n.region r 00\n.anchor entry 0100\n0100: nop\n", "t.sm83:3: .anchor outside a routine"},
        {".unit u\n.region r 00\n.routine a reconstructed\n.anchor guess 0100\n", "t.sm83:4: unknown anchor 'guess'"},
        {".unit u\n.region r 01\n.unit v\n.region r 01\n", "t.sm83:4: region 'r' belongs to unit 'u'"},
        {".unit u\n.region r 00\n.stub 0100 named\n0100: nop\n", "t.sm83:3: .stub 0x0100 has a case; use .entry"},
        {".unit u\n.region r 00\n.entry 0100\n0100: frob\n", "t.sm83:4: unknown instruction 'frob'"},
        {".unit u\n.region r 00\n.entry 0100 same\n0100: nop\n.region s 00\n.entry 0200 same\n0200: nop\n",
         "name 'same' already used at t.sm83:4"},
        {".unit u\n.region r 00\n.entry 0100\n.hook 0100 start_scene\n0100: ld a,(hl)\n",
         "t.sm83:4: hook start_scene cannot stand on 'LD A,(HL)'"},
        {".unit u\n.region r 00\n.entry 0100\n.hook 0100 jump\n0100: ld a,(hl)\n", "t.sm83:4: unknown hook 'jump'"},
        {".unit u\n.region r 00\n.entry 3fff\n3fff: ld a,1\n", "t.sm83:4: line crosses from the home bank"},
        {".unit u\n.region r 00\n.entry 0100\n0100: nop\n.region s 00\n.entry 0100 other\n0100: nop\n",
         "t.sm83:7: image byte 0x0100 is also placed by t.sm83:4"},
        {".unit u\n.region r 00\n.routine a\nff80: ld a,1\n.routine b\nff81: nop\n",
         "instruction at 0xFF81 overlaps the one at 0xFF80"},
        {".unit u\n.region r 00\n.entry 0100\n.interp 0100\n0100: nop\n", "entry 0x0100 is left to the interpreter"},
        {".include \"missing.inc\"\n", "t.sm83:1: missing.inc: cannot open"},
        {".bogus\n", "t.sm83:1: unknown directive '.bogus'"},
        {".unit u\n.region r 00\n.entry c000\nc000: nop\n", "only ROM and high RAM code"},
        {".const x = 1\n.const x = 2\n", "t.sm83:2: constant 'x' redefined"},
    };
    for (const Case& c : cases) {
        std::string e = error_of(c.listing);
        EXPECT_NE(e.find(c.message), std::string::npos) << "got: " << e << "\nwanted: " << c.message;
    }
}

TEST(Listing, BuildsRegionsEntriesHooksDataAndTheSparseImage) {
    Program p = read_listing_text("t.sm83",
                                  ".const scene = $ffe8\n"
                                  ".unit home\n"
                                  ".region boot 00\n"
                                  ".entry 0100\n"
                                  ".entry 0104 dorvex_named\n"
                                  ".hook 0102 start_scene\n"
                                  ".interp 0108\n"
                                  "0100: nop           ; comment\n"
                                  "0101: nop\n"
                                  "0102: ldh a,(scene)\n"
                                  "0104: rst $08\n"
                                  "0105: .db $34, $12, 2\n"
                                  "0108: ld a,b\n"
                                  "0109: ret\n"
                                  ".unit far\n"
                                  ".region far 02\n"
                                  ".entry 4000\n"
                                  "4000: ret\n");
    ASSERT_EQ(p.units.size(), 2u);
    const Region& boot = p.units[0].regions[0];
    EXPECT_EQ(boot.entries.at(0x0100), "gb_main");
    EXPECT_EQ(boot.entries.at(0x0104), "dorvex_named");
    EXPECT_EQ(boot.find(0x0102)->hook, HookKind::StartScene);
    EXPECT_FALSE(boot.has_case(0x0108));
    EXPECT_TRUE(boot.has_case(0x0109));
    EXPECT_EQ(boot.find(0x0105), nullptr); // data has no case
    EXPECT_EQ(p.units[1].regions[0].entries.at(0x4000), "func_02_4000");
    // Bytes at image offsets: bank 2's 0x4000 is at 0x8000.
    EXPECT_EQ(p.image.at(0x0102), 0xF0);
    EXPECT_EQ(p.image.at(0x0103), 0xE8);
    EXPECT_EQ(p.image.at(0x0106), 0x12);
    EXPECT_EQ(p.image.at(0x8000), 0xC9);
    EXPECT_EQ(sparse_image_text(p.image), "000100: 00 00 F0 E8 CF 34 12 02 78 C9\n008000: C9\n");
}

namespace {

std::vector<uint8_t> small_image() {
    std::vector<uint8_t> image(0x10000, 0x00);
    const uint8_t code[] = {
        0x00, 0xC3, 0x50, 0x01,       // 0100: nop; jp $0150
    };
    std::memcpy(&image[0x100], code, sizeof code);
    const uint8_t main[] = {
        0x20, 0x02,                   // 0150: jr nz,$0154 (into the CALL's last byte: LD B,B)
        0xCD, 0x00, 0x40,             // 0152: call $4000 (any bank)
        0xE9,                         // 0155: jp (hl)
        0xDD,                         // 0156: never reached (after JP (HL))
    };
    std::memcpy(&image[0x150], main, sizeof main);
    for (int bank = 1; bank < 4; ++bank) image[bank * 0x4000] = 0xC9; // 4000: ret
    image[0x0000] = 0xC3; image[0x0001] = 0x00; image[0x0002] = 0x02; // 0000: jp $0200
    image[0x0200] = 0xC9;
    return image;
}

} // namespace

TEST(ImageInput, FollowsBranchesCallsAndBothSidesOfConditions) {
    Program p = decode_image(small_image(), ImageOptions{});
    ASSERT_EQ(p.units.size(), 4u); // one per bank, even without code
    auto has = [&](uint32_t bank, uint16_t addr) {
        for (const Unit& u : p.units)
            for (const Region& r : u.regions)
                if (r.bank == bank && r.has_case(addr)) return true;
        return false;
    };
    auto entry = [&](uint32_t bank, uint16_t addr) {
        for (const Unit& u : p.units)
            for (const Region& r : u.regions)
                if (r.bank == bank && r.is_entry(addr)) return true;
        return false;
    };
    EXPECT_TRUE(has(0, 0x0150));
    EXPECT_TRUE(has(0, 0x0152));   // fall-through of JR NZ
    EXPECT_TRUE(has(0, 0x0154));   // taken side, inside the CALL's bytes
    EXPECT_TRUE(has(0, 0x0155));   // return address of the CALL
    EXPECT_FALSE(has(0, 0x0156));  // nothing follows JP (HL)
    EXPECT_FALSE(has(0, 0x0103));  // nothing follows JP
    EXPECT_TRUE(has(0, 0x0200));   // the RST 00 vector's jump
    for (uint32_t bank = 1; bank < 4; ++bank) {
        EXPECT_TRUE(has(bank, 0x4000)) << bank; // mapped bank unknown from home code
        EXPECT_TRUE(entry(bank, 0x4000)) << bank;
    }
    EXPECT_TRUE(entry(0, 0x0154));
    EXPECT_FALSE(entry(0, 0x0152));
    EXPECT_TRUE(entry(0, 0x0100));
}

TEST(ImageInput, RejectsImpossibleInput) {
    EXPECT_THROW(decode_image(std::vector<uint8_t>(0x1000), ImageOptions{}), TranslateError);
    ImageOptions bad;
    bad.entries.push_back({9, 0x4000});
    EXPECT_THROW(decode_image(std::vector<uint8_t>(0x8000), bad), TranslateError);
    EXPECT_THROW(parse_image_entry("00:4000x"), TranslateError);
    EXPECT_THROW(parse_image_entry("01:2000"), TranslateError);
    EXPECT_EQ(parse_image_entry("03:4567").bank, 3u);
}

// The page dispatchers: one row per (pc, bank) with a case, served by the
// entry at its routine's start, reason 2 with the count of banks holding
// the pc, reason 1 for pcs inside instructions, and each row testing its
// routine's switch-off byte.
TEST(Dispatchers, RowsFollowTheCasesOfEveryBank) {
    Program p = read_listing_text("t.sm83",
                                  ".unit u\n"
                                  ".region one 01\n.entry 4000\n4000: ld a,1\n4002: ret\n"
                                  ".region two 02\n.entry 4000\n4000: nop\n4001: nop\n4002: ret\n"
                                  ".region three 03\n.entry 4001\n4001: ret\n");
    OutputFiles files = emit_program(p);
    const std::string& d = files.at("dispatchers.cpp");
    std::string page40 = d.substr(d.find("void dorvex_dispatch_40"));
    page40 = page40.substr(0, page40.find("void dorvex_dispatch_41"));
    // 0x4000 and 0x4002: banks 1 and 2, through each region's entry.
    EXPECT_NE(page40.find("case 0x4000: case 0x4002:\n        switch (bank) {\n        case 0x01:\n"
                          "            if (!off[0]) return func_01_4000(ctx);\n"
                          "            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 1);\n"
                          "        case 0x02:\n            if (!off[1]) return func_02_4000(ctx);\n"),
              std::string::npos)
        << page40;
    EXPECT_NE(page40.find("        default:\n            return gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, 2);"),
              std::string::npos);
    // 0x4001: banks 2 (served by func_02_4000) and 3.
    EXPECT_NE(page40.find("case 0x4001:\n        switch (bank) {\n        case 0x02:\n"
                          "            if (!off[1]) return func_02_4000(ctx);"),
              std::string::npos)
        << page40;
    EXPECT_EQ(page40.find("case 0x4003:"), std::string::npos);
    // All 129 dispatchers exist.
    int count = 0;
    for (size_t at = 0; (at = d.find("void dorvex_dispatch_", at)) != std::string::npos; ++at) ++count;
    EXPECT_EQ(count, 129);
    EXPECT_NE(d.find("void dorvex_dispatch_ff("), std::string::npos);
}

// Stub forms: a lone RET region is a stub that performs the return itself;
// a one-entry region is its own exported function; other regions get a
// static region function behind branch stubs.
TEST(Units, StubFormsAndOrder) {
    Program p = read_listing_text("t.sm83",
                                  ".unit u\n"
                                  ".region lone 00\n.entry 0200\n0200: ret\n"
                                  ".region single 00\n.entry 0300\n0300: ld a,1\n0302: ret\n"
                                  ".region multi 00\n.entry 0400\n.entry 0401\n.entry 0403\n0400: nop\n0401: ld a,1\n0403: ret\n");
    std::string u = emit_program(p).at("u.cpp");
    EXPECT_NE(u.find("void func_0200(gb_context* ctx) {\n    // RET\n    GBRT_COUNT_NATIVE(0);\n    gbrt_timed_ret(ctx);\n}"), std::string::npos) << u;
    EXPECT_NE(u.find("void func_0300(gb_context* ctx) {\n    const u8* const off = gbrt_span_flags(ctx);"), std::string::npos);
    size_t first = u.find("void func_0400(gb_context* ctx) { multi(ctx); }");
    size_t fn = u.find("static void multi(gb_context* ctx) {");
    size_t second = u.find("void func_0401(gb_context* ctx) { multi(ctx); }");
    size_t third = u.find("void func_0403(gb_context* ctx) { multi(ctx); }");
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(first, fn);
    EXPECT_LT(fn, second);
    EXPECT_LT(second, third);
}

TEST(Listing, IncludedConstantsAreSharedAcrossFiles) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("dorvex-listing-" + std::to_string(::getpid()));
    fs::create_directories(dir / "bank00");
    std::ofstream(dir / "vars.inc") << "; shared variables\n.const lives_count = $DF87\n";
    std::ofstream(dir / "bank00" / "a.sm83") << ".include \"../vars.inc\"\n.unit a\n.region ra 00\n.entry 0100\n0100: ld (lives_count),a\n";
    std::ofstream(dir / "bank00" / "b.sm83") << ".include \"../vars.inc\"\n.unit b\n.region rb 00\n.entry 0200\n0200: ld a,(lives_count)\n";
    auto files = find_listings(dir.string());
    ASSERT_EQ(files.size(), 2u);
    Program p = read_listings(files);
    fs::remove_all(dir);
    ASSERT_EQ(p.units.size(), 2u);
    EXPECT_EQ(p.image.at(0x101), 0x87);
    EXPECT_EQ(p.image.at(0x202), 0xDF);
}

// High-RAM code (the OAM-DMA routine) is translated for bank 0, gets rows on
// page 0xFF only, and has no image bytes to check; a call to it always goes
// through the dispatcher, which checks that the routine is in place.
TEST(Dispatchers, HighRamRoutineHasPageFfRowsAndNoImageCheck) {
    Program p = read_listing_text("t.sm83",
                                  ".unit u\n.region dma_routine 00\n.entry ff80\n"
                                  "ff80: ld a,$c0\nff82: ldh ($46),a\nff84: ld a,$28\nff86: dec a\nff87: jr nz,$ff86\nff89: ret\n"
                                  ".region caller 00\n0200: call $ff80\n0203: ret\n");
    EXPECT_EQ(sparse_image_text(p.image), "000200: CD 80 FF C9\n"); // the caller's bytes only
    OutputFiles files = emit_program(p);
    const std::string& d = files.at("dispatchers.cpp");
    std::string ff = d.substr(d.find("void dorvex_dispatch_ff"));
    EXPECT_NE(ff.find("case 0xFF80: case 0xFF82: case 0xFF84: case 0xFF86: case 0xFF87: case 0xFF89:\n"
                      "        if (bank == 0x00) {\n            if (!off[0]) return func_ff80(ctx);"),
              std::string::npos)
        << ff;
    EXPECT_NE(files.at("regions.cpp").find("{\"dma_routine\", \"dma_routine\", \"unstated\", 0x00, 0xFF80, 0xFF89, 0, 0},"), std::string::npos)
        << files.at("regions.cpp");
    EXPECT_EQ(files.at("u.cpp").find("return func_ff80(ctx);"), std::string::npos);
    EXPECT_NE(files.at("u.cpp").find("gbrt_timed_call(ctx, 0xFF80, 0x0203);\n        return;"), std::string::npos) << files.at("u.cpp");
}

// A fall-through into an instruction left to the interpreter leaves the
// region with pc at it; the page dispatcher has no row there.
TEST(Units, InterpreterAddressesEndTheRegionAndHaveNoRow) {
    Program p = read_listing_text("t.sm83", ".unit u\n.region r 00\n.entry 0300\n.interp 0301\n0300: inc a\n0301: inc b\n0302: ret\n");
    OutputFiles files = emit_program(p);
    const std::string& u = files.at("u.cpp");
    EXPECT_NE(u.find("ctx->pc = 0x0301;\n        gb_tick(ctx, 4);\n        if (ctx->yield_flag || ctx->exit_flag) return;\n        return;\n"),
              std::string::npos)
        << u;
    EXPECT_EQ(u.find("case 0x0301:"), std::string::npos);
    const std::string& d = files.at("dispatchers.cpp");
    EXPECT_EQ(d.find("0x0301:"), std::string::npos);
    EXPECT_NE(d.find("0x0302:"), std::string::npos);
}

// Writing the output removes earlier output of a unit that no longer exists,
// and never a file the translator did not write.
TEST(Output, StaleTranslatorFilesGoOthersStay) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("dorvex-output-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "old_unit.cpp") << "// Translated guest code, unit old_unit. Written by dorvex-translate; do not edit.\n";
    std::ofstream(dir / "notes.cpp") << "// written by hand\n";
    Program p = read_listing_text("t.sm83", ".unit fresh\n.region r 00\n.entry 0100\n0100: ret\n");
    ASSERT_TRUE(write_files(dir.string(), emit_program(p)));
    EXPECT_FALSE(fs::exists(dir / "old_unit.cpp"));
    EXPECT_TRUE(fs::exists(dir / "notes.cpp"));
    EXPECT_TRUE(fs::exists(dir / "fresh.cpp"));
    EXPECT_TRUE(fs::exists(dir / "dispatchers.cpp"));
    fs::remove_all(dir);
}

// A region opened again, in any file, gathers more routines; each routine is
// a check span of its own, in the order the listings give them, with its
// provenance and anchors. The provenance table has a row for each.
TEST(Routines, RegionsGatherRoutinesEachItsOwnSpan) {
    Program p = read_listing_text("t.sm83",
                                  ".unit u\n"
                                  ".region main 00\n"
                                  ".routine first exact\n0200: call $0300\n0203: ret\n"
                                  ".region other 00\n.routine helper exact\n0400: ret\n"
                                  ".region main 00\n"
                                  ".routine second reconstructed\n.anchor entry 0300\n.anchor note keeps BC\n0300: nop\n0301: ret\n");
    ASSERT_EQ(p.units[0].regions.size(), 2u);
    const Region& main = p.units[0].regions[0];
    ASSERT_EQ(main.spans.size(), 2u);
    EXPECT_EQ(main.spans[0].name, "first");
    EXPECT_EQ(main.spans[1].name, "second");
    EXPECT_EQ(main.spans[0].index, 0);
    EXPECT_EQ(main.spans[1].index, 1);
    EXPECT_EQ(p.units[0].regions[1].spans[0].index, 2);
    EXPECT_EQ(main.spans[1].provenance, Provenance::Reconstructed);
    EXPECT_EQ(main.span_of(0x0301), 1);
    // Routine starts and call targets are entries.
    EXPECT_EQ(main.entries.at(0x0200), "func_0200");
    EXPECT_EQ(main.entries.at(0x0300), "func_0300");
    std::string table = provenance_table(p);
    EXPECT_NE(table.find("second"), std::string::npos) << table;
    EXPECT_NE(table.find("reconstructed  entry 0300; note keeps BC"), std::string::npos) << table;
}

// Each kind of anchor is checked against the routine's instructions.
TEST(Routines, AnchorsThatDoNotHoldAreReportedWithTheirLine) {
    const std::string body = "0100: ld a,1\n0102: dec a\n0103: jr nz,$0102\n0105: call $0200\n0108: ret\n"
                             ".routine callee exact\n0200: ret\n";
    struct Case {
        const char* anchor;
        const char* message; // empty: holds
    } cases[] = {
        {"entry 0100", ""},
        {"entry 0102", ""},  // a jump target: every one gets a stub
        {"entry 0105", "0x0105 has no entry stub"},
        {"start 0101", "no instruction start of the routine"},
        {"end 0108", ""},
        {"end 0105", "the last instruction starts at 0x0108"},
        {"range 0100-0108", ""},
        {"range 0100-0107", "the routine's bytes are 0x0100-0x0108"},
        {"call 0105 0200", ""},
        {"call 0105 0300", "the instruction there is CALL 0x0200"},
        {"call 0103 0102", ""},
        {"cycles 0102-0103 16", ""},  // DEC A (4) and the taken JR (12)
        {"cycles 0102-0103 12", "the instructions take 16 cycles"},
        {"cycles 0100-0101 8", "the pass does not start and end on instruction starts"},
    };
    for (const Case& c : cases) {
        std::string listing = std::string(".unit u\n.region r 00\n.routine main reconstructed\n.anchor ") + c.anchor + "\n" + body;
        std::string e = error_of(listing);
        if (c.message[0] == 0) {
            EXPECT_EQ(e, "") << c.anchor;
        } else {
            EXPECT_NE(e.find("t.sm83:4: anchor '"), std::string::npos) << c.anchor << ": " << e;
            EXPECT_NE(e.find(c.message), std::string::npos) << c.anchor << ": " << e;
        }
    }
    EXPECT_NE(error_of(".unit u\n.region r 00\n.routine main reconstructed\n.anchor note no facts\n0100: ret\n")
                  .find("names no anchor the translator can check"),
              std::string::npos);
}

// A bank's byte table says what every byte that no routine lists is: the
// table and the routines together cover the bank's window exactly once, and
// the provenance table counts the bytes listed, data and unknown.
TEST(ByteTables, CoverTheBankOnceAndAreCounted) {
    const std::string routines = ".unit u\n.region r 00\n.routine boot exact\n0000: nop\n0001: jp $0000\n"
                                 ".routine tail exact\n0010: ret\n";
    Program p = read_listing_text("t.sm83", routines +
                                                ".bytes 00\n"
                                                ".data 0004-000F filler after the jump\n"
                                                ".unknown 0011-0013 given nowhere\n"
                                                ".data 0014-3FFF the rest\n");
    std::string table = provenance_table(p);
    EXPECT_NE(table.find("bank 00 0000-3FFF: 5 bytes listed, 16376 data, 3 unknown"), std::string::npos) << table;
    EXPECT_NE(table.find("unknown  0011-0013     3  given nowhere"), std::string::npos) << table;
    EXPECT_NE(table.find("data     0004-000F    12  filler after the jump"), std::string::npos) << table;
    EXPECT_LT(table.find("unknown  0011"), table.find("data     0004")) << "the unknown stretches come first";

    struct Case {
        const char* table;
        const char* message;
    } cases[] = {
        {".bytes 00\n.data 0004-000F f\n.data 0014-3FFF r\n", "bank 00 bytes 0x0011-0x0013 are neither listed nor in its byte table"},
        {".bytes 00\n.data 0004-0010 f\n.unknown 0011-3FFF r\n", "t.sm83:9: 0x0004-0x0010: byte 0x0010 is also listed or in another stretch"},
        {".bytes 00\n.data 0004-000F f\n.unknown 0011-3FFF r\n.data 3FFF-3FFF again\n",
         "t.sm83:11: 0x3FFF-0x3FFF: byte 0x3FFF is also listed"},
        {".bytes 00\n.data 0004-000F f\n.unknown 0011-4000 r\n", "t.sm83:10: 0x0011-0x4000 lies outside bank 00's 0x0000-0x3FFF"},
        {".data 0004-000F f\n", "t.sm83:8: .data outside a byte table"},
        {".bytes 00\n.unknown 0004-000F\n", "t.sm83:9: .unknown needs FIRST-LAST and what the bytes are"},
        {".bytes 00\n.bytes 0\n", "t.sm83:9: bank 0 already has a byte table at t.sm83:8"},
    };
    for (const Case& c : cases) {
        std::string e = error_of(routines + c.table);
        EXPECT_NE(e.find(c.message), std::string::npos) << "got: " << e << "\nwanted: " << c.message;
    }
    // A bank without a table is not checked.
    EXPECT_EQ(error_of(routines), "");
}

// Translated code over an image's bytes: the listings give units, regions,
// routines, entries and hooks, the image gives the instructions. Where the
// image differs, its own instructions are translated; entries and hooks that
// no longer fit are dropped and reported, and an instruction that would run
// past the routine's code is left to the interpreter.
TEST(ImageInput, ListingsOverAnImageTakeTheImagesInstructions) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("dorvex-on-image-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "a.sm83") << ".unit u\n.region r 00\n.routine boot reconstructed\n.anchor entry 0150\n"
                                     ".entry 0153\n.hook 0155 start_scene\n"
                                     "0150: ld a,1\n0152: nop\n0153: inc a\n0154: nop\n0155: ldh a,($e8)\n0157: ret\n";
    std::vector<uint8_t> image(0x8000, 0);
    const uint8_t same[] = {0x3E, 0x01, 0x00, 0x3C, 0x00, 0xF0, 0xE8, 0xC9};
    std::memcpy(&image[0x150], same, sizeof same);
    std::vector<std::string> dropped;
    Program listed = read_listings({(dir / "a.sm83").string()});
    Program on_same = read_listings_on_image({(dir / "a.sm83").string()}, image, &dropped);
    EXPECT_TRUE(dropped.empty());
    EXPECT_EQ(emit_program(on_same), emit_program(listed));

    // Differing bytes: LD BC,nn at 0x0152 swallows 0x0153-0x0154, and a CALL
    // at 0x0157 would run past the routine's end.
    const uint8_t other[] = {0x3E, 0x02, 0x01, 0x3C, 0x00, 0xF0, 0xE8, 0xCD};
    std::memcpy(&image[0x150], other, sizeof other);
    Program on_other = read_listings_on_image({(dir / "a.sm83").string()}, image, &dropped);
    fs::remove_all(dir);
    const Region& r = on_other.units[0].regions[0];
    EXPECT_EQ(r.find(0x0150)->bytes[1], 0x02);
    ASSERT_NE(r.find(0x0152), nullptr);
    EXPECT_EQ(r.find(0x0152)->length, 3);
    EXPECT_EQ(r.find(0x0153), nullptr);
    ASSERT_NE(r.find(0x0155), nullptr);
    EXPECT_EQ(r.find(0x0155)->hook, HookKind::StartScene);
    EXPECT_EQ(r.find(0x0157), nullptr); // the CALL's bytes run past the routine's code
    EXPECT_EQ(on_other.image.at(0x157), 0xCD);
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_NE(dropped[0].find("00:0157: the image's instruction there runs past the routine's code"), std::string::npos) << dropped[0];
    EXPECT_NE(dropped[1].find("entry 0x0153 is not an instruction start"), std::string::npos) << dropped[1];
    // The span records the image's bytes, so the check passes on this image.
    EXPECT_NE(emit_program(on_other).at("regions.cpp").find("0x3E, 0x02, 0x01, 0x3C, 0x00, 0xF0, 0xE8,\n};"), std::string::npos)
        << emit_program(on_other).at("regions.cpp");
}

// An upper copy (.copy) is translated from the bytes of the lines listed
// 0x2000 lower in the same bank: its relative jump stays in the copy, its
// call leads to the lower code, and its data bytes are data again. The copy
// may come before its source in the listings.
TEST(Copies, UpperCopiesTakeTheLowerLinesBytes) {
    const std::string lower = ".region low 04\n.routine body exact\n"
                              "4000: ld a,1\n4002: jr nz,$4000\n4004: rst $08\n4005: .db $00, $40, $04\n4008: call $4000\n400b: ret\n";
    const std::string upper = ".region high 04\n.routine body_copy exact\n.entry 6002\n.copy 6002-600B\n";
    Program p = read_listing_text("t.sm83", ".unit u\n" + upper + lower);
    const Region& high = p.units[0].regions[0];
    ASSERT_EQ(high.name, "high");
    std::vector<uint16_t> starts;
    for (const Instruction& i : high.instructions) starts.push_back(i.addr);
    EXPECT_EQ(starts, (std::vector<uint16_t>{0x6002, 0x6004, 0x6008, 0x600B})) << "the .db bytes get no case";
    EXPECT_EQ(flow_of(high.find(0x6002)->bytes, 0x6002).target, 0x6000);
    EXPECT_EQ(flow_of(high.find(0x6008)->bytes, 0x6008).target, 0x4000);
    EXPECT_EQ(high.spans[0].first, 0x6002);
    EXPECT_EQ(high.spans[0].end, 0x600Cu);
    for (uint32_t a = 0x4002; a <= 0x400B; ++a) {
        uint32_t lo = 0, hi = 0;
        ASSERT_TRUE(image_offset(4, static_cast<uint16_t>(a), &lo));
        ASSERT_TRUE(image_offset(4, static_cast<uint16_t>(a + 0x2000), &hi));
        ASSERT_TRUE(p.image.count(hi)) << std::hex << a;
        EXPECT_EQ(p.image.at(hi), p.image.at(lo)) << std::hex << a;
    }
    EXPECT_FALSE(high.find(0x6000)) << "bytes before the copy are not copied";

    // A copy goes on from listed lines and is followed by them.
    Program mixed = read_listing_text("t.sm83", ".unit u\n" + lower +
                                                    ".region high 04\n.routine joined exact\n"
                                                    "6000: nop\n6001: nop\n.copy 6002-6003\n6004: ret\n");
    EXPECT_EQ(mixed.units[0].regions[1].instructions.size(), 4u);

    struct Case {
        const char* copy;
        const char* message;
    } cases[] = {
        {".copy 5000-5003\n", "t.sm83:12: .copy 0x5000-0x5003 lies outside 0x6000-0x7FFF"},
        {".copy 7FFF-8001\n", "lies outside 0x6000-0x7FFF"},
        {".copy 6001-6003\n", "t.sm83:12: .copy 0x6001-0x6003: 0x4001 lies inside the line at 0x4000 (t.sm83:4)"},
        {".copy 6000-6006\n", ".copy 0x6000-0x6006: 0x4006 lies inside the line at 0x4005 (t.sm83:7)"},
        {".copy 6008-600F\n", "the bytes from 0x400C of 0x4008-0x400F are not listed in its bank"},
        {"6000: nop\n.copy 6002-6003\n", "t.sm83:13: gap before 0x6002: the previous line, which ends at 0x6001"},
        {".copy 6000-6001\n", ""},
        {".copy 6000\n", ".copy 0x6000-0x6000: 0x4000 lies inside the line at 0x4000"},
    };
    for (const Case& c : cases) {
        std::string e = error_of(".unit u\n" + lower + ".region high 04\n.routine c exact\n" + c.copy);
        if (c.message[0] == 0)
            EXPECT_EQ(e, "") << c.copy;
        else
            EXPECT_NE(e.find(c.message), std::string::npos) << "got: " << e << "\nwanted: " << c.message;
    }
    // The source is looked for in the copy's own bank only, and the home
    // bank has no copies.
    EXPECT_NE(error_of(".unit u\n" + lower + ".region other 05\n.copy 6000-6001\n").find("are not listed in its bank"),
              std::string::npos);
    EXPECT_NE(error_of(".unit u\n.region r 00\n.copy 6000-6001\n").find("t.sm83:3: .copy belongs to a switchable bank"),
              std::string::npos);
}

// A copy reads its lines from a listing of another file and unit (here
// one that sorts after it), from the middle of a lower region, and goes to
// the unit of its own region; a changed lower line changes the copy.
TEST(Copies, CopyFromAnotherFileAndUnitFollowsTheLowerListing) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("dorvex-copies-" + std::to_string(::getpid()));
    fs::create_directories(dir / "bank04");
    auto write = [&](const std::string& lower_first) {
        std::ofstream(dir / "bank04" / "a_copies.sm83") << ".unit upper\n.region copies 04\n.routine tail_copy exact\n"
                                                          ".entry 6002\n.copy 6002-6006\n";
        std::ofstream(dir / "bank04" / "b_lower.sm83")
            << ".unit lower\n.region low 04\n.routine body exact\n.entry 4000\n4000: push hl\n4001: " << lower_first
            << "\n4002: ld a,(hl+)\n4003: jr z,$4002\n4005: pop hl\n4006: ret\n";
        return read_listings(find_listings(dir.string()));
    };
    Program p = write("pop bc");
    ASSERT_EQ(p.units.size(), 2u);
    EXPECT_EQ(p.units[0].name, "upper");
    ASSERT_EQ(p.units[0].regions.size(), 1u);
    const Region& copies = p.units[0].regions[0];
    std::vector<uint16_t> starts;
    for (const Instruction& i : copies.instructions) starts.push_back(i.addr);
    EXPECT_EQ(starts, (std::vector<uint16_t>{0x6002, 0x6003, 0x6005, 0x6006}));
    EXPECT_EQ(flow_of(copies.find(0x6003)->bytes, 0x6003).target, 0x6002) << "the JR stays in the copy";
    uint32_t off = 0;
    ASSERT_TRUE(image_offset(4, 0x6002, &off));
    EXPECT_EQ(p.image.at(off), 0x2A);
    // The lower listing changed: LD A,(HL-) at 0x4002, and the copy follows.
    std::ofstream(dir / "bank04" / "b_lower.sm83") << ".unit lower\n.region low 04\n.routine body exact\n.entry 4000\n"
                                                      "4000: push hl\n4001: pop bc\n4002: ld a,(hl-)\n4003: jr z,$4002\n"
                                                      "4005: pop hl\n4006: ret\n";
    Program changed = read_listings(find_listings(dir.string()));
    fs::remove_all(dir);
    EXPECT_EQ(changed.image.at(off), 0x3A);
}

// An address the lower code leaves to the interpreter (the return point of
// an inline far call) has no case in the copy either, wherever the copy
// and its source stand; a mark outside the copied range stays where it is.
TEST(Copies, InterpretedAddressesStayInterpretedInTheCopy) {
    const std::string lower = ".region low 04\n.routine body exact\n.interp 4004\n.interp 400A\n"
                              "4000: rst $08\n4001: .db $26, $74, $01\n4004: ld a,b\n4005: call $4000\n4008: jr $4004\n"
                              "400A: ret\n";
    for (const std::string& copy :
         {std::string(".region low 04\n.routine body_copy exact\n.copy 6000-6009\n"),
          std::string(".region high 04\n.routine body_copy exact\n.copy 6000-6009\n")}) {
        for (bool copy_first : {false, true}) {
            Program p = read_listing_text("t.sm83", ".unit u\n" + (copy_first ? copy + lower : lower + copy));
            const Region* high = nullptr;
            for (const Region& r : p.units[0].regions)
                if (r.find(0x6000)) high = &r;
            ASSERT_TRUE(high);
            std::vector<uint16_t> cases;
            for (const Instruction& i : high->instructions)
                if (i.addr >= 0x6000 && i.has_case) cases.push_back(i.addr);
            EXPECT_EQ(cases, (std::vector<uint16_t>{0x6000, 0x6005, 0x6008})) << copy << copy_first;
            ASSERT_TRUE(high->find(0x6004));
            EXPECT_FALSE(high->find(0x6004)->has_case);
            EXPECT_FALSE(high->find(0x600A)) << "not copied";
        }
    }
}

// A copy may hold cases where its lower code has none: `cases A-B` gives
// the copy's addresses in A-B cases although the lower code leaves them to
// the interpreter; the lower code's marks outside A-B still hold in the
// copy, and the lower code keeps its own marks.
TEST(Copies, CasesWhereTheLowerCodeIsInterpreted) {
    const std::string lower = ".region low 04\n.routine body exact\n.interp 4000-4004\n.interp 4008\n"
                              "4000: ld a,b\n4001: ld b,c\n4002: call $4100\n4005: ld a,c\n4006: jr $4000\n"
                              "4008: ret\n";
    struct Row {
        const char* copy;
        std::vector<uint16_t> cases;
    };
    const Row rows[] = {
        {".copy 6000-6008 cases 6000-6004\n", {0x6000, 0x6001, 0x6002, 0x6005, 0x6006}},
        {".copy 6000-6008 cases 6001-6001\n", {0x6001, 0x6005, 0x6006}},
        {".copy 6000-6008\n", {0x6005, 0x6006}},
    };
    for (const Row& w : rows) {
        Program p = read_listing_text("t.sm83", ".unit u\n" + lower + ".region high 04\n.routine c exact\n" + w.copy);
        std::vector<uint16_t> cases, low_cases;
        for (const Region& r : p.units[0].regions)
            for (const Instruction& i : r.instructions)
                if (i.has_case) (i.addr >= 0x6000 ? cases : low_cases).push_back(i.addr);
        EXPECT_EQ(cases, w.cases) << w.copy;
        EXPECT_EQ(low_cases, (std::vector<uint16_t>{0x4005, 0x4006})) << w.copy;
    }
    struct Bad {
        const char* copy;
        const char* error;
    };
    const Bad bad[] = {
        {".copy 6000-6008 cases 6005-6006\n", ".copy 0x6000-0x6008: cases 0x6005-0x6006 hold no address the lower code "
                                             "leaves to the interpreter"},
        {".copy 6000-6008 cases 5FFF-6004\n", "cases 0x5FFF-0x6004 lie outside the copy"},
        {".copy 6000-6008 6000-6004\n", ".copy needs FIRST-LAST [cases FIRST-LAST]"},
    };
    for (const Bad& b : bad) {
        const std::string e = error_of(".unit u\n" + lower + ".region high 04\n.routine c exact\n" + b.copy);
        EXPECT_NE(e.find(b.error), std::string::npos) << b.copy << ": " << e;
    }
}
