// Public hardware test ROMs for the CPU, timers, interrupts and cartridge
// controllers, run headlessly. Each ROM reports its own result: serial text,
// the result signature in cartridge RAM, or the LD B,B breakpoint.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "romtools.h"

namespace {

// Runs every listed ROM on the console model its entry names and checks that it reports success.
// Each kCases entry goes through one parameterised test, which loads the image, runs it until its
// breakpoint or its result, and gathers what the ROM left behind for the failure message. The
// outcome is then held against expected_failures, looked up by the same case_name that names the
// test. Serial and signature entries are run by the same call; only breakpoint entries use
// another. A ROM that is not on disk skips its case instead of failing it.
enum class channel { serial, signature, breakpoint };

struct rom_case {
    const char* path;   // below the test ROM folder
    romtools::model model;
    // Has to match the way the ROM reports: mem_timing is listed as serial, for example, but
    // mem_timing-2 as signature.
    channel via;
    // Frame limit handed to whichever runner call `via` selects.
    int max_frames;
};

// Serves both as the GoogleTest parameter name and as the key into expected_failures, so a change
// of format renames the tests and also detaches any table entries written in the old form. For
// example, blargg/halt_bug.gb on the colour model gives blargg_halt_bug_gb_cgb. Paths that differ
// only in punctuation would give the same name on the same model, and GoogleTest needs the names
// to be unique.
std::string case_name(const rom_case& c) {
    std::string name = c.path;
    for (char& ch : name) {
        // The cast matters where char is signed: isalnum is undefined for negative values other
        // than EOF.
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    // The suffix keeps apart a ROM listed for both models, as cpu_instrs is.
    return name + (c.model == romtools::model::cgb ? "_cgb" : "_dmg");
}

// ROMs that fail because the runtime deliberately models something other than
// the hardware, each with the rule that makes it fail. Keyed by case name.
const std::map<std::string, const char*>& expected_failures() {
    // While this is empty, every case has to pass. A new entry pairs a full case name, model
    // suffix included, with the reason that is printed once the ROM passes after all. A key that
    // equals no case name has no effect and raises no error.
    static const std::map<std::string, const char*> table = {};
    return table;
}

using M = romtools::model;
// A frame lasts 70,224 cycles of the 4,194,304 Hz clock, which makes about 59.73 frames per
// second; 120 seconds are therefore about 7,167 frames, and this is slightly more.
constexpr int kMooneyeFrames = 7170;  // 120 emulated seconds, the suite's own ceiling

// Each pair of path and model may appear only once, since the test name is made from those two.
// The Mooneye entries all run on the monochrome model, report by breakpoint and share one frame
// limit, while the Blargg entries carry limits of their own.
const rom_case kCases[] = {
    // Blargg: CPU instructions on both models, timing, HALT bug, interrupt time.
    {"blargg/cpu_instrs/cpu_instrs.gb", M::cgb, channel::serial, 3000},
    {"blargg/cpu_instrs/cpu_instrs.gb", M::dmg, channel::serial, 5000},
    {"blargg/instr_timing/instr_timing.gb", M::cgb, channel::serial, 300},
    {"blargg/mem_timing/mem_timing.gb", M::cgb, channel::serial, 600},
    {"blargg/mem_timing-2/mem_timing.gb", M::cgb, channel::signature, 600},
    {"blargg/halt_bug.gb", M::cgb, channel::signature, 600},
    {"blargg/interrupt_time/interrupt_time.gb", M::cgb, channel::signature, 600},

    // Mooneye: timers.
    {"mooneye/acceptance/timer/div_write.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/timer/rapid_toggle.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/timer/tim00.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/timer/tim00_div_trigger.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/timer/tim01.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/timer/tim01_div_trigger.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/timer/tim10.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/timer/tim10_div_trigger.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/timer/tim11.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/timer/tim11_div_trigger.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/timer/tima_reload.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/timer/tima_write_reloading.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/timer/tma_write_reloading.gb", M::dmg, channel::breakpoint, kMooneyeFrames},

    // Mooneye: interrupts, EI/DI/HALT.
    {"mooneye/acceptance/interrupts/ie_push.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/ei_sequence.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/ei_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/rapid_di_ei.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/intr_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/if_ie_registers.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/halt_ime0_ei.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/halt_ime1_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/di_timing-GS.gb", M::dmg, channel::breakpoint, kMooneyeFrames},

    // Mooneye: instruction timing.
    {"mooneye/acceptance/call_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/call_timing2.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/call_cc_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/call_cc_timing2.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/ret_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/ret_cc_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/reti_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/reti_intr_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/jp_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/jp_cc_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/rst_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/push_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/pop_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/add_sp_e_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/ld_hl_sp_e_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/div_timing.gb", M::dmg, channel::breakpoint, kMooneyeFrames},

    // Mooneye: instructions and registers.
    {"mooneye/acceptance/instr/daa.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/acceptance/bits/reg_f.gb", M::dmg, channel::breakpoint, kMooneyeFrames},

    // Mooneye: cartridge controllers.
    {"mooneye/emulator-only/mbc1/bits_bank1.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc1/bits_bank2.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc1/bits_mode.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc1/bits_ramg.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc1/multicart_rom_8Mb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc1/ram_256kb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc1/ram_64kb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc1/rom_16Mb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc1/rom_1Mb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc1/rom_2Mb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc1/rom_4Mb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc1/rom_512kb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc1/rom_8Mb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc2/bits_ramg.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc2/bits_romb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc2/bits_unused.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc2/ram.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc2/rom_1Mb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc2/rom_2Mb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc2/rom_512kb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc5/rom_16Mb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc5/rom_1Mb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc5/rom_2Mb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc5/rom_4Mb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc5/rom_512kb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
    {"mooneye/emulator-only/mbc5/rom_8Mb.gb", M::dmg, channel::breakpoint, kMooneyeFrames},
};

// Holds no state: each case builds its own runner, so nothing carries over from one ROM to the
// next.
class RuntimeConformance : public ::testing::TestWithParam<rom_case> {};

TEST_P(RuntimeConformance, PassesByItsOwnChannel) {
    const rom_case& c = GetParam();
    const std::string dir = romtools::testroms_dir(DORVEX_DEFAULT_TESTROMS);
    // Without the ROM folder the case is skipped, so the suite can still be run on a machine that
    // does not have the ROMs.
    if (dir.empty()) GTEST_SKIP() << "test ROMs not found (set DORVEX_TESTROMS or provide ../shared/testroms)";
    const std::string path = dir + "/" + c.path;
    auto image = romtools::read_file(path);
    if (!image) GTEST_SKIP() << "test ROM not present: " << path;

    romtools::runner runner(*image, c.model);
    ASSERT_TRUE(runner.ok()) << "the image could not be installed";
    // The breakpoint channel needs its own call because those ROMs signal the end by executing LD
    // B,B; serial and signature entries share run_until_result.
    romtools::outcome result = c.via == channel::breakpoint ? runner.run_until_breakpoint(c.max_frames)
                                                            : runner.run_until_result(c.max_frames);

    // Collected before any check, because the failure messages below print it. The serial text
    // goes in whatever the channel, which helps when a ROM reports in an unexpected way.
    std::string detail = "serial: \"" + runner.serial_text() + "\"";
    // Read for every channel, but added to the message only if the runner finds a valid signature;
    // other ROMs need not leave one.
    romtools::signature sig = runner.read_signature();
    if (sig.valid) detail += " signature status " + std::to_string(sig.status) + " \"" + sig.text + "\"";
    gb_context* ctx = runner.context();
    char regs[80];
    // Mooneye ROMs show success by loading 3, 5, 8, 13, 21 and 34 into B, C, D, E, H and L, so the
    // registers tell a reported failure from a pass. The buffer is large enough even for six
    // ten-digit values: 18 characters of labels, 60 digits and the terminator make 79.
    std::snprintf(regs, sizeof regs, " B=%u C=%u D=%u E=%u H=%u L=%u", ctx->b, ctx->c, ctx->d, ctx->e, ctx->h,
                  ctx->l);
    // Only breakpoint ROMs report in registers; for the others the values would be noise.
    if (c.via == channel::breakpoint) detail += regs;

    auto expected = expected_failures().find(case_name(c));
    if (expected != expected_failures().end()) {
        // Anything but a pass satisfies a listed case, whichever way the run ended. A pass fails
        // the test, so an outdated entry cannot stay in the table unnoticed.
        EXPECT_NE(result, romtools::outcome::passed)
            << "listed as an expected failure (" << expected->second << ") but it passes; remove it from the table";
        // Leaves before the checks below, which would demand the pass that a listed case must not
        // give.
        return;
    }
    // EXPECT rather than ASSERT, so the serial text check below still runs and both failures can
    // show up in one report.
    EXPECT_EQ(result, romtools::outcome::passed)
        << c.path << " ended " << romtools::outcome_name(result) << " after " << runner.frames_run()
        << " frames; " << detail;
    // Second check for the combined CPU test: besides the runner's outcome, the ROM's own closing
    // line must be in the serial text. The match is on the path, so both cpu_instrs entries get
    // it, while instr_timing and mem_timing rely on the outcome alone.
    if (c.via == channel::serial && std::string(c.path).find("cpu_instrs") != std::string::npos) {
        EXPECT_NE(runner.serial_text().find("Passed all tests"), std::string::npos) << detail;
    }
}

// GoogleTest hands the name generator a TestParamInfo, but case_name takes the bare entry so that
// the test body can call it too; the lambda unwraps it.
INSTANTIATE_TEST_SUITE_P(Roms, RuntimeConformance, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<rom_case>& info) { return case_name(info.param); });

}  // namespace
