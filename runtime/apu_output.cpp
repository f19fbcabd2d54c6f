// Sound unit sample generation: the lazy hand-over of collected cycles, the
// frame-sequencer clock taken from the divider, and the generator that mixes
// the channels into 44,100 Hz stereo samples (panning, master volume,
// DC-blocking filter, clamping). Also the dormant audio trace and capture.
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "apu.h"

// Stays zeroed until audio_stats_init runs, so make_sample counts nothing before then.
gb_audio_stats g_audio_stats;

namespace {

// sample_phase gains 44,100 per generator cycle and gives up 4,194,304 per sample. The remainder
// carries over, so gaps of 95 and 96 cycles average out to the exact rate without drift.
constexpr u32 kSampleThreshold = GB_AUDIO_CLOCK;                       // sample_phase wraps here
// The threshold plus the divisor less one, which makes the division in cycles_until_sample round
// up. From phase 0, 4,238,403 / 44,100 gives 96. 95 cycles would reach only 4,189,500, just short
// of the threshold.
constexpr u32 kSampleCeil = GB_AUDIO_CLOCK + GB_AUDIO_SAMPLE_RATE - 1; // 4,238,403

// Dormant debug switches: both off in this program.
constexpr bool kAudioTraceEnabled = false;
constexpr bool kAudioCaptureEnabled = false;

// Capture buffer size in stereo frames; each frame takes two i16 slots, left then right.
constexpr u32 kCaptureFrames = 2048;
// Ten seconds of frames at 44,100 Hz.
constexpr u32 kCaptureLimit = 441000;

struct AudioDebug {
    FILE* trace_file = nullptr;
    // Remembers a failed open, so that later log calls return at once instead of retrying the
    // file.
    bool trace_failed = false;
    FILE* capture_file = nullptr;
    bool capture_failed = false;
    bool capture_done = false;
    i16 capture_buffer[kCaptureFrames * 2] = {};
    u32 capture_count = 0;   // frames waiting in the buffer
    u32 capture_written = 0; // frames written so far
    u64 sample_number = 0;
    bool first_nonzero_seen = false;
    // The second_ fields cover the current run of 44,100 samples and are cleared after each
    // summary.
    u32 second_samples = 0;
    u32 second_nonzero = 0;
    i32 second_peak = 0;
    u32 second_channel[4] = {};
    u64 seconds = 0;
};

AudioDebug g_debug;

// Generator cycles until sample_phase reaches the threshold, at least 1.
u32 cycles_until_sample(const gb_apu* apu) {
    // Must come first: the unsigned subtraction below would wrap for a phase above kSampleCeil,
    // which a raw savestate could carry.
    if (apu->sample_phase >= kSampleThreshold) return 1;
    const u32 left = kSampleCeil - apu->sample_phase;
    return left < GB_AUDIO_SAMPLE_RATE ? 1 : left / GB_AUDIO_SAMPLE_RATE;
}

// The output swings around zero: volume 5 gives +5 or -5, not 5 or 0. A muted channel gives 0, as
// does one whose NRx2 volume nibble is zero.
i32 square_value(u8 enabled, u8 nrx2, u8 nrx1, i32 duty_pos, i32 volume) {
    if (enabled != 1 || nrx2 < 0x10) return 0;
    // +volume on a 1 bit, -volume on a 0 bit, without a branch (the bit
    // changes with the waveform).
    return (2 * static_cast<i32>(gb_audio_square_bit(nrx1, duty_pos)) - 1) * volume;
}

// The shift by the NR32 level comes before the fixed offset of 8, so the quieter levels are not
// centred on zero. A sample of 12 gives 4, -2 or -5 at levels 1, 2 and 3. The resulting DC part is
// left to the filter.
i32 wave_value(const gb_apu* apu) {
    if (apu->ch3_enabled != 1 || (apu->nr30 & 0x80) == 0) return 0;
    const i32 s = gb_audio_wave_sample(apu);
    switch ((apu->nr32 >> 5) & 3) {
    case 0: return 0;
    case 1: return s - 8;
    case 2: return (s >> 1) - 8;
    default: return (s >> 2) - 8;
    }
}

// Only bit 0 of the shift register is heard, and its polarity is the reverse of the squares: a 0
// bit gives +volume.
i32 noise_value(const gb_apu* apu) {
    if (apu->ch4_enabled != 1 || apu->nr42 < 0x10) return 0;
    return (1 - 2 * static_cast<i32>(apu->lfsr & 1)) * apu->ch4_volume; // -volume on a 1 bit
}

// One DC-blocking filter step: y = x - x' + y' * 255/256 (rounded down).
i32 filter(i32 x, i32* previous_in, i32* previous_out) {
    // 32640 / 32768 is 255/256. With a steady input of 1000 from a zeroed state, the outputs run
    // 1000, 996, 992, so a constant level fades while changes pass through. The 64-bit product
    // cannot overflow for any stored i32 value.
    const i64 y = static_cast<i64>(x) - *previous_in + ((static_cast<i64>(*previous_out) * 32640) >> 15);
    *previous_in = x;
    *previous_out = static_cast<i32>(y);
    return static_cast<i32>(y);
}

i16 clamp16(i32 v) {
    if (v < -32768) return -32768;
    if (v > 32767) return 32767;
    return static_cast<i16>(v);
}

void debug_see_sample(const gb_context* ctx, const gb_apu* apu, i16 left, i16 right, const i32 ch[4]) {
    AudioDebug& d = g_debug;
    d.sample_number++;
    if (kAudioTraceEnabled) {
        const u32 cyc = ctx ? ctx->cycles : 0;
        const bool nonzero = apu->filter_out_left != 0 || apu->filter_out_right != 0;
        if (nonzero && !d.first_nonzero_seen) {
            d.first_nonzero_seen = true;
            // The time is derived from the sample count, so it measures generated sound and not
            // wall-clock time.
            gb_audio_log("[FIRST-NONZERO] sample=%" PRIu64 " time_ms=%.2f cyc=%u left=%d right=%d ch=[%d,%d,%d,%d]\n",
                         d.sample_number, static_cast<double>(d.sample_number) * 1000.0 / 44100.0, cyc, left, right,
                         ch[0], ch[1], ch[2], ch[3]);
            gb_audio_log_state(ctx, apu, "first-nonzero");
        }
        d.second_samples++;
        if (nonzero) d.second_nonzero++;
        // Widened to i32 before negating, because 32768 does not fit in an i16.
        const i32 peak_left = left < 0 ? -static_cast<i32>(left) : left;
        const i32 peak_right = right < 0 ? -static_cast<i32>(right) : right;
        if (peak_left > d.second_peak) d.second_peak = peak_left;
        if (peak_right > d.second_peak) d.second_peak = peak_right;
        for (int i = 0; i < 4; ++i)
            if (ch[i] != 0) d.second_channel[i]++;
        if (d.second_samples == GB_AUDIO_SAMPLE_RATE) {
            d.seconds++;
            gb_audio_log("[SECOND %" PRIu64 "] cyc=%u nonzero=%u/%u peak=%d ch1=%u ch2=%u ch3=%u ch4=%u\n", d.seconds,
                         cyc, d.second_nonzero, d.second_samples, d.second_peak, d.second_channel[0],
                         d.second_channel[1], d.second_channel[2], d.second_channel[3]);
            gb_audio_log_state(ctx, apu, "second-summary");
            d.second_samples = 0;
            d.second_nonzero = 0;
            d.second_peak = 0;
            std::memset(d.second_channel, 0, sizeof(d.second_channel));
        }
    }
    if (kAudioCaptureEnabled && !d.capture_done) {
        d.capture_buffer[d.capture_count * 2] = left;
        d.capture_buffer[d.capture_count * 2 + 1] = right;
        d.capture_count++;
        if (d.capture_count == kCaptureFrames) gb_audio_debug_flush();
        // Frames still in the buffer count towards the limit. Since 441,000 is not a multiple of
        // 2048, the last flush writes a partial buffer of 680 frames.
        if (d.capture_written + d.capture_count >= kCaptureLimit) {
            gb_audio_debug_flush();
            std::printf("[AUDIO] Debug capture complete. Wrote %d samples to debug_audio.raw\n",
                        static_cast<int>(d.capture_written));
            if (d.capture_file) std::fclose(d.capture_file);
            d.capture_file = nullptr;
            d.capture_done = true;
        }
    }
}

// Takes the channels as they stand now, so the caller must advance them first. A null ctx only
// skips the callback; the filter state and last_left/last_right are still updated.
void make_sample(gb_context* ctx, gb_apu* apu) {
    if (g_audio_stats.enabled) {
        g_audio_stats.samples++;
        g_audio_stats.samples_total++;
    }
    const i32 ch[4] = {
        square_value(apu->ch1_enabled, apu->nr12, apu->nr11, apu->ch1_duty_pos, apu->ch1_volume),
        square_value(apu->ch2_enabled, apu->nr22, apu->nr21, apu->ch2_duty_pos, apu->ch2_volume),
        wave_value(apu),
        noise_value(apu),
    };
    // Panning: NR51 bit n + 3 puts channel n on the left, bit n - 1 on the right.
    const u32 pan = apu->nr51;
    const i32 left_sum = ((pan & 0x10) ? ch[0] : 0) + ((pan & 0x20) ? ch[1] : 0) + ((pan & 0x40) ? ch[2] : 0) +
        ((pan & 0x80) ? ch[3] : 0);
    const i32 right_sum = ((pan & 0x01) ? ch[0] : 0) + ((pan & 0x02) ? ch[1] : 0) + ((pan & 0x04) ? ch[2] : 0) +
        ((pan & 0x08) ? ch[3] : 0);
    // NR50 holds a volume of 0-7 for each side, used as a factor of 1-8, so volume 0 is quiet but
    // not silent. With channel volumes up to 15, the largest sum is 15 + 15 + 7 + 15 = 52, and 52
    // * 8 * 64 = 26,624 still fits an i16.
    const i32 left_in = left_sum * (1 + ((apu->nr50 >> 4) & 7)) * 64;
    const i32 right_in = right_sum * (1 + (apu->nr50 & 7)) * 64;
    // The filter can overshoot its input when the level jumps, hence the clamp. Its stored state
    // stays unclamped, so clipping one sample does not distort the following ones.
    const i16 left = clamp16(filter(left_in, &apu->filter_in_left, &apu->filter_out_left));
    const i16 right = clamp16(filter(right_in, &apu->filter_in_right, &apu->filter_out_right));
    apu->last_left = left;
    apu->last_right = right;
    if (kAudioTraceEnabled || kAudioCaptureEnabled) debug_see_sample(ctx, apu, left, right, ch);
    // gb_audio_callback, inline: this runs 44,100 times a second.
    if (ctx && ctx->callbacks.audio_sample) ctx->callbacks.audio_sample(ctx, left, right);
}

} // namespace

u32 gb_audio_cycles_until_sample(const gb_apu* apu) {
    if (!apu || (apu->nr52 & 0x80) == 0) return GB_AUDIO_NO_SAMPLE;
    return cycles_until_sample(apu);
}

namespace {

// Splits the cycles so that no step runs past a sample point. 200 cycles from phase 0 become steps
// of 96, 95 and 9, with samples after cycles 96 and 191; the phase left by the last 9 carries into
// the next call.
[[gnu::always_inline]] inline void generate(gb_context* ctx, gb_apu* apu, u32 cycles) {
    while (cycles > 0) {
        u32 step = cycles_until_sample(apu);
        if (step > cycles) step = cycles;
        // The channels move before the phase is tested, so a sample reflects their state at its
        // own cycle.
        gb_audio_advance_channels(apu, step);
        apu->cycles_generated += step;
        apu->sample_phase += step * GB_AUDIO_SAMPLE_RATE;
        if (apu->sample_phase >= kSampleThreshold) {
            // One subtraction is enough: a step ends at the first cycle that reaches the
            // threshold, so the excess is below 44,100.
            apu->sample_phase -= kSampleThreshold;
            make_sample(ctx, apu);
        }
        cycles -= step;
    }
}

// gb_audio_step_timed on a powered unit.
[[gnu::always_inline]] inline void step_timed(gb_context* ctx, gb_apu* apu, u16 divider_start, u32 cycles,
                                              bool double_speed, u8 carry) {
    // The sequencer is clocked when divider bit 12 falls, or bit 13 in double speed, which happens
    // at each multiple of this period. Doubling the period keeps the rate at 512 Hz when the CPU
    // clock doubles.
    const u32 period = double_speed ? 16384 : 8192;
    // The comparison is strict because a run that ends exactly on an edge must still clock the
    // sequencer.
    if (!double_speed && period - (divider_start & (period - 1)) > cycles) {
        generate(ctx, apu, cycles); // no frame-sequencer clock in these cycles: the common case
        return;
    }
    u32 divider = divider_start;
    u32 left = cycles;
    u32 c = carry;
    // CPU cycles to generator cycles: halved in double speed with the carry.
    auto run = [&](u32 k) {
        if (!double_speed) {
            generate(ctx, apu, k);
        } else {
            // Only the low bit of c matters: it holds the odd CPU cycle left from earlier pieces.
            // With c = 0, pieces of 15 and 1 give 7 and 1; with c = 1 they give 8 and 0. Both
            // total 8, so splitting at an edge loses nothing.
            generate(ctx, apu, (k + (c & 1)) / 2);
            c += k;
        }
    };
    while (left > 0) {
        const u32 edge = period - (divider & (period - 1));
        if (edge > left) {
            run(left);
            break;
        }
        // The sequencer runs before the cycle that lands on the edge, so that cycle already uses
        // the new state. From divider 0x1FF0 the edge is 16 away: 15 cycles, the sequencer step,
        // then 1 cycle.
        if (edge >= 2) run(edge - 1);
        gb_audio_frame_sequencer_step(apu);
        run(1);
        divider = (divider + edge) & 0xFFFF;
        left -= edge;
    }
}

} // namespace

// Does not test the power bit, unlike gb_audio_step_timed, and does not clock the frame sequencer.
void gb_audio_generate(gb_context* ctx, gb_apu* apu, u32 cycles) {
    if (apu) generate(ctx, apu, cycles);
}

void gb_audio_step_timed(gb_context* ctx, u16 divider_start, u32 cycles, bool double_speed, u8 carry) {
    if (!ctx || !ctx->apu || cycles == 0) return;
    if ((ctx->apu->nr52 & 0x80) == 0) return;
    step_timed(ctx, ctx->apu, divider_start, cycles, double_speed, carry);
}

// Clearing the divider makes a set bit fall, which counts as a sequencer clock just like a normal
// edge. An old value of 0x1800 clocks it in normal speed but not in double speed, where bit 13 is
// tested. Pending cycles are not handed over here.
void gb_audio_div_reset(gb_apu* apu, u16 old_divider, bool double_speed) {
    if (!apu || (apu->nr52 & 0x80) == 0) return;
    const u16 bit = double_speed ? 0x2000 : 0x1000;
    if (old_divider & bit) gb_audio_frame_sequencer_step(apu);
}

void gbrt_audio_sync(gb_context* ctx) {
    if (!ctx) return;
    // The sound unit is about to be brought up to date (and usually then
    // changed): the clock plans its quiet span afresh.
    ctx->clock_quiet = 0;
    gb_audio_hand_over(ctx);
}

// The divider, speed and carry describe the start of the pending run, so one run must not span a
// speed change.
void gb_audio_hand_over(gb_context* ctx) {
    if (!ctx->apu || ctx->audio_pending_cycles == 0) return;
    gb_audio_step_timed(ctx, ctx->audio_divider_start, ctx->audio_pending_cycles, ctx->audio_speed_start != 0,
                        ctx->audio_carry_start);
    // Cleared even if the unit is off and generated nothing, so time spent powered down is not
    // played later.
    ctx->audio_pending_cycles = 0;
    ctx->audio_cycles_to_sample = 0;
}

// Skips the null and power checks of gb_audio_hand_over, so the caller must guarantee both.
u32 gb_audio_hand_over_due(gb_context* ctx) {
    gb_apu* apu = ctx->apu; // a run is open, so the unit exists and is powered
    step_timed(ctx, apu, ctx->audio_divider_start, ctx->audio_pending_cycles, ctx->audio_speed_start != 0,
               ctx->audio_carry_start);
    ctx->audio_pending_cycles = 0;
    ctx->audio_cycles_to_sample = 0;
    return cycles_until_sample(apu);
}

bool gb_audio_trace_on() { return kAudioTraceEnabled; }

void gb_audio_log(const char* fmt, ...) {
    if (!kAudioTraceEnabled) return;
    AudioDebug& d = g_debug;
    if (!d.trace_file) {
        if (d.trace_failed) return;
        d.trace_file = std::fopen("debug_audio_trace.log", "w");
        if (!d.trace_file) {
            d.trace_failed = true;
            return;
        }
    }
    va_list args;
    va_start(args, fmt);
    std::vfprintf(d.trace_file, fmt, args);
    va_end(args);
    // Flushed after each message, so the log is complete up to the last call if the program stops
    // abruptly.
    std::fflush(d.trace_file);
}

// The logged freq is the raw 11-bit register value, not hertz: NR14 = 0x87 with NR13 = 0x00 prints
// 1792.
void gb_audio_log_state(const gb_context* ctx, const gb_apu* apu, const char* reason) {
    if (!kAudioTraceEnabled || !apu) return;
    gb_audio_log(
        "[STATE] cyc=%u reason=%s nr50=%02X nr51=%02X nr52=%02X | ch1 en=%d len=%d vol=%d duty=%d freq=%u "
        "pos=%d | ch2 en=%d len=%d vol=%d duty=%d freq=%u pos=%d | ch3 en=%d len=%d level=%u freq=%u "
        "pos=%d | ch4 en=%d len=%d vol=%d poly=%02X lfsr=%04X\n",
        ctx ? ctx->cycles : 0u, reason ? reason : "-", apu->nr50, apu->nr51, apu->nr52, apu->ch1_enabled,
        apu->ch1_length, apu->ch1_volume, (apu->nr11 >> 6) & 3, (static_cast<u32>(apu->nr14 & 7) << 8) | apu->nr13,
        apu->ch1_duty_pos, apu->ch2_enabled, apu->ch2_length, apu->ch2_volume, (apu->nr21 >> 6) & 3,
        (static_cast<u32>(apu->nr24 & 7) << 8) | apu->nr23, apu->ch2_duty_pos, apu->ch3_enabled, apu->ch3_length,
        static_cast<u32>((apu->nr32 >> 5) & 3), (static_cast<u32>(apu->nr34 & 7) << 8) | apu->nr33, apu->ch3_position,
        apu->ch4_enabled, apu->ch4_length, apu->ch4_volume, apu->nr43, apu->lfsr);
}

void gb_audio_debug_flush() {
    AudioDebug& d = g_debug;
    if (!kAudioCaptureEnabled || d.capture_count == 0) return;
    if (!d.capture_file && !d.capture_failed) {
        d.capture_file = std::fopen("debug_audio.raw", "wb");
        if (!d.capture_file) d.capture_failed = true;
    }
    if (d.capture_file) std::fwrite(d.capture_buffer, sizeof(i16) * 2, d.capture_count, d.capture_file);
    // Advances even if the file could not be opened, so the capture still reaches its limit and
    // ends.
    d.capture_written += d.capture_count;
    d.capture_count = 0;
}

void gb_audio_debug_close() {
    AudioDebug& d = g_debug;
    // Must run before the file is closed, to save a partly filled buffer.
    gb_audio_debug_flush();
    if (d.capture_file) std::fclose(d.capture_file);
    if (d.trace_file) std::fclose(d.trace_file);
    d.capture_file = nullptr;
    d.trace_file = nullptr;
    // Counters restart from zero, but the failed flags and capture_done are kept, so a finished
    // capture does not start again.
    d.capture_count = 0;
    d.capture_written = 0;
    d.sample_number = 0;
    d.first_nonzero_seen = false;
    d.second_samples = 0;
    d.second_nonzero = 0;
    d.second_peak = 0;
    std::memset(d.second_channel, 0, sizeof(d.second_channel));
    d.seconds = 0;
}

// Calling it again restarts both counters from zero.
void audio_stats_init() {
    g_audio_stats = gb_audio_stats{};
    g_audio_stats.enabled = 1;
}
