/*
 * Reads SM83 listings and builds a Program from them, either from the bytes the listings give or
 * from those of a cartridge image laid under the same routines. Reader turns text into raw
 * regions, routines and lines, checking syntax and contiguity as it goes and keeping entries,
 * hooks and interpreter ranges aside. After the last file, build() expands .copy lines, refuses
 * doubly placed bytes and has build_region() produce instructions before interpreter ranges,
 * entries and hooks are attached to them. Anchors and byte tables are checked only when the
 * listings supply the bytes. With an image, entries and hooks that no longer fit are dropped and
 * reported instead of raising an error.
 */
#include "listing.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "sm83.h"

namespace dorvex::translate {
namespace {

namespace fs = std::filesystem;

// Text of nothing but blanks gives an empty string; the early return keeps npos out of the substr
// arithmetic.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Pads to at least four digits but does not cut off higher ones, so an exclusive end of 0x10000
// prints in full.
std::string hex4(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04X", v);
    return buf;
}

// Letters, digits and '_' only, not empty and not starting with a digit. The casts to unsigned
// char matter because the character functions are undefined for negative char values.
bool is_name(const std::string& name) {
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
        std::all_of(name.begin(), name.end(),
                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// An error that already names its file and line.
class LocatedError : public TranslateError {
public:
    using TranslateError::TranslateError;
};

// An address directive kept until the region's instructions exist, so it may stand before the
// lines it refers to. text is the stub name for .entry (empty when none was given) and .stub, and
// the hook kind for .hook.
struct Pending {
    std::string origin;
    uint16_t addr;
    std::string text;
};

// One line of a routine: an instruction or data bytes, as the listing gives it.
struct Line {
    // For a .copy line, addr is the first address of the copy, in the upper half of the bank's
    // window, and bytes stays empty until expand_copies() has run.
    uint16_t addr = 0;
    std::vector<uint8_t> bytes;
    bool data = false;
    std::string origin;
    // A .copy line: the bytes addr..copy_last are those of the lines listed
    // 0x2000 lower; build() replaces it by copies of those lines.
    bool copy = false;
    // Inclusive, unlike the exclusive ends kept in spans.
    uint16_t copy_last = 0;
    // `cases A-B` after the range: the addresses the lower code leaves to
    // the interpreter inside A-B get cases in the copy all the same.
    bool copy_cases = false;
    // Inclusive addresses inside the copy itself, not in the lower code; meaningful only when
    // copy_cases is set.
    std::pair<uint16_t, uint16_t> cases{};
};

// A routine while it is being read. Its lines are contiguous: next_addr is the address the
// following line must have. It is 32 bits wide so that it can hold 0x10000 after a line ending at
// 0xFFFF, and it means nothing while lines is empty.
struct RawSpan {
    Span span;
    std::vector<Line> lines;
    uint32_t next_addr = 0;
};

// A region as collected from one or more .region blocks of the same name. interps pairs the line a
// range came from with the inclusive range; expand_copies() appends further ranges to it.
struct RawRegion {
    std::string name, unit, origin;
    uint32_t bank = 0;
    std::vector<RawSpan> spans;
    std::vector<Pending> entries, hooks, stubs;
    std::vector<std::pair<std::string, std::pair<uint16_t, uint16_t>>> interps;
    int implicit = 0; // routines opened without .routine
};

// Collects the contents of several files into one set of units, regions, constants and byte
// tables. The open region, routine and table are held as indexes, not pointers, because the
// vectors they point into grow while reading.
class Reader {
public:
    // Names in order of first appearance, each once; build() creates the units in this order.
    std::vector<std::string> unit_order;
    std::vector<RawRegion> regions;
    std::map<std::string, int64_t> constants;
    std::vector<ByteTable> byte_tables;

    // A file that cannot be opened raises an error without a line. When the file was included, the
    // read_text() call handling the .include line adds that line's position.
    void read_file(const std::string& path, int depth = 0) {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw TranslateError(path + ": cannot open");
        std::stringstream ss;
        ss << in.rdbuf();
        read_text(path, ss.str(), depth);
    }

    // Depth 0 is a file of its own and starts with nothing open. An included text has a higher
    // depth and skips the reset, so it continues the open unit, region and routine of the
    // including file, and whatever it opens stays open after it returns.
    void read_text(const std::string& name, const std::string& text, int depth = 0) {
        // Ends a file that includes itself, directly or through others. The throw lies outside the
        // try block below, so it is located at the .include line that went too deep.
        if (depth > 16) throw TranslateError(name + ": includes nested too deeply");
        if (depth == 0) {
            region_ = -1;
            span_ = -1;
            table_ = -1;
            unit_.clear();
        }
        std::istringstream lines(text);
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            std::string origin = name + ":" + std::to_string(number);
            try {
                // LocatedError derives from TranslateError and must be caught first. Otherwise an
                // error from an included file would get the position of each .include line on the
                // way out put in front of its own.
                handle_line(name, origin, strip_comment(line), depth);
            } catch (const LocatedError&) {
                throw;
            } catch (const TranslateError& e) {
                throw LocatedError(origin + ": " + e.what());
            }
        }
        if (depth == 0) {
            region_ = -1;
            span_ = -1;
        }
    }

private:
    std::string unit_;
    int region_ = -1; // index into regions
    int span_ = -1;   // index into the open region's spans (-1: none yet)
    int table_ = -1;  // index into byte_tables of the open .bytes table

    // A ';' or '//' inside double quotes does not start a comment, so a quoted file name may
    // contain either.
    static std::string strip_comment(const std::string& line) {
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') quoted = !quoted;
            if (!quoted && (line[i] == ';' || (line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/')))
                return trim(line.substr(0, i));
        }
        return trim(line);
    }

    // The returned function refers to this Reader and sees the constants as they stand when it is
    // called. Lines are handled in order, so a constant has to be defined before the line that
    // uses it.
    SymbolLookup lookup() {
        return [this](const std::string& n, int64_t* v) {
            auto it = constants.find(n);
            if (it == constants.end()) return false;
            *v = it->second;
            return true;
        };
    }

    // Addresses are hexadecimal with or without a prefix: '150', '$150' and '0x150' all give
    // 0x0150. The limit of four digits, counted after the prefix, keeps the value within 16 bits
    // and means stoul cannot overflow.
    uint16_t parse_addr(const std::string& text) {
        std::string t = trim(text);
        if (t.rfind("0x", 0) == 0 || t.rfind("0X", 0) == 0)
            t = t.substr(2);
        else if (!t.empty() && t[0] == '$')
            t = t.substr(1);
        if (t.empty() || t.size() > 4 ||
            !std::all_of(t.begin(), t.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            throw TranslateError("bad address '" + text + "' (expected hexadecimal 0000-FFFF)");
        return static_cast<uint16_t>(std::stoul(t, nullptr, 16));
    }

    // Both ends are inclusive, and a single address stands for a range of one: '4100' gives
    // {0x4100, 0x4100}.
    std::pair<uint16_t, uint16_t> parse_range(const std::string& text) {
        size_t dash = text.find('-');
        uint16_t a = parse_addr(text.substr(0, dash));
        uint16_t b = dash == std::string::npos ? a : parse_addr(text.substr(dash + 1));
        if (b < a) throw TranslateError("range " + text + " runs backwards");
        return {a, b};
    }

    static std::vector<std::string> words(const std::string& s) {
        std::istringstream in(s);
        std::vector<std::string> out;
        std::string w;
        while (in >> w) out.push_back(w);
        return out;
    }

    // Doubles as the check that a region is open. The reference lasts only until the next region
    // is added, because regions may then move in memory.
    RawRegion& region() {
        if (region_ < 0) throw TranslateError("outside a region (use .region first)");
        return regions[static_cast<size_t>(region_)];
    }

    // The routine that the next line belongs to: the open one, or an
    // implicit one named after the region.
    RawSpan& span_for_line() {
        // The first implicit routine takes the region's name and later ones a counter: 'main',
        // then 'main_2', then 'main_3'. A later one arises when the region is reopened and lines
        // follow without a .routine.
        RawRegion& r = region();
        if (span_ < 0) {
            RawSpan s;
            s.span.name = r.implicit++ == 0 ? r.name : r.name + "_" + std::to_string(r.implicit);
            s.span.origin = r.origin;
            r.spans.push_back(s);
            span_ = static_cast<int>(r.spans.size() - 1);
        }
        return r.spans[static_cast<size_t>(span_)];
    }

    // Handles one line already stripped of its comment. Anything not starting with '.' is 'ADDR:
    // body' and is appended to the open routine.
    void handle_line(const std::string& file, const std::string& origin, const std::string& line, int depth) {
        if (line.empty()) return;
        if (line[0] == '.') {
            directive(file, origin, line, depth);
            return;
        }
        size_t colon = line.find(':');
        if (colon == std::string::npos) throw TranslateError("expected 'ADDR: instruction' or a directive");
        uint16_t addr = parse_addr(line.substr(0, colon));
        std::string body = trim(line.substr(colon + 1));
        RawSpan& s = span_for_line();
        // Only the first line of a routine chooses its address freely. After '4000: .db 1, 2, 3'
        // the next line must be at 0x4003; 0x4002 is reported as an overlap and 0x4004 as a gap.
        // Code elsewhere needs a routine of its own.
        if (!s.lines.empty() && s.next_addr != addr) {
            if (addr < s.next_addr)
                throw TranslateError("address " + hex4(addr) + " overlaps the previous line, which ends at " +
                                     hex4(s.next_addr));
            throw TranslateError("gap before " + hex4(addr) + ": the previous line ends at " + hex4(s.next_addr));
        }
        if (body.empty()) throw TranslateError("missing instruction after the address");
        Line l;
        l.addr = addr;
        l.origin = origin;
        if (body.rfind(".db", 0) == 0 || body.rfind(".DB", 0) == 0) {
            std::stringstream ss(body.substr(3));
            std::string item;
            while (std::getline(ss, item, ',')) {
                int64_t v = evaluate(item, lookup());
                // Accepts the signed and the unsigned reading of a byte: -1 and 255 are both
                // stored as 0xFF.
                if (v < -128 || v > 255) throw TranslateError("data byte out of range: '" + trim(item) + "'");
                l.bytes.push_back(static_cast<uint8_t>(v));
            }
            if (l.bytes.empty()) throw TranslateError(".db needs at least one byte");
            l.data = true;
        } else {
            Assembled a = assemble(body, addr, lookup());
            l.bytes.assign(a.bytes, a.bytes + a.length);
        }
        // The last byte may sit at 0xFFFF itself, which makes next_addr 0x10000. The bytes are
        // counted before anything is stored, so no line wraps round to address 0.
        if (addr + l.bytes.size() > 0x10000) throw TranslateError("line runs past 0xFFFF");
        // Catches a single line across the boundary, such as a two-byte instruction at 0x3FFF, and
        // names that line. check_address_window() later applies the limit to whole routines.
        if (region().bank == 0 && addr < 0x4000 && addr + l.bytes.size() > 0x4000)
            throw TranslateError("line crosses from the home bank into the switchable area");
        if (s.lines.empty()) s.span.first = addr;
        s.next_addr = addr + static_cast<uint32_t>(l.bytes.size());
        s.span.end = s.next_addr;
        s.lines.push_back(std::move(l));
    }

    // Directive names are matched without regard to case, but their arguments keep it: '.ROUTINE'
    // works, 'Exact' does not. Each branch returns, so reaching the end means the name is unknown.
    void directive(const std::string& file, const std::string& origin, const std::string& line, int depth) {
        std::vector<std::string> w = words(line);
        std::string d = w[0];
        std::transform(d.begin(), d.end(), d.begin(),
                       [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
        if (d == ".include") {
            // The name runs from the first quote to the last one on the line; q2 <= q1 covers a
            // line with a single quote. It is resolved against the directory of the file holding
            // the directive, not the working directory.
            size_t q1 = line.find('"'), q2 = line.rfind('"');
            if (q1 == std::string::npos || q2 <= q1) throw TranslateError(".include needs a quoted file name");
            fs::path base = fs::path(file).parent_path();
            read_file((base / line.substr(q1 + 1, q2 - q1 - 1)).string(), depth + 1);
            return;
        }
        if (d == ".const") {
            size_t eq = line.find('=');
            if (eq == std::string::npos || w.size() < 2) throw TranslateError(".const needs NAME = VALUE");
            std::string name = trim(line.substr(6, eq - 6));
            if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_'))
                throw TranslateError("bad constant name '" + name + "'");
            int64_t v = evaluate(line.substr(eq + 1), lookup());
            auto it = constants.find(name);
            // Repeating a definition with the same value is allowed, so a file of constants can be
            // included more than once.
            if (it != constants.end() && it->second != v)
                throw TranslateError("constant '" + name + "' redefined with another value");
            constants[name] = v;
            return;
        }
        if (d == ".unit") {
            if (w.size() != 2) throw TranslateError(".unit needs one name");
            const std::string& name = w[1];
            if (!std::all_of(name.begin(), name.end(),
                             [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }))
                throw TranslateError("unit names use letters, digits and '_' only");
            // Unlike region and routine names, a unit name may begin with a digit.
            if (name == "dispatchers" || name == "regions")
                throw TranslateError("unit name '" + name + "' is reserved");
            // Naming a unit again reopens it and keeps its place in the order. The open region is
            // closed either way, so that lines cannot slip into a region of the previous unit.
            if (std::find(unit_order.begin(), unit_order.end(), name) == unit_order.end()) unit_order.push_back(name);
            unit_ = name;
            region_ = -1;
            span_ = -1;
            return;
        }
        if (d == ".region") {
            if (w.size() != 3) throw TranslateError(".region needs NAME and BANK");
            if (unit_.empty()) throw TranslateError(".region before any .unit");
            if (!is_name(w[1])) throw TranslateError("bad region name '" + w[1] + "'");
            // Text made only of hexadecimal digits is read as hexadecimal: '10' is bank 16.
            // Anything else, such as '0x10' or a constant's name, goes to evaluate() as written. A
            // constant named 'FACE' can therefore not be used here; it would be read as a number.
            // A small negative value becomes a huge unsigned one and fails the range test.
            uint32_t bank = static_cast<uint32_t>(evaluate(
                w[2].find_first_not_of("0123456789abcdefABCDEF") == std::string::npos ? "0x" + w[2] : w[2], lookup()));
            if (bank > 0x1FF) throw TranslateError("bank out of range");
            // A region may be continued later, also from another file, but only in the same unit
            // and for the same bank. Its new lines go into a new routine, since span_ is cleared
            // below.
            auto it = std::find_if(regions.begin(), regions.end(), [&](const RawRegion& r) { return r.name == w[1]; });
            if (it != regions.end()) {
                if (it->unit != unit_)
                    throw TranslateError("region '" + w[1] + "' belongs to unit '" + it->unit + "' (" + it->origin +
                                         ")");
                if (it->bank != bank)
                    throw TranslateError("region '" + w[1] + "' was opened for another bank at " + it->origin);
                region_ = static_cast<int>(it - regions.begin());
            } else {
                RawRegion r;
                r.name = w[1];
                r.unit = unit_;
                r.bank = bank;
                r.origin = origin;
                regions.push_back(r);
                region_ = static_cast<int>(regions.size() - 1);
            }
            span_ = -1;
            return;
        }
        if (d == ".routine") {
            if (w.size() < 2 || w.size() > 3) throw TranslateError(".routine needs NAME and exact or reconstructed");
            if (!is_name(w[1])) throw TranslateError("bad routine name '" + w[1] + "'");
            RawRegion& r = region();
            RawSpan s;
            s.span.name = w[1];
            s.span.origin = origin;
            if (w.size() == 2)
                s.span.provenance = Provenance::Unstated;
            else if (w[2] == "exact")
                s.span.provenance = Provenance::Exact;
            else if (w[2] == "reconstructed")
                s.span.provenance = Provenance::Reconstructed;
            else
                throw TranslateError("a routine is exact or reconstructed, not '" + w[2] + "'");
            // A routine that receives no lines is accepted here and refused later by
            // place_instructions().
            r.spans.push_back(s);
            span_ = static_cast<int>(r.spans.size() - 1);
            return;
        }
        if (d == ".anchor") {
            // Called only for its error when no region is open. An implicit routine can carry
            // anchors too, once its first line has opened it.
            region();
            if (span_ < 0) throw TranslateError(".anchor outside a routine (use .routine first)");
            if (w.size() < 2) throw TranslateError(".anchor needs a kind");
            Anchor a;
            a.kind = w[1];
            a.origin = origin;
            // Keeps the rest of the line from the kind onward. None of the accepted kinds occurs
            // within '.anchor', so the first match is the argument itself.
            a.text = trim(line.substr(line.find(w[1])));
            if (a.kind == "entry" || a.kind == "start" || a.kind == "end") {
                if (w.size() != 3) throw TranslateError(".anchor " + a.kind + " needs one address");
                a.a = parse_addr(w[2]);
            } else if (a.kind == "range") {
                if (w.size() != 3) throw TranslateError(".anchor range needs FIRST-LAST");
                std::tie(a.a, a.b) = parse_range(w[2]);
            } else if (a.kind == "call") {
                if (w.size() != 4) throw TranslateError(".anchor call needs SITE and TARGET");
                a.a = parse_addr(w[2]);
                a.b = parse_addr(w[3]);
            } else if (a.kind == "cycles") {
                if (w.size() != 4) throw TranslateError(".anchor cycles needs FIRST-LAST and a count");
                std::tie(a.a, a.b) = parse_range(w[2]);
                int64_t n = evaluate(w[3], lookup());
                if (n <= 0) throw TranslateError("a cycle total is positive");
                a.value = static_cast<uint32_t>(n);
            } else if (a.kind != "note") {
                throw TranslateError("unknown anchor '" + a.kind + "' (entry, start, end, range, call, cycles, note)");
            }
            region().spans[static_cast<size_t>(span_)].span.anchors.push_back(a);
            return;
        }
        // The three share one form and are only recorded here. Whether the address starts an
        // instruction is decided by attach_entries() and attach_hooks(), once the region has been
        // built.
        if (d == ".entry" || d == ".hook" || d == ".stub") {
            RawRegion& r = region();
            bool named = d != ".entry";
            if (w.size() < 2 || w.size() > 3 || (named && w.size() != 3))
                throw TranslateError(d + " needs ADDR" + (d == ".hook" ? " KIND" : d == ".stub" ? " NAME" : " [NAME]"));
            Pending p{origin, parse_addr(w[1]), w.size() == 3 ? w[2] : ""};
            (d == ".entry" ? r.entries : d == ".hook" ? r.hooks : r.stubs).push_back(p);
            return;
        }
        if (d == ".bytes") {
            if (w.size() != 2) throw TranslateError(".bytes needs a BANK");
            uint32_t bank = static_cast<uint32_t>(evaluate(
                w[1].find_first_not_of("0123456789abcdefABCDEF") == std::string::npos ? "0x" + w[1] : w[1], lookup()));
            if (bank > 0x1FF) throw TranslateError("bank out of range");
            // One table per bank. It stays open across .unit and .region lines, until the next
            // .bytes or the next top-level file, because .data and .unknown depend only on table_.
            auto it = std::find_if(byte_tables.begin(), byte_tables.end(),
                                   [&](const ByteTable& t) { return t.bank == bank; });
            if (it != byte_tables.end())
                throw TranslateError("bank " + w[1] + " already has a byte table at " + it->origin);
            byte_tables.push_back(ByteTable{bank, origin, {}});
            table_ = static_cast<int>(byte_tables.size() - 1);
            return;
        }
        if (d == ".data" || d == ".unknown") {
            if (table_ < 0) throw TranslateError(d + " outside a byte table (use .bytes first)");
            if (w.size() < 3) throw TranslateError(d + " needs FIRST-LAST and what the bytes are");
            ByteStretch s;
            s.data = d == ".data";
            std::tie(s.first, s.last) = parse_range(w[1]);
            s.reason = trim(line.substr(line.find(w[1]) + w[1].size()));
            s.origin = origin;
            byte_tables[static_cast<size_t>(table_)].stretches.push_back(s);
            return;
        }
        if (d == ".copy") {
            if (w.size() != 2 && !(w.size() == 4 && w[2] == "cases"))
                throw TranslateError(".copy needs FIRST-LAST [cases FIRST-LAST]");
            auto [first, last] = parse_range(w[1]);
            if (region().bank == 0) throw TranslateError(".copy belongs to a switchable bank");
            // The copy lies in the upper 0x2000 bytes of the window, so its source, 0x2000 lower,
            // falls in 0x4000-0x5FFF. A copy can therefore not serve as the source of another.
            if (first < 0x6000 || last > 0x7FFF)
                throw TranslateError(".copy " + hex4(first) + "-" + hex4(last) +
                                     " lies outside 0x6000-0x7FFF, 0x2000 above the bank's lower code");
            RawSpan& s = span_for_line();
            if (!s.lines.empty() && s.next_addr != first)
                throw TranslateError(
                    (first < s.next_addr ? "address " + hex4(first) + " overlaps" : "gap before " + hex4(first) + ":") +
                    std::string(" the previous line, which ends at ") + hex4(s.next_addr));
            Line l;
            l.addr = first;
            l.origin = origin;
            l.copy = true;
            l.copy_last = last;
            if (w.size() == 4) {
                l.copy_cases = true;
                l.cases = parse_range(w[3]);
                if (l.cases.first < first || l.cases.second > last)
                    throw TranslateError(".copy " + hex4(first) + "-" + hex4(last) + ": cases " + hex4(l.cases.first) +
                                         "-" + hex4(l.cases.second) + " lie outside the copy");
            }
            // The copy takes part in the contiguity rule as one line: after '.copy 6100-61FF' the
            // next line must be at 0x6200. Its bytes are filled in only after reading, so the
            // lower code may be listed later or in another file.
            if (s.lines.empty()) s.span.first = first;
            s.next_addr = static_cast<uint32_t>(last) + 1;
            s.span.end = s.next_addr;
            s.lines.push_back(std::move(l));
            return;
        }
        if (d == ".interp") {
            RawRegion& r = region();
            if (w.size() != 2) throw TranslateError(".interp needs ADDR or ADDR-ADDR");
            r.interps.push_back({origin, parse_range(w[1])});
            return;
        }
        throw TranslateError("unknown directive '" + w[0] + "'");
    }
};

// Source of the bytes the regions are built from.
struct ByteSource {
    // Not owned; the image only has to outlive the build() call. Whether it is null also decides
    // how strict the later steps are.
    const std::vector<uint8_t>* image = nullptr; // null: the listings' own bytes
    // May be null, in which case the messages are discarded.
    std::vector<std::string>* dropped = nullptr;

    void drop(const std::string& message) const {
        if (dropped) dropped->push_back(message);
    }
};

// Builds one region's instructions from its routines' lines. With an image,
// each run of instruction lines is decoded again from the image's bytes;
// an instruction that would run past the end of the run is left out.
// A run of instruction lines (rs.lines[first..last]) with the bytes the
// listing gives them.
void add_listed_run(const RawSpan& rs, size_t first, size_t last, int span, uint32_t bank, Region& r,
                    SparseImage& sparse) {
    for (size_t j = first; j <= last; ++j) {
        const Line& x = rs.lines[j];
        Instruction insn;
        insn.addr = x.addr;
        insn.length = static_cast<uint8_t>(x.bytes.size());
        std::copy(x.bytes.begin(), x.bytes.end(), insn.bytes);
        insn.origin = x.origin;
        insn.span = span;
        r.instructions.push_back(insn);
        for (size_t b = 0; b < x.bytes.size(); ++b) {
            uint32_t off;
            // Bytes at addresses that have no place in the image remain in the instruction but are
            // not entered in the sparse image.
            if (image_offset(bank, static_cast<uint16_t>(x.addr + b), &off)) sparse[off] = x.bytes[b];
        }
    }
}

// The same run decoded from the image's bytes instead: where an instruction
// of the image runs past the run's end, the rest is left to the interpreter.
void add_image_run(const RawSpan& rs, size_t first, size_t last, int span, uint32_t bank, const ByteSource& source,
                   Region& r, SparseImage& sparse) {
    // Exclusive end of the run. Decoding may split the run differently from the listing but does
    // not go past this point, so data lines and neighbouring routines keep their addresses.
    const uint32_t run_end = rs.lines[last].addr + static_cast<uint32_t>(rs.lines[last].bytes.size());
    std::map<uint16_t, const Line*> by_addr;
    for (size_t j = first; j <= last; ++j) by_addr[rs.lines[j].addr] = &rs.lines[j];
    const std::vector<uint8_t>& img = *source.image;
    for (uint32_t addr = rs.lines[first].addr; addr < run_end;) {
        uint32_t off;
        image_offset(bank, static_cast<uint16_t>(addr), &off);
        uint8_t bytes[3] = {0, 0, 0};
        // Bytes past the end of the image read as zero, so the decoder has three bytes to look at
        // even at the very end.
        for (int b = 0; b < 3; ++b) bytes[b] = off + b < img.size() ? img[off + b] : 0;
        const int length = row_of(bytes).length;
        // Example: in a run covering 0x4000-0x4003, a three-byte instruction at 0x4002 would end
        // at 0x4005, past the end 0x4004.
        if (addr + length > run_end) {
            char where[32];
            std::snprintf(where, sizeof where, "%02X:%04X", bank, addr);
            source.drop(
                std::string(where) +
                ": the image's instruction there runs past the routine's code; its bytes are left to the interpreter");
            // The remaining bytes still go into the sparse image although no instruction is made
            // for them.
            for (; addr < run_end; ++addr, ++off)
                if (off < img.size()) sparse[off] = img[off];
            break;
        }
        Instruction insn;
        insn.addr = static_cast<uint16_t>(addr);
        insn.length = static_cast<uint8_t>(length);
        std::copy(bytes, bytes + 3, insn.bytes);
        // Finds the listing line that covers the address: the last one starting at or before it.
        // With lines at 0x4000 and 0x4003, an instruction decoded at 0x4001 is attributed to the
        // line at 0x4000. std::prev is valid because the run's first line starts no later than any
        // address decoded here.
        auto line = by_addr.upper_bound(insn.addr);
        insn.origin = std::prev(line)->second->origin;
        insn.span = span;
        r.instructions.push_back(insn);
        for (int b = 0; b < length; ++b)
            if (off + b < img.size()) sparse[off + b] = img[off + b];
        addr += length;
    }
}

// Every span's lines: data lines go to the image only, runs of instruction
// lines become the region's instructions, sorted by address and checked not
// to overlap.
void place_instructions(const RawRegion& raw, const ByteSource& source, SparseImage& sparse, Region& r) {
    for (size_t si = 0; si < raw.spans.size(); ++si) {
        const RawSpan& rs = raw.spans[si];
        if (rs.lines.empty()) throw LocatedError(rs.span.origin + ": routine '" + rs.span.name + "' has no lines");
        // Spans are added in the same order as the raw ones, which makes si a valid index for the
        // span field of each instruction.
        r.spans.push_back(rs.span);
        for (size_t k = 0; k < rs.lines.size();) {
            const Line& l = rs.lines[k];
            uint32_t offset = 0;
            // Tested at the first line of a run or data line and applied to the whole of it. Code
            // without a place in the image, such as high-RAM routines, keeps the listing's bytes
            // even when an image is given.
            const bool in_image = source.image && image_offset(raw.bank, l.addr, &offset);
            if (l.data) {
                for (size_t b = 0; b < l.bytes.size(); ++b) {
                    uint32_t off;
                    if (image_offset(raw.bank, static_cast<uint16_t>(l.addr + b), &off))
                        sparse[off] = in_image && off < source.image->size() ? (*source.image)[off] : l.bytes[b];
                }
                ++k;
                continue;
            }
            // Extends the run up to the next data line or the end of the routine. Data ends a run
            // so that an instruction is not decoded out of data bytes.
            size_t last = k;
            while (last + 1 < rs.lines.size() && !rs.lines[last + 1].data) ++last;
            if (in_image)
                add_image_run(rs, k, last, static_cast<int>(si), raw.bank, source, r, sparse);
            else
                add_listed_run(rs, k, last, static_cast<int>(si), raw.bank, r, sparse);
            k = last + 1;
        }
    }
    // Routines of a region may be listed in any address order. The overlap check below compares
    // neighbours only and relies on this sorting.
    std::sort(r.instructions.begin(), r.instructions.end(),
              [](const Instruction& a, const Instruction& b) { return a.addr < b.addr; });
    for (size_t k = 1; k < r.instructions.size(); ++k) {
        const Instruction& prev = r.instructions[k - 1];
        const Instruction& cur = r.instructions[k];
        if (prev.addr + prev.length > cur.addr)
            throw LocatedError(cur.origin + ": instruction at " + hex4(cur.addr) + " overlaps the one at " +
                               hex4(prev.addr) + " (" + prev.origin + ")");
    }
}

// .interp ranges: their instructions get no case.
void apply_interps(const RawRegion& raw, const ByteSource& source, Region& r) {
    auto in_data = [&](uint16_t a) {
        for (const RawSpan& s : raw.spans)
            for (const Line& l : s.lines)
                if (l.data && a >= l.addr && a < l.addr + l.bytes.size()) return true;
        return false;
    };
    // An instruction belongs to a range by its start address: one starting at the last address
    // counts even if it extends beyond, and one that merely reaches into the range from below
    // keeps its case.
    for (const auto& [origin, range] : raw.interps) {
        bool any = false;
        for (Instruction& i : r.instructions)
            if (i.addr >= range.first && i.addr <= range.second) {
                i.has_case = false;
                any = true;
            }
        // The ranges were written for the listed code. Decoding an image can shift the instruction
        // starts, so the checks below apply to the listings' own bytes only. There, a range may
        // begin in a data line but must hold at least one instruction.
        if (source.image) continue;
        if (!r.find(range.first) && !in_data(range.first))
            throw LocatedError(origin + ": .interp " + hex4(range.first) + " is not an instruction start of region '" +
                               r.name + "'");
        if (!any) throw LocatedError(origin + ": .interp range holds no instruction");
    }
}

// Entries and interpreter stubs, each on an instruction start (with an
// image, one that no longer fits is dropped and reported).
void attach_entries(const RawRegion& raw, const ByteSource& source, Region& r) {
    for (const Pending& p : raw.entries) {
        const Instruction* insn = r.find(p.addr);
        std::string problem;
        if (!insn)
            problem = "entry " + hex4(p.addr) + " is not an instruction start of region '" + r.name + "'";
        else if (!insn->has_case)
            problem = "entry " + hex4(p.addr) + " is left to the interpreter";
        // An entry needs an instruction that has a case. This depends on apply_interps() having
        // already cleared has_case.
        if (!problem.empty()) {
            if (!source.image) throw LocatedError(p.origin + ": " + problem);
            source.drop(p.origin + ": " + problem + " in the image; dropped");
            continue;
        }
        std::string stub = p.text.empty() ? default_stub_name(r.bank, p.addr) : p.text;
        if (!is_name(stub)) throw LocatedError(p.origin + ": bad stub name '" + stub + "'");
        // A duplicate is an error even with an image, because it is a contradiction in the listing
        // and does not depend on the bytes.
        if (r.entries.count(p.addr)) throw LocatedError(p.origin + ": entry " + hex4(p.addr) + " given twice");
        r.entries[p.addr] = stub;
    }
    for (const Pending& p : raw.stubs) {
        if (!is_name(p.text)) throw LocatedError(p.origin + ": bad stub name '" + p.text + "'");
        // .stub is for addresses without a case, so the interpreter takes over there. With an
        // image the address may have gained one, and then the name is kept as an ordinary entry.
        if (r.has_case(p.addr)) {
            if (!source.image) throw LocatedError(p.origin + ": .stub " + hex4(p.addr) + " has a case; use .entry");
            source.drop(p.origin + ": .stub " + hex4(p.addr) + " has a case in the image; made an ordinary entry");
            r.entries[p.addr] = p.text;
            continue;
        }
        r.interpreter_stubs[p.addr] = p.text;
    }
}

// Hook sites, each on the one instruction its hook can stand on.
void attach_hooks(const RawRegion& raw, const ByteSource& source, Region& r) {
    for (const Pending& p : raw.hooks) {
        // find() hands out a const pointer, but the region itself is modifiable here, so setting
        // the hook through it is allowed.
        Instruction* insn = const_cast<Instruction*>(r.find(p.addr));
        HookKind kind = hook_from_name(p.text);
        if (kind == HookKind::None) throw LocatedError(p.origin + ": unknown hook '" + p.text + "'");
        std::string problem;
        if (!insn) {
            problem = "hook " + hex4(p.addr) + " is not an instruction start of region '" + r.name + "'";
        } else {
            uint8_t op = insn->bytes[0];
            // Each kind is tied to one opcode. Only the first byte is compared, so the operand may
            // differ between images.
            bool fits = (kind == HookKind::StartScene && op == 0xF0) ||
                (kind == HookKind::SceneIntroPrevious && op == 0xEA) || (kind == HookKind::InitialLives && op == 0x7E);
            if (!fits) problem = "hook " + p.text + " cannot stand on '" + disassemble(insn->bytes, insn->length) + "'";
        }
        if (!problem.empty()) {
            if (!source.image) throw LocatedError(p.origin + ": " + problem);
            source.drop(p.origin + ": " + problem + " in the image; dropped");
            continue;
        }
        insn->hook = kind;
    }
}

// A region holds code of one bank's window of the address space.
void check_address_window(const Region& r) {
    // Ends are exclusive: a routine ending exactly at 0x4000 or 0x8000 passes. Code from 0x8000 up
    // is accepted only from 0xFF80 on, and only in bank 0.
    for (const Span& s : r.spans) {
        if (s.first < 0x4000 && s.end > 0x4000)
            throw LocatedError(s.origin + ": routine '" + s.name +
                               "' runs from the home area into the switchable area");
        if (s.first < 0x8000 && s.end > 0x8000)
            throw LocatedError(s.origin + ": routine '" + s.name + "' runs past 0x7FFF");
        if (s.first >= 0x8000 && s.first < 0xFF80)
            throw LocatedError(s.origin + ": routine '" + s.name + "': only ROM and high RAM code can be translated");
        if (s.first >= 0x8000 && r.bank != 0) throw LocatedError(s.origin + ": high-RAM code belongs to bank 0");
    }
}

// The order matters: instructions must exist before ranges can clear their cases, and
// attach_entries() asks for those cases. A region made up of data lines alone is refused.
Region build_region(const RawRegion& raw, const ByteSource& source, SparseImage& sparse) {
    Region r;
    r.name = raw.name;
    r.bank = raw.bank;
    r.origin = raw.origin;
    r.unit = raw.unit;
    place_instructions(raw, source, sparse, r);
    apply_interps(raw, source, r);
    attach_entries(raw, source, r);
    attach_hooks(raw, source, r);
    if (r.instructions.empty()) throw LocatedError(r.origin + ": region '" + r.name + "' has no instructions");
    check_address_window(r);
    return r;
}

// Replaces each .copy line by the lines of the same bank listed 0x2000
// lower, moved up: the same bytes, so relative jumps stay in the copy and
// absolute ones lead to the lower code. The lower range must be listed
// whole, starting and ending on line boundaries. Its data lines stay data,
// and the addresses it leaves to the interpreter (.interp) are left to it
// in the copy as well, except those the copy names with `cases A-B`: the
// copy is then entered where the lower code is not, and translates them.
void expand_copies(std::vector<RawRegion>& regions) {
    for (RawRegion& r : regions) {
        // Collected separately and appended once the region is done, because the loop over
        // other.interps below also visits this region's own list, and inserting there would
        // invalidate its iterators.
        std::vector<std::pair<std::string, std::pair<uint16_t, uint16_t>>> copied_interps;
        for (RawSpan& s : r.spans) {
            // The new lines are built aside and swapped in at the end of the routine, so the Line
            // pointers gathered in source stay valid while they are used.
            std::vector<Line> out;
            for (const Line& l : s.lines) {
                if (!l.copy) {
                    out.push_back(l);
                    continue;
                }
                const uint16_t lo = static_cast<uint16_t>(l.addr - 0x2000);
                const uint16_t hi = static_cast<uint16_t>(l.copy_last - 0x2000);
                std::map<uint16_t, const Line*> source;
                for (const RawRegion& other : regions) {
                    if (other.bank != r.bank) continue;
                    for (const RawSpan& os : other.spans)
                        for (const Line& ol : os.lines)
                            if (!ol.copy && ol.addr + ol.bytes.size() > lo && ol.addr <= hi) source[ol.addr] = &ol;
                }
                const std::string what = ".copy " + hex4(l.addr) + "-" + hex4(l.copy_last) + ": ";
                // Walks the lower lines in address order, with at as the next byte still needed.
                // For '.copy 6100-6102', lines at 0x4100 (one byte) and 0x4101 (two bytes) become
                // 0x6100 and 0x6101, and at ends at 0x4103, one past hi. A hole stops the walk
                // early, and the test after the loop reports where.
                uint32_t at = lo;
                for (const auto& [addr, line] : source) {
                    if (addr < at)
                        throw LocatedError(l.origin + ": " + what + hex4(lo) + " lies inside the line at " +
                                           hex4(addr) + " (" + line->origin + ")");
                    if (addr > at) break;
                    if (addr + line->bytes.size() > static_cast<uint32_t>(hi) + 1)
                        throw LocatedError(l.origin + ": " + what + hex4(hi) + " lies inside the line at " +
                                           hex4(addr) + " (" + line->origin + ")");
                    Line moved = *line;
                    moved.addr = static_cast<uint16_t>(addr + 0x2000);
                    // Errors about a copied line then point to the .copy directive that produced
                    // it, not to the lower code.
                    moved.origin = l.origin;
                    out.push_back(std::move(moved));
                    at = addr + static_cast<uint32_t>(line->bytes.size());
                }
                if (at != static_cast<uint32_t>(hi) + 1)
                    throw LocatedError(l.origin + ": " + what + "the bytes from " + hex4(at) + " of " + hex4(lo) + "-" +
                                       hex4(hi) + " are not listed in its bank");
                bool cases_used = false;
                for (const RawRegion& other : regions) {
                    if (other.bank != r.bank) continue;
                    for (const auto& [origin, range] : other.interps) {
                        if (range.first < lo || range.second > hi) continue;
                        const uint32_t first = range.first + 0x2000u, last = range.second + 0x2000u;
                        // Example: the lower code has .interp 4100-411F and the copy names cases
                        // 6108-610F. Moved up, the range is 0x6100-0x611F and splits into
                        // 0x6100-0x6107 and 0x6110-0x611F, leaving 0x6108-0x610F with cases.
                        // Without an image, apply_interps() then requires each remaining piece to
                        // begin at an instruction start or in data, so the cases range has to end
                        // on such a boundary.
                        if (!l.copy_cases || last < l.cases.first || first > l.cases.second) {
                            copied_interps.push_back(
                                {l.origin, {static_cast<uint16_t>(first), static_cast<uint16_t>(last)}});
                            continue;
                        }
                        // The part inside the cases range gets cases; what
                        // lies before or after it stays with the interpreter.
                        cases_used = true;
                        if (first < l.cases.first)
                            copied_interps.push_back(
                                {l.origin, {static_cast<uint16_t>(first), static_cast<uint16_t>(l.cases.first - 1)}});
                        if (last > l.cases.second)
                            copied_interps.push_back(
                                {l.origin, {static_cast<uint16_t>(l.cases.second + 1), static_cast<uint16_t>(last)}});
                    }
                }
                // A cases range that touches none of the carried-over ranges has no effect and is
                // refused.
                if (l.copy_cases && !cases_used)
                    throw LocatedError(l.origin + ": " + what + "cases " + hex4(l.cases.first) + "-" +
                                       hex4(l.cases.second) +
                                       " hold no address the lower code leaves to the interpreter");
            }
            s.lines = std::move(out);
        }
        r.interps.insert(r.interps.end(), copied_interps.begin(), copied_interps.end());
    }
}

// Copies come first, so the steps after them see ordinary lines with bytes, and copied bytes take
// part in the check for double placement.
Program build(Reader& reader, const ByteSource& source) {
    expand_copies(reader.regions);
    Program program;
    program.constants = reader.constants;
    program.byte_tables = reader.byte_tables;
    for (const std::string& name : reader.unit_order) program.units.push_back(Unit{name, {}});
    // Two lines of the listings placing different bytes at one image offset
    // contradict each other.
    std::map<uint32_t, std::string> placed;
    // The values are not compared: a second line at the same offset is refused even if its byte is
    // equal. The check precedes build_region(), which writes into the sparse image by assignment
    // and would silently overwrite the earlier byte.
    for (const RawRegion& raw : reader.regions) {
        for (const RawSpan& s : raw.spans)
            for (const Line& l : s.lines)
                for (size_t b = 0; b < l.bytes.size(); ++b) {
                    uint32_t off;
                    if (!image_offset(raw.bank, static_cast<uint16_t>(l.addr + b), &off)) continue;
                    auto [it, fresh] = placed.emplace(off, l.origin);
                    if (!fresh)
                        throw LocatedError(l.origin + ": image byte " + hex4(off) + " is also placed by " + it->second);
                }
        Region r = build_region(raw, source, program.image);
        // Unit names are unique, as .unit registers each once, so r is moved from only once.
        for (Unit& u : program.units)
            if (u.name == raw.unit) u.regions.push_back(std::move(r));
    }
    finalize_program(program);
    // Anchors and byte tables describe the listed bytes and are not applied to an image. Both
    // checks run to the end and their failures are joined into one message, one per line, so that
    // they can be corrected together.
    if (!source.image) {
        std::vector<std::string> failed = check_anchors(program);
        for (std::string& f : check_byte_tables(program)) failed.push_back(std::move(f));
        if (!failed.empty()) {
            std::string all;
            for (const std::string& f : failed) all += (all.empty() ? "" : "\n") + f;
            throw TranslateError(all);
        }
    }
    return program;
}

} // namespace

// One Reader serves all files in the order given. Constants from an earlier file are known in
// later ones, and units and regions may be continued across files, but each file has to open its
// own unit and region again.
Program read_listings(const std::vector<std::string>& files) {
    Reader reader;
    for (const std::string& f : files) reader.read_file(f);
    return build(reader, ByteSource{});
}

// Takes the routine boundaries, names and entries from the listings and the bytes from the image
// where it has them. dropped may be null if the caller does not want the messages.
Program read_listings_on_image(const std::vector<std::string>& files, const std::vector<uint8_t>& image,
                               std::vector<std::string>* dropped) {
    Reader reader;
    for (const std::string& f : files) reader.read_file(f);
    return build(reader, ByteSource{&image, dropped});
}

// name stands in for a path: it appears in error positions, and .include is resolved against its
// directory.
Program read_listing_text(const std::string& name, const std::string& text) {
    Reader reader;
    reader.read_text(name, text);
    return build(reader, ByteSource{});
}

// A missing directory gives an empty list, not an error. The iterator's order is unspecified, so
// the paths are sorted; since file order decides unit order and which constants are already known,
// this keeps the result repeatable.
std::vector<std::string> find_listings(const std::string& dir) {
    std::vector<std::string> out;
    if (!fs::exists(dir)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".sm83") out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace dorvex::translate
