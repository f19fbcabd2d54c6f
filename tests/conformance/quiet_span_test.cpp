// The clock's short path (counting only, inside a span in which no device can
// act), the picture unit it leaves behind, the combined stack and (HL+/-)
// accesses and the one-step idling of a halted CPU must give exactly the
// machine that full clock steps give. Each cartridge runs on two machines,
// one of them with every tick forced through the full step (which also keeps
// the picture unit caught up at every step), and the whole state is compared
// after every frame.
#include <gtest/gtest.h>

#include <string>

#include "apu.h"
#include "gb.h"
#include "ppu.h"
#include "romtools.h"
#include "support/machine_difference.h"
#include "trace.h"

namespace {

struct Case {
    const char* rom;
    romtools::model model;
    int frames;
};

// Back to Color runs at double speed with sound, objects and the window;
// cpu_instrs pushes and pops all the time at normal speed; instr_timing
// leans on the timer.
const Case kCases[] = {
    {"homebrew/back-to-color/back-to-color.gbc", romtools::model::cgb, 400},
    {"blargg/cpu_instrs/cpu_instrs.gb", romtools::model::cgb, 300},
    {"blargg/cpu_instrs/cpu_instrs.gb", romtools::model::dmg, 150},
    {"blargg/instr_timing/instr_timing.gb", romtools::model::dmg, 100},
};

TEST(QuietSpan, MachinesMatchFullClockStepsFrameByFrame) {
    const std::string dir = romtools::testroms_dir(DORVEX_DEFAULT_TESTROMS);
    if (dir.empty()) GTEST_SKIP() << "test ROMs not found (set DORVEX_TESTROMS)";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.rom);
        const auto image = romtools::read_file(dir + "/" + c.rom);
        if (!image) GTEST_SKIP() << c.rom << " not found";
        romtools::runner quick(*image, c.model), full(*image, c.model);
        ASSERT_TRUE(quick.ok() && full.ok());
        for (int frame = 0; frame < c.frames; frame++) {
            quick.run_frame();
            gbrt_force_full_tick = 1;
            full.run_frame();
            gbrt_force_full_tick = 0;
            const std::string d = machine_difference(quick.context(), full.context());
            ASSERT_TRUE(d.empty()) << "frame " << frame << ": " << d;
        }
        EXPECT_EQ(full.context()->clock_quiet, 0u) << "the forced machine never plans a quiet span";
    }
}

} // namespace
