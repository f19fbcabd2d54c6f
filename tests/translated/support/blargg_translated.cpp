/*
 * Runs a Blargg ROM on two machines built from the same image, one using the translation linked
 * into the test binary and one with its regions switched off so that it interprets. The checks
 * compare serial text, machine state step by step, and the count of interpreted instructions,
 * which must be lower on the translated machine. Each check loads the ROM, skips if the ROM or the
 * translation is absent, and sets the region switches before running either machine.
 */
#include "blargg_translated.h"

#include <gtest/gtest.h>

#include "regions.h"
#include "romtools.h"
#include "translated_harness.h"

// Only test binaries that carry a translation of their own link this
// marker (translations.cmake); the kit itself is compiled once for all.
extern "C" [[gnu::weak]] const char dorvex_translation_linked;

namespace translated_harness {
namespace {

// An undefined weak symbol has a null address, so the marker's address, not its value, tells
// whether a translation is linked.
bool have_translation() { return &dorvex_translation_linked != nullptr && gbrt_span_count() > 0; }

// A missing folder and an unreadable file both give an empty vector, which DORVEX_REQUIRE_ROM
// turns into a skip.
std::vector<uint8_t> load(const BlarggCase& c) {
    std::string dir = romtools::testroms_dir(DORVEX_DEFAULT_TESTROMS);
    if (dir.empty()) return {};
    auto bytes = romtools::read_file(dir + "/" + c.rom);
    return bytes ? *bytes : std::vector<uint8_t>{};
}

} // namespace

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper function it
// would leave only the helper. The closing static_assert takes the caller's semicolon.
#define DORVEX_REQUIRE_ROM(image, c)                                                   \
    if (image.empty()) {                                                               \
        GTEST_SKIP() << "test ROM missing: " << c.rom;                                 \
    }                                                                                  \
    if (!have_translation()) {                                                         \
        GTEST_SKIP() << "no translation linked for " << c.rom;                         \
    }                                                                                  \
    static_assert(true, "")

void blargg_passes_translated(const BlarggCase& c) {
    auto image = load(c);
    DORVEX_REQUIRE_ROM(image, c);
    romtools::runner translated(image, romtools::model::cgb);
    romtools::runner interpreted(image, romtools::model::cgb);
    ASSERT_TRUE(translated.ok() && interpreted.ok());
    EXPECT_EQ(gbrt_check_spans(translated.context()), 0u) << "every region matches its own image";
    // Both machines share one binary, so the reference interprets only because its regions are
    // switched off here.
    set_all_regions(interpreted.context(), 1);

    EXPECT_EQ(translated.run_until_result(c.max_frames), romtools::outcome::passed) << translated.serial_text();
    EXPECT_NE(translated.serial_text().find(c.expect), std::string::npos) << translated.serial_text();
    EXPECT_EQ(interpreted.run_until_result(c.max_frames), romtools::outcome::passed) << interpreted.serial_text();
    // Same text, and the translation really ran: the translated machine
    // interpreted fewer instructions for the same work.
    EXPECT_EQ(translated.serial_text(), interpreted.serial_text());
    EXPECT_LT(translated.context()->interpreted_instructions, interpreted.context()->interpreted_instructions);
}

void blargg_matches_interpreter_in_lockstep(const BlarggCase& c, unsigned long long steps) {
    auto image = load(c);
    DORVEX_REQUIRE_ROM(image, c);
    romtools::runner translated(image, romtools::model::cgb);
    romtools::runner interpreted(image, romtools::model::cgb);
    ASSERT_TRUE(translated.ok() && interpreted.ok());
    gbrt_check_spans(translated.context());
    set_all_regions(interpreted.context(), 1);
    // Both must start equal, or a later difference could not be blamed on a step.
    ASSERT_EQ(difference(translated.context(), interpreted.context()), "");
    EXPECT_EQ(lockstep(translated.context(), interpreted.context(), steps), "");
    // With every region off, lockstep would compare the interpreter with itself and still agree;
    // this count rules that out.
    EXPECT_LT(translated.context()->interpreted_instructions, interpreted.context()->interpreted_instructions);
}

void blargg_changed_byte_switches_off_one_region(const BlarggCase& c, unsigned long long steps) {
    auto image = load(c);
    DORVEX_REQUIRE_ROM(image, c);
    {
        // Shows that the unpatched image has no mismatch, so the single one counted below comes
        // from the changed byte.
        romtools::runner unchanged(image, romtools::model::cgb);
        ASSERT_TRUE(unchanged.ok());
        ASSERT_EQ(gbrt_check_spans(unchanged.context()), 0u) << "every region matches its own image";
    }
    // The cartridge entry's NOP becomes LD A,A: the same four cycles and no
    // effect, so the ROM still passes, but the bytes no longer match.
    ASSERT_EQ(image[0x100], 0x00);
    // Patched before both machines are built, so they run the same ROM and stay comparable.
    image[0x100] = 0x7F;
    romtools::runner translated(image, romtools::model::cgb);
    romtools::runner interpreted(image, romtools::model::cgb);
    ASSERT_TRUE(translated.ok() && interpreted.ok());
    EXPECT_EQ(gbrt_check_spans(translated.context()), 1u);
    // Address 0x100 belongs to region_00_0000: that region's flag must be 1 and the others 0.
    for (u32 i = 0; i < gbrt_span_count(); ++i)
        EXPECT_EQ(translated.context()->span_off[i], std::string(gbrt_span_name(i)) == "region_00_0000" ? 1 : 0)
            << gbrt_span_name(i);
    set_all_regions(interpreted.context(), 1);
    EXPECT_EQ(lockstep(translated.context(), interpreted.context(), steps), "");
    // Continues from the state lockstep left, not from a fresh start.
    EXPECT_EQ(translated.run_until_result(c.max_frames), romtools::outcome::passed) << translated.serial_text();
}

} // namespace translated_harness
