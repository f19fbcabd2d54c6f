// The save container: its layout, the order of its checks, capture and
// validation through the runtime.
#include <gtest/gtest.h>

#include <cstring>

#include "lib/rom_check.h"
#include "saves/container.h"
#include "saves/store.h"
#include "support/shell_support.h"

namespace dorvex::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Builds save containers around fake savestates, then changes chosen bytes or makes the fake
// runtime misbehave to see which error comes back. A container is 8 bytes of magic, the image
// digest at 8, the runtime id at 72, the payload length at 112, the checksum at 116 and the
// payload from 148; the offsets in the tests follow from that. The first tests call
// build_container and parse_export directly. The Validation tests load a game first and follow the
// bytes through the scratch files that validate_state and capture_export use.
Bytes payload() { return FakeRuntime::savestate(EXPECTED_ROM_DIGEST, 42); }

// Writes the low byte first, the order the length field uses: 0x01020304 at 112 becomes 04 03 02
// 01. There is no bounds check, so b must already hold at + 4 bytes.
void put_u32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST(Container, LayoutIsHeaderThenPayload) {
    const Bytes p = payload();
    const Bytes c = build_container(p);
    ASSERT_EQ(c.size(), 148 + p.size());
    EXPECT_EQ(std::string(c.begin(), c.begin() + 8), "DVSTATE1");
    EXPECT_EQ(std::string(c.begin() + 8, c.begin() + 72), EXPECTED_ROM_DIGEST);
    EXPECT_EQ(std::string(c.begin() + 72, c.begin() + 112), EXPECTED_RUNTIME_ID);
    EXPECT_EQ(c[112] | c[113] << 8 | c[114] << 16 | c[115] << 24, static_cast<int>(p.size()));
    // The checksum covers bytes 0-115 and the payload, computed independently.
    Bytes covered(c.begin(), c.begin() + 116);
    covered.insert(covered.end(), p.begin(), p.end());
    std::string want = sha256_hex(covered);
    std::string got;
    for (int i = 116; i < 148; ++i) {
        char hx[3];
        std::snprintf(hx, sizeof hx, "%02x", c[i]);
        got += hx;
    }
    EXPECT_EQ(got, want);
    EXPECT_TRUE(std::equal(p.begin(), p.end(), c.begin() + 148));

    // Digests are compared as text, and an upper-case digest is refused as another ROM, so these
    // constants have to be lower-case.
    for (const char* text : {EXPECTED_ROM_DIGEST, EXPECTED_RUNTIME_ID}) {
        for (const char* ch = text; *ch; ++ch) EXPECT_TRUE(std::isdigit(*ch) || (*ch >= 'a' && *ch <= 'f')) << text;
    }
    // The lengths fix the field offsets: 8 + 64 = 72, then 72 + 40 = 112.
    EXPECT_EQ(std::strlen(EXPECTED_ROM_DIGEST), 64u);
    EXPECT_EQ(std::strlen(EXPECTED_RUNTIME_ID), 40u);
}

TEST(Container, ChecksRunInOrderAndTheFirstFailureIsReported) {
    const Bytes good = build_container(payload());
    auto with = [&](std::function<void(Bytes&)> change) {
        Bytes b = good;
        change(b);
        return b;
    };
    // Cases with two faults pin the order: with bytes 71 and 150 both flipped, the digest and the
    // checksum are wrong, and OTHER_ROM shows that the digest is looked at first. The zero-length
    // case is cut to 148 bytes so that the field agrees with the size; it is refused all the same,
    // since a payload needs at least one byte.
    struct Case {
        const char* label;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"empty", {}, NOT_AN_EXPORT},
        {"147 bytes with the magic", with([](Bytes& b) { b.resize(147); }), NOT_AN_EXPORT},
        {"1 MiB + 1 with the magic", with([](Bytes& b) { b.resize(CONTAINER_MAX_BYTES + 1); }), NOT_AN_EXPORT},
        {"raw savestate", payload(), NOT_AN_EXPORT},
        {"other magic", with([](Bytes& b) { b[7] = '2'; }), NOT_AN_EXPORT},
        {"other image", with([](Bytes& b) { b[8] = b[8] == '0' ? '1' : '0'; }), OTHER_ROM},
        {"upper-case image digest", with([](Bytes& b) { for (int i = 8; i < 72; ++i) b[i] = std::toupper(b[i]); }),
         OTHER_ROM},
        {"other image, bad checksum too", with([](Bytes& b) { b[71] ^= 1; b[150] ^= 1; }), OTHER_ROM},
        {"other image, wrong length too", with([](Bytes& b) { b[9] ^= 1; b.push_back(0); }), OTHER_ROM},
        {"other runtime", with([](Bytes& b) { b[111] ^= 1; }), OTHER_RUNTIME},
        {"other runtime, bad checksum too", with([](Bytes& b) { b[72] ^= 1; b[120] ^= 1; }), OTHER_RUNTIME},
        {"length zero", with([](Bytes& b) { b.resize(148); put_u32(b, 112, 0); }), INCOMPLETE_SAVE},
        {"one byte appended", with([](Bytes& b) { b.push_back(0); }), INCOMPLETE_SAVE},
        {"truncated by one", with([](Bytes& b) { b.pop_back(); }), INCOMPLETE_SAVE},
        {"length field too large", with([](Bytes& b) { put_u32(b, 112, 0xFFFFFFFF); }), INCOMPLETE_SAVE},
        {"first payload byte", with([](Bytes& b) { b[148] ^= 0x80; }), CHECKSUM_FAILED},
        {"last payload byte", with([](Bytes& b) { b.back() ^= 1; }), CHECKSUM_FAILED},
        {"first checksum byte", with([](Bytes& b) { b[116] ^= 1; }), CHECKSUM_FAILED},
        {"last checksum byte", with([](Bytes& b) { b[147] ^= 1; }), CHECKSUM_FAILED},
    };
    for (const auto& c : cases) {
        auto r = parse_export(c.bytes);
        ASSERT_FALSE(r.ok()) << c.label;
        EXPECT_EQ(r.error(), c.error) << c.label;
    }
    auto ok = parse_export(good);
    ASSERT_TRUE(ok.ok());
    // The result points into the input instead of holding a copy, so the container must outlive
    // it.
    EXPECT_EQ(ok->data(), good.data() + 148);
    EXPECT_EQ(ok->size(), good.size() - 148);
}

TEST(Container, LargestAndSmallestPayloads) {
    Bytes one(1, 9), most(CONTAINER_MAX_PAYLOAD, 9);
    EXPECT_TRUE(parse_export(build_container(one)).ok());
    auto big = build_container(most);
    EXPECT_EQ(big.size(), CONTAINER_MAX_BYTES);
    EXPECT_TRUE(parse_export(big).ok());
}

class Validation : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so the tests below can rely on a
        // loaded game.
        if (!image_is_accepted()) GTEST_SKIP() << "the build does not accept the test cartridge";
        rig.load_game();
    }
    ShellRig rig;
};

TEST_F(Validation, AcceptsContainersAndRawSavestatesAndLeavesThePayloadForTheRuntime) {
    // The four-byte magic passes as a raw savestate and is then turned down with
    // STATE_INCOMPATIBLE, as is the five-byte payload inside an intact container: a valid checksum
    // says nothing about whether the runtime takes the state.
    struct Case {
        const char* label;
        Bytes bytes;
        const char* error;
    } cases[] = {
        {"container", build_container(payload()), nullptr},
        {"raw savestate", payload(), nullptr},
        {"magic alone", {'G', 'B', 'S', 'V'}, STATE_INCOMPATIBLE},
        {"container of a refused payload", build_container(Bytes{'G', 'B', 'S', 'V', 1}), STATE_INCOMPATIBLE},
        {"raw savestate above 1 MiB", [] { Bytes b = payload(); b.resize(CONTAINER_MAX_BYTES + 1); return b; }(),
         NOT_AN_EXPORT},
        {"damaged container", [] { Bytes b = build_container(payload()); b.back() ^= 1; return b; }(), CHECKSUM_FAILED},
    };
    for (const auto& c : cases) {
        check_failure why;
        auto r = validate_state(rig.services, rig.dir, c.bytes, &why);
        if (c.error == nullptr) {
            ASSERT_TRUE(r.ok()) << c.label << ": " << r.error();
            // On success the path names the scratch file, which holds the bare payload for a
            // container and a raw savestate alike and is still there after the call.
            EXPECT_EQ(*r, rig.dir / VALIDATE_PENDING);
            EXPECT_EQ(rig.read(VALIDATE_PENDING), payload()) << c.label;
            EXPECT_EQ(why, check_failure::none);
        } else {
            ASSERT_FALSE(r.ok()) << c.label;
            EXPECT_EQ(r.error(), c.error) << c.label;
            EXPECT_EQ(why, check_failure::refused) << c.label;
        }
    }
}

TEST_F(Validation, AScratchFileThatCannotBeWrittenIsAnIoFailure) {
    // A directory under the scratch file's name makes opening it for writing fail with EISDIR,
    // even for root, unlike a permission bit.
    fs::create_directories(rig.dir / VALIDATE_PENDING);
    check_failure why;
    auto r = validate_state(rig.services, rig.dir, payload(), &why);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), os_error_text(EISDIR));
    EXPECT_EQ(why, check_failure::io);
}

TEST_F(Validation, CaptureRoundTripsAndCleansUp) {
    rig.runtime.machine->frame = 77;
    auto c = capture_export(rig.services, rig.dir);
    ASSERT_TRUE(c.ok()) << c.error();
    EXPECT_EQ(*c, build_container(FakeRuntime::savestate(rig.image_digest, 77)));
    EXPECT_FALSE(rig.exists(CAPTURE_PENDING));
    EXPECT_TRUE(parse_export(*c).ok());
    EXPECT_TRUE(validate_state(rig.services, rig.dir, *c).ok());
}

TEST_F(Validation, CaptureFailures) {
    // validate_always lets odd states past the runtime's check so that the size checks answer. A
    // state one byte over CONTAINER_MAX_PAYLOAD is still within the read limit and fails as an
    // invalid size, with the scratch file gone by then; one above READ_LIMIT is refused as too
    // large a file and leaves it behind.
    struct Case {
        const char* label;
        std::function<void(FakeRuntime&)> setup;
        std::string error;
        bool scratch_left;
    } cases[] = {
        {"runtime cannot save", [](FakeRuntime& r) { r.refuse_save = true; }, CAPTURE_FAILED, false},
        {"runtime refuses its own state", [](FakeRuntime& r) { r.refuse_validate = true; }, CAPTURE_UNVERIFIED, true},
        {"empty state", [](FakeRuntime& r) { r.save_override = Bytes{}; r.validate_always = true; }, INVALID_SAVE_SIZE,
         false},
        {"state too large for a container",
         [](FakeRuntime& r) { r.save_override = Bytes(CONTAINER_MAX_PAYLOAD + 1, 1); r.validate_always = true; },
         INVALID_SAVE_SIZE, false},
        {"scratch file above 1 MiB",
         [](FakeRuntime& r) { r.save_override = Bytes(READ_LIMIT + 1, 1); r.validate_always = true; },
         SAVE_FILE_TOO_LARGE, true},
    };
    for (const auto& c : cases) {
        // A new rig for each case, because the faults set on the runtime and a leftover scratch
        // file would otherwise carry over.
        ShellRig r;
        r.load_game();
        c.setup(r.runtime);
        auto got = capture_export(r.services, r.dir);
        ASSERT_FALSE(got.ok()) << c.label;
        EXPECT_EQ(got.error(), c.error) << c.label;
        EXPECT_EQ(r.exists(CAPTURE_PENDING), c.scratch_left) << c.label;
    }
}

} // namespace
} // namespace dorvex::testing
