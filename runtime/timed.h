// Whole SM83 instructions, or their timed cores, whose memory accesses are
// interleaved with the cycles they charge: stack pushes and pops, calls,
// returns, RST, jumps, 16-bit increments and decrements, the auto-stepping
// (HL) accesses and the two SP-offset instructions.
//
// Every memory access falls in the last cycle of its machine cycle: a helper
// charges the cycles before the access through gb_tick, performs the access,
// then charges the rest, so the clock, the DMA engines, the picture unit and
// the interrupt logic see each intermediate state. Translated code, the
// interpreter and the RAM-code executors share these helpers, so an
// instruction has the same timing wherever it runs.
#pragma once

#include "gb.h"

// Building blocks of the stack timing (also used by the RAM-code executors).
//
// Push: lead - 4 cycles; write-form OAM check on sp; 4; sp - 1 (checked);
// 3; high byte; 1; sp - 1 (checked); 3; low byte; pc = target if set_pc; 1.
// lead + 8 cycles in all. lead must be at least 4.
void gb_timed_push(gb_context* ctx, u16 value, u32 lead, bool set_pc, u16 target);
// Pop: lead; read-form check on sp; 3; low byte; sp + 1; 1; read-form check
// on sp; 3; high byte; sp + 1; pc = value if set_pc; 1. lead + 8 in all.
u16 gb_timed_pop(gb_context* ctx, u32 lead, bool set_pc);

// PUSH rr (16 cycles).
void gbrt_timed_push16(gb_context* ctx, u16 value);
// POP rr (12 cycles).
u16 gbrt_timed_pop16(gb_context* ctx);
// CALL nn or a taken CALL cc, opcode and operand fetches included (24).
void gbrt_timed_call(gb_context* ctx, u16 target, u16 return_address);
// The last 12 cycles of a CALL whose fetches the caller has charged.
void gbrt_timed_call_after_imm16(gb_context* ctx, u16 target, u16 return_address);
// RST n (16).
void gbrt_timed_rst(gb_context* ctx, u16 vector, u16 return_address);
// RET (16).
void gbrt_timed_ret(gb_context* ctx);
// A taken RET cc (20); the caller charges 8 for one not taken.
void gbrt_timed_ret_cc(gb_context* ctx);
// RETI (16): as RET, then IME on (cancelling a pending EI) and a yield when
// an enabled interrupt is already waiting.
void gbrt_timed_reti(gb_context* ctx);
// JP, JR, JP (HL) and the fall-through of a branch not taken: cycles - 1,
// pc = target, 1. With 0 cycles it only sets pc.
void gbrt_timed_jump(gb_context* ctx, u16 target, u32 cycles);
// INC rr / DEC rr on a register pair of the context or on sp (8).
void gbrt_timed_inc16(gb_context* ctx, u16* reg);
void gbrt_timed_dec16(gb_context* ctx, u16* reg);
// LD A,(HL+) / LD A,(HL-) (8): returns the byte; the caller stores it in A.
u8 gbrt_timed_hl_read_auto(gb_context* ctx, i16 delta);
// LD (HL+),A / LD (HL-),A (8).
void gbrt_timed_hl_write_auto(gb_context* ctx, u8 value, i16 delta);
// ADD SP,e (16), the operand byte read at operand_addr.
void gbrt_timed_add_sp(gb_context* ctx, u16 operand_addr);
// LD HL,SP+e (12), the operand byte read at operand_addr.
void gbrt_timed_ld_hl_sp_n(gb_context* ctx, u16 operand_addr);
