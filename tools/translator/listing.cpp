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

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

std::string hex4(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04X", v);
    return buf;
}

// An error that already names its file and line.
class LocatedError : public TranslateError {
public:
    using TranslateError::TranslateError;
};

struct Pending {
    std::string origin;
    uint16_t addr;
    std::string text;
};

struct OpenRegion {
    Region region;
    size_t unit_index = 0;
    uint32_t next_addr = 0;     // where the next line must start
    bool any_line = false;
    std::vector<Pending> entries, hooks;
    std::vector<std::pair<std::string, std::pair<uint16_t, uint16_t>>> interps;
    std::vector<std::pair<uint16_t, uint16_t>> data; // data byte ranges [start, end)
};

class Reader {
public:
    Program program;

    void read_file(const std::string& path, int depth = 0) {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw TranslateError(path + ": cannot open");
        std::stringstream ss;
        ss << in.rdbuf();
        read_text(path, ss.str(), depth);
    }

    void read_text(const std::string& name, const std::string& text, int depth = 0) {
        if (depth > 16) throw TranslateError(name + ": includes nested too deeply");
        bool top = depth == 0;
        if (top) {
            close_region();
            unit_ = -1;
        }
        std::istringstream lines(text);
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            std::string origin = name + ":" + std::to_string(number);
            try {
                handle_line(name, origin, strip_comment(line), depth);
            } catch (const LocatedError&) {
                throw;
            } catch (const TranslateError& e) {
                throw LocatedError(origin + ": " + e.what());
            }
        }
        if (top) close_region();
    }

    void finish() { close_region(); }

private:
    std::map<std::string, int64_t> constants_;
    int unit_ = -1;
    bool open_ = false;
    OpenRegion cur_;

    static std::string strip_comment(const std::string& line) {
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') quoted = !quoted;
            if (!quoted && (line[i] == ';' || (line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/')))
                return trim(line.substr(0, i));
        }
        return trim(line);
    }

    SymbolLookup lookup() {
        return [this](const std::string& n, int64_t* v) {
            auto it = constants_.find(n);
            if (it == constants_.end()) return false;
            *v = it->second;
            return true;
        };
    }

    uint16_t parse_addr(const std::string& text) {
        std::string t = trim(text);
        if (t.rfind("0x", 0) == 0 || t.rfind("0X", 0) == 0) t = t.substr(2);
        else if (!t.empty() && t[0] == '$') t = t.substr(1);
        if (t.empty() || t.size() > 4 || !std::all_of(t.begin(), t.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            throw TranslateError("bad address '" + text + "' (expected hexadecimal 0000-FFFF)");
        return static_cast<uint16_t>(std::stoul(t, nullptr, 16));
    }

    std::vector<std::string> words(const std::string& s) {
        std::istringstream in(s);
        std::vector<std::string> out;
        std::string w;
        while (in >> w) out.push_back(w);
        return out;
    }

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
        if (!open_) throw TranslateError("instruction outside a region (use .region first)");
        if (cur_.any_line && cur_.next_addr != addr) {
            if (addr < cur_.next_addr) throw TranslateError("address " + hex4(addr) + " overlaps the previous line, which ends at " + hex4(cur_.next_addr));
            throw TranslateError("gap before " + hex4(addr) + ": the previous line ends at " + hex4(cur_.next_addr));
        }
        if (body.empty()) throw TranslateError("missing instruction after the address");
        if (body.rfind(".db", 0) == 0 || body.rfind(".DB", 0) == 0) {
            std::string rest = body.substr(3);
            std::vector<uint8_t> bytes;
            std::stringstream ss(rest);
            std::string item;
            while (std::getline(ss, item, ',')) {
                int64_t v = evaluate(item, lookup());
                if (v < -128 || v > 255) throw TranslateError("data byte out of range: '" + trim(item) + "'");
                bytes.push_back(static_cast<uint8_t>(v));
            }
            if (bytes.empty()) throw TranslateError(".db needs at least one byte");
            if (addr + bytes.size() > 0x10000) throw TranslateError("data runs past 0xFFFF");
            for (size_t i = 0; i < bytes.size(); ++i) put_image(addr + i, bytes[i]);
            cur_.data.push_back({addr, static_cast<uint16_t>(addr + bytes.size() - 1)});
            advance(addr, bytes.size());
            return;
        }
        Assembled a = assemble(body, addr, lookup());
        if (addr + a.length > 0x10000) throw TranslateError("instruction runs past 0xFFFF");
        if (cur_.region.bank == 0 && addr < 0x4000 && addr + a.length > 0x4000)
            throw TranslateError("instruction crosses from the home bank into the switchable area");
        Instruction insn;
        insn.addr = addr;
        insn.length = a.length;
        std::copy(a.bytes, a.bytes + 3, insn.bytes);
        insn.origin = origin;
        for (int i = 0; i < a.length; ++i) put_image(addr + i, a.bytes[i]);
        cur_.region.instructions.push_back(insn);
        advance(addr, a.length);
    }

    void advance(uint16_t addr, size_t length) {
        cur_.any_line = true;
        cur_.next_addr = addr + static_cast<uint32_t>(length);
    }

    void put_image(uint32_t addr, uint8_t value) {
        uint32_t offset;
        if (!image_offset(cur_.region.bank, static_cast<uint16_t>(addr), &offset)) return; // RAM code
        program.image[offset] = value;
    }

    void directive(const std::string& file, const std::string& origin, const std::string& line, int depth) {
        std::vector<std::string> w = words(line);
        std::string d = w[0];
        std::transform(d.begin(), d.end(), d.begin(), [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
        if (d == ".include") {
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
            auto it = constants_.find(name);
            if (it != constants_.end() && it->second != v) throw TranslateError("constant '" + name + "' redefined with another value");
            constants_[name] = v;
            return;
        }
        if (d == ".unit") {
            if (w.size() != 2) throw TranslateError(".unit needs one name");
            close_region();
            const std::string& name = w[1];
            if (!std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }))
                throw TranslateError("unit names use letters, digits and '_' only");
            if (name == "dispatchers" || name == "regions") throw TranslateError("unit name '" + name + "' is reserved");
            auto it = std::find_if(program.units.begin(), program.units.end(), [&](const Unit& u) { return u.name == name; });
            if (it == program.units.end()) {
                program.units.push_back(Unit{name, {}});
                unit_ = static_cast<int>(program.units.size() - 1);
            } else {
                unit_ = static_cast<int>(it - program.units.begin());
            }
            return;
        }
        if (d == ".region") {
            if (w.size() != 3) throw TranslateError(".region needs NAME and BANK");
            if (unit_ < 0) throw TranslateError(".region before any .unit");
            close_region();
            const std::string& name = w[1];
            if (!std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }) ||
                std::isdigit(static_cast<unsigned char>(name[0])))
                throw TranslateError("bad region name '" + name + "'");
            cur_ = OpenRegion{};
            cur_.region.name = name;
            cur_.region.bank = static_cast<uint32_t>(evaluate(w[2].find_first_not_of("0123456789abcdefABCDEF") == std::string::npos ? "0x" + w[2] : w[2], lookup()));
            if (cur_.region.bank > 0x1FF) throw TranslateError("bank out of range");
            cur_.region.origin = origin;
            cur_.unit_index = static_cast<size_t>(unit_);
            open_ = true;
            return;
        }
        if (d == ".entry" || d == ".hook") {
            if (!open_) throw TranslateError(d + " outside a region");
            if (w.size() < 2 || w.size() > 3 || (d == ".hook" && w.size() != 3)) throw TranslateError(d + " needs ADDR" + (d == ".hook" ? " KIND" : " [NAME]"));
            Pending p{origin, parse_addr(w[1]), w.size() == 3 ? w[2] : ""};
            (d == ".entry" ? cur_.entries : cur_.hooks).push_back(p);
            return;
        }
        if (d == ".interp") {
            if (!open_) throw TranslateError(".interp outside a region");
            if (w.size() != 2) throw TranslateError(".interp needs ADDR or ADDR-ADDR");
            size_t dash = w[1].find('-');
            uint16_t a = parse_addr(w[1].substr(0, dash));
            uint16_t b = dash == std::string::npos ? a : parse_addr(w[1].substr(dash + 1));
            if (b < a) throw TranslateError(".interp range runs backwards");
            cur_.interps.push_back({origin, {a, b}});
            return;
        }
        throw TranslateError("unknown directive '" + w[0] + "'");
    }

    void close_region() {
        if (!open_) return;
        open_ = false;
        Region& r = cur_.region;
        auto in_data = [&](uint16_t a) {
            for (auto& [s, e] : cur_.data)
                if (a >= s && a <= e) return true;
            return false;
        };
        for (auto& [origin, range] : cur_.interps) {
            bool any = false;
            for (Instruction& i : r.instructions)
                if (i.addr >= range.first && i.addr <= range.second) {
                    i.has_case = false;
                    any = true;
                }
            if (!r.find(range.first) && !in_data(range.first))
                throw LocatedError(origin + ": .interp " + hex4(range.first) + " is not an instruction start of region '" + r.name + "'");
            if (!any) throw LocatedError(origin + ": .interp range holds no instruction");
        }
        for (const Pending& p : cur_.entries) {
            const Instruction* insn = r.find(p.addr);
            if (!insn) throw LocatedError(p.origin + ": entry " + hex4(p.addr) + " is not an instruction start of region '" + r.name + "'");
            if (!insn->has_case) throw LocatedError(p.origin + ": entry " + hex4(p.addr) + " is left to the interpreter");
            std::string stub = p.text.empty() ? default_stub_name(r.bank, p.addr) : p.text;
            if (!std::all_of(stub.begin(), stub.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }))
                throw LocatedError(p.origin + ": bad stub name '" + stub + "'");
            if (r.entries.count(p.addr)) throw LocatedError(p.origin + ": entry " + hex4(p.addr) + " given twice");
            r.entries[p.addr] = stub;
        }
        for (const Pending& p : cur_.hooks) {
            Instruction* insn = const_cast<Instruction*>(r.find(p.addr));
            if (!insn) throw LocatedError(p.origin + ": hook " + hex4(p.addr) + " is not an instruction start of region '" + r.name + "'");
            HookKind kind = hook_from_name(p.text);
            if (kind == HookKind::None) throw LocatedError(p.origin + ": unknown hook '" + p.text + "'");
            uint8_t op = insn->bytes[0];
            bool fits = (kind == HookKind::StartScene && op == 0xF0) || (kind == HookKind::SceneIntroPrevious && op == 0xEA) ||
                        (kind == HookKind::InitialLives && op == 0x7E);
            if (!fits) throw LocatedError(p.origin + ": hook " + p.text + " cannot stand on '" + disassemble(insn->bytes, insn->length) + "'");
            insn->hook = kind;
        }
        if (r.instructions.empty()) throw LocatedError(r.origin + ": region '" + r.name + "' has no instructions");
        if (r.entries.empty()) throw LocatedError(r.origin + ": region '" + r.name + "' has no entry");
        // A region holds one stretch of one bank: its end must stay in the
        // bank's window of the address space.
        uint16_t first = r.instructions.front().addr;
        uint32_t end = cur_.next_addr;
        if (first < 0x4000 && end > 0x4000) throw LocatedError(r.origin + ": region '" + r.name + "' runs from the home area into the switchable area");
        if (first < 0x8000 && end > 0x8000) throw LocatedError(r.origin + ": region '" + r.name + "' runs past 0x7FFF");
        if (first >= 0x8000 && first < 0xFF80) throw LocatedError(r.origin + ": region '" + r.name + "': only ROM and high RAM code can be translated");
        if (first >= 0x8000 && r.bank != 0) throw LocatedError(r.origin + ": high-RAM code belongs to bank 0");
        program.units[cur_.unit_index].regions.push_back(std::move(r));
    }
};

} // namespace

Program read_listings(const std::vector<std::string>& files) {
    Reader reader;
    for (const std::string& f : files) reader.read_file(f);
    reader.finish();
    finalize_program(reader.program);
    return std::move(reader.program);
}

Program read_listing_text(const std::string& name, const std::string& text) {
    Reader reader;
    reader.read_text(name, text);
    reader.finish();
    finalize_program(reader.program);
    return std::move(reader.program);
}

std::vector<std::string> find_listings(const std::string& dir) {
    std::vector<std::string> out;
    if (!fs::exists(dir)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".sm83") out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace dorvex::translate
