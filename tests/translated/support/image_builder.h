// Synthetic cartridge images for translated-code tests: the bytes of an
// explicit set of guest listings at their addresses, stand-in listings for
// the routines a test reaches outside them, and data patches that fill named
// ROM tables, on a 1 MiB MBC5 image with no real game data.
//
// A stand-in routine that overlaps a real listing is dropped whole (never
// merged byte by byte) and reported, so a landed listing always replaces the
// stand-in that stood for it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kit {

// The guest listings of this checkout (guest/), and a listing fixture of the
// translated-code tests (tests/translated/fixtures/NAME).
std::string guest_dir();
std::string fixture(const std::string& name);

struct BuiltImage {
    std::vector<uint8_t> bytes;          // empty when the listings could not be read
    std::vector<std::string> dropped;    // stand-ins dropped for overlapping a listing
    std::vector<std::string> problems;   // listings that failed, patches that could not go in
    uint16_t return_trap = 0;            // a home-bank byte that holds LD B,B (see routine_harness.h)
    std::map<std::string, int64_t> names; // the constants the listings name (variables, tables, banks)
    bool ok() const { return !bytes.empty() && problems.empty(); }
    // The address the listings give `name` (a variable of variables.inc, a
    // table). Throws std::out_of_range, naming it, when they give none.
    uint16_t addr(const std::string& name) const;
    // Everything dropped and every problem, one per line.
    std::string report() const;
};

class ImageBuilder {
public:
    // Real listings: files, or folders whose *.sm83 files are all read.
    ImageBuilder& listings(const std::vector<std::string>& paths);
    // Stand-in listings, one routine each region or .routine.
    ImageBuilder& stand_ins(const std::vector<std::string>& paths);
    // Leaves a real listing file out (named by its file name, wherever its
    // folder was given), so that stand-ins take its routines' places: for a
    // test that watches the calls a routine makes into them.
    ImageBuilder& without_listing(const std::string& file_name);
    // Puts a listing file left out by without_listing back.
    ImageBuilder& with_listing(const std::string& file_name);
    // Takes a stand-in file given so far out (named by its file name), for
    // a test that puts the listing it stands for back.
    ImageBuilder& without_stand_in(const std::string& file_name);
    // Fills the ROM table the listings name `table` (its address; its bank is
    // `table`_bank, or 0 in the home bank).
    ImageBuilder& patch(const std::string& table, const std::vector<uint8_t>& bytes);
    // Bytes at a bank and address that no listing names (operands of calls
    // into code no listing gives, for example); `what` says what they are.
    ImageBuilder& patch_at(uint32_t bank, uint16_t addr, const std::vector<uint8_t>& bytes, const std::string& what);
    // Takes out every patch given so far under `name` (a table's name or a
    // patch_at's `what`), for a test that puts its own bytes there.
    ImageBuilder& without(const std::string& name);

    BuiltImage build() const;

private:
    struct Patch {
        std::string table;
        uint32_t bank = 0;
        uint16_t addr = 0;
        bool named = true;
        std::vector<uint8_t> bytes;
    };
    std::vector<std::string> listings_, stand_ins_, left_out_;
    std::vector<Patch> patches_;
};

} // namespace kit
