// The translator's picture of the guest code: units (one generated source
// file each), regions (one region function each) and their instructions and
// entries. Both inputs (listings and a cartridge image) build this model, and
// the code generator reads only this model.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace dorvex::translate {

// Hook sites: three instructions of the game's new-game code whose plain
// effect the host can replace.
enum class HookKind {
    None,
    StartScene,         // LDH A,(a8): A = dorvex_apply_start_scene(ctx, A) after the load
    SceneIntroPrevious, // LD (a16),A: stores dorvex_scene_intro_previous(A)
    InitialLives,       // LD A,(HL): A = dorvex_initial_lives() when that is non-zero
};

const char* hook_name(HookKind kind);
HookKind hook_from_name(const std::string& name);

struct Instruction {
    uint16_t addr = 0;
    uint8_t bytes[3] = {0, 0, 0};
    uint8_t length = 0;
    bool has_case = true;       // false: left to the interpreter on purpose
    HookKind hook = HookKind::None;
    std::string origin;         // "file:line" for messages
};

struct Region {
    std::string name;           // region function name
    uint32_t bank = 0;
    std::vector<Instruction> instructions; // ascending address (may overlap in image input)
    std::map<uint16_t, std::string> entries; // address -> stub name
    std::string origin;
    int index = -1;             // global region number (switch-off byte)

    const Instruction* find(uint16_t addr) const;
    bool has_case(uint16_t addr) const { const Instruction* i = find(addr); return i && i->has_case; }
    bool is_entry(uint16_t addr) const { return entries.count(addr) != 0; }
};

struct Unit {
    std::string name;           // file name without extension
    std::vector<Region> regions;
};

// Bytes that listings place in the cartridge image (instructions and data),
// keyed by image offset.
using SparseImage = std::map<uint32_t, uint8_t>;

struct Program {
    std::vector<Unit> units;
    SparseImage image;
};

class TranslateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Image offset of a guest address in a bank: 0x0000-0x3FFF is bank * 0x4000
// + address (bank 0 there is the fixed home bank), 0x4000-0x7FFF is bank *
// 0x4000 + address - 0x4000. Addresses at or above 0x8000 have no offset.
bool image_offset(uint32_t bank, uint16_t addr, uint32_t* offset);

// Standard stub name of an entry: rst_NN, int_*, gb_main for the home
// bank's vectors, func_AAAA in bank 0, func_BB_AAAA elsewhere.
std::string default_stub_name(uint32_t bank, uint16_t addr);

// Numbers the regions, checks names, entries and overlaps across the whole
// program. Throws TranslateError.
void finalize_program(Program& program);

} // namespace dorvex::translate
