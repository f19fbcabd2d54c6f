// Sound unit registers and channel models: register read masks, power
// switching, triggers and DAC rules, lengths, sweep, envelopes, the noise
// register, the PCM outputs and the state copy.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "apu.h"
#include "gb.h"

namespace {

// Drives the sound unit through its register interface and checks both what a read returns and
// what the unit holds internally. Most tests set volume, length and frequency first and write the
// trigger bit last, because the trigger picks those values up. Emulated time moves by direct
// calls: one frame-sequencer step, or a number of channel cycles. The sequencer field holds the
// step performed last, so a test that wants step n next stores n - 1, or 7 for step 0. Fields are
// also set directly to reach a state without running up to it.
struct Audio {
    gb_context* ctx = gb_context_create(dorvex_default_config());
    // Initialised from ctx, so it must stay declared after it.
    gb_apu* apu = ctx ? ctx->apu : nullptr;
    ~Audio() { gb_context_destroy(ctx); }
    u8 read(u16 addr) { return gb_audio_read(ctx, addr); }
    void write(u16 addr, u8 value) { gb_audio_write(ctx, addr, value); }
};

// GoogleTest builds a new fixture for each test, so no register state carries over. A fatal
// failure in SetUp skips the test body, which may therefore use both pointers unchecked.
class ApuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(m.ctx, nullptr);
        ASSERT_NE(m.apu, nullptr);
    }
    Audio m;
};

TEST_F(ApuTest, ResetRecordMatchesPostBootRegisters) {
    gb_audio_reset(m.apu);
    struct { u16 addr; u8 expected; } cases[] = {
        {0xFF10, 0x80}, {0xFF11, 0xBF}, {0xFF12, 0xF3}, {0xFF13, 0xFF}, {0xFF14, 0xBF}, {0xFF15, 0xFF},
        {0xFF16, 0x3F}, {0xFF17, 0x00}, {0xFF18, 0xFF}, {0xFF19, 0xBF}, {0xFF1A, 0x7F}, {0xFF1B, 0xFF},
        {0xFF1C, 0x9F}, {0xFF1D, 0xFF}, {0xFF1E, 0xBF}, {0xFF1F, 0xFF}, {0xFF20, 0xFF}, {0xFF21, 0x00},
        {0xFF22, 0x00}, {0xFF23, 0xBF}, {0xFF24, 0x77}, {0xFF25, 0xF3}, {0xFF26, 0xF0}, {0xFF27, 0xFF},
        {0xFF2F, 0xFF}, {0xFF30, 0x00}, {0xFF3F, 0x00},
    };
    for (const auto& c : cases) EXPECT_EQ(m.read(c.addr), c.expected) << std::hex << c.addr;
    // The stored byte has bit 0 set although the read above gives 0xF0: the channel bits of a read
    // do not come from this field.
    EXPECT_EQ(m.apu->nr52, 0xF1);
    // Step 7 is the last one, so the next clock wraps round to step 0.
    EXPECT_EQ(m.apu->frame_seq_step, 7u);
    EXPECT_EQ(m.apu->unused_a4, 95u);
    EXPECT_EQ(m.apu->lfsr, 0);
}

TEST_F(ApuTest, PowerOffClearsRegistersAndDropsWritesButKeepsWaveRamWritable) {
    m.write(0xFF30, 0x12);
    m.write(0xFF12, 0xF0);
    // With channel 1 running, the 0x70 expected from 0xFF26 below also shows that power-off stops
    // channels.
    m.write(0xFF14, 0x80); // channel 1 plays
    m.write(0xFF26, 0x00);
    // With the registers cleared, a read shows just the bits that are forced to one. NR11 gives
    // 0x3F because its low six bits do not read back.
    struct { u16 addr; u8 expected; } masks[] = {
        {0xFF10, 0x80}, {0xFF11, 0x3F}, {0xFF12, 0x00}, {0xFF14, 0xBF}, {0xFF16, 0x3F}, {0xFF17, 0x00},
        {0xFF19, 0xBF}, {0xFF1A, 0x7F}, {0xFF1C, 0x9F}, {0xFF1E, 0xBF}, {0xFF21, 0x00}, {0xFF22, 0x00},
        {0xFF23, 0xBF}, {0xFF24, 0x00}, {0xFF25, 0x00}, {0xFF26, 0x70},
    };
    for (const auto& c : masks) EXPECT_EQ(m.read(c.addr), c.expected) << std::hex << c.addr;
    // This includes the 0x12 stored at 0xFF30 above: wave RAM is expected to be zeroed along with
    // the registers.
    for (u16 a = 0xFF30; a <= 0xFF3F; ++a) EXPECT_EQ(m.read(a), 0) << std::hex << a;

    m.write(0xFF11, 0x3F); // dropped: no length load while off
    m.write(0xFF24, 0x77);
    // An accepted write of 0x3F would have left 64 - 63 = 1 here.
    EXPECT_EQ(m.apu->ch1_length, 0);
    EXPECT_EQ(m.read(0xFF24), 0x00);
    m.write(0xFF35, 0xAB);
    EXPECT_EQ(m.read(0xFF35), 0xAB);
}

TEST_F(ApuTest, PowerSwitchRestartsTheSequencerOnlyFromOff) {
    // These odd values are markers: a restart would overwrite them.
    m.apu->frame_seq_step = 3;
    m.apu->sample_phase = 1234;
    m.apu->filter_out_left = 99;
    m.write(0xFF26, 0x80); // already on: nothing restarts
    EXPECT_EQ(m.apu->frame_seq_step, 3u);
    EXPECT_EQ(m.apu->sample_phase, 1234u);

    m.write(0xFF26, 0x00);
    // The sequencer and the sample phase are already rewound at switch-off, before power returns.
    EXPECT_EQ(m.apu->frame_seq_step, 7u);
    EXPECT_EQ(m.apu->sample_phase, 0u);
    EXPECT_EQ(m.apu->filter_out_left, 99) << "the filter survives power changes";

    // From off, the first clock after power-on is step 0: lengths.
    m.write(0xFF26, 0x80);
    m.write(0xFF12, 0xF0);
    m.write(0xFF11, 0x3F); // length 1
    m.write(0xFF14, 0xC0); // trigger with length enable
    ASSERT_EQ(m.apu->ch1_enabled, 1);
    // Goes from 7 to step 0, which takes the length from 1 to 0 and so stops the channel.
    gb_audio_frame_sequencer_step(m.apu);
    EXPECT_EQ(m.apu->frame_seq_step, 0u);
    EXPECT_EQ(m.apu->ch1_enabled, 0);
    EXPECT_EQ(m.read(0xFF26) & 0x01, 0);
}

TEST_F(ApuTest, WaveRamIsLockedToThePlayPositionWhileChannel3Plays) {
    // Byte i holds the digit i twice (0x00, 0x11, up to 0xFF), so a value read back tells which
    // byte it came from.
    for (int i = 0; i < 16; ++i) m.write(static_cast<u16>(0xFF30 + i), static_cast<u8>(0x10 * i + i));
    m.write(0xFF1A, 0x80);
    m.write(0xFF1E, 0x80);
    ASSERT_EQ(m.apu->ch3_enabled, 1);
    // Positions count 4-bit samples, two per byte, so 9 / 2 gives byte 4. While the channel plays,
    // a read at any wave address returns that byte.
    m.apu->ch3_position = 9; // byte 4
    for (u16 a = 0xFF30; a <= 0xFF3F; ++a) EXPECT_EQ(m.read(a), 0x44) << std::hex << a;
    m.write(0xFF32, 0xEE);
    EXPECT_EQ(m.apu->wave_ram[2], 0x22) << "write dropped while playing";
    m.write(0xFF1A, 0x00); // DAC off stops the channel
    EXPECT_EQ(m.apu->ch3_enabled, 0);
    EXPECT_EQ(m.read(0xFF32), 0x22);
}

TEST_F(ApuTest, TriggerFollowsTheDacAndRegisterRules) {
    // The upper five bits of NRx2 decide whether the DAC is on, so 0x08 enables the channel at
    // volume 0 and 0x07 does not. The volume is the upper nibble, and the timer is the low three
    // bits with 0 counted as 8. Both are loaded even when the channel stays disabled.
    struct Case { u8 nrx2; u8 enabled; i32 volume; i32 env_timer; };
    const Case cases[] = {
        {0x08, 1, 0, 8}, {0x07, 0, 0, 7}, {0xF3, 1, 15, 3}, {0x00, 0, 0, 8}, {0x9A, 1, 9, 2},
    };
    for (const Case& c : cases) {
        m.write(0xFF12, c.nrx2);
        m.write(0xFF14, 0x80);
        EXPECT_EQ(m.apu->ch1_enabled, c.enabled) << std::hex << int(c.nrx2);
        EXPECT_EQ(m.apu->ch1_volume, c.volume);
        EXPECT_EQ(m.apu->ch1_envelope_timer, c.env_timer);
        m.write(0xFF21, c.nrx2);
        m.write(0xFF23, 0x80);
        EXPECT_EQ(m.apu->ch4_enabled, c.enabled);
        // The shift register is reloaded by the trigger even in the rows where the DAC is off.
        EXPECT_EQ(m.apu->lfsr, 0x7FFF);
    }
    // A length of 0 becomes the full length at a trigger; a loaded one stays.
    m.write(0xFF1A, 0x80);
    // The load is 256 minus the byte: 0x00 gives 256 and 0xF0 gives 16.
    m.write(0xFF1B, 0x00);
    EXPECT_EQ(m.apu->ch3_length, 256);
    m.write(0xFF1B, 0xF0);
    m.write(0xFF1E, 0x80);
    EXPECT_EQ(m.apu->ch3_length, 16);
}

TEST_F(ApuTest, SwitchingADacOffDisablesItsChannelAtOnce) {
    m.write(0xFF17, 0xF0);
    m.write(0xFF19, 0x80);
    ASSERT_EQ(m.read(0xFF26) & 0x02, 0x02);
    // No sequencer step or channel cycle follows, so the status bit has to drop within the write
    // itself.
    m.write(0xFF17, 0x00);
    EXPECT_EQ(m.read(0xFF26) & 0x02, 0);
}

TEST_F(ApuTest, SweepOverflowCheckAtTrigger) {
    // The DAC stays on for all three triggers, so a disabled channel can only come from the
    // overflow check.
    m.write(0xFF12, 0xF0);
    m.write(0xFF13, 0xFF);
    m.write(0xFF10, 0x01); // period 0, shift 1: 0x7FF + 0x3FF overflows
    // f is 0x7FF, and adding 0x7FF >> 1 gives 0xBFE, above the 11-bit limit of 0x7FF. The check
    // runs although the period is 0, because the shift is not.
    m.write(0xFF14, 0x87);
    EXPECT_EQ(m.apu->ch1_enabled, 0);
    EXPECT_EQ(m.apu->sweep_enabled, 1);

    m.write(0xFF10, 0x00); // no period, no shift: no check, sweep off
    m.write(0xFF14, 0x87);
    EXPECT_EQ(m.apu->ch1_enabled, 1);
    EXPECT_EQ(m.apu->sweep_enabled, 0);

    // Bit 3 selects subtraction: 0x7FF - 0x3FF = 0x400, which is in range.
    m.write(0xFF10, 0x09); // shift 1, decreasing: never overflows
    m.write(0xFF14, 0x87);
    EXPECT_EQ(m.apu->ch1_enabled, 1);
}

TEST_F(ApuTest, SweepWritesItsFrequencyBackAndDetectsTheNextOverflow) {
    m.write(0xFF12, 0xF0);
    m.write(0xFF13, 0x00);
    m.write(0xFF10, 0x11); // period 1, shift 1, up
    // The check at the trigger passes, since 0x400 + 0x200 = 0x600.
    m.write(0xFF14, 0x84); // f = 0x400
    m.apu->frame_seq_step = 1;
    gb_audio_frame_sequencer_step(m.apu); // step 2: sweep
    // The step stores 0x600 in the shadow and in NR13/NR14, then calculates once more from the new
    // value. That gives 0x900, which disables the channel although 0x600 itself was valid.
    EXPECT_EQ(m.apu->sweep_shadow, 0x600);
    EXPECT_EQ(m.apu->nr13, 0x00);
    EXPECT_EQ(m.apu->nr14 & 7, 6);
    EXPECT_EQ(m.apu->nr14 & 0xF8, 0x80) << "other NR14 bits kept";
    EXPECT_EQ(m.apu->ch1_enabled, 0) << "0x600 + 0x300 would reach 0x800";
}

TEST_F(ApuTest, LengthCountersRunOnEvenStepsOnlyWithLengthEnable) {
    m.write(0xFF22, 0x00);
    m.write(0xFF21, 0xF0);
    m.write(0xFF20, 0x3E); // length 2
    m.write(0xFF23, 0x80); // no length enable
    // Eight steps visit each step number once, so the even ones pass without touching the length.
    for (int i = 0; i < 8; ++i) gb_audio_frame_sequencer_step(m.apu);
    EXPECT_EQ(m.apu->ch4_enabled, 1);
    EXPECT_EQ(m.apu->ch4_length, 2);

    // Triggering again with length enable keeps the remaining length of 2, because only a length
    // of 0 is refilled.
    m.write(0xFF23, 0xC0);
    m.apu->frame_seq_step = 7;
    gb_audio_frame_sequencer_step(m.apu); // 0
    EXPECT_EQ(m.apu->ch4_length, 1);
    gb_audio_frame_sequencer_step(m.apu); // 1: odd, nothing
    EXPECT_EQ(m.apu->ch4_length, 1);
    gb_audio_frame_sequencer_step(m.apu); // 2
    EXPECT_EQ(m.apu->ch4_length, 0);
    EXPECT_EQ(m.apu->ch4_enabled, 0);
}

// In NRx2, bits 0-2 are the period and bit 3 the direction, so 0x0B is up and 0x03 is down, both
// with period 3. The volume moves only when the timer runs out, and the timer reloads even if the
// volume is already at its limit.
TEST(ApuEnvelope, StepTable) {
    struct Case { i32 timer; i32 volume; u8 nrx2; i32 timer_after; i32 volume_after; };
    const Case cases[] = {
        {0, 5, 0x0B, 0, 5},   // stopped timer: nothing
        {2, 5, 0x0B, 1, 5},   // counts down
        {1, 5, 0x0B, 3, 6},   // up, reload with the period
        {1, 15, 0x0B, 3, 15}, // capped at 15
        {1, 5, 0x03, 3, 4},   // down
        {1, 0, 0x03, 3, 0},   // floored at 0
        {1, 5, 0x08, 8, 5},   // period 0: reload 8, volume kept
    };
    for (const Case& c : cases) {
        i32 timer = c.timer, volume = c.volume;
        gb_audio_envelope_step(&timer, &volume, c.nrx2);
        EXPECT_EQ(timer, c.timer_after) << c.timer << "/" << c.volume << "/" << int(c.nrx2);
        EXPECT_EQ(volume, c.volume_after) << c.timer << "/" << c.volume << "/" << int(c.nrx2);
    }
}

TEST_F(ApuTest, EnvelopesRunAtStep7ForEnabledChannelsOnly) {
    m.write(0xFF12, 0x19); // volume 1, up, period 1
    m.write(0xFF14, 0x80);
    m.write(0xFF17, 0x19);
    m.write(0xFF19, 0x80);
    m.write(0xFF17, 0x00); // channel 2 off
    // The trigger loaded the timer with period 1, so the first step 7 already raises channel 1
    // from 1 to 2.
    m.apu->frame_seq_step = 6;
    gb_audio_frame_sequencer_step(m.apu);
    EXPECT_EQ(m.apu->ch1_volume, 2);
    EXPECT_EQ(m.apu->ch2_volume, 1);
}

TEST_F(ApuTest, NoiseNarrowModeShiftsEveryEightCycles) {
    m.write(0xFF21, 0xF0);
    m.write(0xFF22, 0x08); // 7-bit mode, divisor 8, shift 0
    m.write(0xFF23, 0x80);
    gb_audio_advance_channels(m.apu, 7);
    EXPECT_EQ(m.apu->lfsr, 0x7FFF);
    gb_audio_advance_channels(m.apu, 1);
    // Bits 0 and 1 of 0x7FFF are equal, so the feedback bit is 0. The shift gives 0x3FFF, and
    // narrow mode also copies the 0 into bit 6, giving 0x3FBF.
    EXPECT_EQ(m.apu->lfsr, 0x3FBF);
    EXPECT_EQ(m.apu->ch4_timer, 0u);
}

TEST_F(ApuTest, NoisePeriodByDivisorAndShift) {
    // The low three bits r give a divisor of 8 for r = 0 and 16 * r otherwise, shifted left by the
    // upper nibble. For 0x27 that is 112 << 2 = 448.
    struct Case { u8 nr43; u32 period; };
    const Case cases[] = {{0x00, 8}, {0x01, 16}, {0x05, 80}, {0x27, 448}, {0xF0, 8u << 15}, {0xE3, 48u << 14}};
    for (const Case& c : cases) {
        m.write(0xFF21, 0xF0);
        m.write(0xFF22, c.nr43);
        // The trigger puts back 0x7FFF, which the previous row has shifted away. Stopping one
        // cycle short of the period and then adding one pins the exact cycle of the first shift.
        m.write(0xFF23, 0x80);
        gb_audio_advance_channels(m.apu, c.period - 1);
        EXPECT_EQ(m.apu->lfsr, 0x7FFF) << std::hex << int(c.nr43);
        gb_audio_advance_channels(m.apu, 1);
        EXPECT_NE(m.apu->lfsr, 0x7FFF) << std::hex << int(c.nr43);
    }
}

TEST_F(ApuTest, SquareAndWavePositionsAdvanceByWholePeriods) {
    m.write(0xFF12, 0xF0);
    m.write(0xFF13, 0x00);
    m.write(0xFF14, 0x87); // f = 0x700: period (2048 - 1792) * 4 = 1024
    // Nine periods move the duty position by 9, which wraps at 8 to 1. The 5 cycles left over stay
    // in the timer, which counts up.
    gb_audio_advance_channels(m.apu, 1024 * 9 + 5);
    EXPECT_EQ(m.apu->ch1_duty_pos, 1);
    EXPECT_EQ(m.apu->ch1_timer, 5u);

    m.write(0xFF1A, 0x80);
    m.write(0xFF1D, 0x00);
    m.write(0xFF1E, 0x87); // period 512
    // Channel 3 has 32 positions, so 33 periods end at position 1.
    gb_audio_advance_channels(m.apu, 512 * 33);
    EXPECT_EQ(m.apu->ch3_position, 1);

    // A disabled channel stands still.
    m.write(0xFF12, 0x00);
    const i32 before = m.apu->ch1_duty_pos;
    // A running channel would make four or five duty steps here, not a full round of eight, so its
    // position would differ.
    gb_audio_advance_channels(m.apu, 5000);
    EXPECT_EQ(m.apu->ch1_duty_pos, before);
}

TEST_F(ApuTest, PcmRegistersShowChannelOutputs) {
    m.write(0xFF11, 0xC0); // duty pattern 3: position 1 is high
    m.write(0xFF12, 0xA0);
    m.write(0xFF14, 0x80);
    m.apu->ch1_duty_pos = 1;
    m.write(0xFF16, 0x00); // pattern 0: position 0 is low
    m.write(0xFF17, 0x70 | 0x08);
    m.write(0xFF19, 0x80);
    // Channel 1 fills the low nibble and channel 2 the high one. Channel 2 is at a low duty
    // position and adds 0 despite its volume of 7.
    EXPECT_EQ(gb_audio_read_pcm12(m.apu), 0x0A);
    m.apu->ch2_duty_pos = 7;
    EXPECT_EQ(gb_audio_read_pcm12(m.apu), 0x7A);

    // Written before the trigger, because wave RAM refuses writes while channel 3 plays.
    m.write(0xFF30, 0xF0);
    m.write(0xFF1A, 0x80);
    m.write(0xFF1E, 0x80);
    // The sample is 0xF, the upper nibble of the first byte. The level codes mute it, pass it
    // whole, halve it to 7 or quarter it to 3.
    struct { u8 nr32; u8 low; } levels[] = {{0x00, 0x0}, {0x20, 0xF}, {0x40, 0x7}, {0x60, 0x3}};
    for (const auto& l : levels) {
        m.write(0xFF1C, l.nr32);
        EXPECT_EQ(gb_audio_read_pcm34(m.apu) & 0x0F, l.low) << std::hex << int(l.nr32);
    }
    m.write(0xFF21, 0xC0);
    m.write(0xFF23, 0x80);
    // Channel 4 outputs its volume while bit 0 of the shift register is clear, and 0 while it is
    // set.
    m.apu->lfsr = 0x7FFE;
    EXPECT_EQ(gb_audio_read_pcm34(m.apu) >> 4, 0xC);
    m.apu->lfsr = 0x7FFF;
    EXPECT_EQ(gb_audio_read_pcm34(m.apu) >> 4, 0x0);

    m.write(0xFF26, 0x00);
    EXPECT_EQ(gb_audio_read_pcm12(m.apu), 0);
    EXPECT_EQ(gb_audio_read_pcm34(m.apu), 0);
    EXPECT_EQ(gb_audio_read_pcm12(nullptr), 0);
}

// Does not use the fixture, whose SetUp requires a sound unit.
TEST(ApuWithoutUnit, ReadsGiveFFAndWritesDoNothing) {
    // Copies the defaults, so clearing the flag stays local to this test.
    gb_config config = *dorvex_default_config();
    config.apu_enabled = 0;
    gb_context* ctx = gb_context_create(&config);
    ASSERT_NE(ctx, nullptr);
    ASSERT_EQ(ctx->apu, nullptr);
    gb_audio_write(ctx, 0xFF26, 0x80);
    EXPECT_EQ(gb_audio_read(ctx, 0xFF26), 0xFF);
    EXPECT_EQ(gb_audio_read(ctx, 0xFF30), 0xFF);
    gb_context_destroy(ctx);
}

TEST_F(ApuTest, StateCopyNeedsExactly192Bytes) {
    // The buffer is larger than either wrong size, and the 0xCC fill makes any stray write
    // visible.
    std::vector<u8> buffer(200, 0xCC);
    EXPECT_EQ(gb_audio_save_state(m.apu, buffer.data(), 191), 0);
    EXPECT_EQ(gb_audio_save_state(m.apu, buffer.data(), 193), 0);
    EXPECT_EQ(gb_audio_save_state(nullptr, buffer.data(), 192), 0);
    EXPECT_EQ(gb_audio_save_state(m.apu, nullptr, 192), 0);
    for (u8 b : buffer) ASSERT_EQ(b, 0xCC) << "a refused copy writes nothing";

    m.write(0xFF24, 0x35);
    ASSERT_EQ(gb_audio_state_size(), 192u);
    ASSERT_EQ(gb_audio_save_state(m.apu, buffer.data(), 192), 1);
    // Pins the position of NR50 in the saved bytes, so moving fields within the record shows up
    // here.
    EXPECT_EQ(buffer[0x94], 0x35);
    gb_apu other{};
    EXPECT_EQ(gb_audio_load_state(&other, buffer.data(), 191), 0);
    EXPECT_EQ(other.nr50, 0);
    ASSERT_EQ(gb_audio_load_state(&other, buffer.data(), 192), 1);
    // Compares the whole record, padding included, not just the fields tested above.
    EXPECT_EQ(std::memcmp(&other, m.apu, sizeof(gb_apu)), 0);
}

} // namespace
