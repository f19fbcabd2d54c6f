// The embedded page as the framework serves it: the table generated at build
// time from the page's files, and the content type sent with each file. The
// table's types belong to the configuration, which holds the page.
#pragma once

#include <span>
#include <string_view>

#include "embedded_page.h"

namespace dorvex::platform {

using config::asset_table;
using config::decompress_asset;
using config::embedded_asset;

// The table generated at build time from the page's files.
std::span<const embedded_asset> embedded_assets();

// Content type sent for a key, chosen by its extension.
std::string_view content_type_for(std::string_view key);

} // namespace dorvex::platform
