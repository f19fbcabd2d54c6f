// dorvex-translate: guest listings or a cartridge image in, translated C++ out.
//
//   dorvex-translate --listings DIR --out DIR [--sparse-image FILE] [--provenance]
//   dorvex-translate --listing FILE... --out DIR [--sparse-image FILE] [--provenance]
//   dorvex-translate --listings DIR --image ROM --out DIR [--provenance]
//       every unit, region, routine, entry and hook from the listings, the
//       bytes from the image (a cartridge holder's exact translation)
//   dorvex-translate --image ROM [--entry BB:AAAA]... [--region-span N]
//                    [--unit-prefix P] --out DIR
//       recursive descent over an image (public test ROMs)
//
// --provenance prints, per unit, each routine's bytes, whether its listing is
// exact or reconstructed, and the anchors that fix it. --skew-cycles OP=N
// plants a fault (opcode OP's templates charge N cycles more) for the tests
// that must catch one; never for generated/.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "emit.h"
#include "image_decode.h"
#include "listing.h"

using namespace dorvex::translate;

namespace {

int usage() {
    std::fprintf(
        stderr,
        "usage: dorvex-translate (--listings DIR | --listing FILE...) [--image ROM] [--provenance]\n"
        "                        [--sparse-image FILE] --out DIR\n"
        "       dorvex-translate --image ROM [--entry BB:AAAA]... [--region-span N] [--unit-prefix P] --out DIR\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string listings_dir, image_path, out_dir, sparse_path;
    std::vector<std::string> listing_files;
    bool provenance = false;
    EmitOptions emit_options;
    ImageOptions image_options;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "dorvex-translate: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--listings")
            listings_dir = value();
        else if (a == "--listing")
            listing_files.push_back(value());
        else if (a == "--image")
            image_path = value();
        else if (a == "--out")
            out_dir = value();
        else if (a == "--sparse-image")
            sparse_path = value();
        else if (a == "--provenance")
            provenance = true;
        else if (a == "--skew-cycles") {
            std::string v = value();
            size_t eq = v.find('=');
            if (eq == std::string::npos) return usage();
            emit_options.skew_opcode = static_cast<int>(std::strtol(v.substr(0, eq).c_str(), nullptr, 16));
            emit_options.skew_cycles = static_cast<int>(std::strtol(v.substr(eq + 1).c_str(), nullptr, 0));
        } else if (a == "--unit-prefix")
            image_options.unit_prefix = value();
        else if (a == "--region-span")
            image_options.region_span = static_cast<uint32_t>(std::strtoul(value().c_str(), nullptr, 0));
        else if (a == "--entry") {
            try {
                image_options.entries.push_back(parse_image_entry(value()));
            } catch (const TranslateError& e) {
                std::fprintf(stderr, "dorvex-translate: %s\n", e.what());
                return 2;
            }
        } else
            return usage();
    }
    const bool listings = !listings_dir.empty() || !listing_files.empty();
    if (out_dir.empty() || (!listings && image_path.empty()) || (!listings_dir.empty() && !listing_files.empty()))
        return usage();
    try {
        std::vector<uint8_t> image;
        if (!image_path.empty()) {
            std::ifstream in(image_path, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "dorvex-translate: cannot read %s\n", image_path.c_str());
                return 1;
            }
            image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        if (!listings_dir.empty()) listing_files = find_listings(listings_dir);
        Program program;
        if (!listings) {
            program = decode_image(image, image_options);
        } else if (!image_path.empty()) {
            std::vector<std::string> dropped;
            program = read_listings_on_image(listing_files, image, &dropped);
            for (const std::string& d : dropped) std::fprintf(stderr, "dorvex-translate: %s\n", d.c_str());
        } else {
            program = read_listings(listing_files);
        }
        if (provenance) std::fputs(provenance_table(program).c_str(), stdout);
        if (!write_files(out_dir, emit_program(program, emit_options))) return 1;
        if (!sparse_path.empty()) {
            std::ofstream out(sparse_path, std::ios::binary | std::ios::trunc);
            out << sparse_image_text(program.image);
            if (!out) {
                std::fprintf(stderr, "dorvex-translate: cannot write %s\n", sparse_path.c_str());
                return 1;
            }
        }
    } catch (const TranslateError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
