// Assembling and decoding single SM83 instructions with the runtime's opcode
// rows (runtime/opcodes.h), so the translator and the interpreter agree on
// every length, cycle count and encoding.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "opcodes.h"

namespace dorvex::translate {

// Looks up a named constant; returns false when the name is unknown.
using SymbolLookup = std::function<bool(const std::string& name, int64_t* value)>;

struct Assembled {
    uint8_t bytes[3] = {0, 0, 0};
    uint8_t length = 0;
};

// Assembles one instruction written as in the opcode rows ("ld a,($c000)",
// "jr nz,$0150", "rst $08", "bit 7,(hl)"), placed at addr. Numbers are
// decimal, $hex, 0xhex or hex with an h suffix; named constants and sums or
// differences of terms are accepted wherever a number is. JR takes the
// absolute target. Throws TranslateError with a plain message (the caller
// adds the position).
Assembled assemble(const std::string& text, uint16_t addr, const SymbolLookup& lookup);

// Evaluates an operand expression (numbers, names, + and -).
int64_t evaluate(const std::string& text, const SymbolLookup& lookup);

// Row of the instruction that starts with these bytes.
const gb_opcode_info& row_of(const uint8_t* bytes);

// Immediate operand as stored (d8/a8/r8: byte, d16/a16: word).
uint16_t immediate(const uint8_t* bytes);

// Target of a JR, JP a16, CALL a16 or RST at addr; nullopt for others.
std::optional<uint16_t> branch_target(const uint8_t* bytes, uint16_t addr);

// Control-flow shape of an instruction.
struct Flow {
    bool falls_through = true;      // the next instruction can follow it
    bool indirect = false;          // returns, JP (HL): target only known at run time
    std::optional<uint16_t> target; // a direct target (jump, call, RST)
};
Flow flow_of(const uint8_t* bytes, uint16_t addr);

// Text of an instruction for comments ("LD A,(0xC000)").
std::string disassemble(const uint8_t* bytes, int length);

} // namespace dorvex::translate
