// generated/ is the translator's output for guest/ and nothing else: running
// the translator again must give the committed files byte for byte.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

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

} // namespace

TEST(Regenerate, GeneratedTreeIsExactlyTheTranslationOfTheListings) {
#ifndef DORVEX_TRANSLATE_EXE
    GTEST_SKIP() << "translator not built";
#else
    fs::path out = fs::temp_directory_path() / ("dorvex-regenerate-" + std::to_string(::getpid()));
    fs::remove_all(out);
    std::string cmd = std::string("\"") + DORVEX_TRANSLATE_EXE + "\" --listings \"" + DORVEX_SOURCE_DIR +
                      "/guest\" --out \"" + out.string() + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    auto fresh = read_dir(out);
    auto committed = read_dir(fs::path(DORVEX_SOURCE_DIR) / "generated");
    fs::remove_all(out);
    ASSERT_FALSE(fresh.empty());
    for (const auto& [name, text] : fresh) {
        auto it = committed.find(name);
        if (it == committed.end()) {
            ADD_FAILURE() << "generated/" << name << " is missing; run dorvex-translate --listings guest --out generated";
            continue;
        }
        EXPECT_TRUE(it->second == text) << "generated/" << name << " differs from the translation of guest/";
    }
    for (const auto& [name, text] : committed)
        EXPECT_TRUE(fresh.count(name)) << "generated/" << name << " is not produced by the translator";
#endif
}
