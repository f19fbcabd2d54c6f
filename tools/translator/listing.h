// Guest listings (*.sm83): one instruction per line with its guest address,
// plus directives.
//
//   ; comment                      (also after any line)
//   .include "shared.inc"          path relative to the including file
//   .const NAME = VALUE            named constant, usable wherever a number is
//   .unit NAME                     following regions go to generated/NAME.cpp
//   .region NAME BANK              starts a region function of ROM bank BANK (hex)
//   .entry ADDR [STUB]             entry stub (default func_AAAA / func_BB_AAAA,
//                                  or rst_NN, int_*, gb_main for bank 0 vectors)
//   .hook ADDR KIND                start_scene, scene_intro_previous, initial_lives
//   .interp ADDR[-ADDR]            instructions there get no case (interpreter)
//   ADDR: MNEMONIC                 one instruction, e.g. "0150: ld a,($c000)"
//   ADDR: .db V, V, ...            data bytes inside a region (no case)
//
// Addresses are hexadecimal (0150, $0150 or 0x0150). Within a region every
// line starts where the previous one ended.
#pragma once

#include <string>
#include <vector>

#include "program.h"

namespace dorvex::translate {

// Reads the listing files in the given order into one program (units in the
// order they first appear). Throws TranslateError("file:line: message").
Program read_listings(const std::vector<std::string>& files);

// All *.sm83 files below dir, sorted by path.
std::vector<std::string> find_listings(const std::string& dir);

// Reads a listing given as text (tests); name is used in messages and as the
// base for includes.
Program read_listing_text(const std::string& name, const std::string& text);

} // namespace dorvex::translate
