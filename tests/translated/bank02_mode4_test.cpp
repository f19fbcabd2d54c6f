// Game mode 4's counters (02:41BB) and the upload of the view buffer into
// the background map with H-blank bursts (02:4207, 02:4216), run translated
// on the synthetic cartridge and compared with the interpreter. The counter
// step is driven from a stand-in in bank 0x3C that far-calls it a given
// number of times, as the per-frame step does once a frame.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "ppu.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/ppu_position.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kDriverCount = 0xDAF0;
constexpr u16 kCallerSp = 0xDFF0;
constexpr u8 kVramFill = 0x77;

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img =
        kit::ImageBuilder()
            .listings({kit::guest_dir() + "/bank00", kit::guest_dir() + "/bank02", kit::guest_dir() + "/bank06/palette_upload.sm83"})
            .stand_ins({kit::fixture("home_bank_stand_ins.sm83"), kit::fixture("mode4_stand_ins.sm83")})
            .build();
    return img;
}

// ROM bank `bank` mapped the game's way, WRAM bank 1 (where the counters live).
void map_banks(gb_context* c, u8 bank) {
    kit::map_rom_bank(c, bank);
    kit::map_wram_bank(c, 1);
}

class Bank02Mode4 : public kit::TranslatedTest {
protected:
    Bank02Mode4() : TranslatedTest(image_built(), {"step_mode4_counters", "upload_bg_map_rows"}) {}
};

// The counters after n frames, one case per behaviour: the phase steps every
// eighth call through 0-1-2, the distance every sixteenth; the 16-bit carry;
// the end flag only in the call in which the distance becomes equal to the
// end value (not before, not for a distance already past it), and never
// cleared.
TEST_F(Bank02Mode4, CountersStepPhaseAndDistanceAndRaiseTheEndFlagOnEquality) {
    struct Case {
        const char* name;
        u8 calls, tick, phase, subframe;
        u16 distance, end;
        u8 flag;
        u8 want_tick, want_phase, want_subframe;
        u16 want_distance;
        u8 want_flag;
    };
    const Case cases[] = {
        {"16 calls from zero", 16, 0, 0, 0, 4, 0x0C, 0, 0, 2, 0, 5, 0},
        {"24 calls from zero: phase back at 0", 24, 0, 0, 0, 4, 0x0C, 0, 0, 0, 8, 5, 0},
        {"one call: tick only", 1, 0, 0, 0, 4, 0x0C, 0, 1, 0, 1, 4, 0},
        {"0x00FF + 1", 1, 3, 1, 15, 0x00FF, 0x0C, 0, 4, 1, 0, 0x0100, 0},
        {"high byte carries too", 1, 3, 1, 15, 0x12FF, 0x0C, 0, 4, 1, 0, 0x1300, 0},
        {"15 calls before the end: not yet", 15, 0, 0, 0, 0x0B, 0x0C, 0, 7, 1, 15, 0x0B, 0},
        {"the call that reaches the end value", 16, 0, 0, 0, 0x0B, 0x0C, 0, 0, 2, 0, 0x0C, 1},
        {"low bytes equal, high bytes not", 1, 0, 0, 15, 0x010B, 0x000C, 0, 1, 0, 0, 0x010C, 0},
        {"already past the end value", 1, 0, 0, 15, 0x0D, 0x0C, 0, 1, 0, 0, 0x0E, 0},
        {"flag already set stays set", 32, 0, 0, 0, 0x20, 0x0C, 1, 0, 1, 0, 0x22, 1},
        {"phase 2 wraps to 0", 1, 7, 2, 3, 4, 0x0C, 0, 0, 0, 4, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::RoutineCall call;
        call.entry = 0x4000;
        call.sp = kCallerSp;
        call.spans = {"step_mode4_counters"};
        call.max_interpreted_share = 0.5;  // the driver (4 instructions a call)
        call.setup = [&c](gb_context* ctx) {
            map_banks(ctx, 0x3C);
            kit::bus_write(ctx, kDriverCount, c.calls);
            kit::bus_write(ctx, guest::mode4_anim_tick, c.tick);
            kit::bus_write(ctx, guest::mode4_anim_phase, c.phase);
            kit::bus_write(ctx, guest::mode4_subframe, c.subframe);
            kit::bus_write(ctx, guest::mode4_distance, c.distance & 0xFF);
            kit::bus_write(ctx, guest::mode4_distance + 1, c.distance >> 8);
            kit::bus_write(ctx, guest::mode4_distance_end, c.end & 0xFF);
            kit::bus_write(ctx, guest::mode4_distance_end + 1, c.end >> 8);
            kit::bus_write(ctx, guest::mode4_end_flag, c.flag);
        };
        const kit::RoutineRun run = kit::run_checked(image_built(), call);
        const gb_context* t = run.translated.get();
        EXPECT_EQ(kit::ram(t, guest::mode4_anim_tick), c.want_tick);
        EXPECT_EQ(kit::ram(t, guest::mode4_anim_phase), c.want_phase);
        EXPECT_EQ(kit::ram(t, guest::mode4_subframe), c.want_subframe);
        EXPECT_EQ(kit::ram16(t, guest::mode4_distance), c.want_distance);
        EXPECT_EQ(kit::ram(t, guest::mode4_end_flag), c.want_flag);
        EXPECT_EQ(t->rom_bank, 0x3C) << "the far call puts the caller's bank back";
        std::cout << c.name << ": " << run.counted.native_total << " native, " << run.counted.interpreted
                  << " interpreted (the driver)\n";
    }
}

// A direct call of the step leaves B, C, D and E alone.
TEST_F(Bank02Mode4, CounterStepKeepsBcAndDe) {
    kit::RoutineCall call;
    call.entry = 0x41BB;
    call.sp = kCallerSp;
    call.spans = {"step_mode4_counters"};
    call.setup = [](gb_context* ctx) {
        map_banks(ctx, 2);
        ctx->bc = 0x1234;
        ctx->de = 0x5678;
        kit::bus_write(ctx, guest::mode4_subframe, 15);
        kit::bus_write(ctx, guest::mode4_distance, 0x0B);
        kit::bus_write(ctx, guest::mode4_distance_end, 0x0C);
    };
    const kit::RoutineRun run = kit::run_checked(image_built(), call);
    EXPECT_EQ(run.translated->bc, 0x1234);
    EXPECT_EQ(run.translated->de, 0x5678);
    EXPECT_EQ(run.translated->hl, 0x000C) << "HL = the end value";
    EXPECT_EQ(kit::ram(run.translated.get(), guest::mode4_end_flag), 1);
}

// Buffer byte of row r, byte b: distinct enough to tell rows, columns and
// tiles from attributes apart.
u8 buffer_byte(int r, int b) { return static_cast<u8>(r * 13 + b * 5 + 1); }

struct UploadRun {
    kit::RoutineRun run;
    u8 ly_at_return = 0;
};

UploadRun run_upload(u16 entry, u8 start_line, u8 start_mode, bool double_speed) {
    kit::RoutineCall call;
    call.entry = entry;
    call.sp = kCallerSp;
    call.spans = {"upload_bg_map_rows"};
    if (entry == 0x4207) call.spans.push_back("upload_map_buffer");
    call.setup = [=](gb_context* ctx) {
        map_banks(ctx, 2);
        ctx->ime = 0;
        ctx->double_speed = double_speed ? 1 : 0;
        for (u32 k = 0; k < 0x4000; k++) ctx->vram[k] = kVramFill;
        for (int r = 0; r < 16; r++)
            for (int b = 0; b < 40; b++) kit::bus_write(ctx, static_cast<u16>(guest::tile_map_buffer + 40 * r + b), buffer_byte(r, b));
        kit::select_vram_bank(ctx, 1);
        kit::bus_write(ctx, 0xFF40, 0x91);
        kit::run_to_line_mode(ctx, start_line, start_mode);
        ctx->a = 0x3C;
        ctx->bc = 0x125A;
        ctx->hl = guest::tile_map_buffer;  // the direct entry's source
        ctx->flag_z = 0;
        ctx->flag_n = 1;
        ctx->flag_h = 0;
        ctx->flag_c = 1;
    };
    UploadRun out;
    out.run = kit::run_checked(image_built(), call);
    if (out.run.translated) out.ly_at_return = kit::bus_read(out.run.translated.get(), 0xFF44);
    return out;
}

// Counts the map bytes (rows 0-15, columns 0-19, both VRAM banks) that do
// not hold their buffer byte, and checks what lies outside stays untouched.
int wrong_map_bytes(const gb_context* t) {
    int wrong = 0;
    for (int r = 0; r < 16; r++)
        for (int k = 0; k < 20; k++) {
            const u16 at = static_cast<u16>(0x9800 + 32 * r + k);
            wrong += kit::vram(t, 0, at) != buffer_byte(r, k);
            wrong += kit::vram(t, 1, at) != buffer_byte(r, 20 + k);
        }
    return wrong;
}

// In double speed every burst lands; in single speed a 20-byte burst runs
// on past the H-blank and the mode-2 period into mode 3, where the PPU
// drops VRAM writes: the translation drops the same ones as the
// interpreter, and the rest of the outcome is the same.
TEST_F(Bank02Mode4, UploadCopiesTheBufferAndRestoresTheGamesVramBank) {
    for (bool dbl : {false, true}) {
        SCOPED_TRACE(dbl ? "double speed" : "single speed");
        const UploadRun u = run_upload(0x4207, 0x10, 2, dbl);
        ASSERT_TRUE(u.run.returned) << u.run.difference;
        const gb_context* t = u.run.translated.get();
        if (dbl)
            EXPECT_EQ(wrong_map_bytes(t), 0);
        else
            EXPECT_GT(wrong_map_bytes(t), 0) << "single speed: the ends of the bursts fall into mode 3";
        for (int bank = 0; bank < 2; bank++) {
            EXPECT_EQ(kit::vram(t, bank, 0x9814), kVramFill) << "column 20";
            EXPECT_EQ(kit::vram(t, bank, 0x981F), kVramFill) << "column 31";
            EXPECT_EQ(kit::vram(t, bank, 0x9A00), kVramFill) << "row 16";
        }
        EXPECT_EQ(kit::bus_read(u.run.translated.get(), 0xFF4F) & 1, 1) << "VBK = the shadow again";
        EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), 1);
        EXPECT_EQ(t->a, 1);
        EXPECT_EQ(t->flag_c, 1) << "flags as on entry";
        EXPECT_EQ(t->flag_n, 1);
        EXPECT_EQ(t->hl, guest::tile_map_buffer + 640);
        EXPECT_EQ(t->de, 0x9A00);
        EXPECT_EQ(t->b, 0);
        EXPECT_EQ(t->c, 0x5A);
        EXPECT_EQ(u.run.counted.interpreted, 0u);
        std::cout << "upload: " << u.run.counted.native_total << " native, " << u.run.counted.interpreted
                  << " interpreted\n";
    }
}

TEST_F(Bank02Mode4, DirectUploadEndsWithVramBankZeroAndLeavesTheShadow) {
    const UploadRun u = run_upload(0x4216, 0x10, 2, true);
    ASSERT_TRUE(u.run.returned) << u.run.difference;
    const gb_context* t = u.run.translated.get();
    EXPECT_EQ(wrong_map_bytes(t), 0);
    EXPECT_EQ(kit::bus_read(u.run.translated.get(), 0xFF4F) & 1, 0);
    EXPECT_EQ(kit::ram(t, guest::vram_bank_shadow), 1) << "the shadow disagrees with VBK";
    EXPECT_EQ(t->a, 0);
    EXPECT_EQ(t->flag_z, 1);
    EXPECT_EQ(t->hl, guest::tile_map_buffer + 640);
    EXPECT_EQ(t->de, 0x9A00);
    EXPECT_EQ(t->bc, 0x005A);
}

// Entered while an H-blank is already running, the first burst waits for the
// next one: the 32 bursts end one line later than when entered in mode 2 or
// mode 3 of the same line (both of which start with that line's H-blank).
TEST_F(Bank02Mode4, UploadEnteredInHblankStartsWithTheNextOne) {
    const UploadRun in_mode2 = run_upload(0x4207, 0x10, 2, true);
    const UploadRun in_mode3 = run_upload(0x4207, 0x10, 3, true);
    const UploadRun in_mode0 = run_upload(0x4207, 0x10, 0, true);
    ASSERT_TRUE(in_mode2.run.returned && in_mode3.run.returned && in_mode0.run.returned);
    EXPECT_EQ(in_mode3.ly_at_return, in_mode2.ly_at_return);
    EXPECT_EQ(in_mode0.ly_at_return, static_cast<u8>(in_mode2.ly_at_return + 1));
    EXPECT_GT(in_mode0.run.cycles, in_mode3.run.cycles + 400) << "most of a line more";
    EXPECT_EQ(wrong_map_bytes(in_mode0.run.translated.get()), 0);
}

// With the LCD off STAT reports mode 0 for good, so the first burst's wait
// for the running H-blank to pass never ends: both machines stay in that
// poll, nothing reaches the map, and the translated one keeps running it
// natively.
TEST_F(Bank02Mode4, UploadWithTheLcdOffWaitsInItsFirstPoll) {
    kit::RoutineCall call;
    call.entry = 0x4207;
    call.sp = kCallerSp;
    call.spans = {"upload_bg_map_rows", "upload_map_buffer"};
    call.max_frames = 3;
    call.setup = [](gb_context* ctx) {
        map_banks(ctx, 2);
        ctx->ime = 0;
        for (u32 k = 0; k < 0x4000; k++) ctx->vram[k] = kVramFill;
        kit::select_vram_bank(ctx, 1);
        kit::bus_write(ctx, 0xFF40, 0x11);  // display off
        ctx->hl = guest::tile_map_buffer;
    };
    const kit::RoutineRun run = kit::run_routine(image_built(), call);
    EXPECT_FALSE(run.returned);
    EXPECT_TRUE(run.spans_off.empty());
    for (const gb_context* m : {run.translated.get(), run.interpreted.get()}) {
        ASSERT_NE(m, nullptr);
        EXPECT_GE(m->pc, 0x4223);
        EXPECT_LE(m->pc, 0x4225);
        EXPECT_EQ(kit::bus_read(const_cast<gb_context*>(m), 0xFF4F) & 1, 0) << "the burst's VBK 0 is already written";
        EXPECT_EQ(m->hl, guest::tile_map_buffer) << "no byte copied";
        EXPECT_EQ(m->b, 0x03);
        EXPECT_EQ(m->c, 0x41);
        int changed = 0;
        for (u32 k = 0; k < 0x4000; k++) changed += m->vram[k] != kVramFill;
        EXPECT_EQ(changed, 0);
    }
    EXPECT_GT(run.counted.native_total, 1000u);
    EXPECT_EQ(run.counted.interpreted, 0u);
}

}  // namespace
