// The clock's short path (counting only, inside a span in which no device can
// act), the drawing lines it leaves behind, the combined stack and (HL+/-)
// accesses and the one-step idling of a halted CPU must give exactly the
// machine that full clock steps give. Each cartridge runs on two machines,
// one of them with every tick forced through the full step, and the whole
// state is compared after every frame.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apu.h"
#include "gb.h"
#include "ppu.h"
#include "romtools.h"
#include "trace.h"

namespace {

std::string difference(const gb_context* a, const gb_context* b) {
    if (std::memcmp(a, b, 24) != 0) return "CPU registers and flags";
    if (a->ime != b->ime || a->halted != b->halted || a->double_speed != b->double_speed ||
        a->speed_carry != b->speed_carry)
        return "CPU state";
    if (a->cycles != b->cycles || a->total_cycles != b->total_cycles || a->frame_cycles != b->frame_cycles)
        return "cycles " + std::to_string(a->cycles) + " vs " + std::to_string(b->cycles);
    if (a->divider != b->divider || a->tima_reload != b->tima_reload) return "timer";
    if (a->ppu_synced_cycles != b->ppu_synced_cycles) return "picture-unit sync point";
    if (a->audio_pending_cycles != b->audio_pending_cycles || a->audio_cycles_to_sample != b->audio_cycles_to_sample ||
        (a->audio_pending_cycles != 0 && (a->audio_divider_start != b->audio_divider_start ||
                                          a->audio_carry_start != b->audio_carry_start ||
                                          a->audio_speed_start != b->audio_speed_start)))
        return "sound accounting";
    if (a->lcd_off_cycles != b->lcd_off_cycles || a->frame_lcd_off_cycles != b->frame_lcd_off_cycles)
        return "LCD-off statistics";
    if (std::memcmp(a->io, b->io, GB_IO_SIZE) != 0) return "I/O registers";
    if (std::memcmp(a->hram, b->hram, GB_HRAM_SIZE) != 0) return "high RAM";
    if (std::memcmp(a->wram, b->wram, GB_WRAM_SIZE) != 0) return "work RAM";
    if (std::memcmp(a->vram, b->vram, GB_VRAM_SIZE) != 0) return "video RAM";
    if (std::memcmp(a->oam, b->oam, GB_OAM_SIZE) != 0) return "OAM";
    if (std::memcmp(a->ppu, b->ppu, sizeof(gb_ppu)) != 0) return "picture unit";
    if (std::memcmp(a->apu, b->apu, sizeof(gb_apu)) != 0) return "sound unit";
    return "";
}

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
            const std::string d = difference(quick.context(), full.context());
            ASSERT_TRUE(d.empty()) << "frame " << frame << ": " << d;
        }
        EXPECT_EQ(full.context()->clock_quiet, 0u) << "the forced machine never plans a quiet span";
    }
}

} // namespace
