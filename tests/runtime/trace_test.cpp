// Diagnostics: the PPU trace lines against golden lines, the traced frame
// range, the actor-write filter, the entry trace, the LCD on/off statistics
// and the one-time reading of the environment.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gb.h"
#include "ppu.h"
#include "trace.h"

namespace {

// A machine with an MBC1 image, so that banks in the lines are not all 0,
// and a trace file in memory.
class TraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        image.assign(0x10000, 0);
        image[0x147] = 0x01;
        ctx = gb_context_create(dorvex_default_config());
        ASSERT_NE(ctx, nullptr);
        ASSERT_TRUE(gb_context_load_rom(ctx, image.data(), image.size()));
        // Set by hand before the reset, as test_image::boot does with the type byte at 0x147.
        ctx->cart_type = 0x01;
        gb_context_reset(ctx, true);
        // A file opened from the environment would be lost when the temporary file below takes its
        // place.
        ASSERT_EQ(ctx->ppu_trace_file, nullptr) << "tests run without GBRT_PPU_TRACE";
        // The path and the range are globals shared by the whole process, so TearDown puts them
        // back for the tests that follow.
        saved_path = gbrt_ppu_trace_path;
        saved_first = gbrt_ppu_trace_first_frame;
        saved_last = gbrt_ppu_trace_last_frame;
        // The path only has to be non-null for lines to be written. They go to the temporary file
        // set below, not to a file of this name.
        gbrt_ppu_trace_path = const_cast<char*>("memory");
        // 0 and 0 together set no limit: every frame is traced.
        gbrt_ppu_trace_first_frame = 0;
        gbrt_ppu_trace_last_frame = 0;
        ctx->ppu_trace_file = std::tmpfile();
        ASSERT_NE(ctx->ppu_trace_file, nullptr);

        // The lines print frame_count + 1.
        ctx->frame_count = 4; // frame 5
        // The value printed as cyc=, which counts within the frame and is not ctx->cycles.
        ctx->frame_cycles = 1234;
        ctx->pc = 0x4123;     // bank 1
        // HL - 1 is 0x4000, the first address of the switched ROM area. One byte lower would lie
        // in the fixed area and report bank 0.
        ctx->hl = 0x4001;     // source bank of HL - 1: 1
        ctx->de = 0xD00D;
        ctx->bc = 0xB00C;
        ctx->sp = 0xDFF0;
        ctx->wram_bank = 3;
        ctx->vram_bank = 1;
        // LY 0x90 is 144 and the low two bits of STAT 0x85 are 1, hence ly=144 mode=1 in the lines
        // whose logger gets neither as an argument.
        ctx->io[IO_LY] = 0x90;
        ctx->io[IO_STAT] = 0x85;
        ctx->io[IO_IF] = 0xE2;
        ctx->io[GB_IO_IE] = 0x03;
    }
    void TearDown() override {
        gbrt_ppu_trace_path = saved_path;
        gbrt_ppu_trace_first_frame = saved_first;
        gbrt_ppu_trace_last_frame = saved_last;
        gb_context_destroy(ctx); // closes the trace file
    }
    // Everything written so far, and the file emptied for the next check.
    std::string take() {
        // Replaced at the end of this call, so a pointer to the trace file must not be kept across
        // take().
        FILE* f = ctx->ppu_trace_file;
        std::fflush(f);
        // The file is new since the last take() and has only been written to, so the position is
        // also its length.
        const long size = std::ftell(f);
        std::string text(static_cast<size_t>(size), '\0');
        // Besides going back to the start, this is the repositioning that C requires between
        // writing and reading the same stream.
        std::rewind(f);
        if (size > 0) {
            EXPECT_EQ(std::fread(text.data(), 1, text.size(), f), text.size());
        }
        std::fclose(f);
        // The context owns the new file. The next take() or the destruction of the context closes
        // it.
        ctx->ppu_trace_file = std::tmpfile();
        return text;
    }

    std::vector<u8> image;
    // Created in SetUp and destroyed in TearDown. Tests must leave it usable when they end.
    gb_context* ctx = nullptr;
    char* saved_path = nullptr;
    u64 saved_first = 0, saved_last = 0;
};

TEST_F(TraceTest, LinesMatchTheirGoldenForm) {
    // The line takes these five values from the picture unit; the mode and the registers come from
    // the arguments. Most numbers differ, so that a swapped field shows up in the text.
    ctx->ppu->visible_mode = 3;
    ctx->ppu->irq_mode = 0;
    ctx->ppu->mode3_dots = 180;
    ctx->ppu->hblank_dots = 196;
    ctx->ppu->sprites = 2;
    gbrt_log_ppu_scanline(ctx, 10, 3, 0x91, 0x83, 5, 6, 7, 8, 0xE4, 0xD2, 0x1B, 3, 1);
    EXPECT_EQ(take(),
              "[PPU-LINE] frame=5 cyc=1234 ly=10 mode=3 visible_mode=3 irq_mode=0 mode3_dots=180 hblank_dots=196 "
              "sprites=2 lcdc=91 stat=83 scx=5 scy=6 wx=7 wy=8 bgp=E4 obp0=D2 obp1=1B window_line=3 "
              "window_triggered=1\n");

    // ly=44 and mode=2 are the arguments, not the 144 and 1 held in the registers.
    gbrt_log_ppu_register_write(ctx, 0xFF42, 0x0A, 0xB0, 44, 2);
    EXPECT_EQ(take(), "[PPU-WRITE] frame=5 cyc=1234 ly=44 mode=2 addr=FF42 old=0A new=B0 pc=4123 bank=1\n");

    // if= and ie= are read from the registers set in SetUp, while ly, mode and stat are arguments.
    gbrt_log_stat_irq_check(ctx, "oam->draw", 12, 3, 0xC3, 0x4, 0x5, 0x4, 0, 1);
    EXPECT_EQ(take(),
              "[STAT-CHECK] frame=5 cyc=1234 pc=4123 bank=1 ly=12 mode=3 stat=C3 if=E2 ie=03 reason=oam->draw "
              "state=4 enable=5 active=4 prev=0 line=1\n");

    // A null reason is printed as a dash.
    gbrt_log_stat_irq_request(ctx, nullptr, 12, 0, 0xC8, 0x1, 0xE0, 0xE2);
    EXPECT_EQ(take(),
              "[STAT-REQ] frame=5 cyc=1234 pc=4123 bank=1 ly=12 mode=0 stat=C8 reason=- active=1 if_before=E0 "
              "if_after=E2\n");

    // pc, sp, IF and IE are the arguments here: IF is E1 although the register holds E2, and pc
    // 0150 instead of 4123 makes the bank 0.
    gbrt_log_interrupt_service(ctx, "VBLANK", 0x0040, 0xE1, 0x01, 0x01, 0x0150, 0xFFFC);
    EXPECT_EQ(take(),
              "[IRQ-SVC] frame=5 cyc=1234 pc=0150 bank=0 sp=FFFC vec=0040 name=VBLANK bit=01 if_before=E1 ie=01\n");

    gb_log_vram_write(ctx, 0x9800, 0x7F, false, "mode-blocked");
    EXPECT_EQ(take(),
              "[VRAM-WRITE] frame=5 cyc=1234 pc=4123 bank=1 ly=144 mode=1 addr=9800 val=7F accepted=0 "
              "reason=mode-blocked hl=4001 de=D00D bc=B00C vbk=1 source_bank=1\n");

    gb_log_oam_write(ctx, 0xFE03, 0x20, true, "cpu");
    EXPECT_EQ(take(), "[OAM-WRITE] frame=5 cyc=1234 pc=4123 bank=1 ly=144 mode=1 addr=FE03 val=20 accepted=1 "
                      "reason=cpu\n");

    // The argument is the high byte of the source address: 0xC1 gives src=C100.
    gb_log_dma_start(ctx, 0xC1);
    EXPECT_EQ(take(), "[DMA-START] frame=5 cyc=1234 pc=4123 bank=1 ly=144 mode=1 src=C100\n");

    gbrt_log_actor_write(ctx, 0xC48C, 0x5A);
    EXPECT_EQ(take(), "[ANIM-WRITE] frame=5 pc=4123 bank=1 addr=C48C val=5A hl=4001 de=D00D bc=B00C sp=DFF0 "
                      "wbank=3 source_bank=1\n");
}

TEST_F(TraceTest, ScanlineWithoutPictureUnitUsesTheModeArgument) {
    gb_ppu* ppu = ctx->ppu;
    ctx->ppu = nullptr;
    gbrt_log_ppu_scanline(ctx, 0, 3, 0x91, 0x83, 0, 0, 0, 0, 0xFC, 0xFF, 0xFF, 0, 0);
    // Put back before anything else uses the context, including its destruction in TearDown.
    ctx->ppu = ppu;
    // With no picture unit, mode 3 also fills visible_mode and irq_mode, and the dot and sprite
    // counts are 0.
    EXPECT_NE(take().find(" mode=3 visible_mode=3 irq_mode=3 mode3_dots=0 hblank_dots=0 sprites=0 "),
              std::string::npos);
}

TEST_F(TraceTest, OamSnapshotListsAllFortyEntries) {
    for (int i = 0; i < 160; ++i) ctx->oam[i] = static_cast<u8>(i);
    gbrt_log_oam_snapshot(ctx, "scanline-0");
    const std::string text = take();
    // rfind from position 0 can match only at the very start, so the header must come first.
    EXPECT_EQ(text.rfind("[OAM-SNAPSHOT] frame=5 cyc=1234 pc=4123 bank=1 ly=144 mode=1 reason=scanline-0\n", 0), 0u);
    EXPECT_NE(text.find("[OAM] frame=5 idx=00 y=00 x=01 tile=02 flags=03\n"), std::string::npos);
    // Entry 39 starts at byte 39 * 4 = 156, which is 0x9C.
    EXPECT_NE(text.find("[OAM] frame=5 idx=39 y=9C x=9D tile=9E flags=9F\n"), std::string::npos);
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    // One header line and 40 entries.
    EXPECT_EQ(lines, 41u);
}

TEST_F(TraceTest, FrameRangeSelectsTheTracedFrames) {
    struct Case { u64 first, last, frame; bool traced; };
    // A last frame of 0 means no range end was given: 0-0 traces everything, 5-0 only frame 5. 0-3
    // runs from the first frame through frame 3, and both ends are included.
    const Case cases[] = {
        {0, 0, 1, true},     {0, 0, 999, true},    {120, 120, 120, true}, {120, 120, 119, false},
        {120, 120, 121, false}, {100, 102, 100, true}, {100, 102, 102, true}, {100, 102, 103, false},
        {0, 3, 1, true},     {0, 3, 4, false},     {5, 0, 5, false},      {5, 0, 6, false},
    };
    for (const Case& c : cases) {
        gbrt_ppu_trace_first_frame = c.first;
        gbrt_ppu_trace_last_frame = c.last;
        // Frames are numbered from 1, so frame 120 is traced while frame_count is 119.
        ctx->frame_count = c.frame - 1;
        gb_log_dma_start(ctx, 0xC0);
        EXPECT_EQ(!take().empty(), c.traced) << c.first << "-" << c.last << " frame " << c.frame;
    }
    // Without a trace path nothing is written, whatever the range.
    gbrt_ppu_trace_first_frame = gbrt_ppu_trace_last_frame = 0;
    gbrt_ppu_trace_path = nullptr;
    gb_log_dma_start(ctx, 0xC0);
    EXPECT_TRUE(take().empty());
}

TEST(TraceFrames, ParsingTheRange) {
    struct Case { const char* text; u64 first, last; };
    // Each number ends at its first non-digit, and a missing one is 0. "12x-7y" gives 12 and 7,
    // and "1-2-3" ignores what follows the second number. "5-" gives 5 and 0, the same as a range
    // of frame 5 alone.
    const Case cases[] = {
        {"120", 120, 120}, {"100-102", 100, 102}, {"-3", 0, 3}, {"0", 0, 0},   {"5-", 5, 0},
        {"abc", 0, 0},     {"12x-7y", 12, 7},     {"1-2-3", 1, 2}, {"007", 7, 7},
    };
    for (const Case& c : cases) {
        // Start values that no case expects, so an output left unwritten fails the check.
        u64 first = 99, last = 99;
        gbrt_parse_trace_frames(c.text, &first, &last);
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(last, c.last) << c.text;
    }
}

TEST_F(TraceTest, ActorWritesAreTracedOnlyForTheGameVariables) {
    struct Case { u16 address; u16 pc; bool traced; };
    // The cases sit on the edges of the address ranges: C48C to C49F, up to DE71, and up to DF74.
    // FF8F is traced or not depending on pc, yet pc 3599 alone does not let C000 through.
    const Case cases[] = {
        {0xC48C, 0x4123, true},  {0xC49F, 0x4123, true},  {0xC48B, 0x4123, false}, {0xC4A0, 0x4123, false},
        {0xDE42, 0x4123, true},  {0xDE71, 0x4123, true},  {0xDE72, 0x4123, false}, {0xDF72, 0x4123, true},
        {0xDF74, 0x4123, true},  {0xDF75, 0x4123, false}, {0xFF8F, 0x3599, true},  {0xFF8F, 0x359A, false},
        {0xC000, 0x3599, false},
    };
    for (const Case& c : cases) {
        ctx->pc = c.pc;
        gbrt_log_actor_write(ctx, c.address, 1);
        EXPECT_EQ(!take().empty(), c.traced) << std::hex << c.address << " pc " << c.pc;
    }
}

TEST_F(TraceTest, EntryTraceWritesBankAndPc) {
    FILE* f = std::tmpfile();
    ctx->entry_trace_file = f;
    // A file alone is not enough; the enabled flag must be set too.
    gbrt_log_trace(ctx, 2, 0x4ABC); // not enabled: nothing
    ctx->entry_trace_enabled = 1;
    gbrt_log_trace(ctx, 2, 0x4ABC);
    gbrt_log_trace(ctx, 300, 0x0005);
    // take() reads only the PPU trace file, so this file is flushed and read back by hand.
    std::fflush(f);
    std::rewind(f);
    char buffer[64] = {};
    const size_t n = std::fread(buffer, 1, sizeof(buffer) - 1, f);
    // The bank is decimal and not cut to 8 bits; the address is four lowercase hex digits.
    EXPECT_EQ(std::string(buffer, n), "2:4abc\n300:0005\n");
}

TEST_F(TraceTest, LcdTransitionsKeepStatisticsAndLogWhenAsked) {
    gbrt_log_lcd_transitions = 1;
    ctx->cycles = 1000;
    ctx->frame_cycles = 100;
    testing::internal::CaptureStderr();
    // The last argument is the mode: 0 prints as HBLANK, 2 as OAM, 3 as DRAW, and 7, which is no
    // mode, as UNKNOWN.
    gbrt_note_lcd_transition(ctx, false, 0x91, 0x11, 5, 0);
    ctx->cycles = 1500;
    ctx->frame_cycles = 600;
    gbrt_note_lcd_transition(ctx, false, 0x11, 0x11, 0, 7); // again off: the span restarts here
    ctx->cycles = 2500;
    ctx->frame_cycles = 1600;
    // Set by hand, because the ON lines only print this total.
    ctx->frame_lcd_off_cycles = 1000;
    // The span is measured from the second OFF: 2500 - 1500 = 1000 cycles, and 1600 - 600 = 1000
    // within the frame. From the first OFF both would be 1500.
    gbrt_note_lcd_transition(ctx, true, 0x11, 0x91, 0, 2);
    gbrt_note_lcd_transition(ctx, true, 0x91, 0x93, 0, 3); // on without a recorded off
    const std::string err = testing::internal::GetCapturedStderr();
    // TearDown does not restore this switch, so the test clears it itself.
    gbrt_log_lcd_transitions = 0;
    EXPECT_EQ(err,
              "[LCD] OFF cyc=1000 frame_cycles=100 ly=5 mode=HBLANK old=91 new=11 transition=1\n"
              "[LCD] OFF cyc=1500 frame_cycles=600 ly=0 mode=UNKNOWN old=11 new=11 transition=2\n"
              "[LCD] ON cyc=2500 frame_cycles=1600 ly=0 mode=OAM old=11 new=91 span_cycles=1000 "
              "span_frame_cycles=1000 frame_lcd_off_cycles=1000 span_index=1\n"
              "[LCD] ON cyc=2500 frame_cycles=1600 ly=0 mode=DRAW old=91 new=93 span_cycles=0 span_frame_cycles=0 "
              "frame_lcd_off_cycles=1000 span_index=1\n");
    EXPECT_EQ(ctx->lcd_transitions, 4u);
    EXPECT_EQ(ctx->frame_lcd_transitions, 4u);
    // Four transitions but one span: the repeated OFF and the unmatched ON complete none.
    EXPECT_EQ(ctx->lcd_spans, 1u);
    EXPECT_EQ(ctx->frame_lcd_spans, 1u);
    // The unmatched ON printed a span of 0 but left the last recorded span as it was.
    EXPECT_EQ(ctx->last_span_cycles, 1000u);
    EXPECT_EQ(ctx->lcd_off, 0);

    // With the switch off the statistics still count, silently.
    testing::internal::CaptureStderr();
    gbrt_note_lcd_transition(ctx, false, 0x91, 0x11, 0, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ctx->lcd_off, 1);
    EXPECT_EQ(ctx->lcd_transitions, 5u);
}

// The environment is read once per process, by the first context creation;
// run in a fresh process so that nothing has read it yet.
TEST(TraceEnvironment, ReadOnceAtTheFirstCreationAndEachContextTruncates) {
    // In this style the child runs the test program anew instead of continuing from a fork, which
    // would inherit globals already filled by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this line again and gets its own process id, so its path differs from the
    // parent's. The expected message therefore leaves the number open.
    const std::string path = ::testing::TempDir() + "ppu_trace_" + std::to_string(getpid()) + ".log";
    // The variables are changed after the first creation, so the second context can only get its
    // file and range from the stored values. Failed expectations in the child would not reach the
    // parent; the result travels in the exit code, and the message is matched on stderr.
    EXPECT_EXIT(
        {
            setenv("GBRT_PPU_TRACE", path.c_str(), 1);
            setenv("GBRT_PPU_TRACE_FRAMES", "100-102", 1);
            gb_context* first = gb_context_create(dorvex_default_config());
            setenv("GBRT_PPU_TRACE_FRAMES", "7", 1);
            unsetenv("GBRT_PPU_TRACE");
            bool ok = first && first->ppu_trace_file && gbrt_ppu_trace_first_frame == 100 &&
                      gbrt_ppu_trace_last_frame == 102;
            if (ok) {
                std::fputs("old line\n", first->ppu_trace_file);
                // The line must reach the file before the second creation. Left in the buffer, it
                // would make the file look empty even without truncation.
                std::fflush(first->ppu_trace_file);
            }
            gb_context* second = gb_context_create(dorvex_default_config());
            ok = ok && second && second->ppu_trace_file && gbrt_ppu_trace_first_frame == 100;
            FILE* check = std::fopen(path.c_str(), "r");
            ok = ok && check && std::fgetc(check) == EOF; // truncated by the second creation
            if (check) std::fclose(check);
            gb_context_destroy(second);
            gb_context_destroy(first);
            std::remove(path.c_str());
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "\\[GBRT\\] Tracing PPU state to .*ppu_trace_.*\\.log \\(frames 100-102\\)");
}

} // namespace
