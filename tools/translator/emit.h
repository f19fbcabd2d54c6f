// Code generation: the translated units, the page dispatchers and the region
// table, as file name -> text.
#pragma once

#include <map>
#include <string>

#include "program.h"

namespace dorvex::translate {

using OutputFiles = std::map<std::string, std::string>;

struct EmitOptions {
    // A planted fault for the tests that must catch one: the templates of
    // this opcode (not prefixed) charge skew_cycles more. -1: none.
    int skew_opcode = -1;
    int skew_cycles = 0;
};

// One <unit>.cpp per unit, plus dispatchers.h, dispatchers.cpp, regions.h
// and regions.cpp.
OutputFiles emit_program(const Program& program, const EmitOptions& options = {});

// Writes the files into dir (created if missing); returns false and prints
// the reason on a write failure.
bool write_files(const std::string& dir, const OutputFiles& files);

// The sparse image as text: one line per run of bytes, "OOOOOO: XX XX ...",
// with the image offset in hexadecimal.
std::string sparse_image_text(const SparseImage& image);

} // namespace dorvex::translate
