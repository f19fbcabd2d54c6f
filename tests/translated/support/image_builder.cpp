#include "image_builder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include "listing.h"
#include "program.h"

namespace kit {
namespace {

namespace fs = std::filesystem;
using namespace dorvex::translate;

constexpr size_t kImageSize = 1 << 20;

std::vector<std::string> expand(const std::vector<std::string>& paths) {
    std::vector<std::string> files;
    for (const std::string& p : paths) {
        if (fs::is_directory(p)) {
            for (const std::string& f : find_listings(p)) files.push_back(f);
        } else {
            files.push_back(p);
        }
    }
    return files;
}

std::string where(uint32_t bank, uint32_t addr) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02X:%04X", bank, addr);
    return buf;
}

// Bank and guest address of an image offset.
std::string where_offset(uint32_t offset) {
    // Offset 0x10047, for example, is bank 4 with remainder 0x47, so it is shown as 04:4047.
    const uint32_t bank = offset / 0x4000;
    return where(bank, bank == 0 ? offset : 0x4000 + offset % 0x4000);
}

// 1 MiB, MBC5 without RAM, colour only, and a valid header checksum.
void put_header(std::vector<uint8_t>& image, const SparseImage& taken) {
    // Header bytes that a listing or patch has placed win over these defaults.
    auto put = [&](uint32_t offset, uint8_t value) {
        if (!taken.count(offset)) image[offset] = value;
    };
    put(0x143, 0x80);
    put(0x147, 0x19);
    put(0x148, 0x05);
    put(0x149, 0x00);
    // The sum wraps modulo 256 and must follow the puts above, which it covers. With no other
    // header bytes placed, the 25 bytes add up to 0x9E, and 0 - 0x9E - 25 gives 0x49.
    uint8_t sum = 0;
    for (int i = 0x134; i <= 0x14C; i++) sum = static_cast<uint8_t>(sum - image[i] - 1);
    put(0x14D, sum);
}

} // namespace

std::string guest_dir() { return std::string(DORVEX_SOURCE_DIR) + "/guest"; }
std::string fixture(const std::string& name) { return std::string(DORVEX_SOURCE_DIR) + "/tests/translated/fixtures/" + name; }

std::string BuiltImage::report() const {
    std::string out;
    for (const std::string& d : dropped) out += "dropped: " + d + "\n";
    for (const std::string& p : problems) out += "problem: " + p + "\n";
    return out;
}

uint16_t BuiltImage::addr(const std::string& name) const {
    auto it = names.find(name);
    if (it == names.end()) throw std::out_of_range("the image's listings name no '" + name + "'");
    return static_cast<uint16_t>(it->second);
}

ImageBuilder& ImageBuilder::listings(const std::vector<std::string>& paths) {
    listings_.insert(listings_.end(), paths.begin(), paths.end());
    return *this;
}

ImageBuilder& ImageBuilder::stand_ins(const std::vector<std::string>& paths) {
    stand_ins_.insert(stand_ins_.end(), paths.begin(), paths.end());
    return *this;
}

ImageBuilder& ImageBuilder::without_listing(const std::string& file_name) {
    left_out_.push_back(file_name);
    return *this;
}

ImageBuilder& ImageBuilder::with_listing(const std::string& file_name) {
    // Undoes without_listing; a name that was not left out changes nothing.
    std::erase(left_out_, file_name);
    return *this;
}

ImageBuilder& ImageBuilder::without_stand_in(const std::string& file_name) {
    // Compares the last part of each path as it was added, so a file that came in through its
    // directory is not matched here.
    std::erase_if(stand_ins_,
                  [&](const std::string& p) { return std::filesystem::path(p).filename().string() == file_name; });
    return *this;
}

ImageBuilder& ImageBuilder::patch(const std::string& table, const std::vector<uint8_t>& bytes) {
    patches_.push_back(Patch{table, 0, 0, true, bytes});
    return *this;
}

ImageBuilder& ImageBuilder::patch_at(uint32_t bank, uint16_t addr, const std::vector<uint8_t>& bytes, const std::string& what) {
    patches_.push_back(Patch{what, bank, addr, false, bytes});
    return *this;
}

ImageBuilder& ImageBuilder::without(const std::string& name) {
    // Matches the table name of a patch or the description given to patch_at. A table has to be
    // removed before it is patched with other bytes: a second password_table starting with 0 would
    // clash with the plain one's 0xFF.
    std::erase_if(patches_, [&name](const Patch& p) { return p.table == name; });
    return *this;
}

BuiltImage ImageBuilder::build() const {
    BuiltImage out;
    Program real, stand;
    try {
        std::vector<std::string> files = expand(listings_);
        // Filtering after the expansion lets a bare file name match inside any listed directory.
        std::erase_if(files, [this](const std::string& f) {
            return std::find(left_out_.begin(), left_out_.end(), std::filesystem::path(f).filename().string()) !=
                left_out_.end();
        });
        real = read_listings(files);
        if (!stand_ins_.empty()) stand = read_listings(expand(stand_ins_));
    } catch (const TranslateError& e) {
        // Unreadable listings end the build here, with no image bytes and no names.
        out.problems.push_back(e.what());
        return out;
    }
    out.names = real.constants;
    std::vector<uint8_t> image(kImageSize, 0x00);
    SparseImage taken = real.image; // every byte placed so far, listings first
    for (const auto& [offset, b] : real.image) {
        if (offset >= image.size()) {
            out.problems.push_back("a listing places a byte beyond 1 MiB at " + where_offset(offset));
            continue;
        }
        image[offset] = b;
    }
    // Stand-ins go in routine by routine: one that touches a byte of a real
    // listing is left out whole.
    for (const Unit& u : stand.units)
        for (const Region& r : u.regions)
            for (const Span& s : r.spans) {
                std::vector<uint32_t> offsets;
                for (uint32_t a = s.first; a < s.end; ++a) {
                    uint32_t off;
                    if (image_offset(r.bank, static_cast<uint16_t>(a), &off) && stand.image.count(off)) offsets.push_back(off);
                }
                uint32_t clash = 0;
                bool overlaps = false;
                for (uint32_t off : offsets)
                    if (real.image.count(off)) {
                        clash = off;
                        overlaps = true;
                        break;
                    }
                if (overlaps) {
                    out.dropped.push_back("stand-in '" + s.name + "' (" + s.origin + ") overlaps a listing at " + where_offset(clash));
                    continue;
                }
                // Written only once the whole span is known to be clear, so no routine goes in
                // half.
                for (uint32_t off : offsets) {
                    image.at(off) = stand.image.at(off);
                    taken[off] = stand.image.at(off);
                }
            }
    for (const Patch& p : patches_) {
        uint32_t bank = p.bank;
        uint16_t addr = p.addr;
        if (p.named) {
            auto it = real.constants.find(p.table);
            if (it == real.constants.end()) {
                out.problems.push_back("no table named '" + p.table + "' in the listings");
                continue;
            }
            addr = static_cast<uint16_t>(it->second);
            auto b = real.constants.find(p.table + "_bank");
            bank = b != real.constants.end() ? static_cast<uint32_t>(b->second) : 0;
            // Below 0x4000 the bank is 0 without being told. Above it the address alone is
            // ambiguous: a table at 0x56F0 could be in any switchable bank, so the patch is
            // refused.
            if (addr >= 0x4000 && b == real.constants.end()) {
                out.problems.push_back("table '" + p.table + "' lies in a switchable bank but the listings name no " + p.table + "_bank");
                continue;
            }
        }
        // The first pass only checks and the second writes, so a refused patch leaves no bytes
        // behind. Repeating a byte already there is allowed; a different value is a conflict, also
        // with an earlier patch.
        bool placed = true;
        for (size_t k = 0; k < p.bytes.size() && placed; ++k) {
            uint32_t off;
            if (!image_offset(bank, static_cast<uint16_t>(addr + k), &off) || off >= image.size()) {
                out.problems.push_back("'" + p.table + "' at " + where(bank, addr) + " runs outside the image");
                placed = false;
            } else if (taken.count(off) && taken.at(off) != p.bytes[k]) {
                out.problems.push_back("'" + p.table + "' at " + where(bank, addr) + " would overwrite code or data at " +
                                       where(bank, addr + static_cast<uint32_t>(k)));
                placed = false;
            }
        }
        if (!placed) continue;
        for (size_t k = 0; k < p.bytes.size(); ++k) {
            uint32_t off;
            image_offset(bank, static_cast<uint16_t>(addr + k), &off);
            image[off] = p.bytes[k];
            taken[off] = p.bytes[k];
        }
    }
    // Comes after the patches so that the checksum takes in any header byte they set.
    put_header(image, taken);
    for (int i = 0x134; i <= 0x14D; ++i) taken[static_cast<uint32_t>(i)] = image[static_cast<size_t>(i)];
    // The return trap: the highest home-bank byte nothing else uses.
    for (uint32_t a = 0x3FFF; a >= 0x0150; --a)
        if (!taken.count(a)) {
            image[a] = 0x40; // LD B,B
            out.return_trap = static_cast<uint16_t>(a);
            break;
        }
    // Zero means none was found, since the search stops at 0x0150.
    if (!out.return_trap) out.problems.push_back("no free home-bank byte for the return trap");
    out.bytes = std::move(image);
    return out;
}

} // namespace kit
