/*
 * Makes small deliberate changes to Game Boy assembly listings and proves that each one changes
 * just the bytes it means to. Listings reads a folder of listings once and keeps the parsed
 * program beside the source lines. candidates walks one unit, works out which kinds of change fit
 * each instruction, shuffles them and builds the mutations, while given builds one from a caller's
 * text. A Mutation describes the same change twice, as edited source lines and as bytes placed at
 * addresses. check relies on that: it writes the edited lines into a scratch folder, translates
 * that folder again, compares the result with the placed bytes and puts the file back. Random
 * choices come from the caller's generator, so the same seed and listings give the same mutations.
 */
#include "mutations.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "listing.h"
#include "opcodes.h"
#include "sm83.h"

namespace dorvex::mutate {
namespace {

namespace fs = std::filesystem;
using translate::Instruction;
using translate::Program;
using translate::Region;
using translate::TranslateError;

// digits is a minimum: hex(0x1A, 4) gives "001A", while a wider value is written in full.
std::string hex(uint32_t v, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*X", digits, v);
    return buf;
}

std::string lower(std::string s) {
    // tolower is undefined for a negative char, hence the cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Carriage returns count as blanks, so lines of CRLF files compare like the others.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Binary mode keeps carriage returns, so lines that are not edited go back out byte for byte.
std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw TranslateError("cannot read " + p.string());
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_text(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw TranslateError("cannot write " + p.string());
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    out.push_back(cur); // the text after the last newline ("" when it ends with one)
    return out;
}

// The inverse of split_lines: "a\nb\n" splits into "a", "b" and "", and joins back to the same
// text, final newline included.
std::string join_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

// An instruction line cut into "ADDR:" (with its indentation), the
// instruction and what follows it (spaces and comment).
struct LineParts {
    // For "  $4000: ld a, $05 ; x" these are "  $4000:", "ld a, $05" and " ; x". An edited line is
    // head, one space, new body, tail.
    std::string head, body, tail;
};

LineParts split_line(const std::string& line) {
    // The comment is found first, so a colon inside it is not taken for the one after the address.
    // A ';' or '//' between double quotes does not start a comment.
    size_t code_end = line.size();
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (!quoted && (line[i] == ';' || (line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/'))) {
            code_end = i;
            break;
        }
    }
    size_t colon = line.find(':');
    if (colon == std::string::npos || colon >= code_end)
        throw TranslateError("not an instruction line: '" + line + "'");
    size_t last = line.find_last_not_of(" \t\r", code_end == 0 ? 0 : code_end - 1);
    // The tail starts right after the last code character, so the spacing before a comment and a
    // trailing carriage return survive the edit. An address with nothing behind it gives an empty
    // body.
    size_t body_end = last == std::string::npos || last < colon ? colon + 1 : last + 1;
    LineParts p;
    p.head = line.substr(0, colon + 1);
    p.body = trim(line.substr(colon + 1, body_end - colon - 1));
    p.tail = line.substr(body_end);
    return p;
}

// The "ADDR:" head of a line moved to another address, in the same spelling.
std::string moved_head(const std::string& head, uint16_t addr) {
    // Indentation and number prefix are kept: "  $41F0:" moved to 0x41F2 becomes "  $41F2:". The
    // length passed to substr leaves out the closing colon.
    size_t start = head.find_first_not_of(" \t");
    std::string token = trim(head.substr(start, head.size() - 1 - start));
    std::string prefix = token.rfind("0x", 0) == 0 || token.rfind("0X", 0) == 0 ? token.substr(0, 2)
        : token.rfind('$', 0) == 0                                              ? "$"
                                                                                : "";
    return head.substr(0, start) + prefix + hex(addr, 4) + ":";
}

// Operands of an instruction text, split at commas outside parentheses.
std::vector<std::string> operands_of(const std::string& text) {
    // The first word is the mnemonic and is dropped: "ld a, (hl)" gives "a" and "(hl)", and "ret"
    // gives nothing.
    std::string t = trim(text);
    size_t sp = t.find_first_of(" \t");
    std::vector<std::string> out;
    if (sp == std::string::npos) return out;
    std::string rest = trim(t.substr(sp));
    int depth = 0;
    size_t start = 0;
    // The loop runs one step past the end, which closes the last operand as a comma would.
    for (size_t i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || (rest[i] == ',' && depth == 0)) {
            out.push_back(trim(rest.substr(start, i - start)));
            start = i + 1;
        } else if (rest[i] == '(') {
            ++depth;
        } else if (rest[i] == ')') {
            --depth;
        }
    }
    return out;
}

// The name that stands for the immediate inside a table row's mnemonic. Null means there is no
// immediate, and the callers then work without a value.
const char* placeholder(uint8_t operand) {
    switch (operand) {
    case GB_OPERAND_D8: return "d8";
    case GB_OPERAND_D16: return "d16";
    case GB_OPERAND_A8: return "a8";
    case GB_OPERAND_A16: return "a16";
    case GB_OPERAND_R8: return "r8";
    default: return nullptr;
    }
}

const gb_opcode_info& row_of(const std::vector<uint8_t>& bytes) { return translate::row_of(bytes.data()); }

// The immediate operand as the listing writes it ("object_records+4",
// "$80", the absolute target of a JR).
std::string written_value(const std::string& body, const gb_opcode_info& row) {
    // Lines up the operands of the row with those of the listing and cuts away the fixed
    // characters around the placeholder. With "(a16)" against "(table + 1)", one character goes at
    // each end and "table+1" is left.
    const char* ph = placeholder(row.operand);
    if (!ph) return "";
    std::vector<std::string> want = operands_of(row.mnemonic), got = operands_of(body);
    for (size_t i = 0; i < want.size() && i < got.size(); ++i) {
        size_t at = want[i].find(ph);
        if (at == std::string::npos) continue;
        std::string compact;
        for (char c : got[i])
            if (!std::isspace(static_cast<unsigned char>(c))) compact.push_back(c);
        size_t post = want[i].size() - at - std::string(ph).size();
        // Text shorter than the fixed characters cannot match the row; leaving the loop leads to
        // the throw.
        if (compact.size() < at + post) break;
        return compact.substr(at, compact.size() - at - post);
    }
    throw TranslateError("cannot find the operand of '" + body + "'");
}

// The row's mnemonic in listing spelling, with `value` for its operand.
std::string row_text(const gb_opcode_info& row, const std::string& value) {
    // Only the mnemonic's own letters are lower-cased. The value goes in unchanged, since it may
    // be a label whose case matters, and is ignored when the row has no placeholder.
    std::string m = row.mnemonic;
    const char* ph = placeholder(row.operand);
    size_t at = ph ? m.find(ph) : std::string::npos;
    if (at == std::string::npos) return lower(m);
    return lower(m.substr(0, at)) + value + lower(m.substr(at + std::string(ph).size()));
}

// A value for the operand of row, as the listing would write it.
std::string value_text(const gb_opcode_info& row, int value) {
    switch (row.operand) {
    case GB_OPERAND_D8: return "$" + hex(static_cast<uint32_t>(value) & 0xFF, 2);
    // The operand byte is written as the full address in the high page: 0x80 becomes "$FF80".
    case GB_OPERAND_A8: return "$FF" + hex(static_cast<uint32_t>(value) & 0xFF, 2);
    case GB_OPERAND_D16:
    case GB_OPERAND_A16: return "$" + hex(static_cast<uint32_t>(value) & 0xFFFF, 4);
    // Signed operands are written in decimal: 0xFE becomes "-2". Those of 0xE8 and 0xF8 come
    // through here; jump targets do not, because their listing text is reused.
    default: return std::to_string(static_cast<int8_t>(value));
    }
}

// Covers the plain LD stores, for the swap test in candidates. Read-modify-write instructions such
// as INC (HL) and pushes are not counted.
bool writes_memory(uint8_t op) {
    switch (op) {
    case 0x02:
    case 0x12:
    case 0x22:
    case 0x32: // LD (BC),A  LD (DE),A  LD (HL+),A  LD (HL-),A
    case 0x36:
    case 0xEA:
    case 0xE0:
    case 0xE2: // LD (HL),d8  LD (a16),A  LDH (a8),A  LD (C),A
    case 0x08: // LD (a16),SP
        return true;
    // 0x70 to 0x77 store a register through HL, except 0x76, which is HALT.
    default: return op >= 0x70 && op <= 0x77 && op != 0x76;
    }
}

// n must not be 0. The engine's output is fixed by the C++ standard and the remainder is plain
// arithmetic, so a seed gives the same draws with any standard library.
uint32_t draw(std::mt19937_64& rng, uint32_t n) { return static_cast<uint32_t>(rng() % n); }

// A draw of another value of `bits` bits: one up, one down or one bit flipped.
uint32_t other_value(uint32_t v, int bits, std::mt19937_64& rng) {
    // v must fit in bits, and bits must be below 32. The result then always differs from v: with 8
    // bits, one up from 0xFF wraps to 0x00 and one down from 0x00 wraps to 0xFF.
    const uint32_t mask = (1u << bits) - 1;
    switch (draw(rng, 3)) {
    case 0: return (v + 1) & mask;
    case 1: return (v - 1) & mask;
    default: return v ^ (1u << draw(rng, static_cast<uint32_t>(bits)));
    }
}

// Another member of a group of opcodes that differ in the bits of `field`
// (a mask of contiguous bits): the same operands, another operation.
uint8_t other_in_field(uint8_t op, uint8_t field, std::mt19937_64& rng) {
    // field must not be 0, or the search for its lowest bit would not end.
    int shift = 0;
    while (!((field >> shift) & 1)) ++shift;
    const uint32_t count = (field >> shift) + 1u;
    const uint32_t cur = (op & field) >> shift;
    // Stepping on by 1 to count - 1 places can never land on the current member. For 0x20 (JR NZ)
    // and field 0x18, count is 4 and cur is 0, so next is 1, 2 or 3 and the result 0x28, 0x30 or
    // 0x38.
    const uint32_t next = (cur + 1 + draw(rng, count - 1)) % count;
    return static_cast<uint8_t>((op & ~field) | (next << shift));
}

// One instruction with its place in the source. The pointers reach into the program owned by
// Listings, so a Site must not outlive it.
struct Site {
    const Region* region = nullptr;
    const Instruction* insn = nullptr;
    std::string file;
    // Counted from 1, so users subtract 1 to index the lines.
    int line = 0;
    LineParts parts;
    std::vector<uint8_t> bytes() const { return std::vector<uint8_t>(insn->bytes, insn->bytes + insn->length); }
};

// Fills in what the kinds share and leaves after, edits and placed to the caller.
Mutation base_of(const Site& s, const std::string& unit, const std::string& kind) {
    Mutation m;
    m.kind = kind;
    m.unit = unit;
    m.region = s.region->name;
    m.file = s.file;
    m.line = s.line;
    m.bank = s.region->bank;
    m.addr = s.insn->addr;
    m.before = s.parts.body;
    return m;
}

// The mutation that turns the instruction into `bytes`, written `text`.
Mutation replaced(const Site& s, const std::string& unit, const std::string& kind, const std::vector<uint8_t>& bytes,
                  const std::string& text) {
    // bytes must be as long as the instruction it replaces, or the addresses below would no longer
    // fit. variant keeps this by changing bytes in place, given by comparing lengths.
    Mutation m = base_of(s, unit, kind);
    m.after = text;
    m.edits.push_back(Edit{s.line, s.parts.head + " " + text + s.parts.tail});
    m.placed.push_back(Placed{s.insn->addr, bytes});
    return m;
}

// One instruction can have several kinds: 0xC6 (ADD A,d8) gets both "immediate" and "flags". An
// empty list means that it is not mutated by itself. Each kind named here needs its branch in
// variant.
std::vector<std::string> kinds_of(const std::vector<uint8_t>& b) {
    std::vector<std::string> kinds;
    const uint8_t op = b[0];
    const gb_opcode_info& row = row_of(b);
    // 0xE8 and 0xF8 are the SP instructions with a signed offset. Relative jumps have the same
    // operand type but get no "immediate" mutation.
    if (op != 0xCB && (row.operand == GB_OPERAND_D8 || row.operand == GB_OPERAND_D16 || op == 0xE8 || op == 0xF8))
        kinds.push_back("immediate");
    if (op != 0xCB && (row.flags & GB_OPF_CONDITIONAL)) kinds.push_back("condition");
    if (op == 0xEA || op == 0x08 || op == 0xE0 || op == 0x02 || op == 0x12 || op == 0x22 || op == 0x32 || op == 0x77)
        kinds.push_back("store-address");
    // The second mask picks the eight immediate forms 0xC6, 0xCE and so on up to 0xFE.
    const bool alu = (op >= 0x80 && op <= 0xBF) || (op & 0xC7) == 0xC6;
    // Matches the 8-bit INC and DEC, those on (HL) included; the two differ in bit 0.
    const bool inc_dec = (op & 0xC6) == 0x04;
    const bool rotate_a = op == 0x07 || op == 0x0F || op == 0x17 || op == 0x1F;
    const bool carry = op == 0x37 || op == 0x3F;
    // From 0x80 on, the prefixed opcodes are RES and SET, which leave the flags alone.
    const bool prefixed = op == 0xCB && b[1] < 0x80; // rotates, shifts, SWAP, BIT
    if (alu || inc_dec || rotate_a || carry || prefixed) kinds.push_back("flags");
    return kinds;
}

Mutation variant(const Site& s, const std::string& unit, const std::string& kind, std::mt19937_64& rng) {
    // b is changed in place below, while op and row go on describing the original instruction.
    std::vector<uint8_t> b = s.bytes();
    const uint8_t op = b[0];
    const gb_opcode_info& row = row_of(b);
    if (kind == "immediate") {
        if (row.operand == GB_OPERAND_D16) {
            // The operand is stored low byte first. For 21 FF C0 (LD HL,$C0FF), one up gives $C100
            // and the bytes 21 00 C1. A symbol in the listing is replaced by the plain number.
            uint32_t v = other_value(static_cast<uint32_t>(b[1] | b[2] << 8), 16, rng);
            b[1] = static_cast<uint8_t>(v);
            b[2] = static_cast<uint8_t>(v >> 8);
            return replaced(s, unit, kind, b, row_text(row, value_text(row, static_cast<int>(v))));
        }
        b[1] = static_cast<uint8_t>(other_value(b[1], 8, rng));
        return replaced(s, unit, kind, b, row_text(row, value_text(row, b[1])));
    }
    if (kind == "condition") {
        // Bits 3 and 4 choose between NZ, Z, NC and C. The target keeps its listing text, so only
        // the condition differs.
        b[0] = other_in_field(op, 0x18, rng);
        const gb_opcode_info& next = row_of(b);
        return replaced(s, unit, kind, b, row_text(next, written_value(s.parts.body, row)));
    }
    if (kind == "store-address") {
        if (op == 0xEA || op == 0x08 || op == 0xE0) {
            const int bits = op == 0xE0 ? 8 : 16;
            uint32_t v = op == 0xE0 ? b[1] : static_cast<uint32_t>(b[1] | b[2] << 8);
            // Moves the store by one cell. For 0xE0 only the low byte wraps, so the address stays
            // in the high page: one down from $FF00 is $FFFF.
            v = (draw(rng, 2) ? v + 1 : v - 1) & ((1u << bits) - 1);
            b[1] = static_cast<uint8_t>(v);
            if (bits == 16) b[2] = static_cast<uint8_t>(v >> 8);
            return replaced(s, unit, kind, b, row_text(row, value_text(row, static_cast<int>(v))));
        }
        // A's stores through a register pair: another pair, or HL stepping
        // the other way.
        static const std::map<uint8_t, std::vector<uint8_t>> others = {{0x02, {0x12, 0x77}},
                                                                       {0x12, {0x02, 0x77}},
                                                                       {0x22, {0x32, 0x77}},
                                                                       {0x32, {0x22, 0x77}},
                                                                       {0x77, {0x02, 0x12, 0x22, 0x32}}};
        // Each one-byte opcode that kinds_of marks "store-address" needs a key in this table, or
        // at() throws.
        const std::vector<uint8_t>& o = others.at(op);
        b[0] = o[draw(rng, static_cast<uint32_t>(o.size()))];
        return replaced(s, unit, kind, b, row_text(row_of(b), ""));
    }
    // flags
    if (op == 0xCB) {
        b[1] = other_in_field(b[1], 0x38, rng); // another rotate or shift, or BIT of another bit
    } else if ((op >= 0x80 && op <= 0xBF) || (op & 0xC7) == 0xC6) {
        // Bits 3 to 5 choose among ADD, ADC, SUB, SBC, AND, XOR, OR and CP; the operand stays, so
        // 0xC6 may become 0xFE.
        b[0] = other_in_field(op, 0x38, rng);
    } else if ((op & 0xC6) == 0x04) {
        b[0] = op ^ 1; // INC <-> DEC
    } else if (op == 0x37 || op == 0x3F) {
        b[0] = op ^ 0x08; // SCF <-> CCF
    } else {
        b[0] = other_in_field(op, 0x18, rng); // RLCA RRCA RLA RRA
    }
    const gb_opcode_info& next = row_of(b);
    return replaced(s, unit, kind, b, row_text(next, written_value(s.parts.body, row)));
}

// Two adjacent stores in the other order: each keeps its text and comment,
// the first line takes the second store at the first address.
Mutation swapped(const Site& a, const Site& b, const std::string& unit) {
    // The mutation is filed under the first store's line and address.
    Mutation m = base_of(a, unit, "store-swap");
    m.before = a.parts.body + " / " + b.parts.body;
    m.after = b.parts.body + " / " + a.parts.body;
    // The second address depends on the length of the store now in front. With 3 bytes at 0x4000
    // and 2 at 0x4003, the shorter goes to 0x4000 and the longer to 0x4002; together they still
    // end at 0x4005.
    const uint16_t second = static_cast<uint16_t>(a.insn->addr + b.insn->length);
    m.edits.push_back(Edit{a.line, a.parts.head + " " + b.parts.body + b.parts.tail});
    m.edits.push_back(Edit{b.line, moved_head(b.parts.head, second) + " " + a.parts.body + a.parts.tail});
    m.placed.push_back(Placed{a.insn->addr, b.bytes()});
    m.placed.push_back(Placed{second, a.bytes()});
    return m;
}

std::string json_string(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default:
            // The cast keeps bytes from 0x80 up out of this branch where char is signed, so UTF-8
            // text passes through unchanged.
            if (static_cast<unsigned char>(c) < 0x20)
                out += "\\u00" + hex(static_cast<unsigned char>(c), 2);
            else
                out.push_back(c);
        }
    }
    return out + "\"";
}

} // namespace

// Reads and parses the whole folder at once. The normalised dir_ serves both to find the listings
// and, in where, to turn their paths into relative ones.
Listings::Listings(const std::string& dir) : dir_(fs::path(dir).lexically_normal().string()) {
    program_ = translate::read_listings(translate::find_listings(dir_));
}

// Reads a file on first use and then answers from the cache, so later changes on disk are not
// seen. Although const, it fills that cache, so threads sharing one object need a lock.
const std::vector<std::string>& Listings::lines(const std::string& file) const {
    auto it = lines_.find(file);
    if (it == lines_.end()) it = lines_.emplace(file, split_lines(read_text(fs::path(dir_) / file))).first;
    return it->second;
}

std::pair<std::string, int> Listings::where(const Instruction& insn) const {
    // The origin is a path, a colon and a line number. The last colon is taken because a path may
    // hold one itself, as after a drive letter.
    const size_t colon = insn.origin.rfind(':');
    const std::string path = insn.origin.substr(0, colon);
    return {fs::path(path).lexically_relative(dir_).generic_string(), std::stoi(insn.origin.substr(colon + 1))};
}

std::vector<std::string> unit_names(const Listings& listings) {
    std::vector<std::string> out;
    for (const translate::Unit& u : listings.program().units) out.push_back(u.name);
    return out;
}

// Works in three stages: collect the sites, list and shuffle the possible changes, then build
// them. The order is random, so any number taken from the front is a random sample. An unknown
// unit throws.
std::vector<Mutation> candidates(const Listings& listings, const std::string& unit, std::mt19937_64& rng) {
    // Every instruction with a case, in address order per region.
    std::vector<std::vector<Site>> regions;
    for (const translate::Unit& u : listings.program().units) {
        if (u.name != unit) continue;
        for (const Region& r : u.regions) {
            std::vector<Site> sites;
            for (const Instruction& insn : r.instructions) {
                // check later demands a case for each placed instruction, so one without a case is
                // no use here.
                if (!insn.has_case || insn.hook != translate::HookKind::None) continue;
                Site s;
                s.region = &r;
                s.insn = &insn;
                std::tie(s.file, s.line) = listings.where(insn);
                const std::string& line = listings.lines(s.file).at(static_cast<size_t>(s.line - 1));
                // An upper copy (.copy) is translated from the lines 0x2000
                // lower: mutating those mutates both.
                if (trim(line).rfind(".copy", 0) == 0) continue;
                s.parts = split_line(line);
                sites.push_back(s);
            }
            regions.push_back(std::move(sites));
        }
    }
    if (regions.empty()) throw TranslateError("no unit named '" + unit + "' in " + listings.dir());
    // The draws: one per instruction and kind, one per pair of adjacent stores.
    struct Draw {
        // These point into regions, which is complete by now; adding sites after the first draw
        // could move them and leave the pointers dangling.
        const Site* a;
        const Site* b; // second store of a swap, else null
        std::string kind;
    };
    std::vector<Draw> draws;
    for (const std::vector<Site>& sites : regions)
        for (size_t i = 0; i < sites.size(); ++i) {
            const Site& s = sites[i];
            for (const std::string& k : kinds_of(s.bytes())) draws.push_back(Draw{&s, nullptr, k});
            if (i + 1 < sites.size()) {
                const Site& n = sites[i + 1];
                // Skipped instructions are missing from sites, so neighbours in the vector need
                // not touch in memory; the address test makes sure they do. Two identical stores
                // are left out because swapping them changes nothing. Three stores in a row give
                // two overlapping swaps.
                if (n.insn->addr == s.insn->addr + s.insn->length && n.insn->span == s.insn->span && n.file == s.file &&
                    writes_memory(s.insn->bytes[0]) && writes_memory(n.insn->bytes[0]) && s.bytes() != n.bytes())
                    draws.push_back(Draw{&s, &n, "store-swap"});
            }
        }
    // A Fisher-Yates shuffle from the back. It is written out because the order std::shuffle
    // produces is up to the library, while this one depends on the seed alone.
    for (size_t i = draws.size(); i > 1; --i) std::swap(draws[i - 1], draws[draw(rng, static_cast<uint32_t>(i))]);
    std::vector<Mutation> out;
    // The variants draw from rng after the shuffle and in shuffled order. An extra or missing draw
    // anywhere earlier changes the mutations that follow for the same seed.
    for (const Draw& d : draws) out.push_back(d.b ? swapped(*d.a, *d.b, unit) : variant(*d.a, unit, d.kind, rng));
    return out;
}

// Builds one mutation from the caller's text for the instruction that starts at addr. Banks share
// addresses, so file tells them apart, and the first match wins. An address inside an instruction
// matches nothing and ends in the throw.
Mutation given(const Listings& listings, const std::string& file, uint16_t addr, const std::string& text) {
    for (const translate::Unit& u : listings.program().units)
        for (const Region& r : u.regions)
            for (const Instruction& insn : r.instructions) {
                if (insn.addr != addr) continue;
                Site s;
                s.region = &r;
                s.insn = &insn;
                std::tie(s.file, s.line) = listings.where(insn);
                const std::string tail = "/" + s.file;
                // file may be the whole relative path or its last parts. The added slash makes
                // matches start at a folder boundary: "b.asm" fits "a/b.asm" but not "ab.asm".
                if (s.file != file &&
                    (tail.size() < file.size() + 1 ||
                     tail.compare(tail.size() - file.size() - 1, std::string::npos, "/" + file) != 0))
                    continue;
                s.parts = split_line(listings.lines(s.file).at(static_cast<size_t>(s.line - 1)));
                const auto& constants = listings.program().constants;
                // Names in the text are looked up among the listings' constants; false tells the
                // assembler that a name is unknown.
                translate::Assembled a = translate::assemble(text, addr, [&](const std::string& n, int64_t* v) {
                    auto it = constants.find(n);
                    if (it == constants.end()) return false;
                    *v = it->second;
                    return true;
                });
                if (a.length != insn.length)
                    throw TranslateError("'" + text + "' is " + std::to_string(a.length) +
                                         " bytes long, the instruction at " + hex(addr, 4) + " " +
                                         std::to_string(insn.length));
                return replaced(s, u.name, "given", std::vector<uint8_t>(a.bytes, a.bytes + a.length), trim(text));
            }
    throw TranslateError("no instruction at " + hex(addr, 4) + " in a listing named " + file);
}

std::vector<std::string> mutated_lines(const Listings& listings, const Mutation& m) {
    // Works on a copy, so the cached lines stay as they were for the next mutation.
    std::vector<std::string> lines = listings.lines(m.file);
    for (const Edit& e : m.edits) lines.at(static_cast<size_t>(e.line - 1)) = e.text;
    return lines;
}

namespace {

// Whether a .copy line of the bank translates the byte at addr + 0x2000.
bool copied_up(const Listings& listings, uint32_t bank, uint16_t addr) {
    // addr is expected in 0x4000-0x5FFF, as check ensures; 0x4123 is looked up as 0x6123.
    const uint16_t upper = static_cast<uint16_t>(addr + 0x2000);
    for (const translate::Unit& u : listings.program().units)
        for (const Region& r : u.regions) {
            if (r.bank != bank) continue;
            for (const Instruction& insn : r.instructions) {
                // The byte may be any byte of the instruction, operands included. The first
                // instruction covering it decides the answer.
                if (upper < insn.addr || upper >= insn.addr + insn.length) continue;
                const auto [file, line] = listings.where(insn);
                return trim(listings.lines(file).at(static_cast<size_t>(line - 1))).rfind(".copy", 0) == 0;
            }
        }
    return false;
}

} // namespace

// Returns "" when the mutation does just what it says, otherwise the reason it does not.
// scratch_dir must hold a copy of the listings under the same relative paths. The file there is
// changed in place for a while, so two checks must not share a folder at the same time.
std::string check(const Listings& listings, const Mutation& m, const std::string& scratch_dir) {
    const fs::path file = fs::path(scratch_dir) / m.file;
    const std::string original = read_text(file);
    write_text(file, join_lines(mutated_lines(listings, m)));
    Program mutated;
    std::string failure;
    try {
        mutated = translate::read_listings(translate::find_listings(scratch_dir));
    } catch (const TranslateError& e) {
        // The reason is kept rather than returned at once, so that the file is restored first.
        failure = std::string("the translator rejects it: ") + e.what();
    }
    write_text(file, original);
    if (!failure.empty()) return failure;

    // The image: the same bytes placed, changed only inside the mutated
    // instructions and inside the upper copies (.copy) made of them.
    std::map<uint32_t, bool> inside;
    for (const Placed& p : m.placed)
        for (size_t k = 0; k < p.bytes.size(); ++k) {
            const uint16_t addr = static_cast<uint16_t>(p.addr + k);
            uint32_t off;
            if (translate::image_offset(m.bank, addr, &off)) inside[off] = true;
            // Only 0x4000-0x5FFF can have an upper copy, since 0x5FFF + 0x2000 = 0x7FFF is the
            // last address of the switchable ROM bank.
            if (addr < 0x4000 || addr >= 0x6000 || !copied_up(listings, m.bank, addr)) continue;
            if (translate::image_offset(m.bank, static_cast<uint16_t>(addr + 0x2000), &off)) inside[off] = true;
        }
    const translate::SparseImage& before = listings.program().image;
    const translate::SparseImage& after = mutated.image;
    if (before.size() != after.size()) return "the mutated listings place another number of bytes";
    bool changed = false;
    // Walking both images in step relies on the equal sizes tested above; the first offset that
    // differs shows that bytes have moved.
    for (auto a = before.begin(), b = after.begin(); a != before.end(); ++a, ++b) {
        if (a->first != b->first)
            return "the mutated listings place bytes elsewhere (image offset " + hex(b->first, 6) + ")";
        // Bytes inside the mutated instruction may stay equal, as the opcode does when an
        // immediate changes; one changed byte is enough.
        if (a->second == b->second) continue;
        if (!inside.count(a->first))
            return "a byte outside the mutated instruction changed (image offset " + hex(a->first, 6) + ")";
        changed = true;
    }
    if (!changed) return "the mutated instruction assembles to the same bytes";
    // Every entry, jump and call target of the region is still an
    // instruction start (a swap of stores of two lengths moves one).
    const Region* was = nullptr;
    // Regions are matched by name between the two programs, as pointers into one mean nothing in
    // the other.
    for (const translate::Unit& u : listings.program().units)
        for (const Region& r : u.regions)
            if (r.name == m.region) was = &r;
    for (const translate::Unit& u : mutated.units)
        for (const Region& r : u.regions) {
            if (r.name != m.region) continue;
            for (const auto& [addr, stub] : was->entries)
                if (!r.entries.count(addr))
                    return "the entry " + stub + " at " + hex(addr, 4) + " falls inside a moved instruction";
            // Compares the translated bytes with those recorded when the mutation was built. This
            // catches replacement text that the assembler reads differently from what was meant.
            for (const Placed& p : m.placed) {
                const Instruction* insn = r.find(p.addr);
                if (!insn || !insn->has_case ||
                    std::vector<uint8_t>(insn->bytes, insn->bytes + insn->length) != p.bytes)
                    return "the mutated listing does not hold the intended instruction at " + hex(p.addr, 4);
            }
            return "";
        }
    return "region " + m.region + " is gone from the mutated listings";
}

// Writes one object without raw line breaks, since json_string escapes those inside the texts. The
// address is bank and address in hex, such as "03:4A10"; id is whatever number the caller gives.
std::string to_json(const Mutation& m, int id) {
    std::string out = "{\"id\":" + std::to_string(id) + ",\"kind\":" + json_string(m.kind) +
        ",\"unit\":" + json_string(m.unit) + ",\"region\":" + json_string(m.region) +
        ",\"file\":" + json_string(m.file) + ",\"line\":" + std::to_string(m.line) +
        ",\"addr\":" + json_string(hex(m.bank, 2) + ":" + hex(m.addr, 4)) + ",\"before\":" + json_string(m.before) +
        ",\"after\":" + json_string(m.after) + ",\"edits\":[";
    for (size_t i = 0; i < m.edits.size(); ++i)
        out += (i ? "," : "") + std::string("{\"line\":") + std::to_string(m.edits[i].line) +
            ",\"text\":" + json_string(m.edits[i].text) + "}";
    return out + "]}";
}

} // namespace dorvex::mutate
