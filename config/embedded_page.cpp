#include "embedded_page.h"

#include <brotli/decode.h>

#include <cstdint>
#include <cstring>

namespace dorvex::config {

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
    BrotliDecoderResult r =
        BrotliDecoderDecompress(asset.packed_size, asset.packed, &decoded, reinterpret_cast<uint8_t*>(spare.data()));
    if (r != BROTLI_DECODER_RESULT_SUCCESS || decoded != asset.raw_size) return std::nullopt;
    spare.resize(decoded);
    return spare;
}

} // namespace dorvex::config
