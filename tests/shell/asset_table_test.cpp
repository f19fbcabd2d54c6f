// The embedded page: every built file is in the table under its exact key and
// comes back byte for byte; nothing else is found; damaged streams serve nothing.
#include "asset_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using namespace dorvex::platform;
namespace fsys = std::filesystem;

namespace {

// Compares the embedded asset table with the folder it was built from, then probes its lookups,
// its decompression and the content types given to keys. The first test walks the folder, reads
// each regular file through the table and finally compares the two sets of keys, so a file missing
// from either side fails. The later tests start from the real "/index.html" entry or from literal
// keys, and expect a null pointer or an empty optional where nothing may be served.
std::string slurp(const fsys::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(AssetTable, EveryBuiltFileByteForByte) {
  const fsys::path root = DORVEX_EMBEDDED_PAGE_DIR;
  asset_table table(embedded_assets());
  std::set<std::string> on_disk;
  for (const auto& e : fsys::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    // Keys are the path relative to the root with forward slashes and one leading slash, so
    // assets/a.js under the root becomes "/assets/a.js".
    std::string key = "/" + fsys::relative(e.path(), root).generic_string();
    on_disk.insert(key);
    auto got = table.read(key);
    ASSERT_TRUE(got.has_value()) << key;
    // Compared inside EXPECT_TRUE so that a mismatch prints the key and path, not the whole
    // contents of both files.
    EXPECT_TRUE(*got == slurp(e.path())) << key << " differs from " << e.path();
    const embedded_asset* a = table.find(key);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->raw_size, got->size());
    // The margin of 64 bytes lets tiny or already compressed files grow a little: a 10-byte file
    // may take up to 73 bytes packed.
    EXPECT_LT(a->packed_size, a->raw_size + 64) << key << " is stored without compression";
  }
  std::set<std::string> in_table;
  for (const auto& a : table.entries()) in_table.insert(a.key);
  EXPECT_EQ(in_table, on_disk);
  EXPECT_TRUE(in_table.count("/index.html"));
}

TEST(AssetTable, OnlyExactKeysAreFound) {
  asset_table table(embedded_assets());
  ASSERT_NE(table.find("/index.html"), nullptr);
  // Lookup does no normalising: case, doubled slashes, dot segments, queries, percent escapes and
  // folder names all count as different keys.
  for (const char* key : {"", "/", "index.html", "/INDEX.HTML", "/index.html/", "//index.html", "/./index.html",
                          "/assets/../index.html", "/index.html?x=1", "/index.html%00", " /index.html",
                          "/index.htm", "/assets/", "/assets"}) {
    EXPECT_EQ(table.find(key), nullptr) << key;
    EXPECT_FALSE(table.read(key).has_value()) << key;
  }
  // The explicit length keeps the NUL, 11 characters plus one, so a lookup that stopped at the NUL
  // would wrongly match.
  std::string with_nul("/index.html\0", 12);
  EXPECT_EQ(table.find(with_nul), nullptr);
}

TEST(AssetTable, DamagedEntriesServeNothing) {
  asset_table table(embedded_assets());
  const embedded_asset* real = table.find("/index.html");
  ASSERT_NE(real, nullptr);
  // Keeps the packed size above zero after the 3 bytes are cut off below.
  ASSERT_GT(real->packed_size, 4u);
  // The entries borrow the real packed bytes and change just one size each: the stream is cut
  // short, or the recorded raw size is one less or one more than what it unpacks to.
  const embedded_asset damaged[] = {
      {"/truncated", real->packed, real->packed_size - 3, real->raw_size},
      {"/longer-than-recorded", real->packed, real->packed_size, real->raw_size - 1},
      {"/shorter-than-recorded", real->packed, real->packed_size, real->raw_size + 1},
      {"/empty-stream", real->packed, 0, real->raw_size},
  };
  asset_table bad(damaged);
  for (const auto& a : damaged) EXPECT_FALSE(bad.read(a.key).has_value()) << a.key;
}

TEST(AssetTable, ContentTypes) {
  struct row {
    const char* key;
    const char* type;
  };
  // The type follows from the extension without regard to case. A dot in a folder name, as in
  // "/assets.d/README", does not count as an extension, and unknown or missing extensions get the
  // generic binary type.
  const row rows[] = {
      {"/index.html", "text/html; charset=utf-8"},
      {"/assets/index-Da39oyot.js", "text/javascript; charset=utf-8"},
      {"/assets/index-DKCXIGxn.css", "text/css; charset=utf-8"},
      {"/assets/Silkscreen-Regular-W9-u5Upq.ttf", "font/ttf"},
      {"/assets/icon-udyieRrC.png", "image/png"},
      {"/assets/ICON.PNG", "image/png"},
      {"/assets/font.woff2", "font/woff2"},
      {"/assets/data.bin", "application/octet-stream"},
      {"/assets.d/README", "application/octet-stream"},
      {"/noext", "application/octet-stream"},
  };
  for (const auto& r : rows) EXPECT_EQ(content_type_for(r.key), r.type) << r.key;
}

}  // namespace
