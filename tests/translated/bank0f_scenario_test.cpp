// The sound driver end to end on the home bank's synthetic cartridge: the
// boot's two direct calls (power-on, stop all sound), a song requested
// through the home bank's request routine 0x3FC1, frames of the real
// vertical-blank handler 0x0DBA (which carries out the request, starts the
// newest queued sound and ticks the driver), a sound queued by RST 10, a
// fade-out requested through the untranslated slot 0F:405F and the same
// song requested again, which the request routine 0x3FC1 turns into the
// fade-in.
// Song 0F:4DDF's pattern lists name small patterns made by the test: notes
// and lengths, a loop, a sub-sequence, envelopes with a release, a wave
// pattern and instrument, a 0x6C command that starts a noise sequence
// (instrument 9, note 0F:7A0B, whose lists the test makes; panning; a rest;
// a restart), and a 0x7F command that starts the effect 0F:73AA, whose
// priority holds the noise instruments off at first, and its own NR43 list.
// The translated machine is compared with the interpreter at the end of 300
// frames, and instruction by instruction over the same frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/sound_driver_image.h"
#include "support/sound_writes.h"
#include "support/translated_test.h"

namespace {

using sound_driver::kSoundBank;
constexpr u16 kDriver = 0xC600;  // the caller, in WRAM bank 0
constexpr u16 kPulse1Pattern = 0x7B00, kPulse2Pattern = 0x7B20, kWavePattern = 0x7B40;
constexpr u16 kWaveBytes = 0x7B60, kSubSequence = 0x7B80, kNumbered = 0x7BA0, kNoiseSequence = 0x7BC0;
constexpr u16 kPulse2Again = 0x7BE0;

using sound_data::words;

const kit::BuiltImage& scenario_image() {
    static const kit::BuiltImage img = [] {
        kit::ImageBuilder b = home_bank::builder();
        b.without(sound_data::kQuietLists)
            .without(sound_data::kQuietSounds)
            .patch("wave_level_table", sound_driver::wave_levels())
            .patch("note_frequency_table", sound_driver::note_frequencies())
            .patch("note_offset_list_table", sound_driver::note_offset_lists())
            .patch("sub_sequence_table", words({0x0000, kSubSequence}))
            .patch("sound_number_table", words({0x0000, 0x0000, 0x0000, 0x0000, 0x0000, kNumbered}))
            // song 0F:4DDF's three lists: one pattern each, then the loop back
            .patch_at(kSoundBank, 0x4DFE, words({kPulse1Pattern, 0x0000, 0x4DFE}), "pulse-1 pattern list")
            // pulse 2: the pattern with the effect once, then one without it over and over
            .patch_at(kSoundBank, 0x4E04, words({kPulse2Pattern, kPulse2Again, 0x0000, 0x4E06}), "pulse-2 pattern list")
            .patch_at(kSoundBank, 0x4E1C, words({kWavePattern, 0x0000, 0x4E1C}), "wave pattern list")
            // the noise sequence (slots of 3 frames), length 3, envelope F3, a loop of two notes twice,
            // sub-sequence 1, a note, end of pattern
            .patch_at(kSoundBank, kPulse1Pattern,
                      {0x6C, 0x03, kNoiseSequence & 0xFF, kNoiseSequence >> 8, 0xC4, 0x74, 0xF3, 0x00, 0xF2, 0x30, 0x32, 0x80, 0x85,
                       0x34, 0x6A},
                      "pulse-1 pattern")
            // instrument 9, panning to both, a rest, the restart
            .patch_at(kSoundBank, kNoiseSequence, {0x09, 0x32, 0x00, 0xFF}, "noise sequence")
            .patch_at(kSoundBank, 0x7A28, {0x51, 0x32, 0xFF}, "note 0F:7A0B's NR43 list")
            .patch_at(kSoundBank, 0x7A2B, {0xF0, 0x62}, "note 0F:7A0B's NR42 list")
            .patch_at(kSoundBank, 0x7361, {0x44, 0x45, 0xFF}, "effect 0F:73AA's NR43 list")
            // length 2, envelope A4 with a release to B1 after 2 frames, the effect 0F:73AA, notes, a rest
            .patch_at(kSoundBank, kPulse2Pattern, {0xC3, 0x74, 0xA4, 0x01, 0xB1, 0x7F, 0xAA, 0x73, 0x40, 0x66, 0x42, 0x6A}, "pulse-2 pattern")
            .patch_at(kSoundBank, kPulse2Again, {0xC3, 0x74, 0xA4, 0x01, 0xB1, 0x40, 0x66, 0x42, 0x6A}, "pulse-2 pattern again")
            // a wave pattern, an instrument, length 5, a note, a tie
            .patch_at(kSoundBank, kWavePattern, {0x79, kWaveBytes & 0xFF, kWaveBytes >> 8, 0xB8, 0x21, 0x43, 0x65, 0xC6, 0x24, 0x62, 0x6A}, "wave pattern")
            .patch_at(kSoundBank, kWaveBytes, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}, "wave RAM pattern")
            .patch_at(kSoundBank, kSubSequence, {0xC2, 0x6E, 0x68}, "sub-sequence 1")
            // sound 5: an instrument, a note, a rest, the end of its track
            .patch_at(kSoundBank, kNumbered, {0xC3, 0xB4, 0x10, 0x20, 0x33, 0x18, 0x66, 0x68}, "sound 5");
        return b.build();
    }();
    return img;
}

class Bank0fScenario : public kit::TranslatedTest {
protected:
    Bank0fScenario()
        : TranslatedTest(scenario_image(), {"vblank_handler", "sound_frame_tick", "sequence_reader"}) {}
};

// The caller: the boot's calls, the song request, then frames of the
// handler, RST 10 with sound 5, the fade-out request (through 0x3FDC, as
// the screen fade asks for it, leaving the last routine requested), frames,
// the song requested again (the fade-in), frames. Each frame: CALL 0x0DBA, DI.
std::vector<u8> caller(u8 song_frames, u8 sound_frames, u8 fade_frames, u8 last_frames) {
    auto frames = [](std::vector<u8>& c, u8 n) {
        const size_t loop = c.size() + 2;
        c.insert(c.end(), {0x06, n, 0xC5, 0xCD, 0xBA, 0x0D, 0xF3, 0xC1, 0x05});
        c.push_back(0x20);
        c.push_back(static_cast<u8>(loop - (c.size() + 1)));
    };
    std::vector<u8> c = {0xCD, 0x59, 0x40, 0xCD, 0x53, 0x40, 0x11, 0x6B, 0x40, 0x0E, 0x00, 0xCD, 0xC1, 0x3F};
    frames(c, song_frames);
    c.insert(c.end(), {0x3E, 0x05, 0xD7});
    frames(c, sound_frames);
    c.insert(c.end(), {0x11, 0x5F, 0x40, 0x0E, 0x02, 0xCD, 0xDC, 0x3F});
    frames(c, fade_frames);
    c.insert(c.end(), {0x11, 0x6B, 0x40, 0x0E, 0x00, 0xCD, 0xC1, 0x3F});
    frames(c, last_frames);
    c.push_back(0xC9);
    return c;
}

void scenario_state(gb_context* c, const std::vector<u8>& code) {
    kit::map_rom_bank(c, kSoundBank);
    kit::map_wram_bank(c, 1);
    kit::bus_write(c, 0xFF40, 0x00);
    kit::set_ram(c, guest::lcdc_shadow, 0x03);
    kit::set_ram(c, guest::game_mode, 0);
    c->io[0x0F] = 0;
    c->ime = 0;
    c->hram[0] = 0xC9;  // the sprite DMA routine: a RET
    for (u16 a = 0xDC00; a < 0xE000; a++) kit::set_ram(c, a, 0);
    for (size_t k = 0; k < code.size(); k++) kit::set_ram(c, static_cast<u16>(kDriver + k), code[k], 0);
}

kit::RoutineCall scenario_call(const std::vector<u8>& code) {
    kit::RoutineCall call;
    call.entry = kDriver;
    call.spans = {"vblank_handler", "sound_frame_tick", "channel_sequence_step", "sequence_reader", "note_start"};
    call.max_interpreted_share = 0.2;  // the caller, slot 0F:405F, the bank-2 steps
    call.max_frames = 2000;
    call.setup = [code](gb_context* c) { scenario_state(c, code); };
    return call;
}

// 300 frames: the machines agree at the end; the song plays (notes on both
// pulse channels and the wave channel), sound 5 took the wave channel and
// ended its track, the fade-out paused the music and the fade-in resumed it
// at full volume; the noise sequence runs, its instrument held off while the
// effect has priority and played after; most instructions ran natively.
TEST_F(Bank0fScenario, ThreeHundredFramesOfMusicSoundAndFadesMatchTheInterpreter) {
    const std::vector<u8> code = caller(100, 100, 30, 70);
    const kit::RoutineCall call = scenario_call(code);
    const kit::RoutineRun run = kit::run_checked(scenario_image(), call, [](gb_context* t) {
        EXPECT_EQ(kit::ram(t, kit::guest_addr("music_paused")), 0) << "the fade-in resumed the music";
        EXPECT_EQ(kit::ram(t, kit::guest_addr("volume_seq_running")), 0) << "the fade-in ended";
        EXPECT_EQ(kit::ram(t, kit::guest_addr("sound_number_active")), 0) << "sound 5 ended its track";
        EXPECT_EQ(kit::ram16(t, kit::guest_addr("sub_sequence_table_pointer")), 0x70B4);
        EXPECT_EQ(kit::ram(t, kit::guest_addr("sound_seq_running")), 1) << "the noise sequence still runs";
        EXPECT_EQ(kit::ram(t, kit::guest_addr("noise_panning")), 0x88) << "its panning code";
        for (u8 page : {sound_driver::kPulse1, sound_driver::kPulse2, sound_driver::kWave})
            EXPECT_EQ(kit::ram(t, sound_driver::field(page, 0x27)), 1) << "record " << int(page) << " still plays";
    });
    const double native = 1.0 - run.counted.interpreted_share();
    std::printf("scenario: %llu instructions, native share %.4f\n",
                static_cast<unsigned long long>(run.counted.native_total + run.counted.interpreted), native);
    EXPECT_GT(native, 0.8);

    const kit::SoundWrites w = kit::sound_writes_of(scenario_image(), call, 5000000);
    const std::vector<u8> nr50 = kit::writes_to(w, 0xFF24);
    // power-on and stop all sound: 0x77 twice; the song's stop: 0x77; the fade-out 0x77..0x00; the fade-in 0x00..0x77
    const std::vector<u8> want = {0x77, 0x77, 0x77, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00,
                                  0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77};
    EXPECT_EQ(nr50, want);
    bool pulse1_restart = false, pulse2_restart = false, wave_written = false;
    for (size_t k = 1; k < w.size(); k++) {
        if (w[k].addr == 0xFF14 && (w[k].value & 0x80) && w[k - 1].addr == 0xFF12 && w[k - 1].value == 0xF3) pulse1_restart = true;
        if (w[k].addr == 0xFF19 && (w[k].value & 0x80) && w[k - 1].addr == 0xFF17 && w[k - 1].value == 0xA4) pulse2_restart = true;
        if (w[k].addr == 0xFF30 && w[k].value == 0x01) wave_written = true;
    }
    EXPECT_TRUE(pulse1_restart) << "a pulse-1 note: NR12 = 0xF3 just before NR14 with bit 7";
    EXPECT_TRUE(pulse2_restart) << "a pulse-2 note: NR22 = 0xA4 just before NR24 with bit 7";
    EXPECT_TRUE(wave_written) << "the song's wave pattern reached wave RAM";
    bool effect = false;
    for (size_t k = 1; k < w.size(); k++)
        if (w[k - 1] == kit::SoundWrite{0xFF21, 0xF1} && w[k] == kit::SoundWrite{0xFF23, 0x80}) effect = true;
    EXPECT_TRUE(effect) << "the pattern's 0x7F started 0F:73AA: NR42 = 0xF1, then NR44 = 0x80";
    // The noise instrument: its NR43 list 0x51, 0x32 with NR42 0xF0, 0x62
    // (attenuation 0) and a restart each, never before the effect's 19
    // frames of priority have run out, though the sequence asks for it from
    // the first frame.
    size_t effect_at = w.size(), first_noise = w.size();
    std::vector<kit::SoundWrite> noise_notes;
    for (size_t k = 2; k < w.size(); k++) {
        if (effect_at == w.size() && w[k - 1] == kit::SoundWrite{0xFF21, 0xF1}) effect_at = k;
        if (w[k].addr == 0xFF23 && w[k - 1].addr == 0xFF21 && w[k - 2].addr == 0xFF22 &&
            (w[k - 2].value == 0x51 || w[k - 2].value == 0x32)) {
            if (first_noise == w.size()) first_noise = k;  // its NR44 write, after NR43 and NR42
            if (noise_notes.size() < 6) noise_notes.insert(noise_notes.end(), {w[k - 2], w[k - 1], w[k]});
        }
    }
    ASSERT_LT(first_noise, w.size()) << "the noise instrument played";
    EXPECT_GT(first_noise, effect_at);
    EXPECT_GE(kit::writes_to(std::vector<kit::SoundWrite>(w.begin() + static_cast<long>(effect_at), w.begin() + static_cast<long>(first_noise)), 0xFF25).size(), 19u)
        << "not while the effect has priority";
    EXPECT_EQ(kit::writes_to(std::vector<kit::SoundWrite>(w.begin() + static_cast<long>(effect_at), w.begin() + static_cast<long>(first_noise - 2)), 0xFF22),
              (std::vector<u8>{0x44, 0x45}))
        << "the effect's own NR43 list, to its 0xFF";
    EXPECT_EQ(noise_notes, (std::vector<kit::SoundWrite>{{0xFF22, 0x51}, {0xFF21, 0xF0}, {0xFF23, 0x80}, {0xFF22, 0x32}, {0xFF21, 0x62}, {0xFF23, 0x80}}));
    size_t nr51 = kit::writes_to(w, 0xFF25).size();
    EXPECT_GE(nr51, 300u) << "NR51 every frame (twice on paused frames)";
}

// The whole scenario instruction by instruction: boot calls, the request,
// the song start and its notes, the noise sequence under the effect's
// priority and after it, the sound by number, the fade-out and the fade-in.
TEST_F(Bank0fScenario, WholeScenarioAgreesInstructionByInstruction) {
    const std::vector<u8> code = caller(100, 100, 30, 70);
    const kit::BuiltImage& img = scenario_image();
    test_image::context_ptr t = home_bank::machine(img.bytes, true);
    test_image::context_ptr i = home_bank::machine(img.bytes, false);
    ASSERT_TRUE(t && i);
    for (gb_context* m : {t.get(), i.get()}) {
        kit::enter(m, scenario_call(code), img.return_trap);
    }
    const kit::CountMark from = kit::mark(t.get());
    kit::Lockstep ls(t.get(), i.get());
    EXPECT_EQ(ls.until_pc(img.return_trap, 1000000), "");
    EXPECT_EQ(kit::ram(t.get(), kit::guest_addr("music_paused")), 0);
    const kit::Counted counted = kit::since(from, t.get());
    for (const char* span : {"sound_power_on", "stop_all_sound", "song_4ddf", "sound_frame_tick", "sequence_reader", "start_sound_by_number",
                             "start_sound_sequence", "sound_command_handler", "sound_sequence_step", "start_sound_effect_73aa"})
        EXPECT_GT(counted.native_in(span), 0u) << span << " ran natively";
}

}  // namespace
