// generated/ is the translator's output for guest/ and nothing else: running
// the translator again must give the committed files byte for byte, and so
// must a translation made from an image that holds the listings' own bytes
// (the path of a build given the real cartridge). Every routine of guest/
// states how sure its listing is.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "listing.h"
#include "program.h"
#include "support/image_builder.h"

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> read_dir(const fs::path& dir) {
    std::map<std::string, std::string> files;
    if (!fs::exists(dir)) return files;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        files[e.path().filename().string()] = ss.str();
    }
    return files;
}

// Runs the translator with these arguments into a fresh folder and returns
// what it wrote (empty when it failed).
std::map<std::string, std::string> translate(const std::string& args, const std::string& tag) {
#ifdef DORVEX_TRANSLATE_EXE
    fs::path out = fs::temp_directory_path() / ("dorvex-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(out);
    std::string cmd = std::string("\"") + DORVEX_TRANSLATE_EXE + "\" " + args + " --out \"" + out.string() + "\"";
    std::map<std::string, std::string> files;
    if (std::system(cmd.c_str()) == 0) files = read_dir(out);
    fs::remove_all(out);
    return files;
#else
    return {};
#endif
}

void expect_same_tree(const std::map<std::string, std::string>& fresh, const std::map<std::string, std::string>& committed,
                      const char* what) {
    ASSERT_FALSE(fresh.empty()) << what << ": the translator failed";
    for (const auto& [name, text] : fresh) {
        auto it = committed.find(name);
        if (it == committed.end()) {
            ADD_FAILURE() << what << ": generated/" << name << " is missing; run dorvex-translate --listings guest --out generated";
            continue;
        }
        EXPECT_TRUE(it->second == text) << what << ": generated/" << name << " differs";
    }
    for (const auto& [name, text] : committed) EXPECT_TRUE(fresh.count(name)) << what << ": generated/" << name << " is not produced";
}

} // namespace

TEST(Regenerate, GeneratedTreeIsExactlyTheTranslationOfTheListings) {
#ifndef DORVEX_TRANSLATE_EXE
    GTEST_SKIP() << "translator not built";
#else
    const std::string guest = std::string(DORVEX_SOURCE_DIR) + "/guest";
    expect_same_tree(translate("--listings \"" + guest + "\"", "regenerate"), read_dir(fs::path(DORVEX_SOURCE_DIR) / "generated"),
                     "listings");
#endif
}

// The build option for the real cartridge translates the image with every
// unit, region, routine and entry from the listings. On an image that holds
// the listings' bytes (with stand-ins and table data around them), that is
// the committed translation exactly.
TEST(Regenerate, ImageTranslationOfTheListingsOwnBytesIsTheCommittedTree) {
#ifndef DORVEX_TRANSLATE_EXE
    GTEST_SKIP() << "translator not built";
#else
    kit::BuiltImage image = kit::ImageBuilder()
                                .listings({kit::guest_dir()})
                                .stand_ins({kit::fixture("home_bank_stand_ins.sm83")})
                                .build();
    ASSERT_TRUE(image.ok()) << image.report();
    fs::path rom = fs::temp_directory_path() / ("dorvex-image-" + std::to_string(::getpid()) + ".gbc");
    std::ofstream(rom, std::ios::binary).write(reinterpret_cast<const char*>(image.bytes.data()),
                                               static_cast<std::streamsize>(image.bytes.size()));
    const std::string guest = std::string(DORVEX_SOURCE_DIR) + "/guest";
    auto fresh = translate("--listings \"" + guest + "\" --image \"" + rom.string() + "\"", "image");
    fs::remove(rom);
    expect_same_tree(fresh, read_dir(fs::path(DORVEX_SOURCE_DIR) / "generated"), "image");
#endif
}

TEST(Regenerate, EveryGuestRoutineStatesItsProvenance) {
    using namespace dorvex::translate;
    Program p = read_listings(find_listings(kit::guest_dir()));
    int routines = 0;
    for (const Unit& u : p.units)
        for (const Region& r : u.regions)
            for (const Span& s : r.spans) {
                ++routines;
                EXPECT_NE(s.provenance, Provenance::Unstated) << s.name << " (" << s.origin << ") says neither exact nor reconstructed";
            }
    EXPECT_GT(routines, 0);
    // The anchors of reconstructed routines hold (reading them checks them).
    EXPECT_TRUE(check_anchors(p).empty());
    // Every byte of the home bank is listed, or said to be data or unknown.
    bool home_table = false;
    for (const ByteTable& t : p.byte_tables) home_table |= t.bank == 0;
    EXPECT_TRUE(home_table) << "the home bank has no byte table";
    EXPECT_TRUE(check_byte_tables(p).empty());
}
