// A test-side encoder for the compressed-data unpacker's stream (0x0CAA):
// R N C (18-byte header) or R N X (3-byte header), then bit codes and the
// whole bytes between them, built from a list of codes; `out` keeps the
// bytes the stream stands for.
#pragma once

#include <cstddef>
#include <vector>

#include <cstdint>

namespace unpacker_stream {

enum class Signature { Rnc, Rnx };

// An encoder for the unpacker's stream: bit codes most significant bit
// first in bit bytes, whole bytes (literals, offset and length bytes) placed
// between them in the order the decoder takes them. `out` is what the stream
// stands for.
struct Stream {
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> out;
    bool valid = true;  // false once a back-reference reached before the output
    size_t bit_at = 0;
    int used = 8;
    size_t length_byte_at = 0;  // where the last long match put its length byte

    // header_fill: the RNC header's 15 unread bytes; dropped: the first bit
    // byte's top two bits, which the decoder skips.
    explicit Stream(Signature sig, uint8_t header_fill = 0x00, uint8_t dropped = 0) {
        bytes = {0x52, 0x4E, static_cast<uint8_t>(sig == Signature::Rnc ? 0x43 : 0x58)};
        if (sig == Signature::Rnc)
            for (int k = 0; k < 15; ++k) bytes.push_back(static_cast<uint8_t>(header_fill + 13 * k));
        bit_at = bytes.size();
        bytes.push_back(static_cast<uint8_t>(dropped << 6));
        used = 2;
    }
    void bit(int b) {
        if (used == 8) {
            bit_at = bytes.size();
            bytes.push_back(0);
            used = 0;
        }
        if (b) bytes[bit_at] |= static_cast<uint8_t>(0x80 >> used);
        ++used;
    }
    void bits(unsigned v, int n) {
        for (int k = n - 1; k >= 0; --k) bit((v >> k) & 1);
    }
    void byte(uint8_t v) { bytes.push_back(v); }

    void literal(uint8_t v) {
        bit(0);
        byte(v);
        out.push_back(v);
    }
    // Literal run: 1 0 1 1 1, four bits n, then (n + 3) * 4 bytes.
    void run(int n, uint8_t seed) {
        bits(0x17, 5);
        bits(static_cast<unsigned>(n), 4);
        for (int k = 0; k < (n + 3) * 4; ++k) {
            const uint8_t v = static_cast<uint8_t>(seed + 7 * k + (k >> 3));
            byte(v);
            out.push_back(v);
        }
    }
    // Offset code of the high part h (0-15).
    void offset_code(int h) {
        if (h == 0) {
            bit(0);
        } else if (h == 1) {
            bits(0x6, 3);
        } else if (h < 4) {
            bits(0x4, 3);
            bit(h - 2);
        } else if (h < 8) {
            const int v = h - 4;
            bit(1), bit(v >> 1), bit(1), bit(v & 1), bit(1);
        } else {
            const int v = h - 8;
            bit(1), bit(v >> 2), bit(1), bit((v >> 1) & 1), bit(0), bit(v & 1);
        }
    }
    // Back-reference of `len` bytes from `offset` (1-4096) back; the long
    // form 1 1 1 1 with its length byte when asked or when no short code
    // fits (lengths 1-7 and 9-256, 256 as 0xF8).
    void match(int len, int offset, bool long_form = false) {
        const int h = (offset - 1) >> 8, l = (offset - 1) & 0xFF;
        if (offset < 1 || static_cast<size_t>(offset) > out.size()) {
            valid = false;
            return;
        }
        if (!long_form && len == 2 && h == 0) {
            bits(0x6, 3);
            byte(static_cast<uint8_t>(l));
        } else {
            if (long_form || len > 8 || len < 3) {
                bits(0xF, 4);
                length_byte_at = bytes.size();
                byte(static_cast<uint8_t>(len - 8));
            } else if (len == 3) {
                bits(0xE, 4);
            } else if (len <= 5) {
                bits(0x2, 2), bit(len - 4), bit(0);
            } else {
                const int v = len - 6;
                bits(0x2, 2), bit(v >> 1), bit(1), bit(v & 1);
            }
            offset_code(h);
            byte(static_cast<uint8_t>(l));
        }
        for (int k = 0; k < len; ++k) out.push_back(out[out.size() - static_cast<size_t>(offset)]);
    }
    // End of a chunk, then 1 (go on) or 0 (finished).
    void end(bool more) {
        bits(0xF, 4);
        byte(0x00);
        bit(more ? 1 : 0);
    }
};

} // namespace unpacker_stream
