#include "emit.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "sm83.h"

namespace dorvex::translate {
namespace {

std::string fmt(const char* f, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}

const char* const kReg8[8] = {"ctx->b", "ctx->c", "ctx->d", "ctx->e", "ctx->h", "ctx->l", nullptr, "ctx->a"};
const char* const kPair[4] = {"ctx->bc", "ctx->de", "ctx->hl", "ctx->sp"};
const char* const kPairPush[4] = {"ctx->bc", "ctx->de", "ctx->hl", "ctx->af"};
const char* const kCond[4] = {"!ctx->flag_z", "ctx->flag_z", "!ctx->flag_c", "ctx->flag_c"};
const char* const kAlu[8] = {"gb_add8", "gb_adc8", "gb_sub8", "gb_sbc8", "gb_and8", "gb_xor8", "gb_or8", "gb_cp8"};
const char* const kShift[8] = {"gb_rlc", "gb_rrc", "gb_rl", "gb_rr", "gb_sla", "gb_sra", "gb_swap", "gb_srl"};

struct Helpers {
    bool hooks = false;
    EmitOptions options;
};

bool is_wram(uint16_t a) { return a >= 0xC000 && a <= 0xDFFF; }
bool is_hram(uint16_t a) { return a >= 0xFF80 && a <= 0xFFFE; }

// The direct cell of a constant work-RAM or high-RAM address.
std::string direct_cell(uint16_t a) {
    if (a >= 0xC000 && a <= 0xCFFF) return fmt("ctx->wram[0x%04X]", a - 0xC000);
    if (a >= 0xD000 && a <= 0xDFFF) return fmt("ctx->wram[(ctx->wram_bank << 12) | 0x%04X]", a - 0xD000);
    return fmt("ctx->hram[0x%02X]", a - 0xFF80);
}

std::string read_const(uint16_t a) {
    if (is_wram(a) || is_hram(a))
        return fmt("(ctx->oam_dma_active ? gb_read8(ctx, 0x%04X) : %s)", a, direct_cell(a).c_str());
    if (a < 0x8000) return fmt("gb_fast_read8(ctx, 0x%04X)", a);
    if (a == 0xFF04)
        return "((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? static_cast<u8>(ctx->divider >> 8) : gb_read8(ctx, 0xFF04))";
    if (a >= 0xFF40 && a <= 0xFF4B)
        return fmt(
            "((gbrt_benchmark_fast_tick_enabled == 1 && !ctx->oam_dma_active) ? ctx->io[0x%02X] : gb_read8(ctx, 0x%04X))",
            a & 0x4F, a);
    return fmt("gb_read8(ctx, 0x%04X)", a);
}

// Statement storing the local `v` at a constant address.
std::string write_const(uint16_t a) {
    if (is_wram(a) || is_hram(a))
        return fmt(
            "if (ctx->oam_dma_active) {\n            gb_write8(ctx, 0x%04X, v);\n        } else {\n"
            "            if (ctx->ppu_trace_file) gbrt_log_actor_write(ctx, 0x%04X, v);\n            %s = v;\n        }",
            a, a, direct_cell(a).c_str());
    return fmt("gb_write8(ctx, 0x%04X, v);", a);
}

const char* const kCheck = "if (ctx->yield_flag || ctx->exit_flag) return;";

enum class Via { Jump, Call, Rst };

class RegionWriter {
public:
    RegionWriter(const Program& p, const Region& r, Helpers& h, std::set<std::string>& called)
        : p_(p), r_(r), h_(h), called_(called) {}

    std::string body() {
        std::ostringstream out;
        cases_.clear();
        for (const Instruction& i : r_.instructions)
            if (i.has_case) cases_.push_back(&i);
        out << "    const u8* const off = gbrt_span_flags(ctx);\n    (void)off;\n";
        out << "    switch (ctx->pc) {\n";
        for (size_t k = 0; k < cases_.size(); ++k) {
            const Instruction& i = *cases_[k];
            const Instruction* following = k + 1 < cases_.size() ? cases_[k + 1] : nullptr;
            if (k == 0) out << "    default: // entered only with a pc of this region\n";
            out << fmt("    case 0x%04X: L_%04X: {\n", i.addr, i.addr);
            out << fmt("        // %s\n", disassemble(i.bytes, i.length).c_str());
            out << fmt("        GBRT_COUNT_NATIVE(%d);\n", r_.spans[static_cast<size_t>(i.span)].index);
            out << instruction(i, following);
            out << "    }\n";
        }
        out << "    }\n";
        return out.str();
    }

private:
    const Program& p_;
    const Region& r_;
    Helpers& h_;
    std::set<std::string>& called_;
    std::vector<const Instruction*> cases_;

    // Where a taken jump, call or RST goes next. Inside this region it
    // continues at the target's case; a call or RST into another region's
    // entry branches into that region's stub. Either only while the
    // target's span is on and (except for RST) the bank test passes;
    // otherwise the region returns to the dispatcher with pc set.
    std::string transfer(uint16_t target, Via via) const {
        const bool rst = via == Via::Rst;
        if (r_.has_case(target) && r_.is_entry(target)) {
            std::string s = fmt("        %s\n", kCheck);
            if (rst)
                return s + fmt("        if (!off[%d]) goto L_%04X;\n        return;\n", r_.span_of(target), target);
            return s +
                fmt("        if (!off[%d] && gb_rom_bank_of(ctx, 0x%04X) == 0x%02X) goto L_%04X;\n        return;\n",
                    r_.span_of(target), target, r_.bank, target);
        }
        if (via == Via::Jump) return "        return;\n";
        const Region* land = landing_region(p_, r_.bank, target);
        if (!land || land == &r_ || !land->is_entry(target)) return "        return;\n";
        const std::string& stub = land->entries.at(target);
        called_.insert(stub);
        std::string s = fmt("        %s\n", kCheck);
        if (rst)
            return s +
                fmt("        if (!off[%d]) return %s(ctx);\n        return;\n", land->span_of(target), stub.c_str());
        return s +
            fmt("        if (!off[%d] && gb_rom_bank_of(ctx, 0x%04X) == 0x%02X) return %s(ctx);\n        return;\n",
                land->span_of(target), target, land->bank, stub.c_str());
    }

    // After an instruction that can run on: the next case, or the dispatcher.
    std::string next(const Instruction& i, const Instruction* following, bool rom_write = false) const {
        uint16_t n = static_cast<uint16_t>(i.addr + i.length);
        if (i.addr + i.length > 0xFFFF || !r_.has_case(n)) return "        return;\n";
        std::string s;
        // A write into the cartridge's registers may have mapped another
        // bank under the code that is running.
        if (rom_write) s += fmt("        if (gb_rom_bank_of(ctx, 0x%04X) != 0x%02X) return;\n", n, r_.bank);
        // Running on into another routine: only while its span is on.
        const int span = r_.span_of(n);
        if (span != r_.spans[static_cast<size_t>(i.span)].index) s += fmt("        if (off[%d]) return;\n", span);
        if (following && following->addr == n) return s + "        [[fallthrough]];\n";
        return s + fmt("        goto L_%04X;\n", n);
    }

    // Cycle counts come from the runtime's opcode rows (the not-taken count
    // for conditional instructions), the same numbers the interpreter charges.
    // (A fault planted on purpose, for the tests that must catch it, adds
    // to one opcode's count.)
    int skew(const Instruction& i) const {
        return i.bytes[0] == h_.options.skew_opcode && i.bytes[0] != 0xCB ? h_.options.skew_cycles : 0;
    }
    int cycles_of(const Instruction& i) const { return row_of(i.bytes).cycles + skew(i); }
    int taken_cycles_of(const Instruction& i) const { return row_of(i.bytes).cycles_taken + skew(i); }

    std::string simple(const Instruction& i, const Instruction* following, const std::string& work) {
        const int cycles = cycles_of(i);
        uint16_t n = static_cast<uint16_t>(i.addr + i.length);
        std::string s = work;
        s += fmt("        ctx->pc = 0x%04X;\n        gb_tick(ctx, %d);\n        %s\n", n, cycles, kCheck);
        return s + next(i, following);
    }

    // Memory instruction: all cycles but one, the access, the last cycle, pc.
    std::string access(const Instruction& i, const Instruction* following, const std::string& work,
                       bool rom_write = false, const std::string& after = "") {
        const int cycles = cycles_of(i);
        uint16_t n = static_cast<uint16_t>(i.addr + i.length);
        std::string s = fmt("        gb_tick(ctx, %d);\n", cycles - 1);
        s += work;
        s += "        gb_tick(ctx, 1);\n" + after;
        s += fmt("        ctx->pc = 0x%04X;\n        %s\n", n, kCheck);
        return s + next(i, following, rom_write);
    }

    // Memory instruction on a constant work-RAM or high-RAM address: the
    // unit's timed fast access (gb_timed_fast_read8 / gb_timed_fast_write8,
    // given the instruction's cycles) charges the cycles around the access;
    // then pc.
    std::string fast_access(const Instruction& i, const Instruction* following, const std::string& work,
                            const std::string& after = "") {
        uint16_t n = static_cast<uint16_t>(i.addr + i.length);
        return work + after + fmt("        ctx->pc = 0x%04X;\n        %s\n", n, kCheck) + next(i, following);
    }

    // Timed helper that charges its own cycles; pc stored after it.
    std::string timed(const Instruction& i, const Instruction* following, const std::string& work) {
        uint16_t n = static_cast<uint16_t>(i.addr + i.length);
        return work + fmt("        ctx->pc = 0x%04X;\n        %s\n", n, kCheck) + next(i, following);
    }

    std::string conditional_jump(const Instruction& i, const Instruction* following, int cc, uint16_t target,
                                 bool call) {
        const int taken = taken_cycles_of(i), not_taken = cycles_of(i);
        uint16_t n = static_cast<uint16_t>(i.addr + i.length);
        std::string s = fmt("        if (%s) {\n", kCond[cc]);
        if (call)
            s +=
                fmt("            gbrt_timed_call(ctx, 0x%04X, 0x%04X);\n", target, n); // charges the taken count itself
        else
            s += fmt("            gbrt_timed_jump(ctx, 0x%04X, %d);\n", target, taken);
        std::string t = transfer(target, call ? Via::Call : Via::Jump);
        // indent the transfer one level
        std::string indented;
        std::istringstream lines(t);
        std::string line;
        while (std::getline(lines, line)) indented += "    " + line + "\n";
        s += indented + "        }\n";
        s += fmt("        gbrt_timed_jump(ctx, 0x%04X, %d);\n        %s\n", n, not_taken, kCheck);
        return s + next(i, following);
    }

    std::string cb(const Instruction& i, const Instruction* following) {
        uint8_t op = i.bytes[1];
        int reg = op & 7, kind = op >> 6, bit = (op >> 3) & 7;
        if (reg != 6) {
            const char* r = kReg8[reg];
            std::string work;
            switch (kind) {
            case 0: work = fmt("        %s = %s(ctx, %s);\n", r, kShift[bit], r); break;
            case 1: work = fmt("        gb_bit(ctx, %d, %s);\n", bit, r); break;
            case 2: work = fmt("        %s &= static_cast<u8>(~0x%02X);\n", r, 1 << bit); break;
            default: work = fmt("        %s |= 0x%02X;\n", r, 1 << bit); break;
            }
            return simple(i, following, work);
        }
        // BIT n,(HL): the read in the last cycle. The others read, write the
        // result at once and charge four more cycles.
        if (kind == 1)
            return timed(i, following,
                         fmt("        gb_bit(ctx, %d, gb_timed_read8(ctx, ctx->hl, %d));\n", bit, cycles_of(i) - 1));
        std::string work =
            fmt("        u16 addr = ctx->hl;\n        u8 v = gb_timed_read8(ctx, addr, %d);\n", cycles_of(i) - 5);
        switch (kind) {
        case 0: work += fmt("        v = %s(ctx, v);\n", kShift[bit]); break;
        case 2: work += fmt("        v &= static_cast<u8>(~0x%02X);\n", 1 << bit); break;
        default: work += fmt("        v |= 0x%02X;\n", 1 << bit); break;
        }
        work += "        gb_write8(ctx, addr, v);\n        gb_tick(ctx, 4);\n";
        return timed(i, following, work);
    }

public:
    std::string instruction(const Instruction& i, const Instruction* following) {
        const uint8_t op = i.bytes[0];
        if (op == 0xCB) return cb(i, following);
        if (gb_opcode_unused(op))
            return simple(
                i, following,
                fmt("        std::fprintf(stderr, \"[GB] Interpreter (0x%%04X): Executed unused opcode 0x%%02X\\n\", 0x%04X, 0x%02X);\n",
                    i.addr, op));
        if (op >= 0x40 && op <= 0x7F) return load_or_halt(i, following);
        if (op >= 0x80 && op <= 0xBF) return alu_with_register(i, following);
        if (auto s = register_instruction(i, following)) return *s;
        if (auto s = memory_instruction(i, following)) return *s;
        if (auto s = stack_instruction(i, following)) return *s;
        if (auto s = control_instruction(i, following)) return *s;
        throw TranslateError(fmt("no template for opcode 0x%02X", op));
    }

    // LD r,r', LD r,(HL), LD (HL),r and HALT; LD B,B is the test breakpoint.
    std::string load_or_halt(const Instruction& i, const Instruction* following) {
        const uint8_t op = i.bytes[0];
        const uint16_t n = static_cast<uint16_t>(i.addr + i.length);
        int dst = (op >> 3) & 7, src = op & 7;
        if (op == 0x76) return fmt("        gbrt_execute_halt(ctx, 0x%04X, %d);\n        return;\n", n, cycles_of(i));
        if (op == 0x40) {
            return fmt("        ctx->pc = 0x%04X;\n        if (gbrt_test_breakpoint_enabled == 1) {\n            ctx->yield_flag = 1;\n"
                       "            return;\n        }\n        gb_tick(ctx, %d);\n        %s\n",
                       n, cycles_of(i), kCheck) +
                next(i, following);
        }
        if (src == 6) {
            std::string work = fmt("        %s = gb_fast_read8(ctx, ctx->hl);\n", kReg8[dst]);
            std::string after;
            if (i.hook == HookKind::InitialLives) {
                h_.hooks = true;
                after = "        if (u8 lives = dorvex_initial_lives()) ctx->a = lives;\n";
            }
            return access(i, following, work, false, after);
        }
        if (dst == 6) {
            return access(i, following, fmt("        gb_fast_write8(ctx, ctx->hl, %s);\n", kReg8[src]));
        }
        return simple(i, following, dst == src ? "" : fmt("        %s = %s;\n", kReg8[dst], kReg8[src]));
    }

    // ALU A,r and ALU A,(HL).
    std::string alu_with_register(const Instruction& i, const Instruction* following) {
        const uint8_t op = i.bytes[0];
        int src = op & 7, alu = (op >> 3) & 7;
        if (src == 6) {
            return access(i, following, "        u8 v = gb_fast_read8(ctx, ctx->hl);\n", false,
                          fmt("        %s(ctx, v);\n", kAlu[alu]));
        }
        return simple(i, following, fmt("        %s(ctx, %s);\n", kAlu[alu], kReg8[src]));
    }

    // Register and flag instructions with no memory access: moves of immediates, 8- and 16-bit arithmetic, rotates of A, the flag instructions, DI and EI.
    std::optional<std::string> register_instruction(const Instruction& i, const Instruction* following) {
        const uint8_t op = i.bytes[0];
        const uint16_t imm = immediate(i.bytes);
        const uint8_t d8 = i.bytes[1];
        switch (op) {
        case 0x00: return simple(i, following, "");
        case 0x01:
        case 0x11:
        case 0x21:
        case 0x31: return simple(i, following, fmt("        %s = 0x%04X;\n", kPair[op >> 4], imm));
        case 0x03:
        case 0x13:
        case 0x23:
        case 0x33: return timed(i, following, fmt("        gbrt_timed_inc16(ctx, &%s);\n", kPair[op >> 4]));
        case 0x0B:
        case 0x1B:
        case 0x2B:
        case 0x3B: return timed(i, following, fmt("        gbrt_timed_dec16(ctx, &%s);\n", kPair[op >> 4]));
        case 0x04:
        case 0x0C:
        case 0x14:
        case 0x1C:
        case 0x24:
        case 0x2C:
        case 0x3C: return simple(i, following, fmt("        %s = gb_inc8(ctx, %s);\n", kReg8[op >> 3], kReg8[op >> 3]));
        case 0x05:
        case 0x0D:
        case 0x15:
        case 0x1D:
        case 0x25:
        case 0x2D:
        case 0x3D: return simple(i, following, fmt("        %s = gb_dec8(ctx, %s);\n", kReg8[op >> 3], kReg8[op >> 3]));
        case 0x06:
        case 0x0E:
        case 0x16:
        case 0x1E:
        case 0x26:
        case 0x2E:
        case 0x3E: return simple(i, following, fmt("        %s = 0x%02X;\n", kReg8[op >> 3], d8));
        case 0x07: return simple(i, following, "        gb_rlca(ctx);\n");
        case 0x0F: return simple(i, following, "        gb_rrca(ctx);\n");
        case 0x17: return simple(i, following, "        gb_rla(ctx);\n");
        case 0x1F: return simple(i, following, "        gb_rra(ctx);\n");
        case 0x27: return simple(i, following, "        gb_daa(ctx);\n");
        case 0x2F:
            return simple(
                i, following,
                "        ctx->a = static_cast<u8>(~ctx->a);\n        ctx->flag_n = 1;\n        ctx->flag_h = 1;\n");
        case 0x37:
            return simple(i, following,
                          "        ctx->flag_n = 0;\n        ctx->flag_h = 0;\n        ctx->flag_c = 1;\n");
        case 0x3F:
            return simple(
                i, following,
                "        ctx->flag_n = 0;\n        ctx->flag_h = 0;\n        ctx->flag_c = ctx->flag_c ? 0 : 1;\n");
        case 0x09:
        case 0x19:
        case 0x29:
        case 0x39: return simple(i, following, fmt("        gb_add16(ctx, %s);\n", kPair[op >> 4]));
        case 0xC6:
        case 0xCE:
        case 0xD6:
        case 0xDE:
        case 0xE6:
        case 0xEE:
        case 0xF6:
        case 0xFE: return simple(i, following, fmt("        %s(ctx, 0x%02X);\n", kAlu[(op >> 3) & 7], d8));
        case 0xF3: return simple(i, following, "        ctx->ime = 0;\n        ctx->ei_pending = 0;\n");
        case 0xFB: return simple(i, following, "        ctx->ei_pending = 1;\n");
        default: return std::nullopt;
        }
    }

    // Loads and stores through the bus: by a register pair, by HL with its step, by an immediate address, high memory by n and by C, and the read-modify-write of (HL).
    std::optional<std::string> memory_instruction(const Instruction& i, const Instruction* following) {
        const uint8_t op = i.bytes[0];
        const uint16_t imm = immediate(i.bytes);
        const uint8_t d8 = i.bytes[1];
        switch (op) {
        case 0x02:
        case 0x12: return access(i, following, fmt("        gb_fast_write8(ctx, %s, ctx->a);\n", kPair[op >> 4]));
        case 0x0A:
        case 0x1A: return access(i, following, fmt("        ctx->a = gb_fast_read8(ctx, %s);\n", kPair[op >> 4]));
        case 0x22: return timed(i, following, "        gbrt_timed_hl_write_auto(ctx, ctx->a, 1);\n");
        case 0x32: return timed(i, following, "        gbrt_timed_hl_write_auto(ctx, ctx->a, -1);\n");
        case 0x2A: return timed(i, following, "        ctx->a = gbrt_timed_hl_read_auto(ctx, 1);\n");
        case 0x3A: return timed(i, following, "        ctx->a = gbrt_timed_hl_read_auto(ctx, -1);\n");
        case 0x34:
        case 0x35:
            return timed(i, following,
                         fmt("        u16 addr = ctx->hl;\n        u8 v = %s(ctx, gb_timed_read8(ctx, addr, %d));\n"
                             "        gb_write8(ctx, addr, v);\n        gb_tick(ctx, 4);\n",
                             op == 0x34 ? "gb_inc8" : "gb_dec8", cycles_of(i) - 5));
        case 0x36: return access(i, following, fmt("        gb_fast_write8(ctx, ctx->hl, 0x%02X);\n", d8));
        case 0xE0: {
            uint16_t a = static_cast<uint16_t>(0xFF00 | d8);
            if (is_hram(a))
                return fast_access(i, following,
                                   fmt("        gb_timed_fast_write8(ctx, 0x%04X, ctx->a, %d);\n", a, cycles_of(i)));
            return access(i, following, fmt("        u8 v = ctx->a;\n        %s\n", write_const(a).c_str()));
        }
        case 0xF0: {
            uint16_t a = static_cast<uint16_t>(0xFF00 | d8);
            std::string after;
            if (i.hook == HookKind::StartScene) {
                h_.hooks = true;
                after = "        ctx->a = dorvex_apply_start_scene(ctx, ctx->a);\n";
            }
            if (is_hram(a))
                return fast_access(i, following,
                                   fmt("        ctx->a = gb_timed_fast_read8(ctx, 0x%04X, %d);\n", a, cycles_of(i)),
                                   after);
            return access(i, following, fmt("        ctx->a = %s;\n", read_const(a).c_str()), false, after);
        }
        case 0xE2:
            return access(i, following, "        gb_fast_write8(ctx, static_cast<u16>(0xFF00 | ctx->c), ctx->a);\n");
        case 0xF2:
            return access(i, following, "        ctx->a = gb_fast_read8(ctx, static_cast<u16>(0xFF00 | ctx->c));\n");
        case 0xEA: {
            std::string value = "ctx->a";
            if (i.hook == HookKind::SceneIntroPrevious) {
                h_.hooks = true;
                value = "dorvex_scene_intro_previous(ctx->a)";
            }
            if ((is_wram(imm) || is_hram(imm)) && i.hook == HookKind::None) // the hook runs between the ticks
                return fast_access(i, following,
                                   fmt("        gb_timed_fast_write8(ctx, 0x%04X, ctx->a, %d);\n", imm, cycles_of(i)));
            return access(i, following,
                          fmt("        u8 v = %s;\n        %s\n", value.c_str(), write_const(imm).c_str()),
                          imm < 0x8000);
        }
        case 0xFA:
            if (is_wram(imm) || is_hram(imm))
                return fast_access(i, following,
                                   fmt("        ctx->a = gb_timed_fast_read8(ctx, 0x%04X, %d);\n", imm, cycles_of(i)));
            return access(i, following, fmt("        ctx->a = %s;\n", read_const(imm).c_str()));
        default: return std::nullopt;
        }
    }

    // The stack: PUSH and POP, LD (nn),SP, ADD SP,e, LD HL,SP+e and LD SP,HL.
    std::optional<std::string> stack_instruction(const Instruction& i, const Instruction* following) {
        const uint8_t op = i.bytes[0];
        const uint16_t n = static_cast<uint16_t>(i.addr + i.length);
        const uint16_t imm = immediate(i.bytes);
        switch (op) {
        case 0x08: {
            std::string s = fmt(
                "        gb_write16(ctx, 0x%04X, ctx->sp);\n        ctx->pc = 0x%04X;\n        gb_tick(ctx, %d);\n        %s\n",
                imm, n, cycles_of(i), kCheck);
            return s + next(i, following, imm < 0x8000);
        }
        case 0xC1:
        case 0xD1:
        case 0xE1: return timed(i, following, fmt("        %s = gbrt_timed_pop16(ctx);\n", kPairPush[(op >> 4) & 3]));
        case 0xF1:
            return timed(i, following,
                         "        u16 v = gbrt_timed_pop16(ctx);\n        ctx->af = static_cast<u16>(v & 0xFFF0);\n"
                         "        ctx->flag_z = (v >> 7) & 1;\n        ctx->flag_n = (v >> 6) & 1;\n"
                         "        ctx->flag_h = (v >> 5) & 1;\n        ctx->flag_c = (v >> 4) & 1;\n");
        case 0xC5:
        case 0xD5:
        case 0xE5: return timed(i, following, fmt("        gbrt_timed_push16(ctx, %s);\n", kPairPush[(op >> 4) & 3]));
        case 0xF5:
            return timed(
                i, following,
                "        gb_pack_flags(ctx);\n        gbrt_timed_push16(ctx, static_cast<u16>(ctx->af & 0xFFF0));\n");
        case 0xE8:
            return timed(i, following,
                         fmt("        gbrt_timed_add_sp(ctx, 0x%04X);\n", static_cast<uint16_t>(i.addr + 1)));
        case 0xF8:
            return timed(i, following,
                         fmt("        gbrt_timed_ld_hl_sp_n(ctx, 0x%04X);\n", static_cast<uint16_t>(i.addr + 1)));
        case 0xF9: return simple(i, following, "        ctx->sp = ctx->hl;\n");
        default: return std::nullopt;
        }
    }

    // Transfers of control: JR, JP, CALL, RST and returns, taken or not, and STOP.
    std::optional<std::string> control_instruction(const Instruction& i, const Instruction* following) {
        const uint8_t op = i.bytes[0];
        const uint16_t n = static_cast<uint16_t>(i.addr + i.length);
        const uint16_t imm = immediate(i.bytes);
        switch (op) {
        case 0x10:
            return fmt("        ctx->pc = 0x%04X;\n        gb_stop(ctx);\n        gb_tick(ctx, %d);\n        return;\n",
                       static_cast<uint16_t>(i.addr + 2), cycles_of(i));
        case 0x18: {
            uint16_t t = *branch_target(i.bytes, i.addr);
            return fmt("        gbrt_timed_jump(ctx, 0x%04X, %d);\n", t, cycles_of(i)) + transfer(t, Via::Jump);
        }
        case 0x20:
        case 0x28:
        case 0x30:
        case 0x38: return conditional_jump(i, following, (op >> 3) & 3, *branch_target(i.bytes, i.addr), false);
        case 0xC2:
        case 0xCA:
        case 0xD2:
        case 0xDA: return conditional_jump(i, following, (op >> 3) & 3, imm, false);
        case 0xC4:
        case 0xCC:
        case 0xD4:
        case 0xDC: return conditional_jump(i, following, (op >> 3) & 3, imm, true);
        case 0xC3:
            return fmt("        gbrt_timed_jump(ctx, 0x%04X, %d);\n", imm, cycles_of(i)) + transfer(imm, Via::Jump);
        case 0xCD: return fmt("        gbrt_timed_call(ctx, 0x%04X, 0x%04X);\n", imm, n) + transfer(imm, Via::Call);
        case 0xC7:
        case 0xCF:
        case 0xD7:
        case 0xDF:
        case 0xE7:
        case 0xEF:
        case 0xF7:
        case 0xFF: {
            uint16_t v = op & 0x38;
            return fmt("        gbrt_timed_rst(ctx, 0x%04X, 0x%04X);\n", v, n) + transfer(v, Via::Rst);
        }
        case 0xC0:
        case 0xC8:
        case 0xD0:
        case 0xD8:
            return fmt("        if (%s) {\n            gbrt_timed_ret_cc(ctx);\n            return;\n        }\n"
                       "        gbrt_timed_jump(ctx, 0x%04X, %d);\n        %s\n",
                       kCond[(op >> 3) & 3], n, cycles_of(i), kCheck) +
                next(i, following);
        case 0xC9: return "        gbrt_timed_ret(ctx);\n        return;\n";
        case 0xD9: return "        gbrt_timed_reti(ctx);\n        return;\n";
        case 0xE9: return "        gbrt_timed_jump(ctx, ctx->hl, 4);\n        return;\n";
        default: return std::nullopt;
        }
    }
};

// Region made of one instruction that ends control flow (or a one-byte
// no-operation) with its only entry there: the stub performs it itself.
bool one_instruction_stub(const Region& r) {
    if (r.instructions.size() != 1 || r.entries.size() != 1) return false;
    const Instruction& i = r.instructions[0];
    if (!i.has_case || r.entries.begin()->first != i.addr || i.hook != HookKind::None) return false;
    switch (i.bytes[0]) {
    case 0xC9:
    case 0xD9:
    case 0xE9:
    case 0xC3:
    case 0xC2:
    case 0xCA:
    case 0xD2:
    case 0xDA:
    case 0x00:
    case 0x49:
    case 0x52:
    case 0x5B:
    case 0x64:
    case 0x6D:
    case 0x7F: return true;
    default: return false;
    }
}

std::string one_instruction_body(const Region& r) {
    const Instruction& i = r.instructions[0];
    uint16_t n = static_cast<uint16_t>(i.addr + i.length);
    uint16_t imm = immediate(i.bytes);
    std::string s =
        fmt("    // %s\n    GBRT_COUNT_NATIVE(%d);\n", disassemble(i.bytes, i.length).c_str(), r.spans[0].index);
    switch (i.bytes[0]) {
    case 0xC9: return s + "    gbrt_timed_ret(ctx);\n";
    case 0xD9: return s + "    gbrt_timed_reti(ctx);\n";
    case 0xE9: return s + "    gbrt_timed_jump(ctx, ctx->hl, 4);\n";
    case 0xC3: return s + fmt("    gbrt_timed_jump(ctx, 0x%04X, %d);\n", imm, row_of(i.bytes).cycles);
    case 0xC2:
    case 0xCA:
    case 0xD2:
    case 0xDA:
        return s +
            fmt("    if (%s) gbrt_timed_jump(ctx, 0x%04X, %d);\n    else gbrt_timed_jump(ctx, 0x%04X, %d);\n",
                kCond[(i.bytes[0] >> 3) & 3], imm, row_of(i.bytes).cycles_taken, n, row_of(i.bytes).cycles);
    default: return s + fmt("    ctx->pc = 0x%04X;\n    gb_tick(ctx, %d);\n", n, row_of(i.bytes).cycles);
    }
}

std::string emit_unit(const Program& program, const Unit& unit, const EmitOptions& options) {
    Helpers h;
    h.options = options;
    std::ostringstream body;
    std::vector<std::string> forward;
    std::set<std::string> called;
    for (const Region& r : unit.regions) {
        body << "\n// ---------------------------------------------------------------------------\n";
        body << fmt("// Region %s: bank 0x%02X, %zu instruction(s) in %zu routine(s):\n", r.name.c_str(), r.bank,
                    r.instructions.size(), r.spans.size());
        for (const Span& sp : r.spans)
            body << fmt("//   %-28s 0x%04X-0x%04X  %s\n", sp.name.c_str(), sp.first, sp.end - 1,
                        provenance_name(sp.provenance));
        body << "// ---------------------------------------------------------------------------\n";
        // Exported names at addresses without a case hand their pc to the
        // interpreter.
        std::ostringstream interpreter_stubs;
        for (const auto& [addr, name] : r.interpreter_stubs) {
            interpreter_stubs << fmt(
                "void %s(gb_context* ctx) {\n    // 0x%04X has no case: the interpreter runs it.\n"
                "    gbrt_execute_dispatch_fallback(ctx, gb_rom_bank_of(ctx, ctx->pc), ctx->pc, GB_FALLBACK_NO_ROW, 0);\n}\n",
                name.c_str(), addr);
        }
        if (one_instruction_stub(r)) {
            body << fmt("void %s(gb_context* ctx) {\n", r.entries.begin()->second.c_str()) << one_instruction_body(r)
                 << "}\n"
                 << interpreter_stubs.str();
            continue;
        }
        RegionWriter writer(program, r, h, called);
        std::string fn_body = writer.body();
        if (r.entries.size() == 1) {
            body << fmt("void %s(gb_context* ctx) {\n", r.entries.begin()->second.c_str()) << fn_body << "}\n"
                 << interpreter_stubs.str();
            continue;
        }
        forward.push_back(fmt("static void %s(gb_context* ctx);", r.name.c_str()));
        auto stub = [&](const std::string& name) {
            body << fmt("void %s(gb_context* ctx) { %s(ctx); }\n", name.c_str(), r.name.c_str());
        };
        uint16_t first = r.instructions.front().addr;
        if (r.is_entry(first)) stub(r.entries.at(first));
        body << fmt("static void %s(gb_context* ctx) {\n", r.name.c_str()) << fn_body << "}\n";
        for (const auto& [addr, name] : r.entries)
            if (addr != first) stub(name);
        body << interpreter_stubs.str();
    }
    std::ostringstream out;
    out << "// Translated guest code, unit " << unit.name << ". Written by dorvex-translate; do not edit.\n";
    out << "#include \"translated_unit.h\"\n";
    if (h.hooks) out << "#include \"host_api.h\"\n";
    out << "\n#pragma GCC diagnostic ignored \"-Wunused-label\"\n\n";
    for (const std::string& f : forward) out << f << "\n";
    // Stubs of other regions that calls branch into.
    for (const std::string& c : called) out << "void " << c << "(gb_context* ctx);\n";
    out << body.str();
    return out.str();
}

struct Row {
    uint32_t bank;
    std::string stub;
    int span;
    bool operator==(const Row& o) const { return bank == o.bank && stub == o.stub && span == o.span; }
    bool operator<(const Row& o) const {
        if (bank != o.bank) return bank < o.bank;
        if (stub != o.stub) return stub < o.stub;
        return span < o.span;
    }
};

// pc -> rows (one per bank), sorted by bank.
std::map<uint16_t, std::vector<Row>> build_rows(const Program& program) {
    std::map<uint16_t, std::vector<Row>> rows;
    for (const Unit& u : program.units)
        for (const Region& r : u.regions)
            for (const Instruction& i : r.instructions) {
                if (!i.has_case) continue;
                // Serve the pc through the entry at its routine's start (any
                // stub of the region would do: the region switches on pc).
                const Span& sp = r.spans[static_cast<size_t>(i.span)];
                auto it = r.entries.lower_bound(sp.first);
                if (it == r.entries.end() || it->first >= sp.end)
                    it = r.entries.upper_bound(i.addr), it = it == r.entries.begin() ? it : std::prev(it);
                const std::string& stub = it->second;
                rows[i.addr].push_back(Row{r.bank, stub, r.spans[static_cast<size_t>(i.span)].index});
            }
    for (auto& [pc, list] : rows) std::sort(list.begin(), list.end());
    return rows;
}

std::string fallback(const char* indent, int reason, size_t candidates) {
    return fmt("%sreturn gbrt_execute_dispatch_fallback(ctx, bank, pc, %d, %zu);\n", indent, reason, candidates);
}

std::string row_call(const char* indent, const Row& row, size_t candidates) {
    // Switched off for this context: as if the row did not exist.
    std::string off = candidates > 1 ? fmt("gbrt_execute_dispatch_fallback(ctx, bank, pc, 2, %zu)", candidates - 1)
                                     : std::string("gbrt_execute_dispatch_fallback(ctx, bank, pc, 1, 0)");
    return fmt("%sif (!off[%d]) return %s(ctx);\n%sreturn %s;\n", indent, row.span, row.stub.c_str(), indent,
               off.c_str());
}

std::string emit_dispatchers(const Program& program) {
    auto rows = build_rows(program);
    std::set<std::string> stubs;
    for (auto& [pc, list] : rows)
        for (const Row& r : list) stubs.insert(r.stub);
    std::ostringstream out;
    out << "// Page dispatchers: guest pc and mapped bank -> the entry stub of a region\n"
           "// with a case for that pc, or the interpreter. Written by dorvex-translate;\n"
           "// do not edit.\n"
           "#include \"dispatchers.h\"\n#include \"gb.h\"\n#include \"regions.h\"\n\n";
    for (const std::string& s : stubs) out << "void " << s << "(gb_context* ctx);\n";
    if (!stubs.empty()) out << "\n";
    std::vector<int> pages;
    for (int p = 0; p < 0x80; ++p) pages.push_back(p);
    pages.push_back(0xFF);
    for (int page : pages) {
        // Group pcs with identical rows into one case list.
        std::vector<std::pair<std::vector<Row>, std::vector<uint16_t>>> groups;
        for (auto it = rows.lower_bound(static_cast<uint16_t>(page << 8)); it != rows.end() && (it->first >> 8) == page;
             ++it) {
            auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& e) { return e.first == it->second; });
            if (g == groups.end())
                groups.push_back({it->second, {it->first}});
            else
                g->second.push_back(it->first);
        }
        out << fmt("void dorvex_dispatch_%02x(gb_context* ctx, u16 pc, u32 bank) {\n", page);
        if (groups.empty()) {
            out << "    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);\n}\n";
            continue;
        }
        out << "    const u8* const off = gbrt_span_flags(ctx);\n    switch (pc) {\n";
        for (const auto& [list, pcs] : groups) {
            for (size_t k = 0; k < pcs.size(); ++k)
                out << fmt("%s0x%04X:%s", k % 6 == 0 ? "    case " : " case ", pcs[k],
                           (k % 6 == 5 || k + 1 == pcs.size()) ? "\n" : "");
            if (list.size() == 1) {
                out << fmt("        if (bank == 0x%02X) {\n", list[0].bank) << row_call("            ", list[0], 1)
                    << "        }\n"
                    << fallback("        ", 2, 1);
            } else {
                out << "        switch (bank) {\n";
                for (const Row& r : list)
                    out << fmt("        case 0x%02X:\n", r.bank) << row_call("            ", r, list.size());
                out << "        default:\n" << fallback("            ", 2, list.size()) << "        }\n";
            }
        }
        out << "    default:\n        break;\n    }\n";
        out << "    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_ROW, 0);\n}\n";
    }
    return out.str();
}

std::string emit_dispatchers_header() {
    std::ostringstream out;
    out << "// Declarations of the generated page dispatchers. Written by dorvex-translate;\n// do not edit.\n#pragma once\n#include \"gb.h\"\n";
    for (int p = 0; p < 0x80; ++p) out << fmt("void dorvex_dispatch_%02x(gb_context* ctx, u16 pc, u32 bank);\n", p);
    out << "void dorvex_dispatch_ff(gb_context* ctx, u16 pc, u32 bank);\n";
    out << "typedef void (*dorvex_page_dispatcher)(gb_context* ctx, u16 pc, u32 bank);\n";
    return out.str();
}

std::string emit_regions_header() {
    return "// The translated code's check spans, their switch-off and the count of\n"
           "// translated instructions. Every routine's listing is a check span that\n"
           "// records the image bytes it was translated from; a span whose bytes differ\n"
           "// from the image installed in a context is switched off for that context,\n"
           "// and its addresses go to the interpreter while the rest of its region\n"
           "// stays native. Written by dorvex-translate; do not edit.\n"
           "#pragma once\n#include \"gb.h\"\n\n"
           "// Number of check spans (the length of gb_context::span_off).\n"
           "u32 gbrt_span_count();\n"
           "// What span `index` is: its routine's name, its region function, ROM bank,\n"
           "// first and last byte, and its listing's provenance (\"exact\",\n"
           "// \"reconstructed\" or \"unstated\"). Null or 0 past the last span.\n"
           "const char* gbrt_span_name(u32 index);\n"
           "const char* gbrt_span_region(u32 index);\n"
           "u32 gbrt_span_bank(u32 index);\n"
           "u16 gbrt_span_first(u32 index);\n"
           "u16 gbrt_span_last(u32 index);\n"
           "const char* gbrt_span_provenance(u32 index);\n"
           "// Index of the span with this routine name, or -1.\n"
           "int gbrt_span_index(const char* name);\n"
           "// Allocates ctx->span_off when missing and sets each byte: 1 when the\n"
           "// span's source bytes differ from ctx->rom (or lie beyond it), else 0.\n"
           "// Call after every image installation. Returns the number switched off.\n"
           "u32 gbrt_check_spans(gb_context* ctx);\n"
           "// The switch-off bytes of ctx, checking the image first when no check has\n"
           "// been made yet. Never null: without memory for them every span is off.\n"
           "const u8* gbrt_span_flags_checked(gb_context* ctx);\n"
           "static inline const u8* gbrt_span_flags(gb_context* ctx) {\n"
           "    return ctx->span_off ? ctx->span_off : gbrt_span_flags_checked(ctx);\n"
           "}\n"
           "// Frees ctx->span_off.\n"
           "void gbrt_release_spans(gb_context* ctx);\n\n"
           "// Translated instructions run per span, counted only in programs that link\n"
           "// the counting runtime gbrt_counted (tests and tools); elsewhere the count\n"
           "// stays 0. 1 when this program counts.\n"
           "u8 gbrt_native_count_enabled();\n"
           "u64 gbrt_native_count(u32 index);\n"
           "void gbrt_reset_native_counts();\n";
}

std::string emit_regions(const Program& program) {
    std::ostringstream out;
    out << "// The check spans' table: every routine's source bytes, which the runtime\n"
           "// compares with the installed image (span_table.cpp). Written by\n"
           "// dorvex-translate; do not edit.\n"
           "#include \"span_table.h\"\n\nnamespace {\n\n";
    std::vector<std::string> runs, records;
    int total_runs = 0;
    for (const Unit& u : program.units)
        for (const Region& r : u.regions)
            for (size_t si = 0; si < r.spans.size(); ++si) {
                const Span& sp = r.spans[si];
                std::map<uint32_t, uint8_t> bytes;
                for (const Instruction& i : r.instructions) {
                    if (i.span != static_cast<int>(si)) continue;
                    uint32_t off;
                    if (!image_offset(r.bank, i.addr, &off)) continue; // high-RAM code: checked by the dispatcher
                    for (int k = 0; k < i.length; ++k) bytes[off + k] = i.bytes[k];
                }
                int first = total_runs, count = 0;
                for (auto it = bytes.begin(); it != bytes.end();) {
                    uint32_t start = it->first;
                    std::vector<uint8_t> run;
                    while (it != bytes.end() && it->first == start + run.size()) run.push_back((it++)->second);
                    std::string name = fmt("k_bytes_%d", total_runs);
                    out << "const u8 " << name << "[] = {";
                    for (size_t k = 0; k < run.size(); ++k)
                        out << (k % 16 == 0 ? "\n   " : "") << fmt(" 0x%02X,", run[k]);
                    out << "\n};\n";
                    runs.push_back(fmt("    {0x%06X, %zu, %s},", start, run.size(), name.c_str()));
                    ++total_runs;
                    ++count;
                }
                records.push_back(fmt("    {\"%s\", \"%s\", \"%s\", 0x%02X, 0x%04X, 0x%04X, %d, %d},", sp.name.c_str(),
                                      r.name.c_str(), provenance_name(sp.provenance), r.bank, sp.first, sp.end - 1,
                                      first, count));
            }
    const size_t count = records.size();
    out << "\n} // namespace\n\n" << fmt("const u32 gbrt_span_record_count = %zu;\n\n", count);
    out << "const gbrt_byte_run gbrt_byte_runs[] = {\n";
    for (auto& s : runs) out << s << "\n";
    if (runs.empty()) out << "    {0, 0, nullptr},\n";
    out << "};\n\nconst gbrt_span_record gbrt_span_records[] = {\n";
    for (auto& s : records) out << s << "\n";
    if (records.empty()) out << "    {nullptr, nullptr, nullptr, 0, 0, 0, 0, 0},\n";
    out << "};\n\n" << fmt("const u8 gbrt_all_spans_off[%zu] = {", count ? count : 1);
    for (size_t k = 0; k < (count ? count : 1); ++k) out << (k % 32 == 0 ? "\n   " : "") << " 1,";
    out << "\n};\n\n" << fmt("u64 gbrt_native_counts[%zu];\n", count ? count : 1);
    return out.str();
}

} // namespace

OutputFiles emit_program(const Program& program, const EmitOptions& options) {
    OutputFiles files;
    for (const Unit& u : program.units) files[u.name + ".cpp"] = emit_unit(program, u, options);
    files["dispatchers.h"] = emit_dispatchers_header();
    files["dispatchers.cpp"] = emit_dispatchers(program);
    files["regions.h"] = emit_regions_header();
    files["regions.cpp"] = emit_regions(program);
    return files;
}

bool write_files(const std::string& dir, const OutputFiles& files) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Earlier output that this run no longer produces (a renamed or removed
    // unit) would still be compiled: remove it. Only files that carry the
    // translator's own mark are touched.
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        if (!e.is_regular_file() || files.count(e.path().filename().string())) continue;
        std::string ext = e.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::string head, line;
        for (int k = 0; k < 8 && std::getline(in, line); ++k) head += line;
        if (head.find("dorvex-translate") == std::string::npos) continue;
        in.close();
        std::filesystem::remove(e.path(), ec);
    }
    for (const auto& [name, text] : files) {
        std::filesystem::path path = std::filesystem::path(dir) / name;
        // Leave an unchanged file alone so builds do not redo its compile.
        {
            std::ifstream in(path, std::ios::binary);
            if (in) {
                std::stringstream ss;
                ss << in.rdbuf();
                if (ss.str() == text) continue;
            }
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            std::fprintf(stderr, "dorvex-translate: cannot write %s\n", path.string().c_str());
            return false;
        }
    }
    return true;
}

std::string sparse_image_text(const SparseImage& image) {
    std::ostringstream out;
    for (auto it = image.begin(); it != image.end();) {
        uint32_t start = it->first;
        out << fmt("%06X:", start);
        uint32_t k = 0;
        while (it != image.end() && it->first == start + k) {
            out << fmt(" %02X", (it++)->second);
            ++k;
        }
        out << "\n";
    }
    return out.str();
}

} // namespace dorvex::translate
