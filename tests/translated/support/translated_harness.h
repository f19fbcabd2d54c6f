// Running translated guest code against the interpreter: images from the
// translator's sparse output, switching routines on and off, stepping two
// machines one instruction at a time and comparing them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gb.h"

namespace translated_harness {

// A cartridge image of `size` bytes (zero filled) with the bytes of a sparse
// image file written by dorvex-translate --sparse-image, and a plain ROM-only
// header. Empty when the file cannot be read.
std::vector<uint8_t> image_from_sparse(const std::string& path, size_t size);

// Sets every region's switch-off byte (1: all addresses go to the interpreter).
void set_all_regions(gb_context* ctx, uint8_t off);

// Runs exactly one pass of the run loop with a one-cycle budget, so the
// machine stops after the next instruction (or interrupt entry).
void step(gb_context* ctx);

// Empty when the two machines agree on registers, flags, pc, CPU state,
// cycle counters, mapped banks and all owned memories; otherwise a
// description of the first difference.
std::string difference(const gb_context* a, const gb_context* b);

// Steps both machines `steps` times and compares them after every step.
// Returns the first difference with its step number, or an empty string.
std::string lockstep(gb_context* a, gb_context* b, uint64_t steps);

} // namespace translated_harness
