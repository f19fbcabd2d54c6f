// The RAM-code executors inside the runtime (the exported ones are declared
// in gb.h).
#pragma once

#include <array>
#include <initializer_list>

#include "gb.h"

struct gb_owed_clock;

// The opcodes the RAM executor runs (gbrt_try_execute_ram_stub declines
// every other one): NOP, INC r, DEC r, LD r,n, JR, JR cc, LD (HL+/-),A,
// LD A,(HL+/-), LD B,B, LD (HL),A, LD A,(HL), XOR A, JP, JP cc, CALL,
// CALL cc, RET, RET cc, RETI, LDH (n),A, LD (C),A, AND n, ADD SP,e, JP (HL),
// LD (nn),A, XOR n, LDH A,(n), LD A,(C), OR n, LD HL,SP+e, LD A,(nn), CP n.
inline constexpr std::array<bool, 256> k_ram_stub_opcodes = [] {
    std::array<bool, 256> runs{};
    for (u8 op : {0x00, 0x04, 0x0C, 0x14, 0x1C, 0x24, 0x2C, 0x3C, 0x05, 0x0D, 0x15, 0x1D, 0x25, 0x2D, 0x3D, 0x06,
                  0x0E, 0x16, 0x1E, 0x26, 0x2E, 0x3E, 0x18, 0x20, 0x28, 0x30, 0x38, 0x22, 0x32, 0x2A, 0x3A, 0x40,
                  0x77, 0x7E, 0xAF, 0xC3, 0xC2, 0xCA, 0xD2, 0xDA, 0xCD, 0xC4, 0xCC, 0xD4, 0xDC, 0xC9, 0xC0, 0xC8,
                  0xD0, 0xD8, 0xD9, 0xE0, 0xE2, 0xE6, 0xE8, 0xE9, 0xEA, 0xEE, 0xF0, 0xF2, 0xF6, 0xF8, 0xFA, 0xFE})
        runs[op] = true;
    return runs;
}();

// gbrt_try_execute_ram_stub for the interpreter, which has read the opcode
// op at pc already: the executor charges its cycles to the interpreter's
// owed clock (owed_clock.h).
int gbrt_try_execute_ram_stub_owed(gb_context* ctx, u16 pc, u8 op, gb_owed_clock& clock);
