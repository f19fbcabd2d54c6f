/*
 * Decides whether an image is the accepted one by comparing its size and then its SHA-256 text
 * with fixed values. A mismatch comes back as an error text, while a failure of the hashing itself
 * is thrown as an exception.
 */
#include "rom_check.h"

#include <openssl/evp.h>

#include <cstring>
#include <stdexcept>

#include "dorvex_rom_digest.h"
#include "host_runtime.h"

namespace dorvex {

const char* const EXPECTED_ROM_DIGEST = DORVEX_EXPECTED_ROM_DIGEST;
// Bump whenever the runtime's savestate layout changes.
const char* const EXPECTED_RUNTIME_ID = "6d3f0a9c41b27e58d0c94f1a2b7e6350c8d19a47";

void sha256(std::initializer_list<std::span<const std::uint8_t>> parts, std::uint8_t out[32]) {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    if (ctx == nullptr) throw std::bad_alloc();
    unsigned int len = 0;
    bool ok = EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1;
    // After one failure, ok stays false and the remaining steps are skipped, yet the context is
    // still freed before the throw.
    for (auto part : parts) ok = ok && EVP_DigestUpdate(ctx, part.data(), part.size()) == 1;
    ok = ok && EVP_DigestFinal_ex(ctx, out, &len) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok || len != 32) throw std::runtime_error("SHA-256 unavailable");
}

std::string sha256_hex(std::span<const std::uint8_t> bytes) {
    std::uint8_t digest[32];
    sha256({bytes}, digest);
    static const char hex[] = "0123456789abcdef";
    std::string text(64, '0');
    for (int i = 0; i < 32; ++i) {
        // High half first: the byte 0xA5 gives 'a' and then '5'.
        text[2 * i] = hex[digest[i] >> 4];
        text[2 * i + 1] = hex[digest[i] & 15];
    }
    return text;
}

status validate_rom(std::span<const std::uint8_t> bytes) {
    // The cheap size test spares hashing input that cannot match.
    if (bytes.size() != ROM_IMAGE_BYTES) return fail(ROM_WRONG_SIZE);
    if (sha256_hex(bytes) != EXPECTED_ROM_DIGEST) return fail(ROM_WRONG_DIGEST);
    return success();
}

} // namespace dorvex
