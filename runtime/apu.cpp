// Sound unit registers and channels: the register read/write rules, the
// triggers, the frame sequencer (lengths, sweep, envelopes) and the channel
// models that the generator advances.
#include "apu.h"

#include <cstdlib>
#include <cstring>

namespace {

// Models the four Game Boy sound channels behind registers FF10 to FF3F, with the state kept in
// one gb_apu. gb_audio_write stores register values and starts a channel when bit 7 of its NRx4
// register is written. From then on gb_audio_advance_channels moves the duty, wave and noise
// positions by elapsed cycles, while gb_audio_frame_sequencer_step clocks lengths, sweep and
// envelopes. Each channel's enabled flag ties these together: triggers set it, and expired
// lengths, sweep overflow or a zeroed volume register clear it.
constexpr u32 kNoiseDivisors[8] = {8, 16, 32, 48, 64, 80, 96, 112};

// Register names of the audio trace's [WRITE] lines.
const char* register_name(u16 addr) {
    // Indexed by addr - 0xFF10, so the unused addresses FF15 and FF1F need placeholder entries to
    // keep later names aligned.
    static const char* const kNames[0x17] = {
        "NR10", "NR11", "NR12", "NR13", "NR14", "WAVE", "NR21", "NR22", "NR23", "NR24", "NR30", "NR31",
        "NR32", "NR33", "NR34", "WAVE", "NR41", "NR42", "NR43", "NR44", "NR50", "NR51", "NR52",
    };
    if (addr >= 0xFF10 && addr <= 0xFF26) return kNames[addr - 0xFF10];
    return "WAVE";
}

// Joins the low eight bits in NRx3 with the top three in NRx4, giving 0 to 2047. For example 0x83
// and 0x87 give 0x783, or 1923.
u32 square_frequency(u8 nrx3, u8 nrx4) { return (static_cast<u32>(nrx4 & 7) << 8) | nrx3; }

// Next sweep frequency from a shadow value: up, or down when NR10 bit 3 is set.
u32 sweep_next(u32 shadow, u8 nr10) {
    // The delta is never larger than the shadow, so the subtraction cannot wrap. A shadow of 0x400
    // with shift 1 gives 0x600 going up and 0x200 going down.
    const u32 delta = shadow >> (nr10 & 7);
    return (nr10 & 0x08) ? shadow - delta : shadow + delta;
}

i32 envelope_reload(u8 nrx2) {
    const i32 period = nrx2 & 7;
    return period == 0 ? 8 : period;
}

void trigger_ch1(gb_apu* apu) {
    // Values up to 7 have no starting volume and no upward envelope, so a trigger leaves the
    // channel off.
    apu->ch1_enabled = apu->nr12 > 7 ? 1 : 0;
    // Only an expired length is refilled; a trigger in mid-count keeps the remaining clocks.
    if (apu->ch1_length == 0) apu->ch1_length = 64;
    apu->ch1_timer = 0;
    apu->ch1_duty_pos = 0;
    apu->ch1_volume = apu->nr12 >> 4;
    apu->ch1_envelope_timer = envelope_reload(apu->nr12);
    // Later sweep clocks calculate from this copy, not from NR13 and NR14, so the registers must
    // hold the new frequency before the trigger runs.
    apu->sweep_shadow = static_cast<u16>(square_frequency(apu->nr13, apu->nr14));
    const u8 period = (apu->nr10 >> 4) & 7;
    const u8 shift = apu->nr10 & 7;
    apu->sweep_timer = period == 0 ? 8 : period;
    apu->sweep_enabled = (period != 0 || shift != 0) ? 1 : 0;
    // The result is only tested, not stored. A shadow of 0x600 with shift 1 going up gives 0x900,
    // which silences the channel at once. This has to follow the line that sets ch1_enabled.
    if (shift != 0 && sweep_next(apu->sweep_shadow, apu->nr10) >= 0x800) apu->ch1_enabled = 0;
}

void trigger_ch2(gb_apu* apu) {
    apu->ch2_enabled = apu->nr22 > 7 ? 1 : 0;
    if (apu->ch2_length == 0) apu->ch2_length = 64;
    apu->ch2_timer = 0;
    apu->ch2_duty_pos = 0;
    apu->ch2_volume = apu->nr22 >> 4;
    apu->ch2_envelope_timer = envelope_reload(apu->nr22);
}

void trigger_ch3(gb_apu* apu) {
    // The wave channel has no envelope, so NR30 bit 7 alone decides whether it can start.
    apu->ch3_enabled = (apu->nr30 & 0x80) ? 1 : 0;
    if (apu->ch3_length == 0) apu->ch3_length = 256;
    apu->ch3_position = 0;
    apu->ch3_timer = 0;
}

void trigger_ch4(gb_apu* apu) {
    apu->ch4_enabled = apu->nr42 > 7 ? 1 : 0;
    if (apu->ch4_length == 0) apu->ch4_length = 64;
    apu->ch4_timer = 0;
    apu->ch4_volume = apu->nr42 >> 4;
    apu->ch4_envelope_timer = envelope_reload(apu->nr42);
    // The register must start nonzero: the feedback is an XOR of two of its bits, so an all-zero
    // value would stay zero forever.
    apu->lfsr = 0x7FFF;
}

// After a restart the first frame-sequencer clock is step 0 (lengths).
void restart_sequencer(gb_apu* apu) {
    apu->frame_seq_step = 7;
    apu->cycles_generated = 0;
    apu->sample_phase = 0;
    apu->last_left = 0;
    apu->last_right = 0;
    apu->unused98 = 0;
}

void clock_length(i32* length, u8 length_enabled, u8* enabled) {
    // A count already at zero is left alone, so it neither underflows nor switches off a channel
    // again.
    if (length_enabled == 1 && *length > 0) {
        *length -= 1;
        if (*length == 0) *enabled = 0;
    }
}

void clock_sweep(gb_apu* apu) {
    apu->sweep_timer -= 1;
    if (apu->sweep_timer > 0) return;
    const u8 period = (apu->nr10 >> 4) & 7;
    const u8 shift = apu->nr10 & 7;
    // The timer is reloaded even when period or shift is zero, so sweeping resumes on a full
    // period if the register changes later.
    apu->sweep_timer = period == 0 ? 8 : period;
    if (period == 0 || shift == 0) return;
    const u32 f = sweep_next(apu->sweep_shadow, apu->nr10);
    if (f > 0x7FF) {
        apu->ch1_enabled = 0;
        return;
    }
    // The new frequency goes to the shadow for the next sweep and to the registers, from which
    // gb_audio_advance_channels derives the pitch. The upper five bits of NR14 are kept.
    apu->sweep_shadow = static_cast<u16>(f);
    apu->nr13 = static_cast<u8>(f & 0xFF);
    apu->nr14 = static_cast<u8>((apu->nr14 & 0xF8) | ((f >> 8) & 7));
    // Looks one sweep ahead and only tests the result. With shift 1 going up, 0x500 becomes 0x780
    // and is stored, but the next value would be 0xB40, so the channel stops on this same clock.
    if (sweep_next(f, apu->nr10) >= 0x800) apu->ch1_enabled = 0;
}

// Steps a counter that advances once per `period` cycles; returns the steps
// taken and keeps the remainder in the timer.
u32 take_steps(u32* timer, u32 cycles, u32 period) {
    // Summed in 64 bits because timer plus cycles can exceed 32. The period must not be zero; the
    // callers pass at least 2.
    const u64 total = static_cast<u64>(*timer) + cycles;
    // With timer 300, 250 cycles and period 500, the total 550 gives one step and leaves 50. The
    // mask 0 - step is all ones for a step and zero otherwise, so the period is subtracted only
    // when due.
    if (total < 2ull * period) {
        // At most one step: most spans between samples are shorter than a
        // period. Whether the step comes is taken without a branch, as it
        // comes and goes from one span to the next.
        const u32 step = total >= period ? 1u : 0u;
        *timer = static_cast<u32>(total) - (period & (0u - step));
        return step;
    }
    if (total <= 0xFFFFFFFFu) { // the usual span: a 32-bit division is the quicker one
        const u32 total32 = static_cast<u32>(total);
        *timer = total32 % period;
        return total32 / period;
    }
    *timer = static_cast<u32>(total % period);
    return static_cast<u32>(total / period);
}

void advance_noise(gb_apu* apu, u32 cycles) {
    // The low three bits pick the divisor and the high nibble doubles it. NR43 = 0x34 gives 64 <<
    // 3, or 512 cycles per shift. The largest result, 112 << 15, still fits in 32 bits.
    u32 period = kNoiseDivisors[apu->nr43 & 7] << (apu->nr43 >> 4);
    if (period < 8) period = 8;
    const u32 shifts = take_steps(&apu->ch4_timer, cycles, period);
    u16 lfsr = apu->lfsr;
    const bool narrow = (apu->nr43 & 0x08) != 0;
    for (u32 i = 0; i < shifts; ++i) {
        // The XOR of the two lowest bits enters at bit 14. Narrow mode also copies it to bit 6,
        // which shortens the repeating pattern to 127 steps.
        const u16 x = (lfsr ^ (lfsr >> 1)) & 1;
        lfsr = static_cast<u16>((lfsr >> 1) | (x << 14));
        if (narrow) lfsr = static_cast<u16>((lfsr & ~0x40u) | (x << 6));
    }
    apu->lfsr = lfsr;
}

} // namespace

gb_apu* gb_audio_create() {
    gb_apu* apu = static_cast<gb_apu*>(std::calloc(1, sizeof(gb_apu)));
    // Apart from this field the new state is all zero; the starting register values come from
    // gb_audio_reset. Returns null when allocation fails.
    if (apu) apu->unused_a4 = 95;
    return apu;
}

void gb_audio_destroy(gb_apu* apu) {
    gb_audio_debug_close();
    std::free(apu);
}

void gb_audio_reset(gb_apu* apu) {
    if (!apu) return;
    gb_audio_debug_close();
    std::memset(apu, 0, sizeof(gb_apu));
    // The fields are set directly, not through gb_audio_write, so no channel is triggered. NR52
    // has bit 7 set, so register writes are accepted straight away.
    apu->nr10 = 0x80;
    apu->nr11 = 0xBF;
    apu->nr12 = 0xF3;
    apu->nr14 = 0xBF;
    apu->nr21 = 0x3F;
    apu->nr24 = 0xBF;
    apu->nr30 = 0x7F;
    apu->nr31 = 0xFF;
    apu->nr32 = 0x9F;
    apu->nr34 = 0xBF;
    apu->nr41 = 0xFF;
    apu->nr44 = 0xBF;
    apu->nr50 = 0x77;
    apu->nr51 = 0xF3;
    apu->nr52 = 0xF1;
    apu->frame_seq_step = 7;
    apu->unused_a4 = 95;
    if (gb_audio_trace_on()) gb_audio_log_state(nullptr, apu, "reset");
}

u8 gb_audio_read(gb_context* ctx, u16 addr) {
    const gb_apu* apu = ctx ? ctx->apu : nullptr;
    if (!apu) return 0xFF;
    if (addr >= 0xFF30 && addr <= 0xFF3F) {
        // While channel 3 plays, the address within wave RAM is ignored and the byte being played
        // is returned.
        if (apu->ch3_enabled) return gb_audio_wave_sample_byte(apu);
        return apu->wave_ram[addr & 0x0F];
    }
    switch (addr) {
    // Bits that cannot be read back are forced to 1. NR11 stored as 0x85 reads as 0xBF: the duty
    // shows, the length does not.
    case 0xFF10: return apu->nr10 | 0x80;
    case 0xFF11: return apu->nr11 | 0x3F;
    case 0xFF12: return apu->nr12;
    case 0xFF14: return apu->nr14 | 0xBF;
    case 0xFF16: return apu->nr21 | 0x3F;
    case 0xFF17: return apu->nr22;
    case 0xFF19: return apu->nr24 | 0xBF;
    case 0xFF1A: return apu->nr30 | 0x7F;
    case 0xFF1C: return apu->nr32 | 0x9F;
    case 0xFF1E: return apu->nr34 | 0xBF;
    case 0xFF21: return apu->nr42;
    case 0xFF22: return apu->nr43;
    case 0xFF23: return apu->nr44 | 0xBF;
    case 0xFF24: return apu->nr50;
    case 0xFF25: return apu->nr51;
    case 0xFF26: {
        // The four channel bits are built from the live enabled flags, not from the stored low
        // nibble.
        u8 value = static_cast<u8>((apu->nr52 & 0x80) | 0x70);
        if (apu->ch1_enabled) value |= 0x01;
        if (apu->ch2_enabled) value |= 0x02;
        if (apu->ch3_enabled) value |= 0x04;
        if (apu->ch4_enabled) value |= 0x08;
        return value;
    }
    default: return 0xFF;
    }
}

void gb_audio_write(gb_context* ctx, u16 addr, u8 value) {
    gb_apu* apu = ctx ? ctx->apu : nullptr;
    if (!apu) return;
    if (gb_audio_trace_on()) {
        gb_audio_log("[WRITE] cyc=%u addr=%04X %s <= %02X\n", ctx->cycles, addr, register_name(addr), value);
    }
    if (addr >= 0xFF30 && addr <= 0xFF3F) {
        // Handled before the power check below, so wave RAM can be loaded with sound switched off.
        // Writes during playback are dropped.
        if (!apu->ch3_enabled) apu->wave_ram[addr & 0x0F] = value;
        return;
    }
    if (addr == 0xFF26) {
        // Must be read before nr52 is overwritten: the sequencer restarts only on a change from
        // off to on, not when a running unit is written with bit 7 set again.
        const bool was_on = (apu->nr52 & 0x80) != 0;
        apu->nr52 = static_cast<u8>((value & 0x80) | (apu->nr52 & 0x0F));
        if ((value & 0x80) == 0) {
            // Clears from the start of gb_apu through nr51, so member order decides what a
            // power-off wipes. Moving a field across nr51 changes that.
            std::memset(apu, 0, offsetof(gb_apu, nr51) + 1);
            restart_sequencer(apu);
            if (gb_audio_trace_on()) gb_audio_log_state(ctx, apu, "nr52-power-off");
        } else {
            if (!was_on) restart_sequencer(apu);
            if (gb_audio_trace_on()) gb_audio_log_state(ctx, apu, "nr52-power-on");
        }
        return;
    }
    if ((apu->nr52 & 0x80) == 0) return;

    switch (addr) {
    case 0xFF10: apu->nr10 = value; break;
    case 0xFF11:
        apu->nr11 = value;
        // The register holds the elapsed part of the length: 0 gives 64 clocks and 0x3F gives 1.
        apu->ch1_length = 64 - (value & 0x3F);
        break;
    case 0xFF12:
        apu->nr12 = value;
        // A low value stops the channel at once, but a higher one does not restart it; that takes
        // a trigger.
        if (value <= 7) apu->ch1_enabled = 0;
        break;
    case 0xFF13: apu->nr13 = value; break;
    case 0xFF14:
        apu->nr14 = value;
        apu->ch1_length_enabled = (value >> 6) & 1;
        if (value & 0x80) {
            trigger_ch1(apu);
            if (gb_audio_trace_on()) gb_audio_log_state(ctx, apu, "trigger-ch1");
        }
        break;
    case 0xFF16:
        apu->nr21 = value;
        apu->ch2_length = 64 - (value & 0x3F);
        break;
    case 0xFF17:
        apu->nr22 = value;
        if (value <= 7) apu->ch2_enabled = 0;
        break;
    case 0xFF18: apu->nr23 = value; break;
    case 0xFF19:
        apu->nr24 = value;
        apu->ch2_length_enabled = (value >> 6) & 1;
        if (value & 0x80) {
            trigger_ch2(apu);
            if (gb_audio_trace_on()) gb_audio_log_state(ctx, apu, "trigger-ch2");
        }
        break;
    case 0xFF1A:
        apu->nr30 = value;
        if ((value & 0x80) == 0) apu->ch3_enabled = 0;
        break;
    case 0xFF1B:
        apu->nr31 = value;
        apu->ch3_length = 256 - value;
        break;
    case 0xFF1C: apu->nr32 = value; break;
    case 0xFF1D: apu->nr33 = value; break;
    case 0xFF1E:
        apu->nr34 = value;
        apu->ch3_length_enabled = (value >> 6) & 1;
        if (value & 0x80) {
            trigger_ch3(apu);
            if (gb_audio_trace_on()) gb_audio_log_state(ctx, apu, "trigger-ch3");
        }
        break;
    case 0xFF20:
        apu->nr41 = value;
        apu->ch4_length = 64 - (value & 0x3F);
        break;
    case 0xFF21:
        apu->nr42 = value;
        if (value <= 7) apu->ch4_enabled = 0;
        break;
    case 0xFF22: apu->nr43 = value; break;
    case 0xFF23:
        apu->nr44 = value;
        apu->ch4_length_enabled = (value >> 6) & 1;
        if (value & 0x80) {
            trigger_ch4(apu);
            if (gb_audio_trace_on()) gb_audio_log_state(ctx, apu, "trigger-ch4");
        }
        break;
    case 0xFF24: apu->nr50 = value; break;
    case 0xFF25: apu->nr51 = value; break;
    default: break; // FF15, FF1F, FF27-FF2F
    }
}

u8 gb_audio_read_pcm12(const gb_apu* apu) {
    if (!apu || (apu->nr52 & 0x80) == 0) return 0;
    u8 value = 0;
    // Channel 1 fills the low nibble and channel 2 the high one, each only while its duty bit is
    // high. Volumes 15 and 3 give 0x3F.
    if (apu->ch1_enabled && gb_audio_square_bit(apu->nr11, apu->ch1_duty_pos))
        value |= static_cast<u8>(apu->ch1_volume & 0x0F);
    if (apu->ch2_enabled && gb_audio_square_bit(apu->nr21, apu->ch2_duty_pos))
        value |= static_cast<u8>((apu->ch2_volume & 0x0F) << 4);
    return value;
}

u8 gb_audio_read_pcm34(const gb_apu* apu) {
    if (!apu || (apu->nr52 & 0x80) == 0) return 0;
    u8 value = 0;
    if (apu->ch3_enabled) {
        const u8 sample = gb_audio_wave_sample(apu);
        // The volume code mutes, passes, halves or quarters the sample: 12 becomes 0, 12, 6 or 3.
        switch ((apu->nr32 >> 5) & 3) {
        case 0: break;
        case 1: value |= sample; break;
        case 2: value |= sample >> 1; break;
        default: value |= sample >> 2; break;
        }
    }
    // Noise is audible while the lowest bit of the shift register is clear.
    if (apu->ch4_enabled && (apu->lfsr & 1) == 0) value |= static_cast<u8>((apu->ch4_volume & 0x0F) << 4);
    return value;
}

size_t gb_audio_state_size() { return GB_APU_STATE_SIZE; }

int gb_audio_save_state(const gb_apu* apu, u8* buffer, size_t length) {
    if (!apu || !buffer || length != GB_APU_STATE_SIZE) return 0;
    // A raw copy of the leading bytes of gb_apu, so reordering or resizing members there changes
    // the meaning of states already saved.
    std::memcpy(buffer, apu, GB_APU_STATE_SIZE);
    return 1;
}

int gb_audio_load_state(gb_apu* apu, const u8* buffer, size_t length) {
    // A length mismatch is refused before anything is copied, leaving the current state intact.
    if (!apu || !buffer || length != GB_APU_STATE_SIZE) return 0;
    std::memcpy(apu, buffer, GB_APU_STATE_SIZE);
    return 1;
}

void gb_audio_envelope_step(i32* timer, i32* volume, u8 nrx2) {
    if (*timer == 0) return;
    *timer -= 1;
    if (*timer > 0) return;
    const i32 period = nrx2 & 7;
    // Period 0 keeps the timer running at 8 but leaves the volume unchanged.
    if (period == 0) {
        *timer = 8;
        return;
    }
    *timer = period;
    // Bit 3 selects rising volume, and both directions stop at the limits 0 and 15. NR12 = 0xF3
    // starts at 15 and falls by one every third call.
    if (nrx2 & 0x08) {
        if (*volume < 15) *volume += 1;
    } else if (*volume > 0) {
        *volume -= 1;
    }
}

void gb_audio_frame_sequencer_step(gb_apu* apu) {
    if (!apu) return;
    apu->frame_seq_step = (apu->frame_seq_step + 1) & 7;
    const u32 step = apu->frame_seq_step;
    // In eight calls, lengths are clocked four times, the sweep twice and envelopes once. Lengths
    // come first, so a channel 1 that expires on this step is not swept.
    if ((step & 1) == 0) {
        clock_length(&apu->ch1_length, apu->ch1_length_enabled, &apu->ch1_enabled);
        clock_length(&apu->ch2_length, apu->ch2_length_enabled, &apu->ch2_enabled);
        clock_length(&apu->ch3_length, apu->ch3_length_enabled, &apu->ch3_enabled);
        clock_length(&apu->ch4_length, apu->ch4_length_enabled, &apu->ch4_enabled);
    }
    if ((step == 2 || step == 6) && apu->sweep_enabled == 1 && apu->ch1_enabled == 1) clock_sweep(apu);
    if (step == 7) {
        if (apu->ch1_enabled) gb_audio_envelope_step(&apu->ch1_envelope_timer, &apu->ch1_volume, apu->nr12);
        if (apu->ch2_enabled) gb_audio_envelope_step(&apu->ch2_envelope_timer, &apu->ch2_volume, apu->nr22);
        if (apu->ch4_enabled) gb_audio_envelope_step(&apu->ch4_envelope_timer, &apu->ch4_volume, apu->nr42);
    }
}

void gb_audio_advance_channels(gb_apu* apu, u32 cycles) {
    if (cycles == 0) return;
    if (apu->ch1_enabled) {
        // Recomputed on each call, so register writes and sweeps take effect on the next advance
        // while the timer keeps its remainder. Frequency 1923 gives 500 cycles per duty step.
        const u32 period = (2048 - square_frequency(apu->nr13, apu->nr14)) * 4;
        const u32 steps = take_steps(&apu->ch1_timer, cycles, period);
        apu->ch1_duty_pos = static_cast<i32>((static_cast<u32>(apu->ch1_duty_pos) + steps) & 7);
    }
    if (apu->ch2_enabled) {
        const u32 period = (2048 - square_frequency(apu->nr23, apu->nr24)) * 4;
        const u32 steps = take_steps(&apu->ch2_timer, cycles, period);
        apu->ch2_duty_pos = static_cast<i32>((static_cast<u32>(apu->ch2_duty_pos) + steps) & 7);
    }
    if (apu->ch3_enabled) {
        // Wave positions advance after half as many cycles as a duty step at the same frequency,
        // and wrap after 32 samples.
        const u32 period = (2048 - square_frequency(apu->nr33, apu->nr34)) * 2;
        const u32 steps = take_steps(&apu->ch3_timer, cycles, period);
        apu->ch3_position = static_cast<i32>((static_cast<u32>(apu->ch3_position) + steps) & 31);
    }
    if (apu->ch4_enabled) advance_noise(apu, cycles);
}
