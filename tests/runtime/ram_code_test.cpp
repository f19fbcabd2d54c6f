// The executors for guest code in RAM: the OAM-DMA routine tails in high
// RAM, single control-flow instructions in 0xFF00-0xFF7F, and the fixed set
// of instructions run from high RAM and work RAM.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gb.h"
#include "ram_code.h"
#include "support/test_image.h"

namespace {

using Prepare = std::function<void(gb_context*)>;
using Check = std::function<void(gb_context*)>;

// A freshly booted context per test or case, with IE, IF and IME cleared so that no interrupt can
// add cycles or move pc. SP points at a return address in work RAM and HL at a scratch byte. The
// code under test is put in afterwards.
struct Machine {
    gb_context* ctx;
    Machine() {
        // Built once and shared by every Machine; being static, it also outlives each context
        // booted from it.
        static const std::vector<uint8_t> image = test_image::make();
        ctx = test_image::boot(image);
        ctx->io[GB_IO_IE] = 0;
        ctx->io[IO_IF] = 0;
        ctx->ime = 0;
        ctx->sp = 0xD000;
        ctx->hl = 0xC100;
        ctx->yield_flag = 0;
        // A return address of 0x0300 on the stack.
        gb_write8(ctx, 0xD000, 0x00);
        // The low byte comes first, so 00 03 pops as 0x0300 and leaves SP at 0xD002.
        gb_write8(ctx, 0xD001, 0x03);
    }
    ~Machine() { gb_context_destroy(ctx); }
    // The destructor destroys the context, so a copy would destroy it twice.
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // Stores through the normal write path, so bytes placed at 0xFF47 go into the registers there.
    // Tests that set oam_dma_active do it after this call.
    void put(u16 at, const std::vector<u8>& bytes) {
        for (size_t i = 0; i < bytes.size(); i++) gb_write8(ctx, static_cast<u16>(at + i), bytes[i]);
    }
};

// LD A,0xC0; LDH (0x46),A; LD A,0x28; DEC A; JR NZ back to the DEC A; RET. Placed at 0xFF80, these
// start at 0xFF80, 82, 84, 86, 87 and 89. The write costs 12 cycles and the load 8. The loop runs
// 40 times, 39 rounds of 16 and a last one of 12, so everything up to the RET takes 656.
constexpr u8 kDmaRoutine[] = {0x3E, 0xC0, 0xE0, 0x46, 0x3E, 0x28, 0x3D, 0x20, 0xFD, 0xC9};

// Registers, flags and clock, compared before and after a declined call: a decline must cost no
// cycles and leave pc alone. Memory and I/O are not covered.
struct Snapshot {
    u16 af, bc, de, hl, sp, pc;
    u8 z, n, h, c, ime;
    u32 cycles;
    explicit Snapshot(const gb_context* x)
        : af(x->af), bc(x->bc), de(x->de), hl(x->hl), sp(x->sp), pc(x->pc), z(x->flag_z), n(x->flag_n),
          h(x->flag_h), c(x->flag_c), ime(x->ime), cycles(x->cycles) {}
    bool operator==(const Snapshot&) const = default;
};

// --- the OAM-DMA routine ---------------------------------------------------------

TEST(RamCode, OamDmaRoutineRunsAsALoadThenOneTimedLumpAndReturns) {
    Machine m;
    gb_context* c = m.ctx;
    m.put(0xFF80, std::vector<u8>(std::begin(kDmaRoutine), std::end(kDmaRoutine)));
    // DEC A leaves carry alone, so a 1 here must survive all forty rounds.
    c->flag_c = 1;

    u32 start = c->cycles;
    // The leading load is not part of the lump. It runs as a single instruction through the RAM
    // executor, and the routine is recognised from the FF46 write on.
    ASSERT_EQ(1, gbrt_try_execute_ram_stub(c, 0xFF80)); // LD A,0xC0
    EXPECT_EQ(8u, c->cycles - start);
    EXPECT_EQ(0xFF82, c->pc);
    EXPECT_EQ(0xC0, c->a);

    start = c->cycles;
    ASSERT_EQ(1, gbrt_try_execute_hram_stub(c, 0xFF82));
    EXPECT_EQ(656u + 16u, c->cycles - start);
    EXPECT_EQ(0x0300, c->pc);
    EXPECT_EQ(0xD002, c->sp);
    // The loop counter has run out, so A is 0 and no longer the source page.
    EXPECT_EQ(0, c->a);
    EXPECT_EQ(1, c->flag_z);
    EXPECT_EQ(1, c->flag_n);
    EXPECT_EQ(0, c->flag_h);
    EXPECT_EQ(1, c->flag_c); // as the last DEC A left it
    EXPECT_EQ(0xC0, c->oam_dma_source); // the FF46 write started a transfer from 0xC000
}

TEST(RamCode, YieldDuringTheLumpLeavesTheRetForTheNextDispatch) {
    Machine m;
    gb_context* c = m.ctx;
    m.put(0xFF80, std::vector<u8>(std::begin(kDmaRoutine), std::end(kDmaRoutine)));
    // The load at 0xFF80 is skipped here, so A is given the source page by hand.
    c->a = 0xC0;
    c->run_start = c->cycles;
    // The 656-cycle lump overruns a budget of 100. The lump is not split: it is charged whole, and
    // the yield takes effect before the RET.
    c->run_budget = 100;
    u32 start = c->cycles;
    ASSERT_EQ(1, gbrt_try_execute_hram_stub(c, 0xFF82));
    EXPECT_EQ(656u, c->cycles - start);
    EXPECT_EQ(0xFF89, c->pc);
    // The stack is untouched because the RET has not run; pc waits at 0xFF89, the routine's tenth
    // byte.
    EXPECT_EQ(0xD000, c->sp);

    // With the budget and the yield flag cleared, the second dispatch runs the RET alone, this
    // time through the RAM executor.
    c->run_budget = 0;
    c->yield_flag = 0;
    start = c->cycles;
    ASSERT_EQ(1, gbrt_try_execute_ram_stub(c, 0xFF89));
    EXPECT_EQ(16u, c->cycles - start);
    EXPECT_EQ(0x0300, c->pc);
}

// A round that loops costs 16 cycles (DEC A 4, JR taken 12) and the last one 12 (DEC A 4, JR not
// taken 8). Entering with A = 3 gives two full rounds and the last: 32 + 12 + 16 for the RET = 60.
// A = 0 is the longest case, since the first DEC wraps to 0xFF and 255 rounds loop.
TEST(RamCode, RoutineTailsChargeTheRestOfTheLoop) {
    struct Case {
        const char* name;
        u16 entry;
        u8 a;
        u32 cycles; // up to and including the RET
    } cases[] = {
        {"from the FF46 write", 0xFF82, 0xC0, 656 + 16},
        {"from LD A,0x28", 0xFF84, 0x77, 8 + 624 + 12 + 16},
        {"from DEC A with A = 3", 0xFF86, 3, 2 * 16 + 12 + 16},
        {"from DEC A with A = 1", 0xFF86, 1, 12 + 16},
        {"from DEC A with A = 0", 0xFF86, 0, 255 * 16 + 12 + 16},
    };
    for (const Case& k : cases) {
        Machine m;
        gb_context* c = m.ctx;
        m.put(0xFF80, std::vector<u8>(std::begin(kDmaRoutine), std::end(kDmaRoutine)));
        // The entry at the LD A,0x28 ignores this value; 0x77 is there to show that the count
        // comes from the load.
        c->a = k.a;
        const u32 start = c->cycles;
        ASSERT_EQ(1, gbrt_try_execute_hram_stub(c, k.entry)) << k.name;
        EXPECT_EQ(k.cycles, c->cycles - start) << k.name;
        EXPECT_EQ(0x0300, c->pc) << k.name;
        EXPECT_EQ(0, c->a) << k.name;
    }
}

TEST(RamCode, RoutinePatternsMustLieWithinHighRamBelowIE) {
    // Leaves out the two-byte load, so eight bytes remain. At 0xFFF7 the RET lies at 0xFFFE, the
    // last byte of high RAM; at 0xFFF8 it would fall on IE at 0xFFFF.
    const std::vector<u8> from_write(kDmaRoutine + 2, std::end(kDmaRoutine));
    struct Case {
        u16 at;
        int matched;
    } cases[] = {{0xFFF7, 1}, {0xFFF8, 0}};
    for (const Case& k : cases) {
        Machine m;
        gb_context* c = m.ctx;
        m.put(k.at, from_write);
        c->a = 0xC0;
        const Snapshot before(c);
        EXPECT_EQ(k.matched, gbrt_try_execute_hram_stub(c, k.at)) << std::hex << k.at;
        if (!k.matched) {
            EXPECT_TRUE(before == Snapshot(c));
        }
    }
    // The same bytes in work RAM are not the routine.
    Machine m;
    m.put(0xC000, from_write);
    EXPECT_EQ(0, gbrt_try_execute_hram_stub(m.ctx, 0xC000));
}

// A null context gives 0 from all three executors, the same answer as for code they do not run.
TEST(RamCode, NoContextIsDeclined) {
    EXPECT_EQ(0, gbrt_try_execute_hram_stub(nullptr, 0xFF80));
    EXPECT_EQ(0, gbrt_try_execute_highmem_stub(nullptr, 0xFF42));
    EXPECT_EQ(0, gbrt_try_execute_ram_stub(nullptr, 0xC000));
}

// --- one instruction at a time --------------------------------------------------

struct StubCase {
    const char* name;
    std::vector<u8> bytes;
    // Runs after the bytes are in place and may be null, as may check.
    Prepare prepare;
    u32 cycles;
    u16 next_pc; // with the code at `at`
    Check check;
};

// Each case gets a new Machine, so flags, stack and memory left by one instruction cannot help the
// next. The executor is a parameter because the high-memory and RAM executors share the same
// calling form and return 1 when they ran the instruction.
void run_cases(const std::vector<StubCase>& cases, u16 at, int (*executor)(gb_context*, u16)) {
    for (const StubCase& k : cases) {
        SCOPED_TRACE(k.name);
        Machine m;
        gb_context* c = m.ctx;
        m.put(at, k.bytes);
        if (k.prepare) k.prepare(c);
        // Read after prepare, so only the cycles of the instruction itself are counted.
        const u32 start = c->cycles;
        ASSERT_EQ(1, executor(c, at));
        EXPECT_EQ(k.cycles, c->cycles - start);
        EXPECT_EQ(k.next_pc, c->pc);
        if (k.check) k.check(c);
    }
}

// The four conditions NZ, Z, NC and C depend on these two flags alone. The values are captured by
// copy, so the closure can be kept in the case table.
auto set_flags(u8 z, u8 c) {
    return [=](gb_context* x) {
        x->flag_z = z;
        x->flag_c = c;
    };
}

TEST(RamCode, HighMemoryExecutorRunsControlFlowInstructions) {
    // Code at 0xFF47-0xFF49 (BGP, OBP0, OBP1), registers that keep any value.
    const u16 at = 0xFF47;
    // Relative jumps count from the next instruction: JR NZ with 0xF0 (-16) goes from 0xFF49 to
    // 0xFF39. A condition that fails still skips the operands, so JP Z not taken ends at 0xFF4A.
    const std::vector<StubCase> cases = {
        {"NOP", {0x00}, nullptr, 4, 0xFF48, nullptr},
        {"JR e", {0x18, 0x10}, nullptr, 12, 0xFF59, nullptr},
        {"JR NZ taken", {0x20, 0xF0}, set_flags(0, 0), 12, 0xFF39, nullptr},
        {"JR C not taken", {0x38, 0xF0}, set_flags(0, 0), 8, 0xFF49, nullptr},
        {"JP nn", {0xC3, 0x00, 0x30}, nullptr, 16, 0x3000, nullptr},
        {"JP Z taken", {0xCA, 0x00, 0x30}, set_flags(1, 0), 16, 0x3000, nullptr},
        {"JP Z not taken", {0xCA, 0x00, 0x30}, set_flags(0, 0), 12, 0xFF4A, nullptr},
        {"CALL nn", {0xCD, 0x00, 0x30}, nullptr, 24, 0x3000,
         [](gb_context* c) {
             EXPECT_EQ(0xCFFE, c->sp);
             // The return address is 0xFF4A, just past the three-byte CALL, with its low byte at
             // the lower address.
             EXPECT_EQ(0x4A, gb_read8(c, 0xCFFE));
             EXPECT_EQ(0xFF, gb_read8(c, 0xCFFF));
         }},
        {"CALL NC not taken", {0xD4, 0x00, 0x30}, set_flags(0, 1), 12, 0xFF4A,
         [](gb_context* c) { EXPECT_EQ(0xD000, c->sp); }},
        {"RET", {0xC9}, nullptr, 16, 0x0300, [](gb_context* c) { EXPECT_EQ(0xD002, c->sp); }},
        {"RET NC taken", {0xD0}, set_flags(0, 0), 20, 0x0300, nullptr},
        {"RET Z not taken", {0xC8}, set_flags(0, 0), 8, 0xFF48, nullptr},
        {"RETI", {0xD9}, nullptr, 16, 0x0300, [](gb_context* c) { EXPECT_EQ(1, c->ime); }},
        {"RST 18H", {0xDF}, nullptr, 16, 0x0018, [](gb_context* c) { EXPECT_EQ(0x48, gb_read8(c, 0xCFFE)); }},
        {"JP (HL)", {0xE9}, [](gb_context* c) { c->hl = 0x4567; }, 4, 0x4567, nullptr},
        {"DI", {0xF3}, [](gb_context* c) { c->ime = 1; }, 4, 0xFF48, [](gb_context* c) { EXPECT_EQ(0, c->ime); }},
    };
    run_cases(cases, at, gbrt_try_execute_highmem_stub);
}

// The high-memory executor sets IME at once and leaves nothing in ei_pending. The RAM executor
// returns 0 for the same opcode, which leaves it to the caller.
TEST(RamCode, EiEnablesAtOnceInHighMemoryButNotThroughTheInterpreter) {
    // EI at 0xFF47 run by the high-memory executor.
    Machine m;
    m.put(0xFF47, {0xFB});
    ASSERT_EQ(1, gbrt_try_execute_highmem_stub(m.ctx, 0xFF47));
    EXPECT_EQ(1, m.ctx->ime);
    EXPECT_EQ(0, m.ctx->ei_pending);
    // EI in work RAM is not one of the executor's instructions.
    Machine w;
    w.put(0xC000, {0xFB});
    EXPECT_EQ(0, gbrt_try_execute_ram_stub(w.ctx, 0xC000));
    EXPECT_EQ(0, w.ctx->ime);
}

// The last three rows use NOP, which this executor does run at 0xFF47, so there only the DMA flag
// or the address can be the reason for declining.
TEST(RamCode, HighMemoryExecutorDeclinesOtherCodeAndAddresses) {
    struct Case {
        const char* name;
        u16 at;
        u8 opcode;
        bool dma;
    } cases[] = {
        {"INC A is not a control-flow instruction", 0xFF47, 0x3C, false},
        {"PUSH", 0xFF47, 0xC5, false},
        {"during an OAM DMA", 0xFF47, 0x00, true},
        {"high RAM is not its range", 0xFF80, 0x00, false},
        {"work RAM is not its range", 0xC000, 0x00, false},
    };
    for (const Case& k : cases) {
        Machine m;
        gb_context* c = m.ctx;
        m.put(k.at, {k.opcode});
        c->oam_dma_active = k.dma;
        // Taken after the bytes and the DMA flag are set, so only the executor's own changes could
        // show.
        const Snapshot before(c);
        EXPECT_EQ(0, gbrt_try_execute_highmem_stub(c, k.at)) << k.name;
        EXPECT_TRUE(before == Snapshot(c)) << k.name;
    }
}

TEST(RamCode, RamExecutorRunsItsInstructionSet) {
    // Work RAM takes any byte, so operands of every length can follow the opcode.
    const u16 at = 0xC000;
    // Operands are picked to reach the edges: INC L goes from 0x0F to 0x10 for the half carry
    // while C is kept, JR with 0xFE jumps to itself (0xC002 - 2), and ADD SP with 0xFE lowers SP
    // by 2.
    const std::vector<StubCase> cases = {
        {"NOP", {0x00}, nullptr, 4, 0xC001, nullptr},
        {"INC L", {0x2C}, [](gb_context* c) { c->l = 0x0F; c->flag_c = 1; }, 4, 0xC001,
         [](gb_context* c) { EXPECT_EQ(0x10, c->l); EXPECT_EQ(1, c->flag_h); EXPECT_EQ(1, c->flag_c); }},
        {"DEC A", {0x3D}, [](gb_context* c) { c->a = 1; }, 4, 0xC001,
         [](gb_context* c) { EXPECT_EQ(0, c->a); EXPECT_EQ(1, c->flag_z); EXPECT_EQ(1, c->flag_n); }},
        {"LD D,n", {0x16, 0x5D}, nullptr, 8, 0xC002, [](gb_context* c) { EXPECT_EQ(0x5D, c->d); }},
        {"JR e", {0x18, 0xFE}, nullptr, 12, 0xC000, nullptr},
        {"JR Z not taken", {0x28, 0x10}, set_flags(0, 0), 8, 0xC002, nullptr},
        {"JR NC taken", {0x30, 0x10}, set_flags(0, 0), 12, 0xC012, nullptr},
        {"LD (HL+),A", {0x22}, [](gb_context* c) { c->a = 0x44; }, 8, 0xC001,
         [](gb_context* c) { EXPECT_EQ(0x44, gb_read8(c, 0xC100)); EXPECT_EQ(0xC101, c->hl); }},
        {"LD A,(HL-)", {0x3A}, [](gb_context* c) { gb_write8(c, 0xC100, 0x55); }, 8, 0xC001,
         [](gb_context* c) { EXPECT_EQ(0x55, c->a); EXPECT_EQ(0xC0FF, c->hl); }},
        {"LD (HL),A", {0x77}, [](gb_context* c) { c->a = 0x66; }, 8, 0xC001,
         [](gb_context* c) { EXPECT_EQ(0x66, gb_read8(c, 0xC100)); EXPECT_EQ(0xC100, c->hl); }},
        {"LD A,(HL)", {0x7E}, [](gb_context* c) { gb_write8(c, 0xC100, 0x67); }, 8, 0xC001,
         [](gb_context* c) { EXPECT_EQ(0x67, c->a); }},
        {"XOR A", {0xAF}, [](gb_context* c) { c->a = 0x12; c->flag_c = 1; }, 4, 0xC001,
         [](gb_context* c) { EXPECT_EQ(0, c->a); EXPECT_EQ(1, c->flag_z); EXPECT_EQ(0, c->flag_c); }},
        {"JP nn", {0xC3, 0x00, 0x40}, nullptr, 16, 0x4000, nullptr},
        {"JP C taken", {0xDA, 0x00, 0x40}, set_flags(0, 1), 16, 0x4000, nullptr},
        {"JP NZ not taken", {0xC2, 0x00, 0x40}, set_flags(1, 0), 12, 0xC003, nullptr},
        {"CALL nn", {0xCD, 0x00, 0x40}, nullptr, 24, 0x4000,
         [](gb_context* c) { EXPECT_EQ(0x03, gb_read8(c, 0xCFFE)); EXPECT_EQ(0xC0, gb_read8(c, 0xCFFF)); }},
        {"CALL Z taken", {0xCC, 0x00, 0x40}, set_flags(1, 0), 24, 0x4000, nullptr},
        {"CALL C not taken", {0xDC, 0x00, 0x40}, set_flags(0, 0), 12, 0xC003, nullptr},
        {"RET", {0xC9}, nullptr, 16, 0x0300, nullptr},
        {"RET Z taken", {0xC8}, set_flags(1, 0), 20, 0x0300, nullptr},
        {"RET NC not taken", {0xD0}, set_flags(0, 1), 8, 0xC001, nullptr},
        {"RETI", {0xD9}, nullptr, 16, 0x0300, [](gb_context* c) { EXPECT_EQ(1, c->ime); }},
        {"LDH (n),A", {0xE0, 0x90}, [](gb_context* c) { c->a = 0x31; }, 12, 0xC002,
         [](gb_context* c) { EXPECT_EQ(0x31, gb_read8(c, 0xFF90)); }},
        {"LD (C),A", {0xE2}, [](gb_context* c) { c->a = 0x32; c->c = 0x91; }, 8, 0xC001,
         [](gb_context* c) { EXPECT_EQ(0x32, gb_read8(c, 0xFF91)); }},
        {"AND n", {0xE6, 0x0F}, [](gb_context* c) { c->a = 0xF0; }, 8, 0xC002,
         [](gb_context* c) { EXPECT_EQ(0, c->a); EXPECT_EQ(1, c->flag_z); EXPECT_EQ(1, c->flag_h); }},
        {"ADD SP,e", {0xE8, 0xFE}, nullptr, 16, 0xC002, [](gb_context* c) { EXPECT_EQ(0xCFFE, c->sp); }},
        {"JP (HL)", {0xE9}, nullptr, 4, 0xC100, nullptr},
        {"LD (nn),A", {0xEA, 0x20, 0xC1}, [](gb_context* c) { c->a = 0x33; }, 16, 0xC003,
         [](gb_context* c) { EXPECT_EQ(0x33, gb_read8(c, 0xC120)); }},
        {"XOR n", {0xEE, 0xFF}, [](gb_context* c) { c->a = 0x0F; }, 8, 0xC002,
         [](gb_context* c) { EXPECT_EQ(0xF0, c->a); }},
        {"LDH A,(n)", {0xF0, 0x92}, [](gb_context* c) { gb_write8(c, 0xFF92, 0x34); }, 12, 0xC002,
         [](gb_context* c) { EXPECT_EQ(0x34, c->a); }},
        {"LD A,(C)", {0xF2}, [](gb_context* c) { gb_write8(c, 0xFF93, 0x35); c->c = 0x93; }, 8, 0xC001,
         [](gb_context* c) { EXPECT_EQ(0x35, c->a); }},
        {"OR n", {0xF6, 0x00}, [](gb_context* c) { c->a = 0; }, 8, 0xC002,
         [](gb_context* c) { EXPECT_EQ(1, c->flag_z); }},
        {"LD HL,SP+e", {0xF8, 0x02}, nullptr, 12, 0xC002, [](gb_context* c) { EXPECT_EQ(0xD002, c->hl); }},
        {"LD A,(nn)", {0xFA, 0x21, 0xC1}, [](gb_context* c) { gb_write8(c, 0xC121, 0x36); }, 16, 0xC003,
         [](gb_context* c) { EXPECT_EQ(0x36, c->a); }},
        {"CP n", {0xFE, 0x21}, [](gb_context* c) { c->a = 0x20; }, 8, 0xC002,
         [](gb_context* c) {
             // CP works out 0x20 - 0x21 for the flags only and leaves A as it was. The subtraction
             // borrows in the low nibble (0 < 1) and overall, so both H and C are set.
             EXPECT_EQ(0x20, c->a);
             EXPECT_EQ(1, c->flag_c);
             EXPECT_EQ(1, c->flag_h);
             EXPECT_EQ(0, c->flag_z);
         }},
        {"LD B,B", {0x40}, nullptr, 4, 0xC001, [](gb_context* c) { EXPECT_EQ(0, c->yield_flag); }},
    };
    run_cases(cases, at, gbrt_try_execute_ram_stub);
    // The same instructions run from high RAM.
    run_cases({{"INC B", {0x04}, nullptr, 4, 0xFF91, nullptr},
               {"CALL nn", {0xCD, 0x00, 0x40}, nullptr, 24, 0x4000, nullptr}},
              0xFF90, gbrt_try_execute_ram_stub);
}

// Every write must land one cycle before the instruction ends, as with LD (HL),A at cycle 7 of 8.
// For CALL, SP starts at 0xFF06, so the high byte goes to 0xFF05 and the low byte, pushed last, to
// DIV at 0xFF04.
TEST(RamCode, RamExecutorAccessesMemoryInTheLastCycle) {
    // A write to DIV clears the divider: what it counts afterwards is the
    // number of cycles after the write.
    struct Case {
        const char* name;
        std::vector<u8> bytes;
        Prepare prepare;
        u32 cycles, write_cycle;
    } cases[] = {
        {"LD (HL),A", {0x77}, [](gb_context* c) { c->hl = 0xFF04; }, 8, 7},
        {"LDH (n),A", {0xE0, 0x04}, nullptr, 12, 11},
        {"LD (C),A", {0xE2}, [](gb_context* c) { c->c = 0x04; }, 8, 7},
        {"LD (nn),A", {0xEA, 0x04, 0xFF}, nullptr, 16, 15},
        {"CALL nn (low byte)", {0xCD, 0x00, 0x40}, [](gb_context* c) { c->sp = 0xFF06; }, 24, 23},
    };
    for (const auto& k : cases) {
        Machine m;
        gb_context* c = m.ctx;
        m.put(0xC000, k.bytes);
        if (k.prepare) k.prepare(c);
        // Set last, after put and prepare. If the instruction never wrote DIV, this large value
        // would still be in the counter and the subtraction below could not give the expected
        // cycle.
        c->divider = 0x2222;
        const u32 start = c->cycles;
        ASSERT_EQ(1, gbrt_try_execute_ram_stub(c, 0xC000)) << k.name;
        const u32 used = c->cycles - start;
        EXPECT_EQ(k.cycles, used) << k.name;
        // LD (HL),A uses 8 cycles and leaves the divider at 1, so the write came after cycle 7.
        EXPECT_EQ(k.write_cycle, used - c->divider) << k.name;
    }
}

TEST(RamCode, BreakpointSwitchMakesLdBBYield) {
    Machine m;
    m.put(0xC000, {0x40});
    gbrt_test_breakpoint_enabled = 1;
    // The result is kept and the global switch is turned off before any check, so that later tests
    // see LD B,B as an ordinary instruction again.
    const int ran = gbrt_try_execute_ram_stub(m.ctx, 0xC000);
    gbrt_test_breakpoint_enabled = 0;
    EXPECT_EQ(1, ran);
    // LD B,B still runs and moves pc on; the yield comes on top of that. With the switch off, the
    // flag stays 0.
    EXPECT_EQ(1, m.ctx->yield_flag);
    EXPECT_EQ(0xC001, m.ctx->pc);
}

// Three reasons to decline are mixed here: an opcode outside the set, an address outside work RAM
// and high RAM or blocked by a DMA, and a three-byte instruction whose operands would reach
// 0xFFFF. The CALL at 0xFFFD would need the bytes at 0xFFFE and 0xFFFF. The unconditional JP is
// not in that last group and has its own test further down.
TEST(RamCode, RamExecutorDeclinesWhatItDoesNotRun) {
    struct Case {
        const char* name;
        u16 at;
        std::vector<u8> bytes;
        bool dma;
    } cases[] = {
        {"DI", 0xC000, {0xF3}, false},
        {"RST", 0xC000, {0xFF}, false},
        {"PUSH BC", 0xC000, {0xC5}, false},
        {"LD B,C", 0xC000, {0x41}, false},
        {"prefixed", 0xC000, {0xCB, 0x37}, false},
        {"work RAM during an OAM DMA", 0xC000, {0x00}, true},
        {"echo RAM during an OAM DMA", 0xE000, {0x00}, true},
        {"video RAM", 0x8000, {0x00}, false},
        {"OAM", 0xFE00, {0x00}, false},
        {"I/O", 0xFF47, {0x00}, false},
        {"JP cc at 0xFFFE", 0xFFFE, {0xC2}, false},
        {"CALL at 0xFFFD", 0xFFFD, {0xCD}, false},
        {"CALL cc at 0xFFFD", 0xFFFD, {0xC4}, false},
        {"LD (nn),A at 0xFFFE", 0xFFFE, {0xEA}, false},
        {"LD A,(nn) at 0xFFFE", 0xFFFE, {0xFA}, false},
    };
    for (const Case& k : cases) {
        Machine m;
        gb_context* c = m.ctx;
        m.put(k.at, k.bytes);
        c->oam_dma_active = k.dma;
        const Snapshot before(c);
        // Declining must leave registers and clock alone, so that the caller can still run the
        // instruction from the same state.
        EXPECT_EQ(0, gbrt_try_execute_ram_stub(c, k.at)) << k.name;
        EXPECT_TRUE(before == Snapshot(c)) << k.name;
    }
}

// The interpreter asks the RAM executor only about the opcodes of its table,
// so the table must be exactly the set it runs.
TEST(RamCode, OpcodeTableIsExactlyTheExecutorsSet) {
    int runs = 0;
    for (u32 op = 0; op < 256; op++) {
        // A new machine for every opcode, since many of them change pc, SP or memory.
        Machine m;
        m.put(0xC000, {static_cast<u8>(op), 0x00, 0x00});
        const int ran = gbrt_try_execute_ram_stub(m.ctx, 0xC000);
        EXPECT_EQ(ran == 1, k_ram_stub_opcodes[op]) << "opcode " << op;
        runs += ran;
    }
    // Fixes the size as well: without it, an opcode dropped from both the table and the executor
    // would go unnoticed.
    EXPECT_EQ(runs, 64);
}

TEST(RamCode, HighRamRunsDuringAnOamDma) {
    Machine m;
    gb_context* c = m.ctx;
    m.put(0xFF90, {0x04}); // INC B
    // The same flag makes work RAM and echo RAM decline even a NOP; high RAM stays usable, which
    // the OAM-DMA routine depends on.
    c->oam_dma_active = 1;
    EXPECT_EQ(1, gbrt_try_execute_ram_stub(c, 0xFF90));
    EXPECT_EQ(0xFF91, c->pc);
}

TEST(RamCode, JpAtFFFETakesItsOperandFromIEAndAddressZero) {
    Machine m;
    gb_context* c = m.ctx;
    m.put(0xFFFE, {0xC3});
    // IE sits at 0xFFFF and so serves as the operand's low byte.
    c->io[GB_IO_IE] = 0x34;
    // The high byte comes from 0x10000, which wraps to 0x0000. It is read from the image, so the
    // test does not depend on what the ROM holds there.
    const u8 high = gb_read8(c, 0x0000);
    ASSERT_EQ(1, gbrt_try_execute_ram_stub(c, 0xFFFE));
    EXPECT_EQ(static_cast<u16>(high << 8 | 0x34), c->pc);
}


// --- the same time as the interpreter -------------------------------------------

// What one instruction did to the clock and to pc, pc taken relative to where
// the instruction stood unless it landed on the same absolute address in both.
struct Outcome {
    u32 cycles;
    u16 pc;
};

// Runs the bytes in ROM at 0x0200 through the interpreter, one instruction.
Outcome interpreted(const std::vector<u8>& bytes, u8 z, u8 c) {
    // A private copy, because the code goes into the ROM itself. It is declared before the context
    // and so is destroyed after it.
    std::vector<uint8_t> image = test_image::make();
    for (size_t i = 0; i < bytes.size(); i++) image[0x0200 + i] = bytes[i];
    test_image::context_ptr ctx(test_image::boot(image));
    gb_context* x = ctx.get();
    // The same starting state as Machine gives, so that RET, JP (HL) and the memory instructions
    // have the same targets in both runs.
    x->io[GB_IO_IE] = 0;
    x->io[IO_IF] = 0;
    x->ime = 0;
    x->sp = 0xD000;
    x->hl = 0xC100;
    gb_write8(x, 0xD000, 0x00);
    gb_write8(x, 0xD001, 0x03);
    x->flag_z = z;
    x->flag_c = c;
    x->pc = 0x0200;
    x->yield_flag = 0;
    const u32 start = x->cycles;
    // A budget of one cycle is used up by any instruction, so the interpreter stops after the
    // first.
    gb_run_cycles(x, 1);
    return {x->cycles - start, x->pc};
}

// The counterpart of interpreted: the same bytes, stack, HL and flags, but run from RAM or the
// register area by the executor.
Outcome executed(const std::vector<u8>& bytes, u16 at, u8 z, u8 c, int (*executor)(gb_context*, u16)) {
    Machine m;
    m.put(at, bytes);
    m.ctx->flag_z = z;
    m.ctx->flag_c = c;
    const u32 start = m.ctx->cycles;
    EXPECT_EQ(1, executor(m.ctx, at));
    return {m.ctx->cycles - start, m.ctx->pc};
}

// Every opcode an executor takes, each condition both ways: the cycles it
// charges and where it leaves pc equal what the interpreter does with the
// same bytes in ROM.
void expect_interpreter_timing(u16 at, int (*executor)(gb_context*, u16)) {
    int compared = 0;
    for (u32 op = 0; op < 256; op++) {
        // The operand bytes suit every length: 0xC120 in work RAM as an address, and +0x20 as a
        // jump distance.
        const std::vector<u8> bytes = {static_cast<u8>(op), 0x20, 0xC1};
        {
            // Finds out on a machine of its own whether the executor takes the opcode, since
            // running it changes the state. Declined opcodes are skipped.
            Machine probe;
            probe.put(at, bytes);
            if (executor(probe.ctx, at) == 0) continue;
        }
        // Z and C are set together, so over the two rounds each of NZ, Z, NC and C is met once and
        // failed once.
        for (u8 flags : {0, 1}) {
            const Outcome want = interpreted(bytes, flags, flags);
            const Outcome got = executed(bytes, at, flags, flags, executor);
            // JP, CALL and RET land on the same absolute address in both runs, for example 0xC120
            // or 0x0300. All others are compared by distance: a taken JR ends 0x22 past its
            // opcode, at 0x0222 in ROM and at 0xC022 in work RAM.
            const bool same_place = got.pc == want.pc || static_cast<u16>(got.pc - at) == static_cast<u16>(want.pc - 0x0200);
            EXPECT_EQ(want.cycles, got.cycles) << "opcode " << op << " flags " << int(flags);
            EXPECT_TRUE(same_place) << "opcode " << op << " flags " << int(flags) << ": pc " << got.pc
                                    << " against the interpreter's " << want.pc;
            ++compared;
        }
    }
    // If the executor declined every opcode, the loop would compare nothing and pass.
    EXPECT_GT(compared, 0);
}

// Only cycles and pc are compared here. Flags, memory and the moment at which EI takes effect are
// left to the tests above.
TEST(RamCode, ExecutorsChargeTheInterpretersCyclesAndLengths) {
    {
        SCOPED_TRACE("work RAM");
        expect_interpreter_timing(0xC000, gbrt_try_execute_ram_stub);
    }
    {
        SCOPED_TRACE("high memory");
        expect_interpreter_timing(0xFF47, gbrt_try_execute_highmem_stub);
    }
}

} // namespace
