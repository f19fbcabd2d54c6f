// SM83 arithmetic, logic, rotate, shift, bit-test and decimal-adjust helpers.
//
// Each helper computes a result and the condition flags, and nothing more: no
// memory access, no cycles. The caller fetches the operand, charges the
// instruction's time and stores a returned value where it belongs. Flags are
// written as 0 or 1 into the four flag bytes of the context; a flag that an
// operation does not affect is left alone. The interpreter and the
// translated code share these, so an instruction computes the same way
// wherever it runs.
#pragma once

#include "gb.h"

// --- 8-bit arithmetic and logic on A -------------------------------------

inline void gb_add8(gb_context* ctx, u8 value) {
    const u32 a = ctx->a;
    const u32 sum = a + value;
    ctx->flag_z = (sum & 0xFF) == 0;
    ctx->flag_n = 0;
    ctx->flag_h = ((a & 0xF) + (value & 0xF)) > 0xF;
    ctx->flag_c = sum > 0xFF;
    ctx->a = static_cast<u8>(sum);
}

inline void gb_adc8(gb_context* ctx, u8 value) {
    const u32 a = ctx->a;
    const u32 carry = ctx->flag_c != 0;
    const u32 sum = a + value + carry;
    ctx->flag_z = (sum & 0xFF) == 0;
    ctx->flag_n = 0;
    ctx->flag_h = ((a & 0xF) + (value & 0xF) + carry) > 0xF;
    ctx->flag_c = sum > 0xFF;
    ctx->a = static_cast<u8>(sum);
}

inline void gb_sub8(gb_context* ctx, u8 value) {
    const u8 a = ctx->a;
    ctx->flag_z = a == value;
    ctx->flag_n = 1;
    ctx->flag_h = (value & 0xF) > (a & 0xF);
    ctx->flag_c = value > a;
    ctx->a = static_cast<u8>(a - value);
}

inline void gb_sbc8(gb_context* ctx, u8 value) {
    const i32 a = ctx->a;
    const i32 carry = ctx->flag_c != 0;
    const i32 diff = a - value - carry;
    ctx->flag_z = (diff & 0xFF) == 0;
    ctx->flag_n = 1;
    ctx->flag_h = ((value & 0xF) + carry) > (a & 0xF);
    ctx->flag_c = diff < 0;
    ctx->a = static_cast<u8>(diff);
}

inline void gb_and8(gb_context* ctx, u8 value) {
    const u8 r = ctx->a & value;
    ctx->a = r;
    ctx->flag_z = r == 0;
    ctx->flag_n = 0;
    ctx->flag_h = 1;
    ctx->flag_c = 0;
}

inline void gb_or8(gb_context* ctx, u8 value) {
    const u8 r = ctx->a | value;
    ctx->a = r;
    ctx->flag_z = r == 0;
    ctx->flag_n = 0;
    ctx->flag_h = 0;
    ctx->flag_c = 0;
}

inline void gb_xor8(gb_context* ctx, u8 value) {
    const u8 r = ctx->a ^ value;
    ctx->a = r;
    ctx->flag_z = r == 0;
    ctx->flag_n = 0;
    ctx->flag_h = 0;
    ctx->flag_c = 0;
}

// Flags of A - value; A is unchanged.
inline void gb_cp8(gb_context* ctx, u8 value) {
    const u8 a = ctx->a;
    ctx->flag_z = a == value;
    ctx->flag_n = 1;
    ctx->flag_h = (value & 0xF) > (a & 0xF);
    ctx->flag_c = value > a;
}

// --- increment and decrement (carry unaffected) --------------------------

inline u8 gb_inc8(gb_context* ctx, u8 value) {
    const u8 r = static_cast<u8>(value + 1);
    ctx->flag_z = r == 0;
    ctx->flag_n = 0;
    ctx->flag_h = (value & 0xF) == 0xF;
    return r;
}

inline u8 gb_dec8(gb_context* ctx, u8 value) {
    const u8 r = static_cast<u8>(value - 1);
    ctx->flag_z = r == 0;
    ctx->flag_n = 1;
    ctx->flag_h = (value & 0xF) == 0;
    return r;
}

// --- ADD HL,rr (Z unaffected) ----------------------------------------------

inline void gb_add16(gb_context* ctx, u16 value) {
    const u32 hl = ctx->hl;
    const u32 sum = hl + value;
    ctx->flag_n = 0;
    ctx->flag_h = ((hl & 0xFFF) + (value & 0xFFF)) > 0xFFF;
    ctx->flag_c = sum > 0xFFFF;
    ctx->hl = static_cast<u16>(sum);
}

// --- CB-prefixed rotates and shifts: take the operand, return the result --

inline u8 gb_shift_flags(gb_context* ctx, u8 result, u8 carry) {
    ctx->flag_z = result == 0;
    ctx->flag_n = 0;
    ctx->flag_h = 0;
    ctx->flag_c = carry;
    return result;
}

inline u8 gb_rlc(gb_context* ctx, u8 value) {
    return gb_shift_flags(ctx, static_cast<u8>((value << 1) | (value >> 7)), value >> 7);
}

inline u8 gb_rrc(gb_context* ctx, u8 value) {
    return gb_shift_flags(ctx, static_cast<u8>((value >> 1) | (value << 7)), value & 1);
}

inline u8 gb_rl(gb_context* ctx, u8 value) {
    return gb_shift_flags(ctx, static_cast<u8>(((value << 1) & 0xFE) | ctx->flag_c), value >> 7);
}

inline u8 gb_rr(gb_context* ctx, u8 value) {
    return gb_shift_flags(ctx, static_cast<u8>((value >> 1) | (ctx->flag_c << 7)), value & 1);
}

inline u8 gb_sla(gb_context* ctx, u8 value) {
    return gb_shift_flags(ctx, static_cast<u8>((value << 1) & 0xFE), value >> 7);
}

inline u8 gb_sra(gb_context* ctx, u8 value) {
    return gb_shift_flags(ctx, static_cast<u8>((value >> 1) | (value & 0x80)), value & 1);
}

inline u8 gb_swap(gb_context* ctx, u8 value) {
    return gb_shift_flags(ctx, static_cast<u8>((value << 4) | (value >> 4)), 0);
}

inline u8 gb_srl(gb_context* ctx, u8 value) { return gb_shift_flags(ctx, static_cast<u8>(value >> 1), value & 1); }

// BIT n,value: Z set when the bit is clear; carry unaffected.
inline void gb_bit(gb_context* ctx, u8 bit, u8 value) {
    ctx->flag_z = ((value >> (bit & 7)) & 1) == 0;
    ctx->flag_n = 0;
    ctx->flag_h = 1;
}

// --- accumulator rotates: work on A in place and always clear Z -----------

inline void gb_rlca(gb_context* ctx) {
    const u8 a = ctx->a;
    ctx->a = static_cast<u8>((a << 1) | (a >> 7));
    ctx->flag_z = 0;
    ctx->flag_n = 0;
    ctx->flag_h = 0;
    ctx->flag_c = a >> 7;
}

inline void gb_rrca(gb_context* ctx) {
    const u8 a = ctx->a;
    ctx->a = static_cast<u8>((a >> 1) | (a << 7));
    ctx->flag_z = 0;
    ctx->flag_n = 0;
    ctx->flag_h = 0;
    ctx->flag_c = a & 1;
}

inline void gb_rla(gb_context* ctx) {
    const u8 a = ctx->a;
    ctx->a = static_cast<u8>(((a << 1) & 0xFE) | ctx->flag_c);
    ctx->flag_z = 0;
    ctx->flag_n = 0;
    ctx->flag_h = 0;
    ctx->flag_c = a >> 7;
}

inline void gb_rra(gb_context* ctx) {
    const u8 a = ctx->a;
    ctx->a = static_cast<u8>((a >> 1) | (ctx->flag_c << 7));
    ctx->flag_z = 0;
    ctx->flag_n = 0;
    ctx->flag_h = 0;
    ctx->flag_c = a & 1;
}

// --- decimal adjust (alu.cpp) ----------------------------------------------

void gb_daa(gb_context* ctx);

// --- F register packing for PUSH AF / POP AF -------------------------------

// F as the hardware holds it, built from the four flag bytes (low nibble 0).
inline u8 gb_flags_byte(const gb_context* ctx) {
    return static_cast<u8>((ctx->flag_z ? 0x80 : 0) | (ctx->flag_n ? 0x40 : 0) | (ctx->flag_h ? 0x20 : 0) |
                           (ctx->flag_c ? 0x10 : 0));
}

// Stores f (low nibble dropped) in the register file and splits it into the
// four flag bytes.
inline void gb_set_flags_byte(gb_context* ctx, u8 f) {
    ctx->f = f & 0xF0;
    ctx->flag_z = (f >> 7) & 1;
    ctx->flag_n = (f >> 6) & 1;
    ctx->flag_h = (f >> 5) & 1;
    ctx->flag_c = (f >> 4) & 1;
}
