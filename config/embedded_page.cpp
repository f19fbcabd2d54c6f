#include "asset_table.h"

#include <brotli/decode.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace dorvex::platform {

const embedded_asset* asset_table::find(std::string_view key) const {
  for (const embedded_asset& a : entries_)
    if (a.key != nullptr && key == std::string_view(a.key)) return &a;
  return nullptr;
}

std::optional<std::string> asset_table::read(std::string_view key) const {
  const embedded_asset* a = find(key);
  if (a == nullptr) return std::nullopt;
  return decompress_asset(*a);
}

std::optional<std::string> decompress_asset(const embedded_asset& asset) {
  // One spare byte tells a longer stream apart from an exact fit.
  std::string spare(asset.raw_size + 1, '\0');
  size_t decoded = spare.size();
  BrotliDecoderResult r = BrotliDecoderDecompress(asset.packed_size, asset.packed, &decoded,
                                                  reinterpret_cast<uint8_t*>(spare.data()));
  if (r != BROTLI_DECODER_RESULT_SUCCESS || decoded != asset.raw_size) return std::nullopt;
  spare.resize(decoded);
  return spare;
}

std::string_view content_type_for(std::string_view key) {
  auto dot = key.rfind('.');
  auto slash = key.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return "application/octet-stream";
  std::string ext(key.substr(dot + 1));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  static constexpr std::pair<std::string_view, std::string_view> types[] = {
      {"html", "text/html; charset=utf-8"},
      {"js", "text/javascript; charset=utf-8"},
      {"mjs", "text/javascript; charset=utf-8"},
      {"css", "text/css; charset=utf-8"},
      {"json", "application/json"},
      {"map", "application/json"},
      {"svg", "image/svg+xml"},
      {"png", "image/png"},
      {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},
      {"gif", "image/gif"},
      {"webp", "image/webp"},
      {"ico", "image/x-icon"},
      {"ttf", "font/ttf"},
      {"otf", "font/otf"},
      {"woff", "font/woff"},
      {"woff2", "font/woff2"},
      {"txt", "text/plain; charset=utf-8"},
      {"wasm", "application/wasm"},
      {"webmanifest", "application/manifest+json"},
  };
  for (const auto& [e, t] : types)
    if (ext == e) return t;
  return "application/octet-stream";
}

}  // namespace dorvex::platform
