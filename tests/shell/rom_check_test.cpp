// The image check, the per-image data directory and the path forms.
#include <gtest/gtest.h>

#include <cstdlib>

#include "lib/data_dir.h"
#include "lib/rom_check.h"
#include "support/shell_support.h"

namespace dorvex::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The rows of wrong length expect the size error although their digest is wrong as well, which
// shows that the size is looked at first. The zeros and the changed last byte have the right
// length and so get as far as the digest.
TEST(ImageCheck, SizeFirstThenDigest) {
    if (!image_is_accepted()) GTEST_SKIP();
    const Bytes& good = accepted_image();
    struct Case {
        const char* label;
        Bytes bytes;
        // Null means that the image must be accepted.
        const char* error;
    } cases[] = {
        {"accepted", good, nullptr},
        {"empty", {}, ROM_WRONG_SIZE},
        {"one byte short", Bytes(good.begin(), good.end() - 1), ROM_WRONG_SIZE},
        {"one byte long", [&] { Bytes b = good; b.push_back(0); return b; }(), ROM_WRONG_SIZE},
        {"1 MiB of zeros", Bytes(ROM_IMAGE_BYTES, 0), ROM_WRONG_DIGEST},
        {"last byte changed", [&] { Bytes b = good; b.back() ^= 1; return b; }(), ROM_WRONG_DIGEST},
    };
    for (const auto& c : cases) {
        auto r = validate_rom(c.bytes);
        if (c.error == nullptr) {
            EXPECT_TRUE(r.ok()) << c.label;
        } else {
            ASSERT_FALSE(r.ok()) << c.label;
            EXPECT_EQ(r.error(), c.error) << c.label;
        }
    }
}

TEST(ImageCheck, DigestTextIsLowerCaseHex) {
    // FIPS 180-2 test vector "abc".
    const Bytes abc = {'a', 'b', 'c'};
    EXPECT_EQ(sha256_hex(abc), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Empty input has a digest as well: this is the standard SHA-256 value for zero bytes.
    EXPECT_EQ(sha256_hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

// Sets or removes an environment variable for one scope and puts the former state back at its end.
// The environment belongs to the whole process, so a value left behind would reach later tests.
class Env {
public:
    Env(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, since the pointer from getenv may not outlive
        // a setenv or unsetenv.
        if (const char* old = std::getenv(name)) old_ = old;
        // Null removes the variable, while "" sets it to an empty value. The tests need both, as
        // they are different cases.
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~Env() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive the object. String literals do.
    const char* name_;
    // Empty when the variable was not set, so the destructor removes it instead of setting it to
    // "".
    std::optional<std::string> old_;
};

TEST(DataDirectory, ResolvedFromTheXdgBaseOrHome) {
    const fs::path tmp = make_temp_dir();
    struct Case {
        const char* label;
        // nullopt leaves the variable unset, and an empty string sets it to nothing. Both must
        // lead to the directory under the home directory.
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::optional<fs::path> expected; // nullopt: an error
    } cases[] = {
        {"XDG_DATA_HOME", (tmp / "xdg").string(), (tmp / "home").string(), tmp / "xdg" / APPLICATION_IDENTIFIER},
        {"relative XDG_DATA_HOME is ignored", std::string("relative/dir"), (tmp / "home").string(),
         tmp / "home" / ".local" / "share" / APPLICATION_IDENTIFIER},
        {"empty XDG_DATA_HOME is ignored", std::string(""), (tmp / "home").string(),
         tmp / "home" / ".local" / "share" / APPLICATION_IDENTIFIER},
        {"no XDG_DATA_HOME", std::nullopt, (tmp / "home").string(),
         tmp / "home" / ".local" / "share" / APPLICATION_IDENTIFIER},
        {"no home at all", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Both variables are replaced for one pass of the loop and restored before the next, so no
        // row sees the values of another.
        Env xdg("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
        Env home("HOME", c.home ? c.home->c_str() : nullptr);
        xdg_app_paths app;
        auto d = data_dir(app, posix_file_ops());
        if (!c.expected) {
            EXPECT_FALSE(d.ok()) << c.label;
            continue;
        }
        ASSERT_TRUE(d.ok()) << c.label << ": " << d.error();
        // The image's digest is the last part of the path, which gives each image a directory of
        // its own.
        EXPECT_EQ(*d, *c.expected / EXPECTED_ROM_DIGEST) << c.label;
        // Nothing was created under the temporary directory beforehand, so data_dir itself must
        // have made the whole chain.
        EXPECT_TRUE(fs::is_directory(*d)) << c.label;
    }
    fs::remove_all(tmp);
}

TEST(DataDirectory, SecondCallChangesNothing) {
    ShellRig r;
    auto first = data_dir(r.app, r.files);
    ASSERT_TRUE(first.ok());
    r.write("keep", {1, 2, 3});
    auto second = data_dir(r.app, r.files);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(*first, *second);
    // The existing file is kept, and data_dir adds none of its own.
    EXPECT_EQ(r.listing(), std::vector<std::string>{"keep"});
}

TEST(Paths, RuntimeFormAndDerivedNames) {
    auto ok = c_path("/tmp/d/auto.state");
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(*ok, "/tmp/d/auto.state");
    // A C function reads up to the first NUL, so equal lengths mean that it sees the whole path.
    EXPECT_EQ(std::strlen(ok->c_str()), ok->size());

    // Four ways to break UTF-8: a byte that never occurs in it, a lead byte without its
    // continuation, an encoded surrogate, and an overlong form.
    for (const char* bad : {"/tmp/\xff/a", "/tmp/\xc3(/a", "/tmp/\xed\xa0\x80/a", "/tmp/\xc0\xaf"}) {
        auto r = c_path(bad);
        ASSERT_FALSE(r.ok()) << bad;
        EXPECT_EQ(r.error(), SAVE_PATH_NOT_UTF8);
    }
    // Sequences of two, three and four bytes are all accepted.
    EXPECT_TRUE(c_path("/tmp/\xc3\xa9t\xc3\xa9/\xe2\x80\x93/\xf0\x9f\x98\x80").ok());
    // The length 8 is needed, or the string would end at the NUL. "/tmp/a" fills positions 0 to 5,
    // so the NUL is at 6.
    auto nul = c_path(std::string("/tmp/a\0b", 8));
    ASSERT_FALSE(nul.ok());
    EXPECT_EQ(nul.error(), "nul byte found in provided data at position: 6");

    struct Case {
        const char* path;
        const char* ext;
        const char* expected;
    } cases[] = {
        {"/d/auto.state", "pending", "/d/auto.pending"},
        {"/d/auto.state", "backup.pending", "/d/auto.backup.pending"},
        {"/d/auto.state", "backup.state", "/d/auto.backup.state"},
        {"/d/quick.state", "rejected-17", "/d/quick.rejected-17"},
        {"/d/auto.backup.state", "rejected-17", "/d/auto.backup.rejected-17"},
    };
    // Just the last extension is replaced, so "auto.backup.state" keeps its ".backup". The new one
    // is given without its dot and may contain dots itself.
    for (const auto& c : cases) EXPECT_EQ(with_extension(c.path, c.ext), fs::path(c.expected)) << c.path;
}

} // namespace
} // namespace dorvex::testing
