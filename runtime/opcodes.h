// The SM83 instruction set as data: one row per opcode for the base page and
// one per second byte of the CB-prefixed page. The interpreter takes its
// cycle counts from here, and the translator assembles and disassembles its
// listings with the same rows, so lengths, cycles and encodings have exactly
// one source.
//
// Mnemonic format
//   Upper case, one space after the operation, operands separated by a comma
//   without spaces: "LD A,(a16)", "JR NZ,r8", "LDH (a8),A", "LD (HL+),A",
//   "LD A,(HL-)", "LD HL,SP+r8", "ADD SP,r8", "RST 38H", "BIT 7,(HL)".
//   At most one immediate operand appears, written as one of these
//   placeholders (the row's `operand` field names it too):
//     d8   unsigned byte            d16  little-endian word (data)
//     a8   byte, address 0xFF00+a8  a16  little-endian word (address)
//     r8   signed byte (JR displacement, SP offset)
//   Register and condition names follow the usual SM83 spelling
//   (A B C D E H L, AF BC DE HL SP, (HL) (BC) (DE) (C), NZ Z NC C).
//   "STOP" is two bytes long: the byte after 0x10 is skipped (normally 0x00).
//   The CB prefix byte itself is the row "PREFIX CB".
//   The eleven opcodes without an instruction (0xD3, 0xDB, 0xDD, 0xE3, 0xE4,
//   0xEB, 0xEC, 0xED, 0xF4, 0xFC, 0xFD) carry the mnemonic "UNUSED", length 1,
//   4 cycles and the flag GB_OPF_UNUSED.
//
// Cycles are CPU clock cycles (four per machine cycle). `cycles` is the
// duration of an unconditional instruction, or of a conditional one whose
// condition fails; `cycles_taken` is the duration when the branch is taken
// (equal to `cycles` for instructions without a condition). Rows of the CB
// page give the whole prefixed instruction: length 2, cycles including the
// prefix byte (8 for a register operand, 16 for (HL), 12 for BIT n,(HL)).
#pragma once

#include <cstdint>

// What the immediate operand after the opcode is.
enum gb_operand_kind : uint8_t {
    GB_OPERAND_NONE = 0,
    GB_OPERAND_D8 = 1,  // "d8"
    GB_OPERAND_D16 = 2, // "d16"
    GB_OPERAND_A8 = 3,  // "a8"
    GB_OPERAND_A16 = 4, // "a16"
    GB_OPERAND_R8 = 5,  // "r8"
};

// Properties of an instruction, ORed into gb_opcode_info::flags.
enum : uint8_t {
    GB_OPF_UNUSED = 0x01,      // no instruction: diagnostic, 4 cycles, go on
    GB_OPF_CONDITIONAL = 0x02, // JR/JP/CALL/RET with NZ, Z, NC or C
    GB_OPF_JUMP = 0x04,        // JR, JP a16, JP (HL) (and their conditional forms)
    GB_OPF_CALL = 0x08,        // CALL, RST
    GB_OPF_RETURN = 0x10,      // RET, RETI, RET cc
    GB_OPF_STOPS = 0x20,       // HALT, STOP
    GB_OPF_PREFIX = 0x40,      // 0xCB
    GB_OPF_INDIRECT = 0x80,    // the target is not in the instruction (JP (HL), returns)
};

struct gb_opcode_info {
    const char* mnemonic; // see the format above
    uint8_t length;       // bytes, opcode included
    uint8_t cycles;       // unconditional, or condition not met
    uint8_t cycles_taken; // condition met (same as cycles otherwise)
    uint8_t operand;      // gb_operand_kind
    uint8_t flags;        // GB_OPF_*
};

// Indexed by the opcode byte.
extern const gb_opcode_info gb_opcodes[256];
// Indexed by the byte after 0xCB.
extern const gb_opcode_info gb_cb_opcodes[256];

// True for the eleven opcodes without an instruction.
inline bool gb_opcode_unused(uint8_t opcode) { return (gb_opcodes[opcode].flags & GB_OPF_UNUSED) != 0; }

// True when the instruction transfers control (jump, call, RST, return) or
// stops the CPU (HALT, STOP); such an instruction ends a straight stretch of
// code when it is unconditional or taken.
inline bool gb_opcode_transfers(uint8_t opcode) {
    return (gb_opcodes[opcode].flags & (GB_OPF_JUMP | GB_OPF_CALL | GB_OPF_RETURN | GB_OPF_STOPS)) != 0;
}

// Writes the instruction that starts at bytes[0] as text, with the operand
// placeholder replaced by its value ("LD A,(0xC000)", "JR NZ,-3",
// "LDH (0xFF46),A"; an r8 displacement is printed signed and decimal, other
// operands as 0x-prefixed hexadecimal, d8/a8 with two digits, d16/a16 with
// four, a8 as the full 0xFF00-based address). `available` is how many bytes
// may be read from `bytes`. Returns the instruction's length, or 0 when
// fewer bytes are available than the instruction needs (out then holds an
// empty string). `out` always receives a terminated string when cap > 0.
int gb_disassemble(const uint8_t* bytes, int available, char* out, int cap);
