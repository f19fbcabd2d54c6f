/*
 * Converts single SM83 instructions to bytes and back, working from the mnemonic text in
 * gb_opcodes and gb_cb_opcodes. assemble splits the text, rewrites alternative spellings, then
 * walks the list from candidates() and encodes the first form whose operands match. Operand
 * expressions go through try_evaluate, which reports failure by return value so that a form that
 * does not fit can be skipped; assemble and evaluate turn a final failure into TranslateError. The
 * decoding functions work on raw bytes: row_of and immediate consult the tables, while
 * branch_target and flow_of test opcode values and bit patterns.
 */
#include "sm83.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "program.h"

namespace dorvex::translate {
namespace {

// The casts to unsigned char matter because isspace and toupper have undefined behaviour for
// negative char values.
std::string upper_no_space(const std::string& s) {
    std::string out;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return out;
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Splits "OP a,b" into the operation word and its operands.
void split(const std::string& text, std::string* op, std::vector<std::string>* operands) {
    std::string t = trim(text);
    size_t sp = t.find_first_of(" \t");
    *op = upper_no_space(t.substr(0, sp));
    operands->clear();
    if (sp == std::string::npos) return;
    std::string rest = trim(t.substr(sp));
    if (rest.empty()) return;
    size_t start = 0;
    int depth = 0;
    // Running i up to and including rest.size() makes the end of the text act as a last comma, so
    // the final operand is stored too. Commas inside parentheses do not split, and "A," yields a
    // second, empty operand.
    for (size_t i = 0; i <= rest.size(); ++i) {
        if (i == rest.size() || (rest[i] == ',' && depth == 0)) {
            operands->push_back(trim(rest.substr(start, i - start)));
            start = i + 1;
        } else if (rest[i] == '(') {
            ++depth;
        } else if (rest[i] == ')') {
            --depth;
        }
    }
}

// Returns false and leaves *out alone unless the whole string is one unsigned number; signs are
// handled by try_evaluate.
bool parse_number(const std::string& s, int64_t* out) {
    if (s.empty()) return false;
    std::string digits;
    int base = 10;
    if (s[0] == '$') {
        digits = s.substr(1);
        base = 16;
    } else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        digits = s.substr(2);
        base = 16;
    } else if (s[0] == '%') {
        digits = s.substr(1);
        // The h suffix counts only after a leading decimal digit: "0FFh" is 255, but "FFh" fails
        // here and can then be taken as a name.
        base = 2;
    } else if (std::isdigit(static_cast<unsigned char>(s[0])) && (s.back() == 'h' || s.back() == 'H')) {
        digits = s.substr(0, s.size() - 1);
        base = 16;
    } else {
        digits = s;
    }
    if (digits.empty()) return false;
    int64_t v = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        if (d >= base) return false;
        v = v * base + d;
        // Checking after each digit keeps v at 32 bits or less, so the next multiplication by the
        // base cannot overflow int64_t.
        if (v > 0xFFFFFFFFll) return false;
    }
    *out = v;
    return true;
}

bool is_name(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_' || s[0] == '.')) return false;
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; });
}

// Register, pair and condition names never count as expressions.
bool is_reserved(const std::string& s) {
    // The comparison ignores case, so a constant called "b" or "hl" can never be used in an
    // expression.
    static const char* names[] = {"A",  "B",  "C",  "D",  "E", "H",  "L",   "F",   "AF",  "BC", "DE",
                                  "HL", "SP", "PC", "NZ", "Z", "NC", "HL+", "HL-", "HLI", "HLD"};
    std::string u = upper_no_space(s);
    for (const char* n : names)
        if (u == n) return true;
    return false;
}

// Adds up signed terms from left to right, alternating between expecting a term and expecting an
// operator. The sum is not range checked here; assemble checks it against the operand kind.
bool try_evaluate(const std::string& text, const SymbolLookup& lookup, int64_t* out, std::string* error) {
    std::string t = trim(text);
    if (t.empty()) {
        *error = "missing value";
        return false;
    }
    int64_t total = 0;
    size_t i = 0;
    int sign = 1;
    bool expect_term = true;
    while (i < t.size()) {
        char c = t[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (expect_term) {
            if (c == '-' || c == '+') {
                // Repeated signs combine: in "5 - -3" the operator sets sign to -1 and the second
                // minus flips it back to 1, giving 8.
                if (c == '-') sign = -sign;
                ++i;
                continue;
            }
            size_t j = i;
            while (j < t.size() && t[j] != '+' && t[j] != '-' && !std::isspace(static_cast<unsigned char>(t[j]))) ++j;
            std::string term = t.substr(i, j - i);
            int64_t v;
            if (!parse_number(term, &v)) {
                // Rejecting register names here stops a form with an immediate from accepting a
                // register as a named constant.
                if (!is_name(term) || is_reserved(term)) {
                    *error = "not a value: '" + term + "'";
                    return false;
                }
                // An empty lookup is allowed and makes every name unknown; testing it first avoids
                // calling an empty std::function, which would throw.
                if (!lookup || !lookup(term, &v)) {
                    *error = "unknown name '" + term + "'";
                    return false;
                }
            }
            total += sign * v;
            sign = 1;
            expect_term = false;
            i = j;
        } else {
            if (c != '+' && c != '-') {
                *error = "unexpected '" + std::string(1, c) + "' in '" + t + "'";
                return false;
            }
            sign = c == '-' ? -1 : 1;
            expect_term = true;
            ++i;
        }
    }
    // Still expecting a term at the end means the text stopped after an operator, as in "4+".
    if (expect_term) {
        *error = "incomplete value '" + t + "'";
        return false;
    }
    *out = total;
    return true;
}

// One way to write an instruction, with the table row's mnemonic already split so that assemble
// only has to compare strings.
struct Candidate {
    uint8_t prefix; // 0 or 0xCB
    uint8_t code;
    // Points into the opcode table; assemble takes the length and the immediate's kind from it.
    const gb_opcode_info* info;
    std::string op;
    std::vector<std::string> operands; // upper case, no spaces
};

// Built once on the first call and only read afterwards. The sort is stable, so within each of its
// two groups unprefixed opcodes come before CB ones, each in code order; assemble takes the first
// match, so this order decides between overlapping forms.
const std::vector<Candidate>& candidates() {
    static const std::vector<Candidate> all = [] {
        std::vector<Candidate> list;
        auto add = [&](uint8_t prefix, int code, const gb_opcode_info& info) {
            // Unused codes and the prefix row itself are not instructions anyone can write, so
            // they never become candidates.
            if (info.flags & (GB_OPF_UNUSED | GB_OPF_PREFIX)) return;
            Candidate c{prefix, static_cast<uint8_t>(code), &info, "", {}};
            split(info.mnemonic, &c.op, &c.operands);
            for (auto& o : c.operands) o = upper_no_space(o);
            list.push_back(c);
        };
        for (int i = 0; i < 256; ++i) add(0, i, gb_opcodes[i]);
        for (int i = 0; i < 256; ++i) add(0xCB, i, gb_cb_opcodes[i]);
        // Forms without an immediate first, so "(C)" or "(HL)" never reads as
        // an address expression.
        std::stable_sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) {
            return (a.info->operand != GB_OPERAND_NONE) < (b.info->operand != GB_OPERAND_NONE);
        });
        return list;
    }();
    return all;
}

// Gives the marker to look for in a row's upper-cased operand text, or nullptr when the row has no
// immediate and its operands are compared literally.
const char* placeholder(uint8_t kind) {
    switch (kind) {
    case GB_OPERAND_D8: return "D8";
    case GB_OPERAND_D16: return "D16";
    case GB_OPERAND_A8: return "A8";
    case GB_OPERAND_A16: return "A16";
    case GB_OPERAND_R8: return "R8";
    default: return nullptr;
    }
}

// A literal operand of a row that is a number ("38H" of RST, "7" of BIT).
bool literal_number(const std::string& s, int64_t* v) {
    // Requiring a leading digit keeps register and condition operands out of the numeric
    // comparison.
    if (s.empty() || !std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    return parse_number(s, v);
}

// Changes the operands in place and returns the operation to search for, so that each alias needs
// no candidate of its own.
std::string normalise_alias(const std::string& op, std::vector<std::string>& operands) {
    // LDH (C),A and LD ($FF00+C),A are other spellings of LD (C),A.
    for (auto& o : operands) {
        std::string u = upper_no_space(o);
        if (u == "($FF00+C)" || u == "(0XFF00+C)" || u == "(FF00H+C)") o = "(C)";
        if (u == "(HLI)") o = "(HL+)";
        if (u == "(HLD)") o = "(HL-)";
        if (u.rfind("SP-", 0) == 0) o = "SP+-" + trim(o).substr(3);
    }
    if (op == "LDH" && operands.size() == 2 &&
        (upper_no_space(operands[0]) == "(C)" || upper_no_space(operands[1]) == "(C)"))
        return "LD";
    if (op == "JP" && operands.size() == 1 && upper_no_space(operands[0]) == "HL") operands[0] = "(HL)";
    return op;
}

} // namespace

int64_t evaluate(const std::string& text, const SymbolLookup& lookup) {
    int64_t v;
    std::string error;
    if (!try_evaluate(text, lookup, &v, &error)) throw TranslateError(error);
    return v;
}

Assembled assemble(const std::string& text, uint16_t addr, const SymbolLookup& lookup) {
    std::string op;
    std::vector<std::string> operands;
    split(text, &op, &operands);
    if (op.empty()) throw TranslateError("empty instruction");
    op = normalise_alias(op, operands);
    std::string last_error;
    bool op_known = false;
    // A form that does not match is skipped, but once one matches, a value out of range throws and
    // no further form is tried.
    for (const Candidate& c : candidates()) {
        if (c.op != op) continue;
        op_known = true;
        if (c.operands.size() != operands.size()) continue;
        bool ok = true;
        int64_t value = 0;
        bool have_value = false;
        for (size_t i = 0; i < operands.size() && ok; ++i) {
            const std::string& want = c.operands[i];
            std::string got = upper_no_space(operands[i]);
            const char* ph = placeholder(c.info->operand);
            size_t at = ph ? want.find(ph) : std::string::npos;
            if (at == std::string::npos) {
                int64_t lit, in;
                std::string err;
                if (literal_number(want, &lit)) {
                    // Fixed numbers are compared by value, so "$38", "56" and "38h" all select the
                    // RST row written "38H". A failed evaluation only rules out this row, and its
                    // message is dropped.
                    ok = try_evaluate(operands[i], lookup, &in, &err) && in == lit;
                } else {
                    ok = got == want;
                }
                continue;
            }
            // Literal text around the placeholder must match; the middle is a value.
            std::string pre = want.substr(0, at), post = want.substr(at + std::string(ph).size());
            // The length test comes first because the subtractions here and in the extraction of
            // the middle would wrap around on a shorter operand. For "(A16)" and "($C000)", pre is
            // "(", post is ")" and the middle is "$C000".
            if (got.size() < pre.size() + post.size() || got.compare(0, pre.size(), pre) != 0 ||
                got.compare(got.size() - post.size(), post.size(), post) != 0) {
                ok = false;
                continue;
            }
            // Take the middle from the original spelling (names are case sensitive).
            std::string raw = trim(operands[i]);
            std::string raw_compact;
            for (char ch : raw)
                if (!std::isspace(static_cast<unsigned char>(ch))) raw_compact.push_back(ch);
            // raw_compact has the same length as got, since both only drop whitespace, so offsets
            // checked on got also hold here.
            std::string middle = raw_compact.substr(pre.size(), raw_compact.size() - pre.size() - post.size());
            if (middle.empty()) {
                ok = false;
                continue;
            }
            std::string err;
            if (!try_evaluate(middle, lookup, &value, &err)) {
                // Kept for the final report, not thrown at once: a plain D8 form fails on
                // "($C000)", yet a later form with an address in parentheses can still accept it.
                last_error = err;
                ok = false;
                continue;
            }
            have_value = true;
        }
        if (!ok) continue;
        Assembled out;
        out.length = c.info->length;
        // CB instructions carry no immediate, so the prefix and the code are all there is to
        // write.
        if (c.prefix) {
            out.bytes[0] = 0xCB;
            out.bytes[1] = c.code;
            return out;
        }
        out.bytes[0] = c.code;
        if (c.code == 0x10) { // STOP: the byte after it is skipped; write 0x00
            out.bytes[1] = 0x00;
            return out;
        }
        if (!have_value) return out;
        switch (c.info->operand) {
        case GB_OPERAND_D8:
            // Both signed and unsigned spellings are accepted, so -1 and 255 both store 0xFF.
            if (value < -128 || value > 255) throw TranslateError("value out of byte range in '" + text + "'");
            out.bytes[1] = static_cast<uint8_t>(value);
            break;
        case GB_OPERAND_A8:
            // Accepts the full address or just its low byte: 0xFF44 becomes 0x44, and a plain 0x44
            // stays as it is.
            if (value >= 0xFF00 && value <= 0xFFFF) value -= 0xFF00;
            if (value < 0 || value > 255) throw TranslateError("LDH address must be 0xFF00-0xFFFF in '" + text + "'");
            out.bytes[1] = static_cast<uint8_t>(value);
            break;
        case GB_OPERAND_D16:
        case GB_OPERAND_A16:
            if (value < -32768 || value > 0xFFFF) throw TranslateError("value out of word range in '" + text + "'");
            // Words are stored low byte first: 0xC123 becomes 0x23, 0xC1.
            out.bytes[1] = static_cast<uint8_t>(value & 0xFF);
            out.bytes[2] = static_cast<uint8_t>((value >> 8) & 0xFF);
            break;
        case GB_OPERAND_R8:
            // 0x18 is plain JR and the mask matches 0x20, 0x28, 0x30 and 0x38, the conditional
            // ones. These take an absolute target, while other R8 forms take the signed offset
            // itself.
            if (c.code == 0x18 || (c.code & 0xE7) == 0x20) {
                // The displacement counts from the end of the two-byte instruction: at 0x0150 a
                // jump to 0x0160 stores 0x0E. The reach is therefore addr-126 to addr+129.
                int64_t disp = value - (static_cast<int64_t>(addr) + 2);
                if (value < 0 || value > 0xFFFF || disp < -128 || disp > 127)
                    throw TranslateError("JR target out of reach in '" + text + "'");
                out.bytes[1] = static_cast<uint8_t>(disp & 0xFF);
            } else {
                if (value < -128 || value > 127)
                    throw TranslateError("offset out of range -128..127 in '" + text + "'");
                out.bytes[1] = static_cast<uint8_t>(value & 0xFF);
            }
            break;
        default: break;
        }
        return out;
    }
    // An expression error comes first because it names the term that failed, which helps more than
    // saying that no form matched.
    if (!last_error.empty()) throw TranslateError(last_error + " in '" + trim(text) + "'");
    if (!op_known) throw TranslateError("unknown instruction '" + trim(text) + "'");
    throw TranslateError("no form of " + op + " takes these operands: '" + trim(text) + "'");
}

// The second byte is read only after a 0xCB prefix, so bytes must then hold at least two.
const gb_opcode_info& row_of(const uint8_t* bytes) {
    return bytes[0] == 0xCB ? gb_cb_opcodes[bytes[1]] : gb_opcodes[bytes[0]];
}

// Reads bytes[1] even when the instruction has no operand, and bytes[2] for word kinds, so the
// buffer must reach that far. A relative displacement comes back as its raw byte; branch_target
// applies the sign.
uint16_t immediate(const uint8_t* bytes) {
    const gb_opcode_info& info = gb_opcodes[bytes[0]];
    if (info.operand == GB_OPERAND_D16 || info.operand == GB_OPERAND_A16)
        return static_cast<uint16_t>(bytes[1] | bytes[2] << 8);
    return bytes[1];
}

std::optional<uint16_t> branch_target(const uint8_t* bytes, uint16_t addr) {
    uint8_t op = bytes[0];
    // The inverse of the JR case in assemble: the signed byte is added to addr + 2, so 0xFE at
    // 0x0150 leads back to 0x0150. The cast wraps the result to 16 bits.
    if (op == 0x18 || (op & 0xE7) == 0x20) return static_cast<uint16_t>(addr + 2 + static_cast<int8_t>(bytes[1]));
    // The masks ignore the two condition bits, covering JP cc (0xC2, 0xCA, 0xD2, 0xDA) and CALL cc
    // (0xC4, 0xCC, 0xD4, 0xDC).
    if (op == 0xC3 || op == 0xCD || (op & 0xE7) == 0xC2 || (op & 0xE7) == 0xC4)
        return static_cast<uint16_t>(bytes[1] | bytes[2] << 8);
    // RST holds its target in bits 3 to 5 of the opcode: 0xDF & 0x38 gives 0x18.
    if ((op & 0xC7) == 0xC7) return static_cast<uint16_t>(op & 0x38);
    return std::nullopt;
}

Flow flow_of(const uint8_t* bytes, uint16_t addr) {
    Flow f;
    uint8_t op = bytes[0];
    f.target = branch_target(bytes, addr);
    // Only exceptions to the defaults are listed. Calls, RST and conditional jumps keep
    // falls_through set and also have a target, so a caller has two places to follow.
    switch (op) {
    case 0x18:
    case 0xC3: // JR, JP
        f.falls_through = false;
        break;
    case 0xC9:
    case 0xD9: // RET, RETI
    case 0xE9: // JP (HL)
        f.falls_through = false;
        f.indirect = true;
        break;
    case 0xC0:
    case 0xC8:
    case 0xD0:
    case 0xD8: // RET cc
        // A conditional return may not be taken, so falls_through stays true here, unlike for RET.
        f.indirect = true;
        break;
    default: break;
    }
    return f;
}

std::string disassemble(const uint8_t* bytes, int length) {
    char buf[64];
    int n = gb_disassemble(bytes, length, buf, sizeof buf);
    // A result of zero or less gives "?", so buf is not read in that case.
    if (n <= 0) return "?";
    return buf;
}

} // namespace dorvex::translate
