// The instruction interpreter: cycles and lengths of every opcode, where in
// an instruction its memory operand is accessed, where a straight stretch
// ends, HALT, STOP, EI and DI, the HALT bug, the unused opcodes, and the game
// hooks applied at their home-bank instructions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gb.h"
#include "host_api.h"
#include "opcodes.h"
#include "support/test_image.h"

namespace {

// Several expectations spell this address out instead of deriving it: end addresses such as 0x0204
// and 0x0207, the pushed bytes 0x03 and 0x02 after CALL, and the "0x0200" in the unused-opcode
// message. Moving it means changing those too.
constexpr u16 kCode = 0x0200; // where the test programs start

using Prepare = std::function<void(gb_context*)>;

// A colour console running a ROM-only image with the given code bytes.
struct Program {
    // Owned: the constructor boots it and the destructor releases it, which is why copying is
    // deleted below; a copy would destroy the same machine twice.
    gb_context* ctx = nullptr;

    // Patches the code into the image before booting, then overrides the state the boot left, so
    // that each test starts from the same registers. HL, BC and DE point at three separate work
    // RAM pages, which lets memory operands be written without touching code or I/O registers.
    explicit Program(std::vector<std::pair<u16, std::vector<u8>>> code, u32 model = GB_MODEL_CGB) {
        std::vector<uint8_t> image = test_image::make();
        for (const auto& [at, bytes] : code) {
            // at() throws when a test places bytes beyond the end of the image.
            for (size_t i = 0; i < bytes.size(); i++) image.at(at + i) = bytes[i];
        }
        ctx = test_image::boot(image, model);
        // A failed boot leaves ctx null, and the register set-up below must not dereference it.
        if (!ctx) return;
        // With nothing enabled, nothing requested and the master enable off, no interrupt can cut
        // a stretch short or turn HALT into its bug case. Tests that want an interrupt set these
        // again.
        ctx->io[GB_IO_IE] = 0;
        ctx->io[IO_IF] = 0;
        ctx->ime = 0;
        // Pushes land at 0xCFFF and 0xCFFE, pops read 0xD000 and 0xD001. The tests put return
        // addresses at the latter pair and look for pushed bytes at the former.
        ctx->sp = 0xD000;
        ctx->hl = 0xC100;
        ctx->bc = 0xC200;
        ctx->de = 0xC300;
        // A call entered with this flag set runs no instruction, so one left over from booting
        // would make every test see zero cycles.
        ctx->yield_flag = 0;
    }
    explicit Program(std::vector<u8> bytes) : Program({{kCode, std::move(bytes)}}) {}
    ~Program() { gb_context_destroy(ctx); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Interprets from pc until the call returns; returns the cycles charged.
    u32 run(u16 pc = kCode) {
        // The unsigned difference stays right even if the cycle counter wraps during the run.
        const u32 start = ctx->cycles;
        gb_interpret(ctx, pc);
        return ctx->cycles - start;
    }

    // Interprets exactly one instruction: a run budget of one cycle raises
    // the yield flag during the first instruction's time.
    u32 step(u16 pc = kCode) {
        // The budget counts from run_start, so it has to be moved up to the present cycle;
        // otherwise the cycles already spent would count against it.
        ctx->run_start = ctx->cycles;
        ctx->run_budget = 1;
        const u32 used = run(pc);
        // Cleared so that the same machine can be stepped again, as the hook tests do. A yield
        // flag left at 1 would make the next call return before its first instruction.
        ctx->run_budget = 0;
        ctx->yield_flag = 0;
        return used;
    }
};

// Bits 3 and 4 of a conditional opcode select its condition: 0x38 (JR C) gives 7 & 3 = 3, and 0xCA
// (JP Z) gives 0x19 & 3 = 1. One flags value is enough because the caller sets all four flag bytes
// alike.
bool condition_met(u8 op, u8 flags) {
    switch ((op >> 3) & 3) {
    case 0: return flags == 0; // NZ
    case 1: return flags != 0; // Z
    case 2: return flags == 0; // NC
    default: return flags != 0; // C
    }
}

// --- every opcode ------------------------------------------------------------

TEST(Interpreter, EveryOpcodeChargesItsDurationAndMovesPcAsItsKindRequires) {
    for (int op = 0; op < 256; op++) {
        // HALT, STOP, the 0xCB prefix and the unused opcodes do not follow the plain table rule
        // checked here; they have tests of their own below.
        if (op == 0x10 || op == 0x76 || op == 0xCB || gb_opcode_unused(static_cast<u8>(op))) continue;
        const gb_opcode_info& row = gb_opcodes[op];
        // Each opcode runs once with all flags clear and once with all set, so every conditional
        // one is seen both taken and not taken.
        for (u8 flags : {0, 1}) {
            // Operand bytes 0x80 0xC3: d8/a8 0x80 (0xFF80), r8 -128, d16/a16 0xC380.
            Program p({{kCode, {static_cast<u8>(op), 0x80, 0xC3}}});
            gb_context* c = p.ctx;
            gb_write8(c, 0xD000, 0x00); // a return address of 0x0300 on the stack
            gb_write8(c, 0xD001, 0x03);
            c->flag_z = c->flag_n = c->flag_h = c->flag_c = flags;
            const u32 used = p.step();

            const bool conditional = (row.flags & GB_OPF_CONDITIONAL) != 0;
            const bool taken = !conditional || condition_met(static_cast<u8>(op), flags);
            // The address after the instruction holds for everything except a taken transfer,
            // which the masks below pick out.
            u16 next = static_cast<u16>(kCode + row.length);
            if (taken) {
                // JR, and JR with a condition (0x20, 0x28, 0x30, 0x38). The offset counts from the
                // following instruction: 0x0202 - 128 = 0x0182.
                if (op == 0x18 || (op & 0xE7) == 0x20) next = static_cast<u16>(kCode + 2 - 128);
                // JP and CALL, plain and conditional. The operand is little-endian, so the bytes
                // 0x80 0xC3 name 0xC380.
                if (op == 0xC3 || (op & 0xE7) == 0xC2 || op == 0xCD || (op & 0xE7) == 0xC4) next = 0xC380;
                // RET, RETI and the conditional returns take the address placed on the stack
                // above.
                if (op == 0xC9 || op == 0xD9 || (op & 0xE7) == 0xC0) next = 0x0300;
                // RST carries its target in bits 3 to 5: 0xEF & 0x38 = 0x28.
                if ((op & 0xC7) == 0xC7) next = static_cast<u16>(op & 0x38);
                // JP (HL) goes to the address in HL, which the Program constructor set.
                if (op == 0xE9) next = 0xC100;
            }
            const std::string label = std::string(row.mnemonic) + (flags ? " (flags set)" : " (flags clear)");
            // cycles_taken counts only for conditional opcodes. Unconditional jumps have their
            // full duration in cycles, although taken is true for them as well.
            EXPECT_EQ(conditional && taken ? row.cycles_taken : row.cycles, used) << label;
            EXPECT_EQ(next, c->pc) << label;
        }
    }
}

// Timing starts at the 0xCB byte, so the durations in the table must include the prefix. The forms
// that work on (HL) use work RAM at 0xC100.
TEST(Interpreter, EveryPrefixedOpcodeChargesItsDurationAndTakesTwoBytes) {
    for (int op = 0; op < 256; op++) {
        Program p({0xCB, static_cast<u8>(op)});
        const u32 used = p.step();
        EXPECT_EQ(gb_cb_opcodes[op].cycles, used) << gb_cb_opcodes[op].mnemonic;
        EXPECT_EQ(kCode + 2, p.ctx->pc) << gb_cb_opcodes[op].mnemonic;
    }
}

// --- results ---------------------------------------------------------------------

TEST(Interpreter, InstructionsComputeTheirResults) {
    // Each case gets a fresh machine, an optional setup (null when the defaults will do), one
    // single step and then its check. Registers a case does not set keep the values from the
    // Program constructor or the boot.
    struct Case {
        const char* name;
        std::vector<u8> bytes;
        Prepare setup;
        std::function<void(gb_context*)> check;
    } cases[] = {
        {"LD D,E", {0x53}, [](gb_context* c) { c->e = 0x5E; },
         [](gb_context* c) { EXPECT_EQ(0x5E, c->d); }},
        {"LD (HL),d8", {0x36, 0x42}, nullptr, [](gb_context* c) { EXPECT_EQ(0x42, gb_read8(c, 0xC100)); }},
        {"LD L,(HL)", {0x6E}, [](gb_context* c) { gb_write8(c, 0xC100, 0x24); },
         [](gb_context* c) { EXPECT_EQ(0x24, c->l); EXPECT_EQ(0xC1, c->h); }},
        {"LD A,(a16)", {0xFA, 0x00, 0xC1}, [](gb_context* c) { gb_write8(c, 0xC100, 0x99); },
         [](gb_context* c) { EXPECT_EQ(0x99, c->a); }},
        {"LD (a16),SP", {0x08, 0x10, 0xC0}, [](gb_context* c) { c->sp = 0xBEEF; },
         [](gb_context* c) { EXPECT_EQ(0xEF, gb_read8(c, 0xC010)); EXPECT_EQ(0xBE, gb_read8(c, 0xC011)); }},
        {"LD SP,HL", {0xF9}, [](gb_context* c) { c->hl = 0x1234; },
         [](gb_context* c) { EXPECT_EQ(0x1234, c->sp); }},
        {"ADD HL,HL", {0x29}, [](gb_context* c) { c->hl = 0x8800; },
         [](gb_context* c) { EXPECT_EQ(0x1000, c->hl); EXPECT_EQ(1, c->flag_c); EXPECT_EQ(1, c->flag_h); }},
        {"INC (HL)", {0x34}, [](gb_context* c) { gb_write8(c, 0xC100, 0xFF); c->flag_c = 1; },
         [](gb_context* c) {
             // 0xFF + 1 wraps to 0x00 and sets Z. INC does not touch the carry, so the 1 from the
             // setup must still be there.
             EXPECT_EQ(0x00, gb_read8(c, 0xC100));
             EXPECT_EQ(1, c->flag_z);
             EXPECT_EQ(1, c->flag_c);
         }},
        {"DEC E", {0x1D}, [](gb_context* c) { c->e = 0x10; },
         [](gb_context* c) { EXPECT_EQ(0x0F, c->e); EXPECT_EQ(1, c->flag_h); EXPECT_EQ(1, c->flag_n); }},
        {"SBC A,(HL)", {0x9E}, [](gb_context* c) { c->a = 0x10; c->flag_c = 1; gb_write8(c, 0xC100, 0x0F); },
         [](gb_context* c) { EXPECT_EQ(0x00, c->a); EXPECT_EQ(1, c->flag_z); }},
        {"CP d8", {0xFE, 0x20}, [](gb_context* c) { c->a = 0x10; },
         [](gb_context* c) { EXPECT_EQ(0x10, c->a); EXPECT_EQ(1, c->flag_c); }},
        {"CPL", {0x2F}, [](gb_context* c) { c->a = 0x35; },
         [](gb_context* c) { EXPECT_EQ(0xCA, c->a); EXPECT_EQ(1, c->flag_n); EXPECT_EQ(1, c->flag_h); }},
        {"SCF", {0x37}, [](gb_context* c) { c->flag_n = c->flag_h = 1; c->flag_c = 0; },
         [](gb_context* c) { EXPECT_EQ(0, c->flag_n); EXPECT_EQ(0, c->flag_h); EXPECT_EQ(1, c->flag_c); }},
        {"CCF", {0x3F}, [](gb_context* c) { c->flag_n = c->flag_h = 1; c->flag_c = 1; },
         [](gb_context* c) { EXPECT_EQ(0, c->flag_n); EXPECT_EQ(0, c->flag_h); EXPECT_EQ(0, c->flag_c); }},
        {"DAA", {0x27}, [](gb_context* c) { c->a = 0x7D; c->flag_n = c->flag_h = c->flag_c = 0; },
         [](gb_context* c) { EXPECT_EQ(0x83, c->a); }},
        {"RLA", {0x17}, [](gb_context* c) { c->a = 0x80; c->flag_c = 0; },
         [](gb_context* c) { EXPECT_EQ(0x00, c->a); EXPECT_EQ(0, c->flag_z); EXPECT_EQ(1, c->flag_c); }},
        {"SWAP (HL)", {0xCB, 0x36}, [](gb_context* c) { gb_write8(c, 0xC100, 0xA5); },
         [](gb_context* c) { EXPECT_EQ(0x5A, gb_read8(c, 0xC100)); }},
        {"RES 7,A", {0xCB, 0xBF}, [](gb_context* c) { c->a = 0xFF; },
         [](gb_context* c) { EXPECT_EQ(0x7F, c->a); }},
        {"SET 0,(HL)", {0xCB, 0xC6}, [](gb_context* c) { gb_write8(c, 0xC100, 0x80); },
         [](gb_context* c) { EXPECT_EQ(0x81, gb_read8(c, 0xC100)); }},
        {"BIT 3,(HL) stores nothing", {0xCB, 0x5E}, [](gb_context* c) { gb_write8(c, 0xC100, 0x08); c->flag_c = 1; },
         [](gb_context* c) {
             // Bit 3 of 0x08 is set, so Z is clear. BIT sets H and leaves the carry as the setup
             // made it.
             EXPECT_EQ(0x08, gb_read8(c, 0xC100));
             EXPECT_EQ(0, c->flag_z);
             EXPECT_EQ(1, c->flag_h);
             EXPECT_EQ(1, c->flag_c);
         }},
        {"SRL L", {0xCB, 0x3D}, [](gb_context* c) { c->l = 0x03; },
         [](gb_context* c) { EXPECT_EQ(0x01, c->l); EXPECT_EQ(1, c->flag_c); }},
        {"LD A,(HL-)", {0x3A}, [](gb_context* c) { gb_write8(c, 0xC100, 0x66); },
         [](gb_context* c) { EXPECT_EQ(0x66, c->a); EXPECT_EQ(0xC0FF, c->hl); }},
        {"LDH (a8),A", {0xE0, 0x90}, [](gb_context* c) { c->a = 0x3C; },
         [](gb_context* c) { EXPECT_EQ(0x3C, gb_read8(c, 0xFF90)); }},
        {"LD HL,SP+r8", {0xF8, 0xFE}, [](gb_context* c) { c->sp = 0xD000; },
         [](gb_context* c) { EXPECT_EQ(0xCFFE, c->hl); EXPECT_EQ(0xD000, c->sp); }},
        {"PUSH AF keeps the packed F", {0xF5}, [](gb_context* c) {
             // The flags exist twice, as the packed byte f and as four separate flag bytes. The
             // setup makes the two disagree to show that PUSH AF packs the flag bytes: four ones
             // give 0xF0, whatever f held before.
             c->a = 0x12;
             c->f = 0x0F;
             c->flag_z = c->flag_n = c->flag_h = c->flag_c = 1;
         },
         [](gb_context* c) {
             EXPECT_EQ(0xF0, gb_read8(c, 0xCFFE));
             EXPECT_EQ(0x12, gb_read8(c, 0xCFFF));
             // The packed value is also written back to f, replacing the stale 0x0F.
             EXPECT_EQ(0xF0, c->f);
         }},
        {"POP AF drops the low nibble", {0xF1}, [](gb_context* c) {
             // F has no low nibble, so popping 0x0F must give 0x00. The flag bytes start at 1 to
             // show that POP AF clears them too and not just f.
             gb_write8(c, 0xD000, 0x0F);
             gb_write8(c, 0xD001, 0x12);
             c->flag_z = c->flag_n = c->flag_h = c->flag_c = 1;
         },
         [](gb_context* c) {
             EXPECT_EQ(0x12, c->a);
             EXPECT_EQ(0x00, c->f);
             EXPECT_EQ(0, c->flag_z + c->flag_n + c->flag_h + c->flag_c);
         }},
        {"POP AF sets the flag bytes", {0xF1}, [](gb_context* c) {
             // 0xA0 is binary 1010 in the high nibble, in the order Z, N, H, C: Z and H set, N and
             // C clear.
             gb_write8(c, 0xD000, 0xA0);
             gb_write8(c, 0xD001, 0x00);
         },
         [](gb_context* c) {
             EXPECT_EQ(1, c->flag_z);
             EXPECT_EQ(0, c->flag_n);
             EXPECT_EQ(1, c->flag_h);
             EXPECT_EQ(0, c->flag_c);
         }},
        {"CALL pushes the address after it", {0xCD, 0x00, 0x30}, nullptr,
         [](gb_context* c) {
             // CALL is three bytes long, so the return address is 0x0203, with its low byte at the
             // lower stack address.
             EXPECT_EQ(0x3000, c->pc);
             EXPECT_EQ(0xCFFE, c->sp);
             EXPECT_EQ(0x03, gb_read8(c, 0xCFFE));
             EXPECT_EQ(0x02, gb_read8(c, 0xCFFF));
         }},
        {"RST 28H pushes the address after it", {0xEF}, nullptr,
         [](gb_context* c) {
             // RST is one byte long, so the return address is 0x0201.
             EXPECT_EQ(0x0028, c->pc);
             EXPECT_EQ(0x01, gb_read8(c, 0xCFFE));
             EXPECT_EQ(0x02, gb_read8(c, 0xCFFF));
         }},
    };
    for (const Case& k : cases) {
        // The check functions add no label to their expectations; the trace names the failing
        // case.
        SCOPED_TRACE(k.name);
        Program p(k.bytes);
        if (k.setup) k.setup(p.ctx);
        // A single step, because the bytes after the tested instruction are not part of the case
        // and must not run.
        p.step();
        k.check(p.ctx);
    }
}

// --- where in an instruction the memory operand is accessed ------------------------

// Reads: the cycle at which DIV was read (see timed_test.cpp for the idea):
// the largest k for which a divider started k cycles before its carry into
// the high byte read as carried.
TEST(Interpreter, MemoryOperandsAreReadInTheLastCycleOfTheInstruction) {
    struct Case {
        const char* name;
        std::vector<u8> bytes;
        Prepare setup;
        // Brings back the byte the instruction read from DIV at 0xFF04. BIT stores nothing, so bit
        // 0 returns through the inverted Z flag; ADD starts from A = 0 so that the sum is the byte
        // itself; POP BC reads DIV into C, its first byte.
        std::function<u8(gb_context*)> observe;
        u32 read_cycle;
    } cases[] = {
        {"LD A,(HL)", {0x7E}, [](gb_context* c) { c->hl = 0xFF04; }, [](gb_context* c) { return c->a; }, 7},
        {"LD B,(HL)", {0x46}, [](gb_context* c) { c->hl = 0xFF04; }, [](gb_context* c) { return c->b; }, 7},
        {"LD A,(BC)", {0x0A}, [](gb_context* c) { c->bc = 0xFF04; }, [](gb_context* c) { return c->a; }, 7},
        {"LD A,(DE)", {0x1A}, [](gb_context* c) { c->de = 0xFF04; }, [](gb_context* c) { return c->a; }, 7},
        {"LD A,(a16)", {0xFA, 0x04, 0xFF}, nullptr, [](gb_context* c) { return c->a; }, 15},
        {"LDH A,(a8)", {0xF0, 0x04}, nullptr, [](gb_context* c) { return c->a; }, 11},
        {"LD A,(C)", {0xF2}, [](gb_context* c) { c->c = 0x04; }, [](gb_context* c) { return c->a; }, 7},
        {"ADD A,(HL)", {0x86}, [](gb_context* c) { c->hl = 0xFF04; c->a = 0; },
         [](gb_context* c) { return c->a; }, 7},
        {"LD A,(HL+)", {0x2A}, [](gb_context* c) { c->hl = 0xFF04; }, [](gb_context* c) { return c->a; }, 7},
        {"BIT 0,(HL)", {0xCB, 0x46}, [](gb_context* c) { c->hl = 0xFF04; },
         [](gb_context* c) { return static_cast<u8>(c->flag_z ? 0 : 1); }, 11},
        {"POP BC", {0xC1}, [](gb_context* c) { c->sp = 0xFF04; }, [](gb_context* c) { return c->c; }, 7},
    };
    for (const Case& k : cases) {
        u32 found = 0;
        for (u32 start = 1; start <= 24; start++) {
            Program p(k.bytes);
            if (k.setup) k.setup(p.ctx);
            // DIV is the high byte of the divider. For LD A,(HL), start 7 gives 0x00F9, which
            // reaches 0x0100 in cycle 7, so the read sees 1. Start 8 gives 0x00F8, which is only
            // 0x00FF by then, and the read sees 0.
            p.ctx->divider = static_cast<u16>(0x0100 - start);
            p.step();
            // Starts are tried in rising order, so the last hit is the largest one and equals the
            // read cycle.
            if (k.observe(p.ctx) == 0x01) found = start;
        }
        EXPECT_EQ(k.read_cycle, found) << k.name;
    }
}

// Writes: a write to DIV clears it, so the divider afterwards counts the
// cycles that followed the write.
TEST(Interpreter, MemoryOperandsAreWrittenInTheLastCycleOfTheirAccess) {
    struct Case {
        const char* name;
        std::vector<u8> bytes;
        Prepare setup;
        // write_cycle is the cycle of the write that hits 0xFF04. PUSH and CALL start with SP at
        // 0xFF06, so their second write, the low byte, lands there; RST starts at 0xFF05, so its
        // first write, the high byte, does, which is why 11 is expected and not 15.
        u32 total, write_cycle;
    } cases[] = {
        {"LD (HL),A", {0x77}, [](gb_context* c) { c->hl = 0xFF04; }, 8, 7},
        {"LD (HL),B", {0x70}, [](gb_context* c) { c->hl = 0xFF04; }, 8, 7},
        {"LD (BC),A", {0x02}, [](gb_context* c) { c->bc = 0xFF04; }, 8, 7},
        {"LD (DE),A", {0x12}, [](gb_context* c) { c->de = 0xFF04; }, 8, 7},
        {"LD (HL),d8", {0x36, 0x00}, [](gb_context* c) { c->hl = 0xFF04; }, 12, 11},
        {"LD (a16),A", {0xEA, 0x04, 0xFF}, nullptr, 16, 15},
        {"LDH (a8),A", {0xE0, 0x04}, nullptr, 12, 11},
        {"LD (C),A", {0xE2}, [](gb_context* c) { c->c = 0x04; }, 8, 7},
        {"LD (HL-),A", {0x32}, [](gb_context* c) { c->hl = 0xFF04; }, 8, 7},
        {"INC (HL)", {0x34}, [](gb_context* c) { c->hl = 0xFF04; }, 12, 8},
        {"DEC (HL)", {0x35}, [](gb_context* c) { c->hl = 0xFF04; }, 12, 8},
        {"RES 0,(HL)", {0xCB, 0x86}, [](gb_context* c) { c->hl = 0xFF04; }, 16, 12},
        {"SET 0,(HL)", {0xCB, 0xC6}, [](gb_context* c) { c->hl = 0xFF04; }, 16, 12},
        {"RLC (HL)", {0xCB, 0x06}, [](gb_context* c) { c->hl = 0xFF04; }, 16, 12},
        {"PUSH BC", {0xC5}, [](gb_context* c) { c->sp = 0xFF06; }, 16, 15},
        {"CALL a16", {0xCD, 0x00, 0x30}, [](gb_context* c) { c->sp = 0xFF06; }, 24, 23},
        {"RST 08H", {0xCF}, [](gb_context* c) { c->sp = 0xFF05; }, 16, 11},
    };
    for (const Case& k : cases) {
        Program p(k.bytes);
        if (k.setup) k.setup(p.ctx);
        // Any large value will do: if the write never reached DIV, the divider would stay far
        // above the instruction's length and the check below would fail.
        p.ctx->divider = 0x4321;
        const u32 used = p.step();
        EXPECT_EQ(k.total, used) << k.name;
        // What remains in the divider is the time after the write. LD (HL),A takes 8 cycles and
        // leaves 1, so it wrote in cycle 7; INC (HL) takes 12 and leaves 4, so it wrote in cycle
        // 8.
        EXPECT_EQ(k.write_cycle, used - p.ctx->divider) << k.name;
    }
}

// --- where a call ends -------------------------------------------------------------

TEST(Interpreter, RunsAStraightStretchUntilATakenTransfer) {
    struct Case {
        const char* name;
        std::vector<u8> bytes;
        // Z and C at the start, which decide whether the conditional transfer is taken.
        u8 z, c;
        // The closing 0x18 0xFE is a jump to itself, so a stretch that reaches it ends with pc on
        // the JR: in the first case 0x0204 + 2 - 2 = 0x0204. A taken JR NZ,5 ends at 0x0202 + 5 =
        // 0x0207.
        u16 end_pc;
        // Both counts include the transfer that ends the stretch. The first case is LD 8 + INC 4 +
        // ADD 4 + JR 12 = 28 cycles in 4 instructions.
        u32 cycles, instructions;
    } cases[] = {
        {"loads and arithmetic up to JR", {0x3E, 0x01, 0x3C, 0x87, 0x18, 0xFE}, 0, 0, 0x0204, 28, 4},
        {"JR NZ not taken goes on", {0x20, 0x05, 0x18, 0xFE}, 1, 0, 0x0202, 20, 2},
        {"JR NZ taken ends", {0x20, 0x05, 0x18, 0xFE}, 0, 0, 0x0207, 12, 1},
        {"JP NZ not taken goes on", {0xC2, 0x00, 0x30, 0x18, 0xFE}, 1, 0, 0x0203, 24, 2},
        {"JP NZ taken ends", {0xC2, 0x00, 0x30, 0x18, 0xFE}, 0, 0, 0x3000, 16, 1},
        {"CALL Z not taken goes on", {0xCC, 0x00, 0x30, 0x18, 0xFE}, 0, 0, 0x0203, 24, 2},
        {"RET C not taken goes on", {0xD8, 0x18, 0xFE}, 0, 0, 0x0201, 20, 2},
        {"RET C taken ends", {0xD8, 0x18, 0xFE}, 0, 1, 0x0300, 20, 1},
        {"JP (HL) ends", {0xE9}, 0, 0, 0xC100, 4, 1},
        {"RST ends", {0x00, 0xD7}, 0, 0, 0x0010, 20, 2},
    };
    for (const Case& k : cases) {
        Program p(k.bytes);
        gb_context* c = p.ctx;
        // The return address 0x0300, for the case where RET C is taken.
        gb_write8(c, 0xD000, 0x00);
        gb_write8(c, 0xD001, 0x03);
        c->flag_z = k.z;
        c->flag_c = k.c;
        const u64 sessions = c->interpreter_sessions;
        const u64 instructions = c->interpreted_instructions;
        const u32 used = p.run();
        EXPECT_EQ(k.end_pc, c->pc) << k.name;
        EXPECT_EQ(k.cycles, used) << k.name;
        EXPECT_EQ(sessions + 1, c->interpreter_sessions) << k.name;
        EXPECT_EQ(instructions + k.instructions, c->interpreted_instructions) << k.name;
        // Compared without a starting value, unlike the two counters above, so it relies on a
        // newly booted machine having interpreted nothing yet.
        EXPECT_EQ(k.cycles, c->interpreted_cycles) << k.name;
    }
}

// pc is first set to an unrelated address, which shows that the call stores its pc argument even
// when it executes nothing. The session is counted all the same, while the instruction and cycle
// counters stay at zero.
TEST(Interpreter, YieldOnEntryRunsNothingButRecordsTheSession) {
    Program p({0x3C, 0x18, 0xFE});
    gb_context* c = p.ctx;
    c->yield_flag = 1;
    c->pc = 0x1234;
    const u8 a = c->a;
    EXPECT_EQ(0u, p.run());
    EXPECT_EQ(kCode, c->pc);
    EXPECT_EQ(a, c->a);
    EXPECT_EQ(1u, c->interpreter_sessions);
    EXPECT_EQ(0u, c->interpreted_instructions);
    EXPECT_EQ(0u, c->interpreted_cycles);
}

TEST(Interpreter, EndsAfterTheInstructionDuringWhichTheBudgetRanOut) {
    Program p({0x00, 0x00, 0x00, 0x36, 0x11, 0x00, 0x18, 0xFE});
    gb_context* c = p.ctx;
    // The three NOPs use 12 cycles, so a budget of 14 runs out early in the store. An instruction
    // is never cut in half: its write still happens, all 24 cycles are charged, and the NOP at
    // 0x0205 is left for the next call.
    c->run_start = c->cycles;
    c->run_budget = 14; // used up during LD (HL),d8 (cycles 13 to 24)
    const u32 used = p.run();
    EXPECT_EQ(24u, used);
    EXPECT_EQ(0x0205, c->pc);
    EXPECT_EQ(1, c->yield_flag);
    EXPECT_EQ(0x11, gb_read8(c, 0xC100));
}

// The INC A behind the HALT must not run, hence the comparison of A. pc already points past the
// HALT, so execution can resume there after waking.
TEST(Interpreter, HaltTakesFourCyclesAndEndsTheCall) {
    Program p({0x76, 0x3C, 0x18, 0xFE});
    gb_context* c = p.ctx;
    const u8 a = c->a;
    EXPECT_EQ(4u, p.run());
    EXPECT_EQ(kCode + 1, c->pc);
    EXPECT_EQ(1, c->halted);
    EXPECT_EQ(a, c->a);
}

// Both bytes are passed over but only four cycles are charged; a second byte run as a NOP would
// have cost four more. A stays the same because the INC A is not reached.
TEST(Interpreter, StopSkipsItsSecondByteAndEndsTheCall) {
    Program p({0x10, 0x00, 0x3C, 0x18, 0xFE});
    gb_context* c = p.ctx;
    const u8 a = c->a;
    EXPECT_EQ(4u, p.run());
    EXPECT_EQ(kCode + 2, c->pc);
    EXPECT_EQ(1, c->yield_flag);
    EXPECT_EQ(1, c->stopped);
    EXPECT_EQ(a, c->a);
}

TEST(Interpreter, EiEnablesInterruptsAfterTheNextInstructionBegins) {
    // EI; NOP; NOP; JR $ with a timer interrupt requested and enabled.
    Program p({0xFB, 0x00, 0x00, 0x18, 0xFE});
    gb_context* c = p.ctx;
    // Requested and enabled from the start, so only the master enable holds the interrupt back,
    // and the call must end as soon as EI takes effect.
    c->io[GB_IO_IE] = INT_TIMER;
    c->io[IO_IF] = INT_TIMER;
    const u32 used = p.run();
    // The master enable is still on and pc is still in the program, so the interpreter only yields
    // here; it does not dispatch the interrupt itself.
    EXPECT_EQ(1, c->ime);
    EXPECT_EQ(0, c->ei_pending);
    EXPECT_EQ(1, c->yield_flag);
    EXPECT_EQ(kCode + 2, c->pc); // the NOP after EI ran, nothing more
    EXPECT_EQ(8u, used);
}

// A pending EI that survived DI would turn interrupts back on at the next instruction, so both
// have to be cleared.
TEST(Interpreter, DiClearsBothTheMasterEnableAndAPendingEi) {
    Program p(std::vector<u8>{0xF3});
    p.ctx->ime = 1;
    p.ctx->ei_pending = 1;
    EXPECT_EQ(4u, p.step());
    EXPECT_EQ(0, p.ctx->ime);
    EXPECT_EQ(0, p.ctx->ei_pending);
}

TEST(Interpreter, HaltBugReadsTheSameByteTwice) {
    // LD A,d8 whose operand is its own opcode byte; then 0x05 runs as DEC B.
    Program p({0x3E, 0x05, 0x18, 0xFE});
    gb_context* c = p.ctx;
    // The first fetch consumes this flag and leaves pc where it is. The operand is then read from
    // 0x0200 again, and pc moves on to 0x0201, where 0x05 is the next opcode.
    c->halt_bug = 1;
    c->b = 0x10;
    p.run();
    EXPECT_EQ(0x3E, c->a);
    EXPECT_EQ(0x0F, c->b);
    EXPECT_EQ(0, c->halt_bug);
    // The closing JR sits at this address and jumps to itself.
    EXPECT_EQ(kCode + 2, c->pc);
}

TEST(Interpreter, HaltBugSkipsTheRamCodeExecutors) {
    // The OAM-DMA routine tail "LD A,0x28; DEC A; JR NZ; RET" in high RAM:
    // without the HALT bug the routine executor runs all of it.
    const u8 tail[] = {0x3E, 0x28, 0x3D, 0x20, 0xFD, 0xC9};
    for (int bug = 0; bug < 2; bug++) {
        Program p(std::vector<u8>{0x00});
        gb_context* c = p.ctx;
        // High RAM is not part of the ROM image, so the routine is written through the bus after
        // booting.
        for (int i = 0; i < 6; i++) gb_write8(c, static_cast<u16>(0xFF80 + i), tail[i]);
        gb_write8(c, 0xD000, 0x00);
        gb_write8(c, 0xD001, 0x03);
        c->halt_bug = static_cast<u8>(bug);
        p.step(0xFF80);
        if (bug) {
            // Only the first instruction ran, with its opcode byte as operand. Executing the
            // routine as a lump would have missed the doubled byte and loaded 0x28.
            EXPECT_EQ(0x3E, c->a);
            EXPECT_EQ(0xFF81, c->pc);
        } else {
            // The loop counts A down from 0x28 to 0 within one step, although the budget was a
            // single cycle: the lump is not interrupted part way.
            EXPECT_EQ(0x00, c->a);
            EXPECT_EQ(0xFF85, c->pc); // at the RET: the budget ran out during the lump
        }
    }
}

// The fetch at 0xFFFF reads the register's value as an opcode, and the 16-bit pc then wraps to
// 0x0000. The same value also enables interrupt sources, but none is requested and the master
// enable is off.
TEST(Interpreter, PcFFFFExecutesTheInterruptEnableRegister) {
    Program p(std::vector<u8>{0x00});
    gb_context* c = p.ctx;
    c->io[GB_IO_IE] = 0x3C; // INC A
    c->a = 0x41;
    EXPECT_EQ(4u, p.step(0xFFFF));
    EXPECT_EQ(0x42, c->a);
    EXPECT_EQ(0x0000, c->pc);
}

TEST(Interpreter, UnusedOpcodesReportThemselvesCostFourCyclesAndGoOn) {
    for (int op = 0; op < 256; op++) {
        if (!gb_opcode_unused(static_cast<u8>(op))) continue;
        Program p({static_cast<u8>(op), 0x3C, 0x18, 0xFE});
        gb_context* c = p.ctx;
        const u8 a = c->a;
        // Capturing starts after the machine has booted, so that only output from the run itself
        // enters the exact comparison below.
        testing::internal::CaptureStderr();
        const u32 used = p.run();
        const std::string err = testing::internal::GetCapturedStderr();
        char expected[80];
        std::snprintf(expected, sizeof expected, "[GB] Interpreter (0x0200): Executed unused opcode 0x%02X\n", op);
        EXPECT_EQ(expected, err);
        // The unused opcode, the INC A and the closing JR.
        EXPECT_EQ(4u + 4u + 12u, used) << std::hex << op;
        // The cast is needed because a + 1 is computed as int: with A at 0xFF it would give 256,
        // not 0.
        EXPECT_EQ(static_cast<u8>(a + 1), c->a) << "execution goes on at the next byte";
    }
}

TEST(Interpreter, BreakpointSwitchMakesLdBBEndTheCall) {
    for (u8 on : {0, 1}) {
        Program p({0x40, 0x3C, 0x18, 0xFE});
        gb_context* c = p.ctx;
        // A global switch, not part of the machine, so it is turned off again straight after the
        // run and before any expectation.
        gbrt_test_breakpoint_enabled = on;
        const u32 used = p.run();
        gbrt_test_breakpoint_enabled = 0;
        // With the switch on, only LD B,B runs. With it off, LD B,B and INC A cost 4 cycles each
        // and the JR 12, which ends on itself at kCode + 2.
        EXPECT_EQ(on ? 4u : 20u, used);
        EXPECT_EQ(on ? kCode + 1 : kCode + 2, c->pc);
    }
}

// --- game hooks at the home bank's new-game instructions ------------------------

class InterpreterHooks : public ::testing::Test {
protected:
    // The requests are set through functions that take no machine, so they outlive the Program and
    // would otherwise reach the next test.
    void TearDown() override {
        dorvex_request_start_scene(DV_NO_SCENE_REQUEST);
        dorvex_set_initial_lives(0);
    }

    // The three hook instructions at their addresses, and 3 in the lives
    // table at 0x0ACA.
    static std::vector<std::pair<u16, std::vector<u8>>> hook_code() {
        // The sites are LDH A,(0xE8) at 0x0A58, LD (0xDFCA),A at 0x0A5E and LD A,(HL) at 0x0A8A.
        return {{0x0A58, {0xF0, 0xE8}}, {0x0A5E, {0xEA, 0xCA, 0xDF}}, {0x0A8A, {0x7E}}, {0x0ACA, {0x03}}};
    }
};

// The first site puts the requested scene in A and in 0xFFE8 but leaves the request pending,
// because the second site still needs it to replace the value stored at 0xDFCA. Both cost the same
// cycles as the plain instructions, so the hooks do not shift guest timing.
TEST_F(InterpreterHooks, StartSceneRequestReplacesTheSceneAndIsConsumedByTheSecondSite) {
    Program p(hook_code());
    gb_context* c = p.ctx;
    gb_write8(c, 0xFFE8, 0x00);
    ASSERT_EQ(1, dorvex_request_start_scene(5));

    EXPECT_EQ(12u, p.step(0x0A58));
    EXPECT_EQ(5, c->a);
    EXPECT_EQ(5, gb_read8(c, 0xFFE8));
    EXPECT_EQ(1, dorvex_start_scene_pending());

    // Different from the requested 5, so the 5 found at 0xDFCA below cannot have come from A.
    c->a = 4; // the guest's scene number minus 1
    EXPECT_EQ(16u, p.step(0x0A5E));
    EXPECT_EQ(5, gb_read8(c, 0xDFCA));
    EXPECT_EQ(0, dorvex_start_scene_pending());
}

// Nothing is requested, so the value loaded is the one in high RAM and the value stored is the one
// in A.
TEST_F(InterpreterHooks, WithoutARequestTheSitesDoTheirPlainWork) {
    Program p(hook_code());
    gb_context* c = p.ctx;
    gb_write8(c, 0xFFE8, 0x07);
    p.step(0x0A58);
    EXPECT_EQ(7, c->a);
    c->a = 6;
    p.step(0x0A5E);
    EXPECT_EQ(6, gb_read8(c, 0xDFCA));
}

TEST_F(InterpreterHooks, InitialLivesReplaceTheTableValueOnlyWhenSet) {
    // Zero is accepted but means that no replacement is set, so the 3 from the table gets through;
    // 7 replaces it.
    for (u8 lives : {0, 7}) {
        Program p(hook_code());
        gb_context* c = p.ctx;
        ASSERT_EQ(1, dorvex_set_initial_lives(lives));
        // The site loads through HL, so HL has to point at the table entry as the guest's code
        // would leave it.
        c->hl = 0x0ACA;
        EXPECT_EQ(8u, p.step(0x0A8A));
        EXPECT_EQ(lives ? lives : 3, c->a);
    }
}

// A hook depends on the instruction bytes as well as the address. Both requests are armed here,
// yet each altered instruction must give its plain result.
TEST_F(InterpreterHooks, OtherBytesAtTheHookAddressesRunUnchanged) {
    // LDH A,(0xE9) instead of LDH A,(0xE8); LD (0xDFCB),A; LD B,(HL).
    Program p({{0x0A58, {0xF0, 0xE9}}, {0x0A5E, {0xEA, 0xCB, 0xDF}}, {0x0A8A, {0x46}}, {0x0ACA, {0x03}}});
    gb_context* c = p.ctx;
    gb_write8(c, 0xFFE9, 0x09);
    ASSERT_EQ(1, dorvex_request_start_scene(5));
    ASSERT_EQ(1, dorvex_set_initial_lives(7));
    p.step(0x0A58);
    EXPECT_EQ(9, c->a);
    c->a = 4;
    p.step(0x0A5E);
    EXPECT_EQ(4, gb_read8(c, 0xDFCB));
    // The second site did not match, so it must not have consumed the request either.
    EXPECT_EQ(1, dorvex_start_scene_pending());
    c->hl = 0x0ACA;
    p.step(0x0A8A);
    // B receives the 3 from the table and not the 7 that was set.
    EXPECT_EQ(3, c->b);
}

} // namespace
