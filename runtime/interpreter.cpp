// The instruction interpreter: runs guest code one SM83 instruction at a
// time for every address that has no translation, and for the instruction
// after a HALT that hit the HALT bug. One call runs a straight stretch of
// code: it ends at the first control transfer that is taken, at HALT and
// STOP, or as soon as the clock raises the yield or exit flag.
//
// Cycle counts come from the opcode rows of opcodes.h. Memory operands are
// accessed in the last cycle of their machine cycle, as on the console, and
// the stack, jump, call and return instructions use the timed helpers shared
// with the translated code. The cycles go to the clock through an owed clock
// (owed_clock.h): inside the clock's quiet span the ticks of consecutive
// instructions are charged in one step before anything looks at the machine.
#include <array>
#include <cstddef>
#include <cstdio>
#include <initializer_list>

#include "alu.h"
#include "banking.h"
#include "host_api.h"
#include "opcodes.h"
#include "owed_clock.h"
#include "ram_code.h"
#include "timed.h"
#include "trace.h"

namespace {

// The three instructions of the home bank's new-game code where the game
// hooks replace plain work (with the bytes that must stand there).
constexpr u16 k_hook_start_scene = 0x0A58;    // LDH A,(0xE8)
constexpr u16 k_hook_intro_previous = 0x0A5E; // LD (0xDFCA),A
constexpr u16 k_hook_initial_lives = 0x0A8A;  // LD A,(HL)

#define GB_INTERP_INLINE [[gnu::always_inline]] inline

// The view lasts from one interpreted stretch to the next (a view fits every
// context whose mapping state matches it). Instruction fetches read the
// mapped banks through it while no OAM DMA runs or starts (the owed clock's
// plain reads), and work RAM and high RAM directly; everything else takes
// the full bus read. Fetches charge no cycles either way.
thread_local gb_rom_view t_fetch_view = {};

// The byte at pc; pc moves past it. `pc` is the interpreter's copy of the
// context's pc, which every fetch stores but none loads: the next fetch's
// address then waits for no store to be read back.
GB_INTERP_INLINE u8 gb_interp_next(gb_context* ctx, gb_owed_clock& clock, u16& pc) {
    const u8 value = clock.peek(ctx, pc);
    pc = static_cast<u16>(pc + 1);
    ctx->pc = pc;
    return value;
}

// The word at pc; pc moves past it.
GB_INTERP_INLINE u16 gb_interp_next16(gb_context* ctx, gb_owed_clock& clock, u16& pc) {
    const u8 low = gb_interp_next(ctx, clock, pc);
    const u8 high = gb_interp_next(ctx, clock, pc);
    return static_cast<u16>(low | (high << 8));
}

// Timed fetch of the 16-bit target of JP and CALL (12 cycles): 7, the low
// byte, 1, 3, the high byte, 1.
GB_INTERP_INLINE u16 gb_interp_fetch16(gb_context* ctx, gb_owed_clock& clock, u16& pc) {
    clock.charge(ctx, 7);
    const u8 low = gb_interp_next(ctx, clock, pc);
    clock.charge(ctx, 1);
    clock.charge(ctx, 3);
    const u8 high = gb_interp_next(ctx, clock, pc);
    clock.charge(ctx, 1);
    return static_cast<u16>(low | (high << 8));
}

// Register index of the SM83 encoding: 0 B, 1 C, 2 D, 3 E, 4 H, 5 L,
// 6 (HL), 7 A. Index 6 reads or writes memory without cycles. The registers
// are bytes of the context, found through their offsets.
constexpr size_t k_reg_offset[8] = {
    offsetof(gb_context, b),
    offsetof(gb_context, c),
    offsetof(gb_context, d),
    offsetof(gb_context, e),
    offsetof(gb_context, h),
    offsetof(gb_context, l),
    0,
    offsetof(gb_context, a),
};

// A register other than (HL).
GB_INTERP_INLINE u8& gb_interp_reg(gb_context* ctx, u32 index) {
    return reinterpret_cast<u8*>(ctx)[k_reg_offset[index]];
}

GB_INTERP_INLINE void gb_interp_store_reg(gb_context* ctx, gb_owed_clock& clock, u32 index, u8 value) {
    if (index == 6)
        clock.poke(ctx, gb_pair_bytes(&ctx->hl), value);
    else
        gb_interp_reg(ctx, index) = value;
}

// Pair index of the 16-bit loads and arithmetic: 0 BC, 1 DE, 2 HL, 3 SP.
GB_INTERP_INLINE u16* gb_interp_pair(gb_context* ctx, u32 index) {
    switch (index) {
    case 0: return &ctx->bc;
    case 1: return &ctx->de;
    case 2: return &ctx->hl;
    default: return &ctx->sp;
    }
}

GB_INTERP_INLINE bool gb_interp_condition(const gb_context* ctx, u32 cc) {
    switch (cc & 3) {
    case 0: return ctx->flag_z == 0;
    case 1: return ctx->flag_z != 0;
    case 2: return ctx->flag_c == 0;
    default: return ctx->flag_c != 0;
    }
}

GB_INTERP_INLINE void gb_interp_trace_target(gb_context* ctx, u16 target) {
    // gbrt_log_trace writes nothing unless entry tracing is on.
    if (ctx->entry_trace_enabled == 1) gbrt_log_trace(ctx, target >= 0x4000 ? ctx->rom_bank : 0, target);
}

GB_INTERP_INLINE void gb_interp_alu(gb_context* ctx, u32 operation, u8 value) {
    switch (operation) {
    case 0: gb_add8(ctx, value); break;
    case 1: gb_adc8(ctx, value); break;
    case 2: gb_sub8(ctx, value); break;
    case 3: gb_sbc8(ctx, value); break;
    case 4: gb_and8(ctx, value); break;
    case 5: gb_xor8(ctx, value); break;
    case 6: gb_or8(ctx, value); break;
    default: gb_cp8(ctx, value); break;
    }
}

u8 gb_interp_shift(gb_context* ctx, u32 operation, u8 value) {
    switch (operation) {
    case 0: return gb_rlc(ctx, value);
    case 1: return gb_rrc(ctx, value);
    case 2: return gb_rl(ctx, value);
    case 3: return gb_rr(ctx, value);
    case 4: return gb_sla(ctx, value);
    case 5: return gb_sra(ctx, value);
    case 6: return gb_swap(ctx, value);
    default: return gb_srl(ctx, value);
    }
}

// Is the instruction at addr one of the hook sites of the home bank? The
// bytes must be the expected instruction, so other images run unchanged.
// (Reads of the ROM look at nothing the clock moves.)
bool gb_interp_hook_site(gb_context* ctx, u16 addr, u8 opcode) {
    if (addr != k_hook_start_scene && addr != k_hook_intro_previous && addr != k_hook_initial_lives) {
        return false;
    }
    if (gb_resolve_rom_bank(ctx, addr) != 0) return false;
    switch (addr) {
    case k_hook_start_scene: return opcode == 0xF0 && gb_read8(ctx, static_cast<u16>(addr + 1)) == 0xE8;
    case k_hook_intro_previous: return opcode == 0xEA && gb_read16(ctx, static_cast<u16>(addr + 1)) == 0xDFCA;
    default: return opcode == 0x7E;
    }
}

// Runs the CB-prefixed instruction whose second byte is at pc; returns the
// cycles still to charge.
GB_INTERP_INLINE u32 gb_interp_cb(gb_context* ctx, gb_owed_clock& clock, u16& pc) {
    const u8 op = gb_interp_next(ctx, clock, pc);
    const u32 operand = op & 7;
    const u32 field = (op >> 3) & 7;

    u8 value;
    if (operand == 6) {
        value = clock.read(ctx, gb_pair_bytes(&ctx->hl), 12); // 11, the read, 1
    } else {
        value = gb_interp_reg(ctx, operand);
    }

    u8 result;
    switch (op >> 6) {
    case 0: result = gb_interp_shift(ctx, field, value); break;
    case 1: // BIT stores nothing
        gb_bit(ctx, static_cast<u8>(field), value);
        return operand == 6 ? 0 : gb_cb_opcodes[op].cycles;
    case 2: result = static_cast<u8>(value & ~(1u << field)); break;
    default: result = static_cast<u8>(value | (1u << field)); break;
    }

    if (operand == 6) {
        clock.poke(ctx, gb_pair_bytes(&ctx->hl), result);
        return 4;
    }
    gb_interp_reg(ctx, operand) = result;
    return gb_cb_opcodes[op].cycles;
}

// The instruction kinds: each has its code in gb_interpret.
enum gb_interp_kind : u8 {
    K_LD_R_D8,
    K_LD_HL_D8,
    K_LD_BC_A,
    K_LD_DE_A,
    K_LD_A_BC,
    K_LD_A_DE,
    K_LD_HLI_A,
    K_LD_A_HLI,
    K_LDH_A8_A,
    K_LDH_A_A8,
    K_LDH_C_A,
    K_LDH_A_C,
    K_LD_A16_A,
    K_LD_A_A16,
    K_LD_RR_D16,
    K_LD_A16_SP,
    K_LD_SP_HL,
    K_INC_RR,
    K_DEC_RR,
    K_ADD_HL_RR,
    K_ADD_SP_R8,
    K_LD_HL_SP_R8,
    K_PUSH_RR,
    K_PUSH_AF,
    K_POP_RR,
    K_POP_AF,
    K_INC_R,
    K_DEC_R,
    K_INC_DEC_HL,
    K_ALU_D8, // eight kinds, one for each operation (opcode bits 3-5)
    K_ALU_D8_LAST = K_ALU_D8 + 7,
    K_RLCA,
    K_RRCA,
    K_RLA,
    K_RRA,
    K_DAA,
    K_CPL,
    K_SCF,
    K_CCF,
    K_NOP,
    K_DI,
    K_EI,
    K_STOP,
    K_HALT,
    K_PREFIX_CB,
    K_JR,
    K_JP,
    K_CALL,
    K_JP_HL,
    K_RET,
    K_RETI,
    K_RET_CC,
    K_RST,
    K_LD_B_B,
    K_LD_R_HL,
    K_LD_HL_R,
    K_LD_R_R,
    K_ALU_HL, // eight kinds, as K_ALU_D8
    K_ALU_HL_LAST = K_ALU_HL + 7,
    K_ALU_R, // eight kinds, as K_ALU_D8
    K_ALU_R_LAST = K_ALU_R + 7,
    K_UNUSED,
};

// What each opcode does, as its kind.
constexpr std::array<u8, 256> k_opcode_kind = [] {
    std::array<u8, 256> kinds{};
    kinds.fill(K_UNUSED);
    const auto set = [&kinds](gb_interp_kind kind, std::initializer_list<u8> opcodes) {
        for (u8 op : opcodes) kinds[op] = kind;
    };
    // The ALU kinds: one per operation, so no second jump picks it.
    const auto set_alu = [&kinds](gb_interp_kind first, std::initializer_list<u8> opcodes) {
        for (u8 op : opcodes) kinds[op] = static_cast<u8>(first + ((op >> 3) & 7));
    };
    set(K_LD_R_D8, {0x06, 0x0E, 0x16, 0x1E, 0x26, 0x2E, 0x3E});
    set(K_LD_HL_D8, {0x36});
    set(K_LD_BC_A, {0x02});
    set(K_LD_DE_A, {0x12});
    set(K_LD_A_BC, {0x0A});
    set(K_LD_A_DE, {0x1A});
    set(K_LD_HLI_A, {0x22, 0x32});
    set(K_LD_A_HLI, {0x2A, 0x3A});
    set(K_LDH_A8_A, {0xE0});
    set(K_LDH_A_A8, {0xF0});
    set(K_LDH_C_A, {0xE2});
    set(K_LDH_A_C, {0xF2});
    set(K_LD_A16_A, {0xEA});
    set(K_LD_A_A16, {0xFA});
    set(K_LD_RR_D16, {0x01, 0x11, 0x21, 0x31});
    set(K_LD_A16_SP, {0x08});
    set(K_LD_SP_HL, {0xF9});
    set(K_INC_RR, {0x03, 0x13, 0x23, 0x33});
    set(K_DEC_RR, {0x0B, 0x1B, 0x2B, 0x3B});
    set(K_ADD_HL_RR, {0x09, 0x19, 0x29, 0x39});
    set(K_ADD_SP_R8, {0xE8});
    set(K_LD_HL_SP_R8, {0xF8});
    set(K_PUSH_RR, {0xC5, 0xD5, 0xE5});
    set(K_PUSH_AF, {0xF5});
    set(K_POP_RR, {0xC1, 0xD1, 0xE1});
    set(K_POP_AF, {0xF1});
    set(K_INC_R, {0x04, 0x0C, 0x14, 0x1C, 0x24, 0x2C, 0x3C});
    set(K_DEC_R, {0x05, 0x0D, 0x15, 0x1D, 0x25, 0x2D, 0x3D});
    set(K_INC_DEC_HL, {0x34, 0x35});
    set_alu(K_ALU_D8, {0xC6, 0xCE, 0xD6, 0xDE, 0xE6, 0xEE, 0xF6, 0xFE});
    set(K_RLCA, {0x07});
    set(K_RRCA, {0x0F});
    set(K_RLA, {0x17});
    set(K_RRA, {0x1F});
    set(K_DAA, {0x27});
    set(K_CPL, {0x2F});
    set(K_SCF, {0x37});
    set(K_CCF, {0x3F});
    set(K_NOP, {0x00});
    set(K_DI, {0xF3});
    set(K_EI, {0xFB});
    set(K_STOP, {0x10});
    set(K_HALT, {0x76});
    set(K_PREFIX_CB, {0xCB});
    set(K_JR, {0x18, 0x20, 0x28, 0x30, 0x38});
    set(K_JP, {0xC3, 0xC2, 0xCA, 0xD2, 0xDA});
    set(K_CALL, {0xCD, 0xC4, 0xCC, 0xD4, 0xDC});
    set(K_JP_HL, {0xE9});
    set(K_RET, {0xC9});
    set(K_RETI, {0xD9});
    set(K_RET_CC, {0xC0, 0xC8, 0xD0, 0xD8});
    set(K_RST, {0xC7, 0xCF, 0xD7, 0xDF, 0xE7, 0xEF, 0xF7, 0xFF});
    set(K_LD_B_B, {0x40});
    set(K_LD_R_HL, {0x46, 0x4E, 0x56, 0x5E, 0x66, 0x6E, 0x7E});
    set(K_LD_HL_R, {0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x77});
    set(K_LD_R_R, {0x41, 0x42, 0x43, 0x44, 0x45, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4F, 0x50, 0x51, 0x52,
                   0x53, 0x54, 0x55, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5F, 0x60, 0x61, 0x62, 0x63, 0x64,
                   0x65, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6F, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7F});
    set_alu(K_ALU_HL, {0x86, 0x8E, 0x96, 0x9E, 0xA6, 0xAE, 0xB6, 0xBE});
    set_alu(K_ALU_R, {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8F,
                      0x90, 0x91, 0x92, 0x93, 0x94, 0x95, 0x97, 0x98, 0x99, 0x9A, 0x9B, 0x9C, 0x9D, 0x9F,
                      0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAF,
                      0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBF});
    return kinds;
}();

// The table cycles of each opcode, charged after its code unless the code
// takes them over.
const std::array<u8, 256> k_opcode_cycles = [] {
    std::array<u8, 256> cycles{};
    for (u32 op = 0; op < 256; op++) cycles[op] = static_cast<u8>(gb_opcodes[op].cycles);
    return cycles;
}();

// The code of each opcode, from the code of each kind.
std::array<const void*, 256> gb_interp_op_labels(const void* const* kind_labels) {
    std::array<const void*, 256> labels{};
    for (u32 op = 0; op < 256; op++) labels[op] = kind_labels[k_opcode_kind[op]];
    return labels;
}

// Exactly the eleven opcodes without an instruction are left over.
static_assert([] {
    int unused = 0;
    for (u8 kind : k_opcode_kind) unused += kind == K_UNUSED;
    return unused;
}() == 11);

} // namespace

// Cross-jumping would fold the instructions' copies of the next-instruction jump
// back into one shared jump.
[[gnu::optimize("no-crossjumping")]] void gb_interpret(gb_context* ctx, u16 pc) {
    ctx->pc = pc;
    // The context's pc as the instructions see it (see gb_interp_next): each
    // write goes to both.
    u16 pc_now = pc;
    gb_rom_view& view = t_fetch_view;
    if (!gb_rom_view_current(ctx, view)) gb_rom_view_make(ctx, &view);
    gb_owed_clock clock(&view);
    clock.look(ctx);
    const u32 bank = pc < 0x8000 ? view.bank[pc >> 14] : 0;
    const u32 start_cycles = ctx->cycles;
    u32 rounds = 0;

    if (ctx->entry_trace_enabled == 1) gbrt_log_trace(ctx, bank, pc);
    const bool trace = gbrt_trace_enabled == 1;

    // Each instruction's code ends by fetching the next one where it can (an
    // opcode in a mapped ROM bank, no trace) and jumping straight to that
    // one's code: one indirect jump per instruction kind rather than one
    // shared by all, which the host predicts far better.
    static const void* const kind_labels[] = {
        &&op_LD_R_D8,     &&op_LD_HL_D8,  &&op_LD_BC_A,  &&op_LD_DE_A,  &&op_LD_A_BC,  &&op_LD_A_DE,   &&op_LD_HLI_A,
        &&op_LD_A_HLI,    &&op_LDH_A8_A,  &&op_LDH_A_A8, &&op_LDH_C_A,  &&op_LDH_A_C,  &&op_LD_A16_A,  &&op_LD_A_A16,
        &&op_LD_RR_D16,   &&op_LD_A16_SP, &&op_LD_SP_HL, &&op_INC_RR,   &&op_DEC_RR,   &&op_ADD_HL_RR, &&op_ADD_SP_R8,
        &&op_LD_HL_SP_R8, &&op_PUSH_RR,   &&op_PUSH_AF,  &&op_POP_RR,   &&op_POP_AF,   &&op_INC_R,     &&op_DEC_R,
        &&op_INC_DEC_HL,  &&op_ALU_D8_0,  &&op_ALU_D8_1, &&op_ALU_D8_2, &&op_ALU_D8_3, &&op_ALU_D8_4,  &&op_ALU_D8_5,
        &&op_ALU_D8_6,    &&op_ALU_D8_7,  &&op_RLCA,     &&op_RRCA,     &&op_RLA,      &&op_RRA,       &&op_DAA,
        &&op_CPL,         &&op_SCF,       &&op_CCF,      &&op_NOP,      &&op_DI,       &&op_EI,        &&op_STOP,
        &&op_HALT,        &&op_PREFIX_CB, &&op_JR,       &&op_JP,       &&op_CALL,     &&op_JP_HL,     &&op_RET,
        &&op_RETI,        &&op_RET_CC,    &&op_RST,      &&op_LD_B_B,   &&op_LD_R_HL,  &&op_LD_HL_R,   &&op_LD_R_R,
        &&op_ALU_HL_0,    &&op_ALU_HL_1,  &&op_ALU_HL_2, &&op_ALU_HL_3, &&op_ALU_HL_4, &&op_ALU_HL_5,  &&op_ALU_HL_6,
        &&op_ALU_HL_7,    &&op_ALU_R_0,   &&op_ALU_R_1,  &&op_ALU_R_2,  &&op_ALU_R_3,  &&op_ALU_R_4,   &&op_ALU_R_5,
        &&op_ALU_R_6,     &&op_ALU_R_7,   &&op_UNUSED};
    static_assert(sizeof kind_labels / sizeof kind_labels[0] == K_UNUSED + 1, "a label for every kind");
    static const std::array<const void*, 256> op_labels = gb_interp_op_labels(kind_labels);

    u16 at;
    u8 op;
    u32 pending;
    bool ends;

// After an instruction: its last cycles, then the next instruction, or the
// end of the stretch. (No instruction that goes on to the next one leaves the
// HALT bug pending: only HALT sets it, and HALT ends the stretch; the RAM
// code and high-memory executors go back through the head, which applies it.)
#define GB_INTERP_NEXT                                                                                                 \
    do {                                                                                                               \
        if (pending) clock.charge(ctx, pending);                                                                       \
        if (ends || ctx->exit_flag || ctx->yield_flag) goto finish;                                                    \
        at = pc_now;                                                                                                   \
        if (at < 0x8000 && !trace) {                                                                                   \
            const u8* window = clock.rom_window[at >> 14];                                                             \
            if (window) {                                                                                              \
                rounds++;                                                                                              \
                op = window[at & 0x3FFF];                                                                              \
                pc_now = static_cast<u16>(at + 1);                                                                     \
                ctx->pc = pc_now;                                                                                      \
                pending = k_opcode_cycles[op];                                                                         \
                ends = false;                                                                                          \
                goto* op_labels[op];                                                                                   \
            }                                                                                                          \
        }                                                                                                              \
        goto head;                                                                                                     \
    } while (0)

head:
    if (ctx->yield_flag) goto finish;
    {
        // The debug instruction limit is counted once per dispatch pass by
        // the dispatcher, not here, so an interpreted stretch counts once.
        if (trace) [[unlikely]] {
            std::fprintf(stderr,
                         "[GB] Interpreter (0x%04X): Regs A=%02X B=%02X C=%02X D=%02X E=%02X H=%02X L=%02X "
                         "SP=%04X HL=%04X\n",
                         ctx->pc, ctx->a, ctx->b, ctx->c, ctx->d, ctx->e, ctx->h, ctx->l, ctx->sp, ctx->hl);
        }
        rounds++;

        at = ctx->pc;
        if (ctx->halt_bug) {
            // The HALT bug: this byte is read again as the next one.
            op = clock.peek(ctx, at);
            ctx->halt_bug = 0;
        } else {
            if (at >= 0xFF00 && at != 0xFFFF) {
                // The high-memory executors tick the clock themselves.
                clock.pay(ctx);
                const bool ran = ((at & 0xFF80) == 0xFF00 && gbrt_try_execute_highmem_stub(ctx, at)) ||
                    (at >= 0xFF80 && gbrt_try_execute_hram_stub(ctx, at));
                clock.resume(ctx);
                if (ran) goto next;
            }
            op = clock.peek(ctx, at);
            // The RAM executor declines every other opcode (reading it again
            // changes nothing).
            if (at >= 0xC000 && at != 0xFFFF && k_ram_stub_opcodes[op] &&
                gbrt_try_execute_ram_stub_owed(ctx, at, op, clock))
                goto next;
            ctx->pc = static_cast<u16>(at + 1);
        }
        pc_now = ctx->pc;
        pending = k_opcode_cycles[op];
        ends = false;
        goto* op_labels[op];
    }

    {
    // --- 8-bit loads ---------------------------------------------------
    op_LD_R_D8 : {
        const u8 n = gb_interp_next(ctx, clock, pc_now);
        gb_interp_store_reg(ctx, clock, (op >> 3) & 7, n);
        GB_INTERP_NEXT;
    }
    op_LD_HL_D8 : {
        const u8 n = gb_interp_next(ctx, clock, pc_now);
        clock.write(ctx, gb_pair_bytes(&ctx->hl), n, pending);
        pending = 0;
        GB_INTERP_NEXT;
    }
    op_LD_BC_A:
        clock.write(ctx, gb_pair_bytes(&ctx->bc), ctx->a, pending);
        pending = 0;
        GB_INTERP_NEXT;
    op_LD_DE_A:
        clock.write(ctx, gb_pair_bytes(&ctx->de), ctx->a, pending);
        pending = 0;
        GB_INTERP_NEXT;
    op_LD_A_BC:
        ctx->a = clock.read(ctx, gb_pair_bytes(&ctx->bc), pending);
        pending = 0;
        GB_INTERP_NEXT;
    op_LD_A_DE:
        ctx->a = clock.read(ctx, gb_pair_bytes(&ctx->de), pending);
        pending = 0;
        GB_INTERP_NEXT;
    op_LD_HLI_A:
        if (!clock.hl_write_step(ctx, ctx->a, op == 0x22 ? 1 : -1)) {
            clock.pay(ctx);
            gbrt_timed_hl_write_auto(ctx, ctx->a, op == 0x22 ? 1 : -1);
            clock.resume(ctx);
        }
        pending = 0;
        GB_INTERP_NEXT;
    op_LD_A_HLI:
        if (!clock.hl_read_step(ctx, ctx->a, op == 0x2A ? 1 : -1)) {
            clock.pay(ctx);
            ctx->a = gbrt_timed_hl_read_auto(ctx, op == 0x2A ? 1 : -1);
            clock.resume(ctx);
        }
        pending = 0;
        GB_INTERP_NEXT;
    op_LDH_A8_A : {
        const u8 n = gb_interp_next(ctx, clock, pc_now);
        clock.write(ctx, static_cast<u16>(0xFF00 + n), ctx->a, pending);
        pending = 0;
        GB_INTERP_NEXT;
    }
    op_LDH_A_A8 : {
        const u8 n = gb_interp_next(ctx, clock, pc_now);
        ctx->a = clock.read(ctx, static_cast<u16>(0xFF00 + n), pending);
        pending = 0;
        if (at == k_hook_start_scene && gb_interp_hook_site(ctx, at, op)) {
            ctx->a = dorvex_apply_start_scene(ctx, ctx->a);
        }
        GB_INTERP_NEXT;
    }
    op_LDH_C_A:
        clock.write(ctx, static_cast<u16>(0xFF00 + ctx->c), ctx->a, pending);
        pending = 0;
        GB_INTERP_NEXT;
    op_LDH_A_C:
        ctx->a = clock.read(ctx, static_cast<u16>(0xFF00 + ctx->c), pending);
        pending = 0;
        GB_INTERP_NEXT;
    op_LD_A16_A : {
        const u16 addr = gb_interp_next16(ctx, clock, pc_now);
        u8 value = ctx->a;
        if (at == k_hook_intro_previous && gb_interp_hook_site(ctx, at, op)) {
            value = dorvex_scene_intro_previous(value);
        }
        clock.write(ctx, addr, value, pending);
        pending = 0;
        GB_INTERP_NEXT;
    }
    op_LD_A_A16 : {
        const u16 addr = gb_interp_next16(ctx, clock, pc_now);
        ctx->a = clock.read(ctx, addr, pending);
        pending = 0;
        GB_INTERP_NEXT;
    }

    // --- 16-bit loads and arithmetic -------------------------------------
    op_LD_RR_D16:
        *gb_interp_pair(ctx, op >> 4) = gb_interp_next16(ctx, clock, pc_now);
        GB_INTERP_NEXT;
    op_LD_A16_SP : {
        const u16 addr = gb_interp_next16(ctx, clock, pc_now);
        clock.poke(ctx, addr, static_cast<u8>(ctx->sp & 0xFF));
        clock.poke(ctx, static_cast<u16>(addr + 1), static_cast<u8>(ctx->sp >> 8));
        GB_INTERP_NEXT;
    }
    op_LD_SP_HL:
        ctx->sp = gb_pair_bytes(&ctx->hl);
        GB_INTERP_NEXT;
    op_INC_RR:
        if (!clock.step16(gb_interp_pair(ctx, op >> 4), 1)) {
            clock.pay(ctx);
            gbrt_timed_inc16(ctx, gb_interp_pair(ctx, op >> 4));
            clock.resume(ctx);
        }
        pending = 0;
        GB_INTERP_NEXT;
    op_DEC_RR:
        if (!clock.step16(gb_interp_pair(ctx, op >> 4), -1)) {
            clock.pay(ctx);
            gbrt_timed_dec16(ctx, gb_interp_pair(ctx, op >> 4));
            clock.resume(ctx);
        }
        pending = 0;
        GB_INTERP_NEXT;
    op_ADD_HL_RR:
        gb_add16(ctx, gb_pair_bytes(gb_interp_pair(ctx, op >> 4)));
        GB_INTERP_NEXT;
    op_ADD_SP_R8:
        clock.pay(ctx);
        gbrt_timed_add_sp(ctx, pc_now);
        clock.resume(ctx);
        pc_now = static_cast<u16>(pc_now + 1);
        ctx->pc = pc_now;
        pending = 0;
        GB_INTERP_NEXT;
    op_LD_HL_SP_R8:
        clock.pay(ctx);
        gbrt_timed_ld_hl_sp_n(ctx, pc_now);
        clock.resume(ctx);
        pc_now = static_cast<u16>(pc_now + 1);
        ctx->pc = pc_now;
        pending = 0;
        GB_INTERP_NEXT;

    // --- stack -------------------------------------------------------------
    op_PUSH_RR:
    op_PUSH_AF : {
        if (op == 0xF5) ctx->f = gb_flags_byte(ctx);
        const u16 value = op == 0xF5 ? static_cast<u16>(gb_pair_bytes(&ctx->af) & 0xFFF0)
                                     : gb_pair_bytes(gb_interp_pair(ctx, (op >> 4) & 3));
        if (!clock.push(ctx, value, 16)) {
            clock.pay(ctx);
            gbrt_timed_push16(ctx, value);
            clock.resume(ctx);
        }
        pending = 0;
        GB_INTERP_NEXT;
    }
    op_POP_RR : {
        u16 value;
        if (!clock.pop(ctx, value, 12)) {
            clock.pay(ctx);
            value = gbrt_timed_pop16(ctx);
            clock.resume(ctx);
        }
        *gb_interp_pair(ctx, (op >> 4) & 3) = value;
        pending = 0;
        GB_INTERP_NEXT;
    }
    op_POP_AF : {
        u16 value;
        if (!clock.pop(ctx, value, 12)) {
            clock.pay(ctx);
            value = gbrt_timed_pop16(ctx);
            clock.resume(ctx);
        }
        ctx->a = static_cast<u8>(value >> 8);
        gb_set_flags_byte(ctx, static_cast<u8>(value));
        pending = 0;
        GB_INTERP_NEXT;
    }

    // --- 8-bit arithmetic ------------------------------------------------
    op_INC_R : {
        u8& r = gb_interp_reg(ctx, (op >> 3) & 7);
        r = gb_inc8(ctx, r);
        GB_INTERP_NEXT;
    }
    op_DEC_R : {
        u8& r = gb_interp_reg(ctx, (op >> 3) & 7);
        r = gb_dec8(ctx, r);
        GB_INTERP_NEXT;
    }
    op_INC_DEC_HL : {
        const u8 value = clock.read(ctx, gb_pair_bytes(&ctx->hl), 8);
        clock.poke(ctx, gb_pair_bytes(&ctx->hl), op == 0x34 ? gb_inc8(ctx, value) : gb_dec8(ctx, value));
        pending = 4;
        GB_INTERP_NEXT;
    }
#define GB_INTERP_ALU_CASE(n)                                                                                          \
    op_ALU_D8_##n : gb_interp_alu(ctx, n, gb_interp_next(ctx, clock, pc_now));                                         \
    GB_INTERP_NEXT;                                                                                                    \
    op_ALU_HL_##n : gb_interp_alu(ctx, n, clock.read(ctx, gb_pair_bytes(&ctx->hl), pending));                          \
    pending = 0;                                                                                                       \
    GB_INTERP_NEXT;                                                                                                    \
    op_ALU_R_##n : gb_interp_alu(ctx, n, gb_interp_reg(ctx, op & 7));                                                  \
    GB_INTERP_NEXT;
        GB_INTERP_ALU_CASE(0)
        GB_INTERP_ALU_CASE(1)
        GB_INTERP_ALU_CASE(2)
        GB_INTERP_ALU_CASE(3)
        GB_INTERP_ALU_CASE(4)
        GB_INTERP_ALU_CASE(5)
        GB_INTERP_ALU_CASE(6)
        GB_INTERP_ALU_CASE(7)
#undef GB_INTERP_ALU_CASE

    // --- accumulator and flag operations -------------------------------
    op_RLCA:
        gb_rlca(ctx);
        GB_INTERP_NEXT;
    op_RRCA:
        gb_rrca(ctx);
        GB_INTERP_NEXT;
    op_RLA:
        gb_rla(ctx);
        GB_INTERP_NEXT;
    op_RRA:
        gb_rra(ctx);
        GB_INTERP_NEXT;
    op_DAA:
        gb_daa(ctx);
        GB_INTERP_NEXT;
    op_CPL:
        ctx->a = static_cast<u8>(~ctx->a);
        ctx->flag_n = 1;
        ctx->flag_h = 1;
        GB_INTERP_NEXT;
    op_SCF:
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
        GB_INTERP_NEXT;
    op_CCF:
        ctx->flag_n = 0;
        ctx->flag_h = 0;
        ctx->flag_c = ctx->flag_c ? 0 : 1;
        GB_INTERP_NEXT;

    // --- CPU control -------------------------------------------------------
    op_NOP:
        GB_INTERP_NEXT;
    op_DI:
        ctx->ime = 0;
        ctx->ei_pending = 0;
        GB_INTERP_NEXT;
    op_EI:
        // The tick that follows completes it: no ticks merge across.
        clock.pay(ctx);
        ctx->ei_pending = 1;
        clock.look(ctx);
        GB_INTERP_NEXT;
    op_STOP:
        clock.pay(ctx);
        gb_stop(ctx);
        clock.resume(ctx);
        pc_now = static_cast<u16>(ctx->pc + 1);
        ctx->pc = pc_now;
        GB_INTERP_NEXT;
    op_HALT:
        clock.pay(ctx);
        gbrt_execute_halt(ctx, ctx->pc, pending);
        pending = 0;
        ends = true;
        GB_INTERP_NEXT;
    op_PREFIX_CB:
        pending = gb_interp_cb(ctx, clock, pc_now);
        GB_INTERP_NEXT;

    // --- jumps, calls, returns ---------------------------------------------
    op_JR : {
        const i8 e = static_cast<i8>(gb_interp_next(ctx, clock, pc_now));
        if (op == 0x18 || gb_interp_condition(ctx, (op >> 3) & 3)) {
            const u16 target = static_cast<u16>(pc_now + e);
            gb_interp_trace_target(ctx, target);
            ctx->pc = target;
            pending = gb_opcodes[op].cycles_taken;
            ends = true;
        }
        GB_INTERP_NEXT;
    }
    op_JP : {
        const u16 target = gb_interp_fetch16(ctx, clock, pc_now);
        pending = 0;
        if (op == 0xC3 || gb_interp_condition(ctx, (op >> 3) & 3)) {
            gb_interp_trace_target(ctx, target);
            if (clock.fits(4)) {
                ctx->pc = target;
                clock.owed += 4;
            } else {
                clock.pay(ctx);
                gbrt_timed_jump(ctx, target, 4);
            }
            ends = true;
        }
        GB_INTERP_NEXT;
    }
    op_CALL : {
        const u16 target = gb_interp_fetch16(ctx, clock, pc_now);
        pending = 0;
        if (op == 0xCD || gb_interp_condition(ctx, (op >> 3) & 3)) {
            gb_interp_trace_target(ctx, target);
            if (clock.push(ctx, pc_now, 12)) {
                ctx->pc = target;
            } else {
                clock.pay(ctx);
                gbrt_timed_call_after_imm16(ctx, target, pc_now);
            }
            ends = true;
        }
        GB_INTERP_NEXT;
    }
    op_JP_HL:
        gb_interp_trace_target(ctx, gb_pair_bytes(&ctx->hl));
        if (clock.fits(4)) {
            ctx->pc = gb_pair_bytes(&ctx->hl);
            clock.owed += 4;
        } else {
            clock.pay(ctx);
            gbrt_timed_jump(ctx, gb_pair_bytes(&ctx->hl), 4);
        }
        pending = 0;
        ends = true;
        GB_INTERP_NEXT;
    op_RET:
    op_RETI : {
        u16 target;
        if (clock.pop(ctx, target, 12)) {
            ctx->pc = target;
            clock.charge(ctx, 4);
            if (op == 0xD9) {
                ctx->ime = 1;
                ctx->ei_pending = 0;
                if (ctx->io[IO_IF] & ctx->io[GB_IO_IE] & 0x1F) ctx->yield_flag = 1;
            }
        } else {
            clock.pay(ctx);
            if (op == 0xD9)
                gbrt_timed_reti(ctx);
            else
                gbrt_timed_ret(ctx);
        }
        pending = 0;
        ends = true;
        GB_INTERP_NEXT;
    }
    op_RET_CC:
        if (gb_interp_condition(ctx, (op >> 3) & 3)) {
            u16 target;
            if (clock.pop(ctx, target, 16)) {
                ctx->pc = target;
                clock.charge(ctx, 4);
            } else {
                clock.pay(ctx);
                gbrt_timed_ret_cc(ctx);
            }
            pending = 0;
            ends = true;
        }
        GB_INTERP_NEXT;
    op_RST:
        if (clock.push(ctx, pc_now, 16)) {
            ctx->pc = op & 0x38;
        } else {
            clock.pay(ctx);
            gbrt_timed_rst(ctx, op & 0x38, pc_now);
        }
        pending = 0;
        ends = true;
        GB_INTERP_NEXT;

    // --- register to register loads (0x40-0x7F) and ALU (0x80-0xBF) -------
    op_LD_B_B:
        if (gbrt_test_breakpoint_enabled == 1) ctx->yield_flag = 1;
        GB_INTERP_NEXT;
    op_LD_R_HL : {
        u8 value = clock.read(ctx, gb_pair_bytes(&ctx->hl), pending);
        pending = 0;
        if (at == k_hook_initial_lives && gb_interp_hook_site(ctx, at, op)) {
            const u8 lives = dorvex_initial_lives();
            if (lives != 0) value = lives;
        }
        gb_interp_reg(ctx, (op >> 3) & 7) = value;
        GB_INTERP_NEXT;
    }
    op_LD_HL_R:
        clock.write(ctx, gb_pair_bytes(&ctx->hl), gb_interp_reg(ctx, op & 7), pending);
        pending = 0;
        GB_INTERP_NEXT;
    op_LD_R_R:
        gb_interp_reg(ctx, (op >> 3) & 7) = gb_interp_reg(ctx, op & 7);
        GB_INTERP_NEXT;
    op_UNUSED:
        // One of the opcodes without an instruction.
        std::fprintf(stderr, "[GB] Interpreter (0x%04X): Executed unused opcode 0x%02X\n", at, op);
        GB_INTERP_NEXT;
    }
#undef GB_INTERP_NEXT

next:
    if (ctx->exit_flag) goto finish;
    goto head;

finish:
    clock.pay(ctx);
    gbrt_note_interpreter_session(ctx, bank, pc, rounds, ctx->cycles - start_cycles);
}
