// Blargg's sound tests (cgb_sound and dmg_sound singles), run headlessly.
// The sound unit follows a simplified register model, so several singles
// fail by design; each of those is listed with the rule that makes it fail,
// and is checked to still fail, so that the table stays true.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "romtools.h"

namespace {

// Runs each listed ROM in one console model and judges how it ended against a table of known
// failures. kCases supplies the pairs of ROM and model; case_name turns a pair into both the
// visible test name and the key into expected_failures, and the test body looks that key up to
// decide how to judge. A case in the table must not pass and a case outside it must pass, so a
// change in the sound unit's behaviour shows in either direction.
struct sound_case {
    const char* single; // file name in rom_singles
    romtools::model model;
};

// GoogleTest accepts only letters, digits and underscores in parameter names, so everything else
// becomes an underscore. The model suffix keeps a ROM that runs on both consoles from giving the
// same name twice: "02-len ctr.gb" on dmg becomes 02_len_ctr_gb_dmg.
std::string case_name(const sound_case& c) {
    std::string name = c.single;
    for (char& ch : name) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name + (c.model == romtools::model::cgb ? "_cgb" : "_dmg");
}

// Rules confirmed by changing only that rule and seeing the single pass:
constexpr const char* kWaveRamCleared =
    "powering the unit off clears the wave RAM together with NR10-NR51";
// The test prints these texts after "listed as failing because", so each has to read as the rest
// of that sentence.
constexpr const char* kSweepShiftZero =
    "a sweep clock computes and checks the next frequency only when both period and shift are non-zero";
constexpr const char* kSweepNegateExit =
    "a sweep clock with shift 0 does no overflow check, and leaving negate mode after a negate calculation does "
    "not disable channel 1";
constexpr const char* kDmgLengthWhilePoweredOff =
    "length loads are ignored while the unit is off and power-off clears the length counters and wave RAM (the "
    "monochrome console keeps and accepts them)";
// Rules not isolated; the likeliest cause is named:
constexpr const char* kLengthTrigger =
    "(likely) length enable and trigger never give the length counter an extra clock in the first half of a "
    "length period";
constexpr const char* kLengthSweepSync =
    "(likely) lengths and sweep are clocked only by divider edges with no extra clock at an enable; the single "
    "never reports a result within its time";
constexpr const char* kWavePosition =
    "(likely) the wave channel starts at position 0 with no start-up delay, and a wave RAM read while it plays "
    "returns the byte at the play position at any time";
constexpr const char* kDmgWaveCorruption =
    "(likely) the monochrome console's wave RAM corruption on a retrigger and its write-while-playing rule are "
    "not modelled";

// A key must equal the output of case_name exactly; a misspelled one is never found, and its case
// is then required to pass. The map is built on the first call and the same object is returned
// afterwards, which is what lets the test compare an iterator from one call with end() from
// another.
const std::map<std::string, const char*>& expected_failures() {
    static const std::map<std::string, const char*> table = {
        {"01_registers_gb_cgb", kWaveRamCleared},
        {"01_registers_gb_dmg", kWaveRamCleared},
        {"03_trigger_gb_cgb", kLengthTrigger},
        {"03_trigger_gb_dmg", kLengthTrigger},
        {"04_sweep_gb_cgb", kSweepShiftZero},
        {"04_sweep_gb_dmg", kSweepShiftZero},
        {"05_sweep_details_gb_cgb", kSweepNegateExit},
        {"05_sweep_details_gb_dmg", kSweepNegateExit},
        {"07_len_sweep_period_sync_gb_cgb", kLengthSweepSync},
        {"07_len_sweep_period_sync_gb_dmg", kLengthSweepSync},
        {"09_wave_read_while_on_gb_cgb", kWavePosition},
        {"09_wave_read_while_on_gb_dmg", kWavePosition},
        {"12_wave_gb_cgb", kWavePosition},
        {"08_len_ctr_during_power_gb_dmg", kDmgLengthWhilePoweredOff},
        {"11_regs_after_power_gb_dmg", kDmgLengthWhilePoweredOff},
        {"10_wave_trigger_while_on_gb_dmg", kDmgWaveCorruption},
        {"12_wave_write_while_on_gb_dmg", kDmgWaveCorruption},
    };
    return table;
}

using M = romtools::model;
constexpr int kFrames = 2300; // the combined ROMs' own time budget (about 37 s)

const sound_case kCases[] = {
    {"01-registers.gb", M::cgb},           {"02-len ctr.gb", M::cgb},
    {"03-trigger.gb", M::cgb},             {"04-sweep.gb", M::cgb},
    {"05-sweep details.gb", M::cgb},       {"06-overflow on trigger.gb", M::cgb},
    {"07-len sweep period sync.gb", M::cgb}, {"08-len ctr during power.gb", M::cgb},
    {"09-wave read while on.gb", M::cgb},  {"10-wave trigger while on.gb", M::cgb},
    {"11-regs after power.gb", M::cgb},    {"12-wave.gb", M::cgb},
    {"01-registers.gb", M::dmg},           {"02-len ctr.gb", M::dmg},
    {"03-trigger.gb", M::dmg},             {"04-sweep.gb", M::dmg},
    {"05-sweep details.gb", M::dmg},       {"06-overflow on trigger.gb", M::dmg},
    {"07-len sweep period sync.gb", M::dmg}, {"08-len ctr during power.gb", M::dmg},
    {"09-wave read while on.gb", M::dmg},  {"10-wave trigger while on.gb", M::dmg},
    {"11-regs after power.gb", M::dmg},    {"12-wave write while on.gb", M::dmg},
};

class SoundConformance : public ::testing::TestWithParam<sound_case> {};

TEST_P(SoundConformance, ReportsItsResult) {
    const sound_case& c = GetParam();
    const std::string dir = romtools::testroms_dir(DORVEX_DEFAULT_TESTROMS);
    // A missing directory or ROM skips the case, while a runner that cannot use an image it was
    // given fails it.
    if (dir.empty()) GTEST_SKIP() << "test ROMs not found (set DORVEX_TESTROMS or provide ../shared/testroms)";
    const std::string suite = c.model == M::cgb ? "cgb_sound" : "dmg_sound";
    const std::string path = dir + "/blargg/" + suite + "/rom_singles/" + c.single;
    auto image = romtools::read_file(path);
    if (!image) GTEST_SKIP() << "test ROM not present: " << path;

    romtools::runner runner(*image, c.model);
    ASSERT_TRUE(runner.ok());
    const romtools::outcome result = runner.run_until_result(kFrames);
    const romtools::signature sig = runner.read_signature();
    const std::string detail = sig.valid ? "status " + std::to_string(sig.status) + " \"" + sig.text + "\"" : "no signature";

    auto expected = expected_failures().find(case_name(c));
    if (expected != expected_failures().end()) {
        // Compares against passed rather than demanding a reported failure, because a listed
        // single may also end without any result, as the text for single 07 says.
        EXPECT_NE(result, romtools::outcome::passed)
            << "listed as failing because " << expected->second << ", but it passes; remove it from the table";
        // Without this return a listed case would go on to the check below, which demands a pass.
        return;
    }
    EXPECT_EQ(result, romtools::outcome::passed)
        << path << " ended " << romtools::outcome_name(result) << " after " << runner.frames_run() << " frames; "
        << detail;
}

// Names each instance through case_name instead of by index, so a failing test's name can be
// looked up in the table directly.
INSTANTIATE_TEST_SUITE_P(Singles, SoundConformance, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<sound_case>& info) { return case_name(info.param); });

} // namespace
