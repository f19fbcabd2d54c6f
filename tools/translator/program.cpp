/*
 * Completes and checks the model of the guest code once an input has filled it in.
 * finalize_program changes the model: it numbers the spans, adds entry stubs and throws at the
 * first clash. check_anchors and check_byte_tables leave the model alone and gather messages, so
 * one run can report several faults, and provenance_table renders the same data as text. An
 * "entry" anchor looks for stubs that finalize_program may have added, so that pass belongs before
 * check_anchors. Address lookups go through Region::find, which depends on instructions being in
 * ascending address order.
 */
#include "program.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "sm83.h"

namespace dorvex::translate {
namespace {

std::string hex4(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04X", v);
    return buf;
}

} // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a kind is added. hook_from_name must then learn the same spelling.
const char* hook_name(HookKind kind) {
    switch (kind) {
    case HookKind::StartScene: return "start_scene";
    case HookKind::SceneIntroPrevious: return "scene_intro_previous";
    case HookKind::InitialLives: return "initial_lives";
    case HookKind::None: break;
    }
    return "none";
}

// An unknown name gives None, the same result as "none", so a caller that wants to reject a
// misspelt hook has to test for None itself.
HookKind hook_from_name(const std::string& name) {
    if (name == "start_scene") return HookKind::StartScene;
    if (name == "scene_intro_previous") return HookKind::SceneIntroPrevious;
    if (name == "initial_lives") return HookKind::InitialLives;
    return HookKind::None;
}

const char* provenance_name(Provenance p) {
    switch (p) {
    case Provenance::Exact: return "exact";
    case Provenance::Reconstructed: return "reconstructed";
    case Provenance::Unstated: break;
    }
    return "unstated";
}

// Binary search by start address. An address inside an instruction is not found: with a three-byte
// instruction at 0x0150 and the next at 0x0153, find(0x0151) stops at 0x0153, sees the mismatch
// and returns null. The pointer refers into the vector, so adding or removing instructions can
// invalidate it.
const Instruction* Region::find(uint16_t addr) const {
    auto it = std::lower_bound(instructions.begin(), instructions.end(), addr,
                               [](const Instruction& i, uint16_t a) { return i.addr < a; });
    if (it != instructions.end() && it->addr == addr) return &*it;
    return nullptr;
}

// For bank 2, 0x4010 gives 2 * 0x4000 + 0x10 = 0x8010. The bank is not checked against the
// address: bank 1 gives 0x4150 both for 0x0150 and for 0x4150. On false, *offset is left
// untouched.
bool image_offset(uint32_t bank, uint16_t addr, uint32_t* offset) {
    if (addr >= 0x8000) return false;
    *offset = addr < 0x4000 ? bank * 0x4000u + addr : bank * 0x4000u + (addr - 0x4000u);
    return true;
}

std::string default_stub_name(uint32_t bank, uint16_t addr) {
    char buf[32];
    if (bank == 0) {
        // The eight RST targets are the multiples of 8 from 0x00 to 0x38; 0x40 is a multiple of 8
        // too, but lies past the limit and falls to the interrupt names below.
        if (addr <= 0x38 && addr % 8 == 0) {
            std::snprintf(buf, sizeof buf, "rst_%02x", addr);
            return buf;
        }
        // The SM83's five interrupt vectors, and 0x100, where the boot ROM hands over to the
        // cartridge.
        switch (addr) {
        case 0x40: return "int_vblank";
        case 0x48: return "int_lcd_stat";
        case 0x50: return "int_timer";
        case 0x58: return "int_serial";
        case 0x60: return "int_joypad";
        case 0x100: return "gb_main";
        default: break;
        }
        std::snprintf(buf, sizeof buf, "func_%04x", addr);
        return buf;
    }
    // The bank is part of the name because switchable banks share one address window: 0x4abc in
    // bank 3 becomes func_03_4abc, and in bank 4 func_04_4abc.
    std::snprintf(buf, sizeof buf, "func_%02x_%04x", bank & 0xFF, addr);
    return buf;
}

const Region* landing_region(const Program& program, uint32_t from_bank, uint16_t target) {
    // Code in RAM (the high-RAM DMA routine) is only entered through the
    // dispatcher, which checks that the routine's bytes are in place.
    if (target >= 0x8000) return nullptr;
    // A caller in bank 5 reaches bank 0 for target 0x0150 and its own bank for 0x4200, since its
    // own bank must be mapped there while it runs from that window.
    uint32_t bank;
    if (target < 0x4000)
        bank = 0;
    else if (from_bank != 0)
        bank = from_bank;
    else
        return nullptr; // home code into the switchable area: the bank is known only at run time
    // The first match is enough: finalize_program refuses a second case at the same bank and
    // address before it calls this. Testing has_case keeps data and interpreted instructions from
    // being taken as landing places.
    for (const Unit& u : program.units)
        for (const Region& r : u.regions)
            if (r.bank == bank && r.has_case(target)) return &r;
    return nullptr;
}

// The passes depend on their order. Duplicate cases are refused before landing_region searches for
// them, and names are claimed last so that stubs added on the way are checked as well. A throw
// leaves the program partly changed.
void finalize_program(Program& program) {
    std::map<std::string, std::string> symbols; // name -> origin
    std::map<std::string, std::string> units;
    // Every (bank, address) with a case, to reject two regions translating
    // the same instruction start of the same bank.
    std::map<std::pair<uint32_t, uint16_t>, std::string> owner;
    // Region names, entry stubs and interpreter stubs share this one map, so a clash between any
    // two of them is caught. emplace keeps the older record, which lets the message name the place
    // that used the name first.
    auto claim = [&](const std::string& name, const std::string& origin) {
        auto [it, fresh] = symbols.emplace(name, origin);
        if (!fresh) throw TranslateError(origin + ": name '" + name + "' already used at " + it->second);
    };
    // Runs on across regions and units without a reset: if the first region has two spans they get
    // 0 and 1, and the next region starts at 2. Reordering units or regions therefore renumbers
    // spans.
    int span_index = 0;
    for (Unit& unit : program.units) {
        // The empty() test is needed because front() on an empty vector is undefined.
        auto [it, fresh] = units.emplace(unit.name, unit.regions.empty() ? "" : unit.regions.front().origin);
        if (!fresh) throw TranslateError("unit '" + unit.name + "' is defined twice");
        for (Region& region : unit.regions) {
            region.unit = unit.name;
            if (region.instructions.empty())
                throw TranslateError(region.origin + ": region '" + region.name + "' has no instructions");
            for (Span& s : region.spans) s.index = span_index++;
            for (const Instruction& insn : region.instructions) {
                // Instructions left to the interpreter produce no case, so they cannot clash and
                // may appear more than once.
                if (!insn.has_case) continue;
                auto [o, first] = owner.emplace(std::make_pair(region.bank, insn.addr), insn.origin);
                if (!first) {
                    char where[32];
                    std::snprintf(where, sizeof where, "%02X:%04X", region.bank, insn.addr);
                    throw TranslateError(insn.origin + ": instruction at " + where + " is also translated at " +
                                         o->second);
                }
            }
        }
    }
    // A routine's first instruction and every direct jump, call or RST
    // target inside the program is an entry of the region that holds it, so
    // transfers can continue there without the dispatcher.
    for (Unit& unit : program.units)
        for (Region& region : unit.regions)
            for (size_t si = 0; si < region.spans.size(); ++si)
                for (const Instruction& insn : region.instructions)
                    if (insn.span == static_cast<int>(si) && insn.has_case) {
                        // emplace does not replace an entry already at this address, so a stub
                        // name given earlier wins over the default. If the routine opens with
                        // interpreted instructions, the entry falls on its first instruction that
                        // has a case.
                        region.entries.emplace(insn.addr, default_stub_name(region.bank, insn.addr));
                        break;
                    }
    for (const Unit& unit : program.units)
        for (const Region& region : unit.regions)
            for (const Instruction& insn : region.instructions) {
                if (!insn.has_case) continue;
                std::optional<uint16_t> target = flow_of(insn.bytes, insn.addr).target;
                if (!target) continue;
                const Region* land = landing_region(program, region.bank, *target);
                if (!land) continue;
                // landing_region returns a const pointer into program, which is itself not const
                // here, so the cast is legal. The write touches the entries map and not the
                // vectors being walked, so the loops stay valid.
                const_cast<Region*>(land)->entries.emplace(*target, default_stub_name(land->bank, *target));
            }
    for (Unit& unit : program.units)
        for (Region& region : unit.regions) {
            // A region may carry the name of one of its own stubs, such as gb_main with its entry
            // at 0x100. Claiming the name for the region and again for the stub would make it
            // clash with itself, so the stub's claim stands for both.
            bool named_by_stub = false;
            for (const auto& e : region.entries) named_by_stub |= e.second == region.name;
            if (!named_by_stub) claim(region.name, region.origin);
            for (const auto& [addr, stub] : region.entries) {
                const Instruction* insn = region.find(addr);
                // Catches an explicit entry placed on data, in the middle of an instruction or on
                // an interpreted one.
                if (!insn || !insn->has_case)
                    throw TranslateError(region.origin + ": entry " + stub + " at 0x" + hex4(addr) +
                                         " has no case in region '" + region.name + "'");
                claim(stub, insn->origin);
            }
            for (const auto& [addr, stub] : region.interpreter_stubs) claim(stub, region.origin);
        }
}

std::vector<std::string> check_anchors(const Program& program) {
    std::vector<std::string> failed;
    for (const Unit& unit : program.units)
        for (const Region& region : unit.regions)
            for (size_t si = 0; si < region.spans.size(); ++si) {
                const Span& span = region.spans[si];
                if (span.provenance == Provenance::Reconstructed) {
                    // A reconstructed routine with no anchors, or with notes alone, has nothing to
                    // confirm it and counts as a failure.
                    bool checkable = std::any_of(span.anchors.begin(), span.anchors.end(),
                                                 [](const Anchor& a) { return a.kind != "note"; });
                    if (!checkable)
                        failed.push_back(span.origin + ": reconstructed routine '" + span.name +
                                         "' names no anchor the translator can check");
                }
                // find searches the whole region, so the span test is what keeps an anchor from
                // being met by an instruction of a neighbouring routine.
                auto start = [&](uint16_t a) -> const Instruction* {
                    const Instruction* i = region.find(a);
                    return i && i->span == static_cast<int>(si) ? i : nullptr;
                };
                for (const Anchor& a : span.anchors) {
                    std::string problem;
                    if (a.kind == "entry") {
                        if (!start(a.a))
                            problem = "0x" + hex4(a.a) + " is no instruction start of the routine";
                        else if (!region.is_entry(a.a))
                            problem = "0x" + hex4(a.a) + " has no entry stub";
                    } else if (a.kind == "start") {
                        if (!start(a.a)) problem = "0x" + hex4(a.a) + " is no instruction start of the routine";
                    } else if (a.kind == "end") {
                        // Instructions ascend by address, so the last match is the routine's
                        // highest start. A routine without instructions leaves this null and
                        // fails, with 0x0000 in the message.
                        const Instruction* last = nullptr;
                        for (const Instruction& i : region.instructions)
                            if (i.span == static_cast<int>(si)) last = &i;
                        if (!last || last->addr != a.a)
                            problem = "the last instruction starts at 0x" + hex4(last ? last->addr : 0);
                    } else if (a.kind == "range") {
                        // The anchor's B is inclusive while span.end is one past the last byte:
                        // range 0150-015F needs first 0x0150 and end 0x0160.
                        if (span.first != a.a || span.end != static_cast<uint32_t>(a.b) + 1)
                            problem = "the routine's bytes are 0x" + hex4(span.first) + "-0x" + hex4(span.end - 1);
                    } else if (a.kind == "call") {
                        const Instruction* i = start(a.a);
                        // An empty target, whether from a missing instruction or one that
                        // transfers nowhere directly, fails the test below; the message then tells
                        // the two apart.
                        std::optional<uint16_t> t = i ? flow_of(i->bytes, i->addr).target : std::nullopt;
                        if (!t || *t != a.b)
                            problem = i ? "the instruction there is " + disassemble(i->bytes, i->length)
                                        : "no instruction starts there";
                    } else if (a.kind == "cycles") {
                        uint32_t total = 0;
                        bool ok = start(a.a) && start(a.b);
                        for (const Instruction& i : region.instructions) {
                            if (i.span != static_cast<int>(si) || i.addr < a.a || i.addr > a.b) continue;
                            const gb_opcode_info& row = row_of(i.bytes);
                            // The taken cost applies at B alone, and a zero there means the row
                            // has no separate taken cost. Instructions of 4 and 8 cycles followed
                            // by a branch at B costing 8, or 12 when taken, add up to 24.
                            total += i.addr == a.b && row.cycles_taken ? row.cycles_taken : row.cycles;
                        }
                        if (!ok)
                            problem = "the pass does not start and end on instruction starts of the routine";
                        else if (total != a.value)
                            problem = "the instructions take " + std::to_string(total) + " cycles";
                    }
                    // A note matches no branch above, so its problem stays empty and it passes.
                    if (!problem.empty())
                        failed.push_back(a.origin + ": anchor '" + a.text + "' of '" + span.name +
                                         "' does not hold: " + problem);
                }
            }
    return failed;
}

namespace {

// The first and one-past-last address of a bank's window.
std::pair<uint32_t, uint32_t> bank_window(uint32_t bank) {
    // The upper bound is exclusive; the messages and tables below print hi - 1.
    return bank == 0 ? std::make_pair(0x0000u, 0x4000u) : std::make_pair(0x4000u, 0x8000u);
}

// Per byte of the bank's window: how many routine spans cover it.
std::vector<int> span_cover(const Program& program, uint32_t bank) {
    auto [lo, hi] = bank_window(bank);
    std::vector<int> cover(hi - lo, 0);
    for (const Unit& u : program.units)
        for (const Region& r : u.regions) {
            if (r.bank != bank) continue;
            // Clamping keeps the index inside cover. A bank 0 span from 0x3FF0 to 0x400F counts
            // for 0x3FF0-0x3FFF, and one in RAM counts for nothing.
            for (const Span& s : r.spans)
                for (uint32_t a = std::max<uint32_t>(s.first, lo); a < std::min(s.end, hi); ++a) ++cover[a - lo];
        }
    return cover;
}

} // namespace

std::vector<std::string> check_byte_tables(const Program& program) {
    std::vector<std::string> failed;
    // Shared by the messages below; snprintf cuts anything longer than 255 characters.
    char line[256];
    for (const ByteTable& t : program.byte_tables) {
        auto [lo, hi] = bank_window(t.bank);
        std::vector<int> cover = span_cover(program, t.bank);
        for (const ByteStretch& s : t.stretches) {
            // Must come before the loop below, which indexes cover by address. The skipped stretch
            // marks no bytes, so those it was meant to explain can be reported as a gap too.
            if (s.first < lo || s.last >= hi) {
                std::snprintf(line, sizeof line, "%s: 0x%04X-0x%04X lies outside bank %02X's 0x%04X-0x%04X",
                              s.origin.c_str(), s.first, s.last, t.bank, lo, hi - 1);
                failed.push_back(line);
                continue;
            }
            for (uint32_t a = s.first; a <= s.last; ++a)
                if (cover[a - lo]++ > 0) {
                    std::snprintf(line, sizeof line,
                                  "%s: 0x%04X-0x%04X: byte 0x%04X is also listed or in another stretch",
                                  s.origin.c_str(), s.first, s.last, a);
                    failed.push_back(line);
                    break;
                }
        }
        // Joins neighbouring uncovered bytes into one message: if 0x4100-0x41FF is bare, b stops
        // at 0x41FF and the scan goes on at 0x4200.
        for (uint32_t a = lo; a < hi;) {
            if (cover[a - lo] != 0) {
                ++a;
                continue;
            }
            uint32_t b = a;
            while (b + 1 < hi && cover[b + 1 - lo] == 0) ++b;
            std::snprintf(line, sizeof line,
                          "%s: bank %02X bytes 0x%04X-0x%04X are neither listed nor in its byte table",
                          t.origin.c_str(), t.bank, a, b);
            failed.push_back(line);
            a = b + 1;
        }
    }
    return failed;
}

std::string provenance_table(const Program& program) {
    std::ostringstream out;
    for (const Unit& unit : program.units) {
        out << "unit " << unit.name << "\n";
        char line[512];
        std::snprintf(line, sizeof line, "  %-26s %-22s %-10s %-14s %s\n", "routine", "region", "bytes", "provenance",
                      "anchors");
        out << line;
        for (const Region& region : unit.regions)
            for (const Span& s : region.spans) {
                std::string anchors;
                for (const Anchor& a : s.anchors) anchors += (anchors.empty() ? "" : "; ") + a.text;
                if (anchors.empty()) anchors = "-";
                char bytes[32];
                std::snprintf(bytes, sizeof bytes, "%02X:%04X-%04X", region.bank, s.first, s.end - 1);
                std::snprintf(line, sizeof line, "  %-26s %-22s %-10s %-14s ", s.name.c_str(), region.name.c_str(),
                              bytes, provenance_name(s.provenance));
                // Anchors go straight to the stream, as their joined text has no length limit and
                // could be cut in the fixed buffer.
                out << line << anchors << "\n";
            }
    }
    for (const ByteTable& t : program.byte_tables) {
        auto [lo, hi] = bank_window(t.bank);
        std::vector<int> cover = span_cover(program, t.bank);
        uint32_t listed = 0, data = 0, unknown = 0;
        // Adds one per covered byte however many spans cover it, so overlapping routines do not
        // inflate the count.
        for (int c : cover) listed += c != 0;
        // The conditional picks which counter to add to. Both ends are inclusive, so 0x4000-0x400F
        // adds 16.
        for (const ByteStretch& s : t.stretches) (s.data ? data : unknown) += s.last - s.first + 1u;
        char line[512];
        std::snprintf(line, sizeof line, "bank %02X %04X-%04X: %u bytes listed, %u data, %u unknown\n", t.bank, lo,
                      hi - 1, listed, data, unknown);
        out << line;
        // false comes first, so the unknown stretches are printed ahead of the data.
        for (bool kind : {false, true})
            for (const ByteStretch& s : t.stretches) {
                if (s.data != kind) continue;
                std::snprintf(line, sizeof line, "  %-8s %04X-%04X %5u  ", s.data ? "data" : "unknown", s.first, s.last,
                              s.last - s.first + 1u);
                out << line << s.reason << "\n";
            }
    }
    return out.str();
}

} // namespace dorvex::translate
