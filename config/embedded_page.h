// The page's built files as the program carries them: each stored
// Brotli-compressed and looked up by its exact request path. The table itself
// is generated at build time and handed to the configuration at start.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dorvex::config {

struct embedded_asset {
    const char* key;             // request path, e.g. "/index.html"
    const unsigned char* packed; // Brotli stream
    std::size_t packed_size;
    std::size_t raw_size;
};

// A read-only map from key to entry. Keys must match exactly: no
// normalisation, no case folding, no default document.
class asset_table {
public:
    asset_table() = default;
    explicit asset_table(std::span<const embedded_asset> entries) : entries_(entries) {}

    const embedded_asset* find(std::string_view key) const;
    // The entry's decompressed bytes, or nothing when the key is unknown or its
    // stream is damaged (then nothing is served rather than a truncated file).
    std::optional<std::string> read(std::string_view key) const;
    std::span<const embedded_asset> entries() const { return entries_; }

private:
    std::span<const embedded_asset> entries_;
};

// Decompresses one entry; nothing when the stream is damaged or its length is
// not the recorded one.
std::optional<std::string> decompress_asset(const embedded_asset& asset);

} // namespace dorvex::config
