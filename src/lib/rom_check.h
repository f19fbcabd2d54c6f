// The one accepted cartridge image and the texts that identify saves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "result.h"

namespace dorvex {

// SHA-256 of the accepted image, 64 lower-case hexadecimal characters.
extern const char* const EXPECTED_ROM_DIGEST;
// Identifies the savestate format of this runtime build, 40 lower-case hex.
extern const char* const EXPECTED_RUNTIME_ID;

inline constexpr const char* ROM_WRONG_SIZE = "Choose the 1 MiB Europe ROM (English/French/German).";
inline constexpr const char* ROM_WRONG_DIGEST = "This ROM does not match Dorvex: Orlanthe, Europe En/Fr/De.";

// Raw 32-byte SHA-256 of the concatenation of the given parts.
void sha256(std::initializer_list<std::span<const std::uint8_t>> parts, std::uint8_t out[32]);
std::string sha256_hex(std::span<const std::uint8_t> bytes);

status validate_rom(std::span<const std::uint8_t> bytes);

} // namespace dorvex
