// The sound unit: four channels (two squares, the first with a sweep, a wave
// channel and a noise channel), their registers NR10-NR52, the wave RAM, the
// frame sequencer, the CGB channel-output registers PCM12/PCM34, and the
// 44,100 Hz stereo sample generator fed lazily by the clock.
//
// gb_apu is written raw into savestates, so every offset below is fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gb.h"

struct gb_apu {
    u8 nr10;                // 0x00
    u8 nr11;                // 0x01
    u8 nr12;                // 0x02
    u8 nr13;                // 0x03
    u8 nr14;                // 0x04
    u8 unused05[3];         // 0x05
    i32 ch1_length;         // 0x08
    u8 ch1_length_enabled;  // 0x0C
    u8 unused0d[3];         // 0x0D
    i32 ch1_volume;         // 0x10
    i32 ch1_envelope_timer; // 0x14
    u8 ch1_enabled;         // 0x18
    u8 unused19[3];         // 0x19
    i32 sweep_timer;        // 0x1C
    u16 sweep_shadow;       // 0x20
    u8 sweep_enabled;       // 0x22
    u8 unused23;            // 0x23
    u32 ch1_timer;          // 0x24
    i32 ch1_duty_pos;       // 0x28

    u8 nr21;                // 0x2C
    u8 nr22;                // 0x2D
    u8 nr23;                // 0x2E
    u8 nr24;                // 0x2F
    u8 unused30[4];         // 0x30
    i32 ch2_length;         // 0x34
    u8 ch2_length_enabled;  // 0x38
    u8 unused39[3];         // 0x39
    i32 ch2_volume;         // 0x3C
    i32 ch2_envelope_timer; // 0x40
    u8 ch2_enabled;         // 0x44
    u8 unused45[3];         // 0x45
    u32 ch2_timer;          // 0x48
    i32 ch2_duty_pos;       // 0x4C

    u8 nr30;               // 0x50
    u8 nr31;               // 0x51
    u8 nr32;               // 0x52
    u8 nr33;               // 0x53
    u8 nr34;               // 0x54
    u8 wave_ram[16];       // 0x55
    u8 unused65[3];        // 0x65
    i32 ch3_length;        // 0x68
    u8 ch3_length_enabled; // 0x6C
    u8 ch3_enabled;        // 0x6D
    u8 unused6e[2];        // 0x6E
    i32 ch3_position;      // 0x70
    u32 ch3_timer;         // 0x74

    u8 nr41;                // 0x78
    u8 nr42;                // 0x79
    u8 nr43;                // 0x7A
    u8 nr44;                // 0x7B
    i32 ch4_length;         // 0x7C
    u8 ch4_length_enabled;  // 0x80
    u8 unused81[3];         // 0x81
    i32 ch4_volume;         // 0x84
    i32 ch4_envelope_timer; // 0x88
    u16 lfsr;               // 0x8C
    u8 ch4_enabled;         // 0x8E
    u8 unused8f;            // 0x8F
    u32 ch4_timer;          // 0x90

    u8 nr50;              // 0x94
    u8 nr51;              // 0x95
    u8 nr52;              // 0x96
    u8 unused97;          // 0x97
    u32 unused98;         // 0x98, always 0
    u32 frame_seq_step;   // 0x9C
    u32 cycles_generated; // 0xA0, counted, never read
    u32 unused_a4;        // 0xA4, constant 95
    u32 sample_phase;     // 0xA8
    i32 filter_in_left;   // 0xAC
    i32 filter_in_right;  // 0xB0
    i32 filter_out_left;  // 0xB4
    i32 filter_out_right; // 0xB8
    i16 last_left;        // 0xBC
    i16 last_right;       // 0xBE
};

static_assert(sizeof(gb_apu) == 192, "gb_apu is 192 bytes");
static_assert(offsetof(gb_apu, ch1_length) == 0x08);
static_assert(offsetof(gb_apu, ch1_volume) == 0x10);
static_assert(offsetof(gb_apu, sweep_timer) == 0x1C);
static_assert(offsetof(gb_apu, sweep_shadow) == 0x20);
static_assert(offsetof(gb_apu, ch1_timer) == 0x24);
static_assert(offsetof(gb_apu, ch1_duty_pos) == 0x28);
static_assert(offsetof(gb_apu, nr21) == 0x2C);
static_assert(offsetof(gb_apu, ch2_length) == 0x34);
static_assert(offsetof(gb_apu, ch2_timer) == 0x48);
static_assert(offsetof(gb_apu, ch2_duty_pos) == 0x4C);
static_assert(offsetof(gb_apu, nr30) == 0x50);
static_assert(offsetof(gb_apu, wave_ram) == 0x55);
static_assert(offsetof(gb_apu, ch3_length) == 0x68);
static_assert(offsetof(gb_apu, ch3_enabled) == 0x6D);
static_assert(offsetof(gb_apu, ch3_position) == 0x70);
static_assert(offsetof(gb_apu, ch3_timer) == 0x74);
static_assert(offsetof(gb_apu, nr41) == 0x78);
static_assert(offsetof(gb_apu, ch4_length) == 0x7C);
static_assert(offsetof(gb_apu, ch4_volume) == 0x84);
static_assert(offsetof(gb_apu, lfsr) == 0x8C);
static_assert(offsetof(gb_apu, ch4_enabled) == 0x8E);
static_assert(offsetof(gb_apu, ch4_timer) == 0x90);
static_assert(offsetof(gb_apu, nr50) == 0x94);
static_assert(offsetof(gb_apu, nr52) == 0x96);
static_assert(offsetof(gb_apu, unused98) == 0x98);
static_assert(offsetof(gb_apu, frame_seq_step) == 0x9C);
static_assert(offsetof(gb_apu, cycles_generated) == 0xA0);
static_assert(offsetof(gb_apu, unused_a4) == 0xA4);
static_assert(offsetof(gb_apu, sample_phase) == 0xA8);
static_assert(offsetof(gb_apu, filter_in_left) == 0xAC);
static_assert(offsetof(gb_apu, filter_out_right) == 0xB8);
static_assert(offsetof(gb_apu, last_left) == 0xBC);
static_assert(offsetof(gb_apu, last_right) == 0xBE);

enum {
    GB_APU_STATE_SIZE = 192,
    GB_AUDIO_SAMPLE_RATE = 44100,
    GB_AUDIO_CLOCK = 4194304,
    GB_AUDIO_NO_SAMPLE = 0xFFFFFFFFu, // gb_audio_cycles_until_sample: unit off or absent
};

// ---------------------------------------------------------------------------
// Registers and channels (apu.cpp)
// ---------------------------------------------------------------------------
gb_apu* gb_audio_create();
void gb_audio_destroy(gb_apu* apu);
void gb_audio_reset(gb_apu* apu);

u8 gb_audio_read(gb_context* ctx, u16 addr);              // FF10-FF3F
void gb_audio_write(gb_context* ctx, u16 addr, u8 value); // FF10-FF3F
u8 gb_audio_read_pcm12(const gb_apu* apu);
u8 gb_audio_read_pcm34(const gb_apu* apu);

size_t gb_audio_state_size();
int gb_audio_save_state(const gb_apu* apu, u8* buffer, size_t length);
int gb_audio_load_state(gb_apu* apu, const u8* buffer, size_t length);

void gb_audio_frame_sequencer_step(gb_apu* apu);
void gb_audio_envelope_step(i32* timer, i32* volume, u8 nrx2);

// Channel helpers shared with the generator (which runs them for every sample).
inline constexpr u8 kGbAudioDutyPatterns[4][8] = {
    {0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 1, 1, 1},
    {0, 1, 1, 1, 1, 1, 1, 0},
};
// The current duty bit, 0/1.
inline u8 gb_audio_square_bit(u8 nrx1, i32 duty_pos) { return kGbAudioDutyPatterns[(nrx1 >> 6) & 3][duty_pos & 7]; }
// The wave byte at the play position.
inline u8 gb_audio_wave_sample_byte(const gb_apu* apu) { return apu->wave_ram[(apu->ch3_position & 31) / 2]; }
// The current 4-bit wave sample.
inline u8 gb_audio_wave_sample(const gb_apu* apu) {
    const u8 byte = gb_audio_wave_sample_byte(apu);
    return (apu->ch3_position & 1) ? (byte & 0x0F) : (byte >> 4);
}
void gb_audio_advance_channels(gb_apu* apu, u32 cycles);

// ---------------------------------------------------------------------------
// Sample generation and lazy sync (apu_output.cpp)
// ---------------------------------------------------------------------------
// Hands the cycles the clock has collected to the unit.
void gbrt_audio_sync(gb_context* ctx);
// gbrt_audio_sync for the clock itself, which keeps its quiet span: the
// hand-over changes nothing the clock plans around.
void gb_audio_hand_over(gb_context* ctx);
// The clock's hand-over when a sample falls due in an open run (the unit is
// powered: no register access came in between): returns the cycles until
// the next sample.
u32 gb_audio_hand_over_due(gb_context* ctx);
// Generator cycles until the next sample (at least 1); GB_AUDIO_NO_SAMPLE
// without a unit or while powered off.
u32 gb_audio_cycles_until_sample(const gb_apu* apu);
// Advances the unit by `cycles` CPU cycles that began at divider value
// `divider_start`, clocking the frame sequencer at the divider edges.
void gb_audio_step_timed(gb_context* ctx, u16 divider_start, u32 cycles, bool double_speed, u8 carry);
// Frame-sequencer effect of a DIV write (the old divider value).
void gb_audio_div_reset(gb_apu* apu, u16 old_divider, bool double_speed);
// Generates `cycles` generator cycles: channels, samples, callback.
void gb_audio_generate(gb_context* ctx, gb_apu* apu, u32 cycles);

// Dormant debug output (both switches off in this program).
void gb_audio_log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void gb_audio_log_state(const gb_context* ctx, const gb_apu* apu, const char* reason);
void gb_audio_debug_flush();
void gb_audio_debug_close();
bool gb_audio_trace_on();

struct gb_audio_stats {
    u8 enabled;
    u32 samples;
    u64 samples_total;
};
extern gb_audio_stats g_audio_stats;
void audio_stats_init();
