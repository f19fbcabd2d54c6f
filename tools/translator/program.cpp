#include "program.h"

#include <algorithm>
#include <cstdio>

namespace dorvex::translate {

const char* hook_name(HookKind kind) {
    switch (kind) {
    case HookKind::StartScene: return "start_scene";
    case HookKind::SceneIntroPrevious: return "scene_intro_previous";
    case HookKind::InitialLives: return "initial_lives";
    case HookKind::None: break;
    }
    return "none";
}

HookKind hook_from_name(const std::string& name) {
    if (name == "start_scene") return HookKind::StartScene;
    if (name == "scene_intro_previous") return HookKind::SceneIntroPrevious;
    if (name == "initial_lives") return HookKind::InitialLives;
    return HookKind::None;
}

const Instruction* Region::find(uint16_t addr) const {
    auto it = std::lower_bound(instructions.begin(), instructions.end(), addr,
                               [](const Instruction& i, uint16_t a) { return i.addr < a; });
    if (it != instructions.end() && it->addr == addr) return &*it;
    return nullptr;
}

bool image_offset(uint32_t bank, uint16_t addr, uint32_t* offset) {
    if (addr >= 0x8000) return false;
    *offset = addr < 0x4000 ? bank * 0x4000u + addr : bank * 0x4000u + (addr - 0x4000u);
    return true;
}

std::string default_stub_name(uint32_t bank, uint16_t addr) {
    char buf[32];
    if (bank == 0) {
        if (addr <= 0x38 && addr % 8 == 0) {
            std::snprintf(buf, sizeof buf, "rst_%02x", addr);
            return buf;
        }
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
    std::snprintf(buf, sizeof buf, "func_%02x_%04x", bank & 0xFF, addr);
    return buf;
}

void finalize_program(Program& program) {
    std::map<std::string, std::string> symbols; // name -> origin
    std::map<std::string, std::string> units;
    // Every (bank, address) with a case, to reject two regions translating
    // the same instruction start of the same bank.
    std::map<std::pair<uint32_t, uint16_t>, std::string> owner;
    int index = 0;
    auto claim = [&](const std::string& name, const std::string& origin) {
        auto [it, fresh] = symbols.emplace(name, origin);
        if (!fresh) throw TranslateError(origin + ": name '" + name + "' already used at " + it->second);
    };
    for (Unit& unit : program.units) {
        auto [it, fresh] = units.emplace(unit.name, unit.regions.empty() ? "" : unit.regions.front().origin);
        if (!fresh) throw TranslateError("unit '" + unit.name + "' is defined twice");
        for (Region& region : unit.regions) {
            region.index = index++;
            bool named_by_stub = false;
            for (const auto& e : region.entries) named_by_stub |= e.second == region.name;
            if (!named_by_stub) claim(region.name, region.origin);
            if (region.instructions.empty()) throw TranslateError(region.origin + ": region '" + region.name + "' has no instructions");
            if (region.entries.empty()) throw TranslateError(region.origin + ": region '" + region.name + "' has no entry");
            for (const auto& [addr, stub] : region.entries) {
                const Instruction* insn = region.find(addr);
                char where[16];
                std::snprintf(where, sizeof where, "0x%04X", addr);
                if (!insn) throw TranslateError(region.origin + ": entry " + stub + " at " + where + " is not an instruction start of region '" + region.name + "'");
                if (!insn->has_case) throw TranslateError(insn->origin + ": entry " + stub + " at " + where + " is left to the interpreter");
                claim(stub, insn->origin);
            }
            for (const Instruction& insn : region.instructions) {
                if (!insn.has_case) continue;
                auto [o, first] = owner.emplace(std::make_pair(region.bank, insn.addr), insn.origin);
                if (!first) {
                    char where[32];
                    std::snprintf(where, sizeof where, "%02X:%04X", region.bank, insn.addr);
                    throw TranslateError(insn.origin + ": instruction at " + where + " is also translated at " + o->second);
                }
            }
        }
    }
}

} // namespace dorvex::translate
