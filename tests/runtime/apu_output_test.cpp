// Sound unit output: the sample clock, the frame-sequencer clock taken from
// the divider, mixing, panning, master volume and the DC-blocking filter, and
// the lazy hand-over through gb_tick (sample counts per tick and over long
// runs with speed switches and power cycles).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <vector>

#include "apu.h"
#include "gb.h"

namespace {

struct Sample { i16 left, right; };
std::vector<Sample> g_samples;

void collect(gb_context*, i16 left, i16 right) { g_samples.push_back({left, right}); }

struct Audio {
    gb_context* ctx = gb_context_create(dorvex_default_config());
    gb_apu* apu = ctx ? ctx->apu : nullptr;
    Audio() {
        g_samples.clear();
        if (ctx) ctx->callbacks.audio_sample = collect;
    }
    ~Audio() { gb_context_destroy(ctx); }
    void write(u16 addr, u8 value) { gb_audio_write(ctx, addr, value); }
    void generate(u32 cycles) { gb_audio_generate(ctx, apu, cycles); }
};

class ApuOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(m.ctx, nullptr);
        ASSERT_NE(m.apu, nullptr);
    }
    Audio m;
};

// Expected number of samples for `cycles` generator cycles from phase 0.
u64 due_samples(u64 cycles) { return cycles * 44100 / 4194304; }

TEST_F(ApuOutputTest, CyclesUntilSample) {
    struct { u32 phase; u32 expected; } cases[] = {
        {0, 96}, {4194303, 1}, {4194304 - 44100, 1}, {4194304 - 44101, 2}, {44100, 95}, {4150204, 1},
    };
    for (const auto& c : cases) {
        m.apu->sample_phase = c.phase;
        EXPECT_EQ(gb_audio_cycles_until_sample(m.apu), c.expected) << c.phase;
        // The answer is the first cycle count at which the phase reaches a sample.
        const u64 reached = static_cast<u64>(c.phase) + static_cast<u64>(c.expected) * 44100;
        EXPECT_GE(reached, 4194304u);
        if (c.expected > 1) {
            EXPECT_LT(reached - 44100, 4194304u);
        }
    }
    m.write(0xFF26, 0x00);
    EXPECT_EQ(gb_audio_cycles_until_sample(m.apu), 0xFFFFFFFFu);
    EXPECT_EQ(gb_audio_cycles_until_sample(nullptr), 0xFFFFFFFFu);
}

TEST_F(ApuOutputTest, OneEmulatedSecondMakesExactly44100Samples) {
    m.generate(4194304);
    EXPECT_EQ(g_samples.size(), 44100u);
    EXPECT_EQ(m.apu->sample_phase, 0u);
    EXPECT_EQ(m.apu->cycles_generated, 4194304u);
    // In chunks of awkward sizes the count is the same.
    m.apu->sample_phase = 0;
    g_samples.clear();
    u64 total = 0;
    for (u32 chunk : {1u, 95u, 96u, 97u, 1000u, 7u}) {
        for (int i = 0; i < 300; ++i) {
            m.generate(chunk);
            total += chunk;
            ASSERT_EQ(g_samples.size(), due_samples(total)) << "chunk " << chunk;
        }
    }
}

// Square channel 1 at f, duty 50 %, volume 15, left only.
void program_square(Audio& m, u16 f) {
    m.write(0xFF24, 0x77);
    m.write(0xFF25, 0x10);
    m.write(0xFF11, 0x80);
    m.write(0xFF12, 0xF0);
    m.write(0xFF13, static_cast<u8>(f & 0xFF));
    m.write(0xFF14, static_cast<u8>(0x80 | (f >> 8)));
}

TEST_F(ApuOutputTest, SquareChannelProducesItsFrequencyAndLevel) {
    // Duty pattern 2 is high half the time; the DC-blocking filter keeps the
    // sign of each half period, so every edge is one zero crossing.
    struct { u16 f; double hz; } cases[] = {{1917, 131072.0 / 131}, {1750, 131072.0 / 298}, {1024, 128.0}};
    for (const auto& c : cases) {
        Audio a;
        program_square(a, c.f);
        a.generate(4194304); // one second
        ASSERT_EQ(g_samples.size(), 44100u);
        EXPECT_EQ(g_samples[0].left, 15 * 8 * 64) << "full level on the first sample";
        int crossings = 0;
        i32 peak = 0;
        for (size_t i = 1; i < g_samples.size(); ++i) {
            if ((g_samples[i - 1].left < 0) != (g_samples[i].left < 0)) ++crossings;
            peak = std::max(peak, std::abs(static_cast<i32>(g_samples[i].left)));
            ASSERT_EQ(g_samples[i].right, 0) << "panned left only";
        }
        EXPECT_NEAR(crossings / 2.0, c.hz, 2.0) << "f=" << c.f;
        EXPECT_LE(peak, 2 * 7680);
        EXPECT_GE(peak, 7680);
    }
}

TEST_F(ApuOutputTest, MixerInputFollowsPanningAndMasterVolume) {
    struct Case { u8 nr51; u8 nr50; i32 left; i32 right; };
    // Channel 1 high (+15), channel 2 low (-15); both at volume 15.
    const Case cases[] = {
        {0x11, 0x77, 7680, 7680},   {0x10, 0x77, 7680, 0},     {0x01, 0x77, 0, 7680},
        {0x22, 0x77, -7680, -7680}, {0x33, 0x77, 0, 0},        {0x12, 0x70, 7680, -960},
        {0x21, 0x07, -960, 7680},   {0x11, 0x88, 960, 960},    {0x00, 0x77, 0, 0},
    };
    for (const Case& c : cases) {
        Audio a;
        a.write(0xFF11, 0xC0); // pattern 3: position 1 high
        a.write(0xFF12, 0xF0);
        a.write(0xFF14, 0x80);
        a.write(0xFF16, 0x00); // pattern 0: position 1 low
        a.write(0xFF17, 0xF0);
        a.write(0xFF19, 0x80);
        a.apu->ch1_duty_pos = 1;
        a.apu->ch2_duty_pos = 1;
        a.write(0xFF13, 0x00); // slow channels: no duty step within one sample
        a.write(0xFF18, 0x00);
        a.write(0xFF25, c.nr51);
        a.write(0xFF24, c.nr50);
        a.generate(96);
        ASSERT_EQ(g_samples.size(), 1u);
        EXPECT_EQ(a.apu->filter_in_left, c.left) << std::hex << int(c.nr51) << "/" << int(c.nr50);
        EXPECT_EQ(a.apu->filter_in_right, c.right) << std::hex << int(c.nr51) << "/" << int(c.nr50);
        EXPECT_EQ(g_samples[0].left, c.left);
        EXPECT_EQ(g_samples[0].right, c.right);
    }
}

TEST_F(ApuOutputTest, ConstantInputDecaysThroughTheFilter) {
    m.write(0xFF25, 0x10);
    m.write(0xFF11, 0xC0);
    m.write(0xFF12, 0xF0);
    m.write(0xFF13, 0x00);
    m.write(0xFF14, 0x80);
    m.apu->ch1_duty_pos = 1;
    m.generate(96);
    i32 expected = 7680;
    ASSERT_EQ(g_samples.back().left, expected);
    for (int i = 0; i < 20; ++i) {
        m.generate(gb_audio_cycles_until_sample(m.apu));
        // Pattern 3 stays high for six positions of 8192 cycles: constant input.
        expected = static_cast<i32>((static_cast<i64>(expected) * 32640) >> 15);
        ASSERT_EQ(g_samples.back().left, expected) << i;
    }
    EXPECT_EQ(m.apu->last_left, expected);
}

TEST_F(ApuOutputTest, FilterClampsTheSampleButKeepsTheUnclampedOutput) {
    m.write(0xFF25, 0x10);
    m.write(0xFF11, 0x00); // pattern 0, position 0: low
    m.write(0xFF12, 0xF0);
    m.write(0xFF14, 0x80);
    m.apu->filter_in_left = 30000;
    m.apu->filter_out_left = -20000;
    m.generate(96);
    // y = -7680 - 30000 + (-20000 * 32640 >> 15) = -37680 - 19922 = -57602
    EXPECT_EQ(m.apu->filter_out_left, -57602);
    EXPECT_EQ(g_samples[0].left, -32768);
    EXPECT_EQ(m.apu->last_left, -32768);
    // y = -7680 + 30000 + (20000 * 32640 >> 15) = 22320 + 19921 = 42241
    m.apu->filter_in_left = -30000;
    m.apu->filter_out_left = 20000;
    m.generate(96);
    EXPECT_EQ(m.apu->filter_out_left, 42241);
    EXPECT_EQ(g_samples[1].left, 32767);
}

TEST_F(ApuOutputTest, ChannelValuesFollowTheirRegisterTests) {
    // NR12 = 0x09: enabled, rising, but silent in the mix while below 0x10.
    m.write(0xFF25, 0x10);
    m.write(0xFF11, 0xC0);
    m.write(0xFF12, 0x09);
    m.write(0xFF14, 0x80);
    m.apu->ch1_duty_pos = 1;
    ASSERT_EQ(m.apu->ch1_enabled, 1);
    for (int i = 0; i < 8 * 4; ++i) gb_audio_frame_sequencer_step(m.apu);
    EXPECT_EQ(m.apu->ch1_volume, 4);
    EXPECT_EQ(gb_audio_read_pcm12(m.apu), 0x04);
    m.generate(96);
    EXPECT_EQ(m.apu->filter_in_left, 0);

    // Channel 3: level 1 with sample 0 gives -8; level 0 gives 0.
    struct { u8 nr32; u8 wave; i32 value; } waves[] = {
        {0x20, 0x00, -8}, {0x00, 0xF0, 0}, {0x20, 0xF0, 7}, {0x40, 0xF0, -1}, {0x60, 0xF0, -5},
    };
    for (const auto& w : waves) {
        Audio a;
        a.write(0xFF25, 0x40);
        a.write(0xFF30, w.wave);
        a.write(0xFF1A, 0x80);
        a.write(0xFF1C, w.nr32);
        a.write(0xFF1D, 0x00);
        a.write(0xFF1E, 0x80);
        a.generate(96);
        EXPECT_EQ(a.apu->filter_in_left, w.value * 8 * 64) << std::hex << int(w.nr32) << "/" << int(w.wave);
    }
}

TEST_F(ApuOutputTest, DividerEdgesClockTheFrameSequencer) {
    // Channel 1 with length 1 and length enable: the first clock (step 0)
    // disables it, which freezes its timer and shows when the clock came.
    auto arm = [](Audio& a) {
        a.write(0xFF12, 0xF0);
        a.write(0xFF11, 0x3F);
        a.write(0xFF13, 0x00);
        a.write(0xFF14, 0xC0); // f = 0: period 8192 cycles
    };
    {
        Audio a;
        arm(a);
        gb_audio_step_timed(a.ctx, 0x1FFF, 1, false, 0);
        EXPECT_EQ(a.apu->frame_seq_step, 0u);
        EXPECT_EQ(a.apu->ch1_timer, 0u) << "clocked before the cycle was generated";
    }
    {
        Audio a;
        arm(a);
        gb_audio_step_timed(a.ctx, 0x2000, 8192, false, 0);
        EXPECT_EQ(a.apu->frame_seq_step, 0u) << "exactly one clock";
        EXPECT_EQ(a.apu->ch1_timer, 8191u) << "clocked after 8,191 cycles";
        EXPECT_EQ(a.apu->cycles_generated, 8192u);
    }
    {
        Audio a; // double speed: bit 13, so 16,384 CPU cycles per clock
        gb_audio_step_timed(a.ctx, 0x0000, 16384 * 3, true, 0);
        EXPECT_EQ(a.apu->frame_seq_step, 2u);
        EXPECT_EQ(a.apu->cycles_generated, 8192u * 3);
    }
    {
        Audio a; // 512 clocks per emulated second at normal speed
        gb_audio_step_timed(a.ctx, 0x1234, 4194304, false, 0);
        EXPECT_EQ(a.apu->frame_seq_step, (7u + 512u) & 7u);
        EXPECT_EQ(g_samples.size(), 44100u);
    }
}

TEST_F(ApuOutputTest, DoubleSpeedHalvesCyclesWithTheCarry) {
    struct { u32 k; u8 carry; u32 generated; } cases[] = {{3, 1, 2}, {3, 0, 1}, {4, 0, 2}, {4, 1, 2}, {1, 0, 0}, {1, 1, 1}};
    for (const auto& c : cases) {
        Audio a;
        gb_audio_step_timed(a.ctx, 0x0100, c.k, true, c.carry);
        EXPECT_EQ(a.apu->cycles_generated, c.generated) << c.k << "/" << int(c.carry);
    }
    Audio off;
    off.write(0xFF26, 0x00);
    gb_audio_step_timed(off.ctx, 0, 100000, false, 0);
    EXPECT_EQ(off.apu->cycles_generated, 0u);
    EXPECT_TRUE(g_samples.empty());
}

TEST_F(ApuOutputTest, DividerResetClocksOnAFallingBit) {
    struct { u16 old; bool ds; u32 step_after; } cases[] = {
        {0x1000, false, 0}, {0x0FFF, false, 7}, {0x2000, true, 0}, {0x1000, true, 7}, {0x3000, false, 0},
    };
    for (const auto& c : cases) {
        Audio a;
        gb_audio_div_reset(a.apu, c.old, c.ds);
        EXPECT_EQ(a.apu->frame_seq_step, c.step_after) << std::hex << c.old << " ds=" << c.ds;
    }
    Audio off;
    off.write(0xFF26, 0x00);
    gb_audio_div_reset(off.apu, 0x1000, false);
    EXPECT_EQ(off.apu->frame_seq_step, 7u);
}

// ---------------------------------------------------------------------------
// Through the clock: what gb_tick collects and hands over.
// ---------------------------------------------------------------------------

class LazyAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(m.ctx, nullptr);
        ASSERT_NE(m.apu, nullptr);
    }
    // One tick, tracking the normal-speed cycles the counters see.
    void tick(u32 n) {
        const u32 before = m.ctx->cycles;
        gb_tick(m.ctx, n);
        powered_cycles += (m.apu->nr52 & 0x80) ? static_cast<u64>(m.ctx->cycles - before) : 0;
    }
    void power(bool on) {
        gbrt_audio_sync(m.ctx); // the bus brings the unit up to date first
        gb_audio_write(m.ctx, 0xFF26, on ? 0x80 : 0x00);
        if (on) {
            done_segments += g_samples.size() - segment_start;
            segment_start = g_samples.size();
            powered_cycles = 0;
        }
    }
    void switch_speed() {
        gbrt_audio_sync(m.ctx); // STOP brings the unit up to date first
        m.ctx->double_speed ^= 1;
    }
    u64 expected_total() const { return done_segments + due_samples(powered_cycles); }

    Audio m;
    u64 powered_cycles = 0;
    u64 segment_start = 0;
    u64 done_segments = 0;
};

TEST_F(LazyAudioTest, EveryTickDeliversExactlyTheSamplesThatFellDue) {
    std::mt19937 rng(12345);
    std::uniform_int_distribution<u32> size(1, 24);
    for (int i = 0; i < 20000; ++i) {
        tick(size(rng));
        ASSERT_EQ(g_samples.size(), expected_total()) << "tick " << i;
    }
    EXPECT_GT(g_samples.size(), 1000u);
}

TEST_F(LazyAudioTest, NoDriftAcrossSpeedSwitchesAndPowerCycles) {
    std::mt19937 rng(777);
    std::uniform_int_distribution<u32> size(1, 40);
    std::uniform_int_distribution<u32> event(0, 999);
    bool on = true;
    int switches = 0, cycles_of_power = 0;
    for (int i = 0; i < 200000; ++i) {
        const u32 e = event(rng);
        if (e == 0) {
            switch_speed();
            ++switches;
        } else if (e == 1) {
            on = !on;
            power(on);
            ++cycles_of_power;
        }
        tick(size(rng));
        ASSERT_EQ(g_samples.size(), expected_total()) << "tick " << i << " ds=" << int(m.ctx->double_speed);
    }
    gbrt_audio_sync(m.ctx);
    EXPECT_EQ(g_samples.size(), expected_total());
    EXPECT_GT(switches, 50);
    EXPECT_GT(cycles_of_power, 50);
}

TEST_F(LazyAudioTest, NothingReachesAPoweredOffUnit) {
    power(false);
    const u32 phase = m.apu->sample_phase;
    for (int i = 0; i < 5000; ++i) tick(4);
    EXPECT_TRUE(g_samples.empty());
    EXPECT_EQ(m.apu->sample_phase, phase);
    EXPECT_EQ(m.ctx->audio_pending_cycles, 0u);
    power(true);
    for (int i = 0; i < 24; ++i) tick(4); // 96 cycles: one sample due
    EXPECT_EQ(g_samples.size(), 1u);
}

TEST_F(LazyAudioTest, ASyncBetweenDuePointsMakesNoSample) {
    tick(40);
    gbrt_audio_sync(m.ctx);
    EXPECT_TRUE(g_samples.empty());
    EXPECT_EQ(m.apu->cycles_generated, 40u);
    tick(56);
    EXPECT_EQ(g_samples.size(), 1u);
}

} // namespace
