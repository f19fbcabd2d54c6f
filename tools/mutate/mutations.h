// One-instruction mutations of the guest listings, for measuring whether the
// translated-code tests notice a wrong instruction: an immediate changed, a
// branch condition changed, a store address changed, two adjacent stores
// swapped, or a flag-setting instruction replaced by another of the same
// length. Every mutation keeps each line's length, so addresses, entries and
// anchors still hold, and is checked by reading the mutated listings with the
// translator itself.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "program.h"

namespace dorvex::mutate {

// A whole new text for one line of a listing file.
struct Edit {
    int line = 0; // 1-based
    std::string text;
};

// The bytes one instruction has after the mutation.
struct Placed {
    uint16_t addr = 0;
    std::vector<uint8_t> bytes;
};

struct Mutation {
    std::string kind; // immediate, condition, store-address, store-swap, flags, given
    std::string unit;
    std::string region;
    std::string file; // relative to the listings folder
    int line = 0;
    uint32_t bank = 0;
    uint16_t addr = 0;
    std::string before, after; // instruction text (both lines of a swap, joined by " / ")
    std::vector<Edit> edits;
    std::vector<Placed> placed; // what the mutated instructions must assemble to
};

// The listings of one folder, read once with the translator, and their lines.
class Listings {
public:
    explicit Listings(const std::string& dir); // throws translate::TranslateError
    const translate::Program& program() const { return program_; }
    const std::string& dir() const { return dir_; }
    const std::vector<std::string>& lines(const std::string& file) const; // file relative to dir
    // "bank00/object_scan.sm83" and line number of an instruction's origin.
    std::pair<std::string, int> where(const translate::Instruction& insn) const;

private:
    std::string dir_;
    translate::Program program_;
    mutable std::map<std::string, std::vector<std::string>> lines_;
};

// Every unit the listings name.
std::vector<std::string> unit_names(const Listings& listings);

// One mutation for each instruction of the unit and each kind that applies
// to it (and one per pair of adjacent stores), the variant drawn with rng,
// in an order shuffled by rng. Lines of instructions left to the
// interpreter are never mutated.
std::vector<Mutation> candidates(const Listings& listings, const std::string& unit, std::mt19937_64& rng);

// The mutation that writes `text` in place of the instruction at addr of the
// listing file whose path ends with `file`. Throws TranslateError when no
// instruction is there or the text does not assemble to the same length.
Mutation given(const Listings& listings, const std::string& file, uint16_t addr, const std::string& text);

// The file's lines with the mutation's edits made.
std::vector<std::string> mutated_lines(const Listings& listings, const Mutation& m);

// Reads the listings again with the mutated file in a scratch copy of the
// listings folder (made by the caller, restored before returning) and checks
// that the translator takes it and that the image differs from the original
// in the mutated instructions' bytes alone, each of its old length. Returns
// "" when it does, else why not.
std::string check(const Listings& listings, const Mutation& m, const std::string& scratch_dir);

// A mutation as one line of JSON.
std::string to_json(const Mutation& m, int id);

} // namespace dorvex::mutate
