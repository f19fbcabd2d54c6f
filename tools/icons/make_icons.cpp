// Makes the bundle icons from the page's application icon: icon.png (the same
// 1024 x 1024 RGBA picture) and icon.icns (the Apple icon container with PNG
// entries of 1024, 512, 256 and 128 pixels).
// Usage: dorvex-make-icons <page icon PNG> <output folder>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Both sides of the input must be exactly this long. The smaller entries made in main divide it
// evenly (by 2, 4 and 8), so reduce works on whole blocks.
constexpr int icon_size = 1024;

// A square picture whose rows follow each other without padding, so pixel (x, y) starts at byte (y
// * size + x) * 4.
struct picture {
    int size = 0;
    std::vector<std::uint8_t> rgba; // size * size * 4
};

// An empty file comes back as an empty string, not as nullopt; decode is the step that then turns
// it down.
std::optional<std::string> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// The PNG decoded to 8-bit RGBA; `straight_rgba` tells whether the file
// itself is stored as 8-bit RGBA (then it can be used as it is).
std::optional<picture> decode(const std::string& png, int& width, int& height, bool& straight_rgba) {
    // libpng's simplified API wants the structure zeroed and its version set before the first
    // call, and refuses it otherwise.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
    // Both are set as soon as the header is read, so they hold the real dimensions even when the
    // picture is refused below. main needs them for its message, and takes a width still at 0 to
    // mean that no header could be read.
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    // This must be taken before format is overwritten below. A 16-bit or palette file has other
    // format bits here and is therefore encoded again by main.
    straight_rgba = image.format == PNG_FORMAT_RGBA;
    // The cap keeps the buffer at 16384 * 16384 * 4 = 2^30 bytes at most, which 32-bit size
    // arithmetic can hold. The reader is already open here, so it has to be freed on this way out.
    if (image.width != image.height || image.width > 16384) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    picture p;
    p.size = static_cast<int>(image.width);
    p.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, the layout picture promises. No background is
    // needed because the alpha channel is kept.
    if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return p;
}

std::optional<std::string> encode(const picture& p) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(p.size);
    image.height = static_cast<png_uint_32>(p.size);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer the call only works out how many bytes the PNG takes; the second call
    // writes them into a string of that size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, p.rgba.data(), 0, nullptr)) return std::nullopt;
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, p.rgba.data(), 0, nullptr)) return std::nullopt;
    // The second call sets size to the bytes it really wrote, so the string is cut to that.
    out.resize(size);
    return out;
}

// Averages each factor x factor block. Colours are weighted by their alpha,
// so fully transparent pixels lend no colour to the edge of the art.
picture reduce(const picture& src, int factor) {
    // factor should divide src.size: the division rounds down, and rows and columns left over at
    // the right and bottom would be dropped.
    picture out;
    out.size = src.size / factor;
    out.rgba.resize(static_cast<std::size_t>(out.size) * out.size * 4);
    const std::uint64_t count = static_cast<std::uint64_t>(factor) * factor;
    for (int y = 0; y < out.size; ++y) {
        for (int x = 0; x < out.size; ++x) {
            std::uint64_t r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy) {
                const std::uint8_t* px =
                    &src.rgba[((static_cast<std::size_t>(y) * factor + dy) * src.size + x * factor) * 4];
                for (int dx = 0; dx < factor; ++dx, px += 4) {
                    r += std::uint64_t{px[0]} * px[3];
                    g += std::uint64_t{px[1]} * px[3];
                    b += std::uint64_t{px[2]} * px[3];
                    a += px[3];
                }
            }
            std::uint8_t* o = &out.rgba[(static_cast<std::size_t>(y) * out.size + x) * 4];
            // For a 2 x 2 block with one opaque pixel of red 200 and three transparent ones, r is
            // 200 * 255 = 51000 and a is 255, so red stays (51000 + 127) / 255 = 200 and alpha
            // becomes (255 + 2) / 4 = 64. A wholly transparent block has a = 0; it skips the
            // division and keeps the zeros from resize.
            if (a != 0) {
                o[0] = static_cast<std::uint8_t>((r + a / 2) / a);
                o[1] = static_cast<std::uint8_t>((g + a / 2) / a);
                o[2] = static_cast<std::uint8_t>((b + a / 2) / a);
            }
            o[3] = static_cast<std::uint8_t>((a + count / 2) / count);
        }
    }
    return out;
}

// Appends v with its highest byte first, the byte order of the icns container: 0x00000408 becomes
// 00 00 04 08.
void put_be32(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

// Writes through a temporary beside the target, so a failed run never leaves
// a half-written icon behind.
bool write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        // write may only fill the stream's buffer, so flush is tested too; a full disk may first
        // show there.
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
            std::error_code ignored;
            std::filesystem::remove(tmp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) std::filesystem::remove(tmp, ec);
    return !ec;
}

} // namespace

// Exits with 2 for a wrong call and 1 when a step reports failure. Both files are built in memory
// first, so an encoding error leaves the output folder untouched.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dorvex-make-icons <page icon PNG> <output folder>\n");
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::filesystem::path folder = argv[2];

    auto png = read_file(source);
    if (!png) {
        std::fprintf(stderr, "dorvex-make-icons: cannot read %s\n", source.c_str());
        return 1;
    }
    int width = 0, height = 0;
    bool straight_rgba = false;
    auto full = decode(*png, width, height, straight_rgba);
    // The dimensions are tested before the decoded picture, so that an 800 x 600 file is reported
    // by its size and not as undecodable. Past this test a missing picture means that the header
    // was good but the pixels could not be read.
    if (width != icon_size || height != icon_size) {
        if (width == 0)
            std::fprintf(stderr, "dorvex-make-icons: %s is not a PNG this tool can read\n", source.c_str());
        else
            std::fprintf(stderr, "dorvex-make-icons: %s is %dx%d, not %dx%d\n", source.c_str(), width, height,
                         icon_size, icon_size);
        return 1;
    }
    if (!full) {
        std::fprintf(stderr, "dorvex-make-icons: %s cannot be decoded\n", source.c_str());
        return 1;
    }

    // The full-size picture keeps the page's own file when that is already
    // 8-bit RGBA; otherwise it is written afresh as RGBA.
    std::string full_png = *png;
    if (!straight_rgba) {
        auto encoded = encode(*full);
        if (!encoded) {
            std::fprintf(stderr, "dorvex-make-icons: cannot encode the %d px picture\n", icon_size);
            return 1;
        }
        full_png = std::move(*encoded);
    }

    struct entry {
        const char* type;
        int size;
    };
    static constexpr entry entries[] = {{"ic10", 1024}, {"ic09", 512}, {"ic08", 256}, {"ic07", 128}};
    std::string body;
    for (const entry& e : entries) {
        std::string data;
        // The largest entry holds the same bytes as icon.png.
        if (e.size == icon_size) {
            data = full_png;
        } else {
            auto encoded = encode(reduce(*full, icon_size / e.size));
            if (!encoded) {
                std::fprintf(stderr, "dorvex-make-icons: cannot encode the %d px picture\n", e.size);
                return 1;
            }
            data = std::move(*encoded);
        }
        // The type code is exactly four characters, written without a terminator.
        body.append(e.type, 4);
        // An entry's length counts its own 8-byte header: 1000 bytes of PNG are recorded as 1008.
        put_be32(body, static_cast<std::uint32_t>(data.size() + 8));
        body += data;
    }
    // The container's length also counts its 8 header bytes, so the body has to be complete before
    // the header can be written.
    std::string icns = "icns";
    put_be32(icns, static_cast<std::uint32_t>(body.size() + 8));
    icns += body;

    std::error_code ec;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "dorvex-make-icons: cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    if (!write_file(folder / "icon.png", full_png) || !write_file(folder / "icon.icns", icns)) {
        std::fprintf(stderr, "dorvex-make-icons: cannot write the icons into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
