// The translator's picture of the guest code: units (one generated source
// file each), regions (one region function each), the check spans inside a
// region (one routine's listing each, with its own switch-off byte) and their
// instructions and entries. Both inputs (listings and a cartridge image)
// build this model, and the code generator reads only this model.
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

// How sure a routine's listing is: exact where the instructions are known,
// reconstructed where only anchors fix them. Listings that say nothing (test
// fixtures, decoded images) are unstated.
enum class Provenance { Unstated, Exact, Reconstructed };
const char* provenance_name(Provenance p);

// A fact a reconstructed listing must agree with.
//   entry A         A is an instruction start with an entry stub
//   start A         A is an instruction start
//   end A           the routine's last instruction starts at A
//   range A-B       the routine's bytes are exactly A..B
//   call S T        the instruction at S is a jump, call or RST to T
//   cycles A-B N    a pass from A through B, in address order, takes N
//                   cycles (conditional branches not taken, except the
//                   one at B, which counts as taken)
//   note TEXT       a fact the translator cannot check (kept for the table)
struct Anchor {
    std::string kind;
    uint16_t a = 0, b = 0;
    uint32_t value = 0;
    std::string text; // the anchor as written
    std::string origin;
};

struct Instruction {
    uint16_t addr = 0;
    uint8_t bytes[3] = {0, 0, 0};
    uint8_t length = 0;
    bool has_case = true; // false: left to the interpreter on purpose
    HookKind hook = HookKind::None;
    int span = -1;      // index into the region's spans
    std::string origin; // "file:line" for messages
};

// One routine's listing inside a region: the unit of the load-time byte
// check. A span whose bytes differ from the installed image is switched off
// alone; the rest of its region stays native.
struct Span {
    std::string name;
    std::string origin;
    Provenance provenance = Provenance::Unstated;
    std::vector<Anchor> anchors;
    uint16_t first = 0; // first byte
    uint32_t end = 0;   // one past the last byte
    int index = -1;     // global span number (switch-off byte, count slot)
};

struct Region {
    std::string name; // region function name
    uint32_t bank = 0;
    std::vector<Instruction> instructions; // ascending address (may overlap in image input)
    std::vector<Span> spans;
    std::map<uint16_t, std::string> entries; // address -> stub name
    // Exported names at addresses without a case: the stub hands its pc to
    // the interpreter.
    std::map<uint16_t, std::string> interpreter_stubs;
    std::string origin;
    std::string unit; // the unit that holds the region

    const Instruction* find(uint16_t addr) const;
    bool has_case(uint16_t addr) const {
        const Instruction* i = find(addr);
        return i && i->has_case;
    }
    bool is_entry(uint16_t addr) const { return entries.count(addr) != 0; }
    // Global span number of the instruction at addr (which must exist).
    int span_of(uint16_t addr) const { return spans.at(static_cast<size_t>(find(addr)->span)).index; }
};

struct Unit {
    std::string name; // file name without extension
    std::vector<Region> regions;
};

// Bytes that listings place in the cartridge image (instructions and data),
// keyed by image offset.
using SparseImage = std::map<uint32_t, uint8_t>;

// A stretch of a ROM bank that no routine lists, said to be data (a table,
// operand bytes, filler, the cartridge header) or unknown (no description
// gives its bytes), with the reason.
struct ByteStretch {
    bool data = false;
    uint16_t first = 0, last = 0;
    std::string reason;
    std::string origin;
};

// What a bank's unlisted bytes are. A bank with a table must be whole:
// every byte of its window is in one routine's span or in one stretch.
struct ByteTable {
    uint32_t bank = 0;
    std::string origin;
    std::vector<ByteStretch> stretches;
};

struct Program {
    std::vector<Unit> units;
    std::vector<ByteTable> byte_tables;
    SparseImage image;
    // Named constants of the listings (variables, tables, banks).
    std::map<std::string, int64_t> constants;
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

// Where a direct transfer to `target` from code of `from_bank` can land
// without a bank decision at run time: a region of bank 0 below 0x4000, a
// region of the caller's own bank in 0x4000-0x7FFF. Returns null when no
// region has a case there, for RAM, and where the bank is only known at run
// time.
const Region* landing_region(const Program& program, uint32_t from_bank, uint16_t target);

// Numbers the regions' spans, gives every direct transfer target inside the
// program an entry stub, and checks names, entries and overlaps across the
// whole program. Throws TranslateError.
void finalize_program(Program& program);

// Checks every reconstructed listing's anchors against its instructions.
// Returns one message per anchor that does not hold (empty: all hold).
std::vector<std::string> check_anchors(const Program& program);

// Checks every bank's byte table against the routines of that bank: each
// byte of the bank's window (0x0000-0x3FFF for bank 0, 0x4000-0x7FFF
// otherwise) belongs to exactly one routine or stretch. Returns one message
// per fault (empty: every table is whole).
std::vector<std::string> check_byte_tables(const Program& program);

// The provenance table: one block per unit, one row per routine; then, per
// bank with a byte table, its bytes listed, data and unknown, and the
// stretches with their reasons.
std::string provenance_table(const Program& program);

} // namespace dorvex::translate
