// The page's built files, stored Brotli-compressed in the program and looked up
// by their exact request path.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dorvex::platform {

struct embedded_asset {
  const char* key;              // request path, e.g. "/index.html"
  const unsigned char* packed;  // Brotli stream
  std::size_t packed_size;
  std::size_t raw_size;
};

// The table generated at build time from the page's files.
std::span<const embedded_asset> embedded_assets();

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

// Content type sent for a key, chosen by its extension.
std::string_view content_type_for(std::string_view key);

}  // namespace dorvex::platform
