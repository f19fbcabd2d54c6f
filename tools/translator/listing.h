// Guest listings (*.sm83): one instruction per line with its guest address,
// plus directives.
//
//   ; comment                      (also after any line)
//   .include "shared.inc"          path relative to the including file
//   .const NAME = VALUE            named constant, usable wherever a number is
//   .unit NAME                     following regions go to generated/NAME.cpp
//   .region NAME BANK              opens a region function of ROM bank BANK
//                                  (hex); naming it again, in any file, goes
//                                  on adding to the same function
//   .routine NAME PROVENANCE       starts a routine's listing, a check span of
//                                  its own; PROVENANCE is exact (the
//                                  instructions are known) or reconstructed
//                                  (fixed by the anchors that follow); left
//                                  out, unstated (test fixtures only)
//   .anchor KIND ARGS              a fact the reconstruction must agree with:
//                                  entry A, start A, end A, range A-B,
//                                  call SITE TARGET, cycles A-B N, note TEXT
//   .entry ADDR [STUB]             entry stub (default func_AAAA / func_BB_AAAA,
//                                  or rst_NN, int_*, gb_main for bank 0 vectors);
//                                  every direct jump, call or RST target in
//                                  the program gets one without asking
//   .stub ADDR NAME                an exported stub at an address without a
//                                  case, which hands its pc to the interpreter
//   .hook ADDR KIND                start_scene, scene_intro_previous, initial_lives
//   .interp ADDR[-ADDR]            instructions there get no case (interpreter)
//   .copy FIRST-LAST               the bytes FIRST..LAST (0x6000-0x7FFF of a
//                                  switchable bank) are those listed 0x2000
//                                  lower in the same bank, line for line, and
//                                  are translated from those lines' bytes;
//                                  their .db lines and .interp addresses
//                                  stay data and interpreted in the copy
//   .bytes BANK                    opens the byte table of ROM bank BANK: what
//                                  its bytes that no routine lists are. The
//                                  bank must then be whole: every byte of its
//                                  window in one routine or one stretch
//   .data FIRST-LAST TEXT          a stretch of that bank that is data (a
//                                  table, operand bytes, filler), and what
//   .unknown FIRST-LAST TEXT       a stretch no description gives, and why
//   ADDR: MNEMONIC                 one instruction, e.g. "0150: ld a,($c000)"
//   ADDR: .db V, V, ...            data bytes inside a region (no case)
//
// Addresses are hexadecimal (0150, $0150 or 0x0150). Within a routine every
// line starts where the previous one ended. A region opened without
// .routine holds one routine of unstated provenance named after it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "program.h"

namespace dorvex::translate {

// Reads the listing files in the given order into one program (units in the
// order they first appear). Throws TranslateError("file:line: message").
Program read_listings(const std::vector<std::string>& files);

// The listings' units, regions, routines, entries and hooks over the bytes of
// a cartridge image: each routine's instructions are decoded from the image
// within the routine's own code bytes, so the translation follows the image
// wherever it differs from a listing. Entries and hooks that no longer fall
// on an instruction start that fits them are dropped, and so reported in
// `dropped` (when given).
Program read_listings_on_image(const std::vector<std::string>& files, const std::vector<uint8_t>& image,
                               std::vector<std::string>* dropped = nullptr);

// All *.sm83 files below dir, sorted by path.
std::vector<std::string> find_listings(const std::string& dir);

// Reads a listing given as text (tests); name is used in messages and as the
// base for includes.
Program read_listing_text(const std::string& name, const std::string& text);

} // namespace dorvex::translate
