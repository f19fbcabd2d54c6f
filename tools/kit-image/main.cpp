// dorvex-kit-image: writes a synthetic cartridge image made by the
// translated-code test kit, for the headless runner and the benchmarks.
//
//   dorvex-kit-image --home-bank [--every-listing] [--listings PATH...] [--stand-ins PATH...] [--patch TABLE=HH,HH,...]... --out FILE
//   dorvex-kit-image --listings PATH... [--stand-ins PATH...]
//                    [--patch TABLE=HH,HH,...]... [--test-levels] [--title] --out FILE
//
// --home-bank starts from the image the home-bank tests run
// (support/home_bank_builder.h: the listings of banks 0, 1, 2, 3, 6 and 0x0F,
// their stand-ins, the starting-lives and game-mode tables, the title
// graphics, the sound driver's data and the test levels), with any further
// listings given (whose stand-ins the kit then drops); --every-listing puts
// back the listing that image leaves out for a stand-in (bank 4's map cell
// probes), so that the image holds the bytes of every listing. Otherwise PATH is a listing file or a folder of them;
// --test-levels adds the scene table and level header of the home-bank tests
// (support/test_levels.h), --title the title graphics that the boot's title
// loader unpacks and the title screen's stand-in (support/title_graphics.h).
// Prints what the kit dropped or could not place, and fails on anything it
// could not place.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "home_bank_builder.h"
#include "image_builder.h"
#include "test_levels.h"
#include "title_graphics.h"

static int usage() {
    std::fprintf(stderr,
                 "usage: dorvex-kit-image --home-bank [--every-listing] [--listings PATH...] [--stand-ins PATH...]\n"
                 "                        [--patch TABLE=HH,...]... --out FILE\n"
                 "       dorvex-kit-image --listings PATH... [--stand-ins PATH...] [--patch TABLE=HH,...]...\n"
                 "                        [--test-levels] [--title] --out FILE\n");
    return 2;
}

int main(int argc, char** argv) {
    struct Patch {
        std::string table;
        std::vector<uint8_t> bytes;
    };
    bool home_bank = false, every_listing = false, levels = false, title = false;
    std::string out;
    std::vector<std::string>* list = nullptr;
    std::vector<std::string> listings, stand_ins;
    std::vector<Patch> patches;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--listings")
            list = &listings;
        else if (a == "--stand-ins")
            list = &stand_ins;
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i], list = nullptr;
        else if (a == "--home-bank")
            home_bank = true, list = nullptr;
        else if (a == "--every-listing")
            every_listing = true, list = nullptr;
        else if (a == "--test-levels")
            levels = true, list = nullptr;
        else if (a == "--title")
            title = true, list = nullptr;
        else if (a == "--patch" && i + 1 < argc) {
            std::string p = argv[++i];
            size_t eq = p.find('=');
            if (eq == std::string::npos) {
                std::fprintf(stderr, "dorvex-kit-image: --patch needs TABLE=HH,HH,...\n");
                return 2;
            }
            std::vector<uint8_t> bytes;
            std::stringstream ss(p.substr(eq + 1));
            std::string b;
            while (std::getline(ss, b, ',')) bytes.push_back(static_cast<uint8_t>(std::stoul(b, nullptr, 16)));
            patches.push_back(Patch{p.substr(0, eq), bytes});
            list = nullptr;
        } else if (list && !a.empty() && a[0] != '-')
            list->push_back(a);
        else
            return usage();
    }
    if (out.empty() || (!home_bank && listings.empty())) return usage();
    if (every_listing && !home_bank) return usage();
    if (home_bank && (levels || title)) {
        std::fprintf(stderr, "dorvex-kit-image: --home-bank already holds the test levels and the title graphics\n");
        return 2;
    }
    kit::ImageBuilder builder = home_bank ? home_bank::builder() : kit::ImageBuilder();
    if (every_listing) builder.with_listing(home_bank::kCellProbes).without_stand_in(home_bank::kCellLookup);
    if (levels) test_levels::add_to(builder);
    if (title) title_graphics::add_to(builder);
    for (const Patch& p : patches) builder.patch(p.table, p.bytes);
    kit::BuiltImage image = builder.listings(listings).stand_ins(stand_ins).build();
    std::fputs(image.report().c_str(), stderr);
    if (!image.ok()) return 1;
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(image.bytes.data()), static_cast<std::streamsize>(image.bytes.size()));
    if (!file) {
        std::fprintf(stderr, "dorvex-kit-image: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
