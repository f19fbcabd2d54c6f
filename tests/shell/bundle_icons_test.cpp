// The bundle icons that the build makes from the page's application icon:
// icon.png is the page's picture as a 1024 x 1024 RGBA PNG, and icon.icns is a
// well-formed Apple icon container whose PNG entries show that picture at
// 1024, 512, 256 and 128 pixels. Also the icon tool's refusals.
#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app_config.h"
#include "asset_table.h"

// Verifies the icon files the build produced and then runs the icon tool itself on good and bad
// input. The first two tests read the build's output, check the raw header bytes with small
// big-endian readers, decode the pictures and compare their pixels with the page's icon, exactly
// at full size and by block ranges for the reduced ones. The tool tests write their inputs to a
// temporary folder, start the tool as a child process with this process's environment, and judge
// it by its exit code and the files it leaves.
extern char** environ;
namespace fsys = std::filesystem;

namespace {

using dorvex::config::window_icon;

const fsys::path icon_dir = fsys::path(DORVEX_BINARY_DIR) / "icons";
const fsys::path page_icon_source = fsys::path(DORVEX_SOURCE_DIR) / "frontend/src/assets/icon.png";
const fsys::path icon_tool = fsys::path(DORVEX_BINARY_DIR) / "tools/icons/dorvex-make-icons";

// An empty optional means the file could not be opened, which keeps a missing file apart from an
// empty one.
std::optional<std::string> read_file(const fsys::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Reads four bytes with the highest first, so 00 00 04 00 gives 1024. There is no bounds check:
// the caller must make sure that at + 4 does not pass the end. The casts stop bytes above 127 from
// being read as negative.
std::uint32_t be32(const std::string& s, std::size_t at) {
  return std::uint32_t{static_cast<unsigned char>(s[at])} << 24 | std::uint32_t{static_cast<unsigned char>(s[at + 1])} << 16 |
         std::uint32_t{static_cast<unsigned char>(s[at + 2])} << 8 | std::uint32_t{static_cast<unsigned char>(s[at + 3])};
}

// What a PNG file says of itself in its header chunk.
struct png_header {
  std::uint32_t width = 0, height = 0;
  int bit_depth = 0, colour_type = 0;
};
std::optional<png_header> header_of(const std::string& png) {
  static const std::string signature("\x89PNG\r\n\x1a\n", 8);
  // 33 bytes is the signature (8) plus a whole IHDR chunk: length (4), type (4), data (13) and
  // checksum (4). With that size assured, the fixed offsets read below stay in range.
  if (png.size() < 33 || png.compare(0, 8, signature) != 0 || png.compare(12, 4, "IHDR") != 0) return std::nullopt;
  return png_header{be32(png, 16), be32(png, 20), static_cast<unsigned char>(png[24]),
                    static_cast<unsigned char>(png[25])};
}

// The page's application icon as the page has it, decoded.
window_icon page_icon() {
  auto png = read_file(page_icon_source);
  // Any failure gives a default icon, which the callers catch by asserting a width of 1024 before
  // they use the pixels.
  if (!png) return {};
  return dorvex::config::decode_png_rgba(*png).value_or(window_icon{});
}

// Checks one reduced picture against the full one: where a block of the full
// picture is one colour, the reduced pixel is exactly that colour; elsewhere
// each channel lies within the block's range (colour only over visible pixels).
void expect_reduced_from(const window_icon& small, const window_icon& full) {
  ASSERT_EQ(full.width % small.width, 0);
  // Side of the square block behind one reduced pixel: 1024 / 128 gives 8, so 64 source pixels.
  const int f = full.width / small.width;
  // Stops after five bad pixels, so that a wholly wrong picture does not flood the log.
  int mismatches = 0;
  for (int y = 0; y < small.height && mismatches < 5; ++y) {
    for (int x = 0; x < small.width && mismatches < 5; ++x) {
      // The range starts inverted, so the first value counted sets both ends.
      std::uint8_t lo[4] = {255, 255, 255, 255}, hi[4] = {0, 0, 0, 0};
      bool any_visible = false;
      for (int dy = 0; dy < f; ++dy)
        for (int dx = 0; dx < f; ++dx) {
          // Row y * f + dy, column x * f + dx, four bytes a pixel. With f = 2, y = 1, x = 3, dy =
          // 1 and dx = 0 that is row 3, column 6, so byte (3 * 1024 + 6) * 4 = 12312.
          const std::uint8_t* p = &full.rgba[((static_cast<std::size_t>(y) * f + dy) * full.width + x * f + dx) * 4];
          for (int c = 0; c < 4; ++c) {
            // The colour of a fully transparent pixel cannot be seen and does not widen the range,
            // but its alpha still counts.
            if (c < 3 && p[3] == 0) continue;
            lo[c] = std::min(lo[c], p[c]);
            hi[c] = std::max(hi[c], p[c]);
          }
          any_visible = any_visible || p[3] != 0;
        }
      const std::uint8_t* s = &small.rgba[(static_cast<std::size_t>(y) * small.width + x) * 4];
      for (int c = 0; c < 4; ++c) {
        // Without a visible source pixel the colour range is still inverted and would reject any
        // value, so just alpha is compared. The same goes for a reduced pixel that is itself fully
        // transparent.
        if (c < 3 && (!any_visible || s[3] == 0)) continue;
        if (s[c] < lo[c] || s[c] > hi[c]) {
          ++mismatches;
          ADD_FAILURE() << small.width << " px entry, pixel " << x << "," << y << " channel " << c << " is "
                        << int{s[c]} << ", block range " << int{lo[c]} << ".." << int{hi[c]};
          // One report per pixel is enough, and it keeps the count in pixels, not channels.
          break;
        }
      }
    }
  }
}

TEST(BundleIcons, PngIsThePageIconAsRgba) {
  window_icon page = page_icon();
  ASSERT_EQ(page.width, 1024) << "cannot read the page's icon " << page_icon_source;
  auto png = read_file(icon_dir / "icon.png");
  ASSERT_TRUE(png) << "the build made no " << icon_dir / "icon.png";
  auto header = header_of(*png);
  ASSERT_TRUE(header) << "icon.png is not a PNG";
  EXPECT_EQ(header->width, 1024u);
  EXPECT_EQ(header->height, 1024u);
  EXPECT_EQ(header->bit_depth, 8);
  // PNG colour type 6 is true colour with alpha.
  EXPECT_EQ(header->colour_type, 6) << "not RGBA";
  auto icon = dorvex::config::decode_png_rgba(*png);
  ASSERT_TRUE(icon) << "icon.png does not decode";
  EXPECT_TRUE(icon->rgba == page.rgba) << "icon.png is not the page's picture";

  // The page the program embeds carries the same picture (when the page is
  // built; the placeholder page has no icon).
  for (const auto& asset : dorvex::platform::embedded_assets()) {
    std::string_view key = asset.key;
    if (key.rfind("/assets/icon-", 0) != 0 || !key.ends_with(".png")) continue;
    auto embedded = dorvex::platform::decompress_asset(asset);
    ASSERT_TRUE(embedded);
    auto decoded = dorvex::config::decode_png_rgba(*embedded);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->rgba == icon->rgba) << "icon.png differs from the embedded " << key;
  }
}

TEST(BundleIcons, IcnsIsWellFormedAndShowsThePageIcon) {
  window_icon page = page_icon();
  ASSERT_EQ(page.width, 1024) << "cannot read the page's icon " << page_icon_source;
  auto icns = read_file(icon_dir / "icon.icns");
  ASSERT_TRUE(icns) << "the build made no " << icon_dir / "icon.icns";
  ASSERT_GE(icns->size(), 8u);
  EXPECT_EQ(icns->substr(0, 4), "icns");
  // The length field counts the container's own 8-byte header too.
  ASSERT_EQ(be32(*icns, 4), icns->size()) << "the container's length is not the file's";

  std::map<std::string, std::string> entries;
  std::size_t at = 8;
  while (at < icns->size()) {
    // The header must fit before its type and length are read.
    ASSERT_LE(at + 8, icns->size()) << "an entry header runs past the end at " << at;
    const std::string type = icns->substr(at, 4);
    const std::uint32_t length = be32(*icns, at + 4);
    // An entry's length includes its 8-byte header. A smaller value would wrap around in length -
    // 8 below, and zero would keep the loop at the same place forever.
    ASSERT_GE(length, 8u) << type;
    ASSERT_LE(at + length, icns->size()) << type << " runs past the end";
    EXPECT_TRUE(entries.emplace(type, icns->substr(at + 8, length - 8)).second) << type << " appears twice";
    at += length;
  }
  EXPECT_EQ(at, icns->size());

  const std::map<std::string, std::uint32_t> sizes = {{"ic10", 1024}, {"ic09", 512}, {"ic08", 256}, {"ic07", 128}};
  // The same count, together with finding each listed type below, means there are no other
  // entries.
  EXPECT_EQ(entries.size(), sizes.size());
  for (const auto& [type, size] : sizes) {
    SCOPED_TRACE(type);
    auto entry = entries.find(type);
    ASSERT_NE(entry, entries.end()) << "missing";
    auto header = header_of(entry->second);
    ASSERT_TRUE(header) << "not a PNG";
    EXPECT_EQ(header->width, size);
    EXPECT_EQ(header->height, size);
    auto picture = dorvex::config::decode_png_rgba(entry->second);
    ASSERT_TRUE(picture) << "does not decode";
    ASSERT_EQ(picture->width, static_cast<int>(size));
    ASSERT_EQ(picture->height, static_cast<int>(size));
    if (size == 1024)
      EXPECT_TRUE(picture->rgba == page.rgba) << "not the page's picture";
    else
      expect_reduced_from(*picture, page);
  }
}

// Writes a PNG of the given size and format (PNG_FORMAT_RGBA, PNG_FORMAT_RGB)
// with a simple pattern.
bool write_png(const fsys::path& path, int size, png_uint_32 format) {
  const int channels = PNG_IMAGE_PIXEL_CHANNELS(format);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * channels);
  // Bands of 64 pixels, with channels 90 apart, wrapping at 256. For RGBA, byte 257 is channel 1
  // of pixel 64: 1 * 37 + 90 = 127.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>((i / channels / 64) * 37 + i % channels * 90);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = image.height = static_cast<png_uint_32>(size);
  image.format = format;
  // The zero row stride means tightly packed rows; libpng returns zero on failure.
  return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

// Gives the tool's exit code, or -1 when it could not be started or was ended by a signal.
int run_tool(const std::vector<std::string>& args) {
  std::vector<std::string> all = {icon_tool.string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of all, which must stay unchanged until the spawn. The list
  // ends with a null pointer, as exec requires.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // Discards the child's error output, since refusals are expected here.
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, icon_tool.c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(BundleIconTool, RefusesWhatIsNotA1024PixelPngAndWritesNothing) {
  // Needed because a tool that cannot start gives -1, which would pass the non-zero checks below
  // as a refusal.
  ASSERT_TRUE(fsys::exists(icon_tool)) << "the icon tool is not built: " << icon_tool;
  // The process id keeps test runs at the same time apart; leftovers under a reused id are removed
  // first.
  const fsys::path dir = fsys::temp_directory_path() / ("dorvex-icon-tool-" + std::to_string(getpid()));
  fsys::remove_all(dir);
  fsys::create_directories(dir);
  std::ofstream(dir / "text.png") << "not a picture";
  ASSERT_TRUE(write_png(dir / "small.png", 512, PNG_FORMAT_RGBA));
  std::string truncated = read_file(page_icon_source).value_or("");
  // Half of more than 200 bytes still holds the signature and the header chunk, so this input
  // looks like a PNG at its start and breaks off later.
  ASSERT_GT(truncated.size(), 200u);
  truncated.resize(truncated.size() / 2);
  std::ofstream(dir / "truncated.png", std::ios::binary) << truncated;

  for (const char* input : {"missing.png", "text.png", "small.png", "truncated.png"}) {
    SCOPED_TRACE(input);
    // A separate output folder for each input, so files left by one run cannot be blamed on
    // another.
    const fsys::path out = dir / (std::string("out-") + input);
    EXPECT_NE(run_tool({(dir / input).string(), out.string()}), 0);
    EXPECT_FALSE(fsys::exists(out / "icon.png"));
    EXPECT_FALSE(fsys::exists(out / "icon.icns"));
  }
  EXPECT_NE(run_tool({page_icon_source.string()}), 0) << "ran without an output folder";
  fsys::remove_all(dir);
}

TEST(BundleIconTool, WritesAnRgbaIconFromAnRgbPicture) {
  ASSERT_TRUE(fsys::exists(icon_tool)) << "the icon tool is not built: " << icon_tool;
  const fsys::path dir = fsys::temp_directory_path() / ("dorvex-icon-tool-rgb-" + std::to_string(getpid()));
  fsys::remove_all(dir);
  fsys::create_directories(dir);
  ASSERT_TRUE(write_png(dir / "rgb.png", 1024, PNG_FORMAT_RGB));
  ASSERT_EQ(run_tool({(dir / "rgb.png").string(), (dir / "out").string()}), 0);

  // The RGB source is decoded to RGBA as well, so the two pixel buffers can be compared directly.
  auto source = dorvex::config::decode_png_rgba(read_file(dir / "rgb.png").value_or(""));
  auto png = read_file(dir / "out/icon.png");
  ASSERT_TRUE(source && png);
  auto header = header_of(*png);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->colour_type, 6) << "not RGBA";
  auto icon = dorvex::config::decode_png_rgba(*png);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->rgba == source->rgba);
  fsys::remove_all(dir);
}

}  // namespace
