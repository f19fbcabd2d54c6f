/*
 * Packs savestates into checksummed containers and has the runtime check states before they are
 * used. capture_export() saves the running game to a scratch file, reads it back and wraps it with
 * build_container(). validate_state() goes the other way: it unwraps with parse_export() and
 * writes the payload to a scratch file, since the runtime works on paths.
 */
#include "saves/container.h"

#include <cstring>

#include "lib/rom_check.h"
#include "saves/store.h"

namespace dorvex {

namespace fs = std::filesystem;

namespace {

constexpr char MAGIC[8] = {'D', 'V', 'S', 'T', 'A', 'T', 'E', '1'};
// The fields adjoin: 8 bytes of magic, 64 of digest, 40 of runtime id, 4 of length and 32 of
// checksum make the 148-byte header.
constexpr std::size_t DIGEST_AT = 8, RUNTIME_AT = 72, LENGTH_AT = 112, CHECKSUM_AT = 116;

bool starts_with_savestate_magic(std::span<const std::uint8_t> b) {
    return b.size() >= 4 && std::memcmp(b.data(), "GBSV", 4) == 0;
}

} // namespace

std::vector<std::uint8_t> build_container(std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> out(CONTAINER_HEADER_BYTES + payload.size());
    std::memcpy(out.data(), MAGIC, 8);
    std::memcpy(out.data() + DIGEST_AT, EXPECTED_ROM_DIGEST, 64);
    std::memcpy(out.data() + RUNTIME_AT, EXPECTED_RUNTIME_ID, 40);
    auto n = static_cast<std::uint32_t>(payload.size());
    // Least significant byte first on every host: 1000 (0x3E8) is stored as E8 03 00 00.
    for (int i = 0; i < 4; ++i) out[LENGTH_AT + i] = static_cast<std::uint8_t>(n >> (8 * i));
    if (!payload.empty()) std::memcpy(out.data() + CONTAINER_HEADER_BYTES, payload.data(), payload.size());
    // Covers the header up to the checksum as well as the payload, so the other fields must be
    // filled in first.
    sha256({std::span<const std::uint8_t>(out.data(), CHECKSUM_AT), payload}, out.data() + CHECKSUM_AT);
    return out;
}

result<std::vector<std::uint8_t>> capture_export(services& s, const fs::path& dir) {
    fs::path scratch = dir / CAPTURE_PENDING;
    auto cpath = c_path(scratch);
    if (!cpath) return cpath.take_error();
    // The runtime creates the file: nothing an earlier attempt (or anyone
    // else) left under the name may receive the state.
    if (auto gone = s.fs.remove(scratch); !gone) return gone.take_error();
    if (s.runtime.save(cpath->c_str()) == 0) return fail(CAPTURE_FAILED);
    auto payload = read_limited(s.fs, scratch);
    if (!payload) return payload.take_error();
    if (s.runtime.validate(cpath->c_str()) == 0) return fail(CAPTURE_UNVERIFIED);
    (void)s.fs.remove(scratch);
    if (payload->empty() || payload->size() > CONTAINER_MAX_PAYLOAD) return fail(INVALID_SAVE_SIZE);
    return build_container(*payload);
}

result<std::span<const std::uint8_t>> parse_export(std::span<const std::uint8_t> b) {
    // The size test comes first: it keeps the fixed-offset reads below inside the buffer.
    if (b.size() < CONTAINER_HEADER_BYTES || b.size() > CONTAINER_MAX_BYTES || std::memcmp(b.data(), MAGIC, 8) != 0)
        return fail(NOT_AN_EXPORT);
    if (std::memcmp(b.data() + DIGEST_AT, EXPECTED_ROM_DIGEST, 64) != 0) return fail(OTHER_ROM);
    if (std::memcmp(b.data() + RUNTIME_AT, EXPECTED_RUNTIME_ID, 40) != 0) return fail(OTHER_RUNTIME);
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(b[LENGTH_AT + i]) << (8 * i);
    // The size must match exactly: n = 1000 needs 1148 bytes, so cut and padded files both fail.
    if (n == 0 || b.size() != CONTAINER_HEADER_BYTES + n) return fail(INCOMPLETE_SAVE);
    auto payload = b.subspan(CONTAINER_HEADER_BYTES);
    std::uint8_t digest[32];
    sha256({b.first(CHECKSUM_AT), payload}, digest);
    if (std::memcmp(digest, b.data() + CHECKSUM_AT, 32) != 0) return fail(CHECKSUM_FAILED);
    return payload;
}

result<fs::path> validate_state(services& s, const fs::path& dir, std::span<const std::uint8_t> bytes,
                                check_failure* why) {
    // The kind matters to callers: write_state_file() quarantines an old save that was refused but
    // leaves it alone on io.
    auto failed = [why](check_failure kind, error_text e) -> result<fs::path> {
        if (why) *why = kind;
        return e;
    };
    if (why) *why = check_failure::none;
    std::span<const std::uint8_t> payload;
    // A bare savestate skips the digest and checksum tests and relies on the runtime check below.
    // An oversized one goes to parse_export(), which refuses it.
    if (bytes.size() <= CONTAINER_MAX_BYTES && starts_with_savestate_magic(bytes)) {
        payload = bytes;
    } else {
        auto parsed = parse_export(bytes);
        if (!parsed) return failed(check_failure::refused, parsed.take_error());
        payload = *parsed;
    }
    fs::path scratch = dir / VALIDATE_PENDING;
    if (auto written = write_synced(s.fs, scratch, payload); !written)
        return failed(check_failure::io, written.take_error());
    auto cpath = c_path(scratch);
    if (!cpath) return failed(check_failure::io, cpath.take_error());
    if (s.runtime.validate(cpath->c_str()) == 0) return failed(check_failure::refused, fail(STATE_INCOMPATIBLE));
    // The file stays for the caller: restore_from() loads the state from this path, then removes
    // it.
    return scratch;
}

} // namespace dorvex
