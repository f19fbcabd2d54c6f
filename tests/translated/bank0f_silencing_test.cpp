// The sound driver's power-on and silencing (0F:4529 through slot 0F:4059,
// 0F:4544 through slot 0F:4053, 0F:40B0, 0F:40B7, the record resets
// 0F:457B and 0F:45AA, the end of a track 0F:457A and the wave RAM reload
// 0F:477A), run translated on the synthetic cartridge and compared with the
// interpreter: the sound-register writes in their order, the records' reset
// columns and what each routine leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apu.h"
#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/sound_driver_image.h"
#include "support/sound_writes.h"
#include "support/translated_test.h"

using namespace sound_driver;
using kit::SoundWrites;

namespace {

const u16 kPaused = kit::guest_addr("music_paused"), kStereo = kit::guest_addr("stereo_enabled");
const u16 kLevelShadow = kit::guest_addr("wave_level_shadow"), kSubSequence = kit::guest_addr("sub_sequence_active");
const u16 kNoisePanning = kit::guest_addr("noise_panning"), kEffectTime = kit::guest_addr("sfx_time_left");
const u16 kOffsetBase = kit::guest_addr("note_offset_table_base"), kPattern = kit::guest_addr("wave_pattern_pointer");
const u16 kSeqRunning = kit::guest_addr("sound_seq_running"), kListActive = kit::guest_addr("noise_list_active");
const u16 kAttenuation = kit::guest_addr("noise_attenuation"), kCountdown = kit::guest_addr("noise_step_countdown");
const u16 kPeriod = kit::guest_addr("noise_step_period"), kVolumeRunning = kit::guest_addr("volume_seq_running");
const u8 kShadow = chan("chan_frequency_high_shadow");
constexpr u16 kPowerOnSlot = 0x4059, kStopSlot = 0x4053, kResume = 0x40B0, kPause = 0x40B7;
constexpr u16 kReset = 0x457B;
constexpr u16 kWavePattern = 0xC900;  // a wave pattern of the tests, in WRAM bank 0

// The reset column: offset and value, in the order written.
struct Field {
    u8 offset, value;
};
constexpr Field kResetColumn[14] = {{0x38, 0x11}, {0x37, 0x00}, {0x27, 0x00}, {0x08, 0x00}, {0x04, 0x00},
                                    {0x2F, 0x00}, {0x2C, 0x00}, {0x0F, 0x00}, {0x0E, 0x00}, {0x0D, 0xF4},
                                    {0x0B, 0x00}, {0x0A, 0x01}, {0x33, 0x01}, {0x32, 0x00}};
// A busy driver: every record byte 0xA5 + offset, every variable 0x5A.
u8 busy(u8 offset) { return static_cast<u8>(0xA5 + offset); }
void busy_driver(gb_context* c) {
    driver_state(c);
    for (u8 page : kPages)
        for (u8 k = 0; k < 0x42; k++) kit::set_ram(c, field(page, k), busy(k));
    for (u16 a = 0xDC42; a <= 0xDC65; a++) kit::set_ram(c, a, 0x5A);
    kit::set_ram16(c, kPattern, 0);
}

// A music record after its reset; the wave record's NR34 shadow is 0x80
// when a wave reload restarted channel 3 since.
void expect_reset_record(gb_context* t, u8 page, bool wave_restarted = false) {
    for (u8 k = 0; k < 0x42; k++) {
        u8 want = page == kWave && k == 7 && wave_restarted ? 0x80 : busy(k);
        for (const Field& f : kResetColumn)
            if (f.offset == k) want = f.value;
        EXPECT_EQ(kit::ram(t, field(page, k)), want) << "record " << std::hex << int(page) << " byte " << int(k);
    }
}
void expect_numbered_reset(gb_context* t) {
    for (u8 k = 0; k < 0x42; k++)
        EXPECT_EQ(kit::ram(t, field(kNumbered, k)), k == 0x27 || k == 0x08 ? 0 : busy(k)) << "record 0xDF byte " << std::hex << int(k);
    EXPECT_EQ(kit::ram(t, kCountdown), 0);
    EXPECT_EQ(kit::ram(t, kPeriod), 0);
    EXPECT_EQ(kit::ram(t, kLevelShadow), 0xFF);
}

class Bank0fSilencing : public kit::TranslatedTest {
protected:
    Bank0fSilencing()
        : TranslatedTest(image(), {"sound_power_on", "stop_all_sound", "silence_music", "reset_channel_record",
                                   "reset_sound_number_record", "reload_wave_ram"}) {}
};

kit::Case driver_case(const std::string& name, u16 entry, std::vector<std::string> spans, kit::Setup setup, kit::Check check) {
    kit::Case k;
    k.name = name;
    k.entry = entry;
    k.spans = std::move(spans);
    k.setup = std::move(setup);
    k.check = std::move(check);
    return k;
}

// Power-on through its slot: the 56 writes in order (NR52; the silencing
// with its wave reload; NRx2 and NRx4 cleared; NR50; the last record's
// wave reload), then the state every later frame starts from.
TEST_F(Bank0fSilencing, PowerOnWritesTheFiftySixRegistersInOrderAndResetsTheDriver) {
    const kit::Case power_on = driver_case(
        "power-on", kPowerOnSlot,
        {"sound_power_on_slot", "sound_power_on", "stop_all_sound", "silence_music", "reset_channel_record",
         "reset_sound_number_record", "reload_wave_ram"},
        busy_driver, [](gb_context* t) {
            for (u8 page : {kPulse1, kPulse2, kWave}) expect_reset_record(t, page, true);
            expect_numbered_reset(t);
            EXPECT_EQ(kit::ram(t, kPaused), 0);
            EXPECT_EQ(kit::ram(t, kSubSequence), 0);
            EXPECT_EQ(kit::ram(t, kEffectTime), 0);
            EXPECT_EQ(kit::ram(t, kAttenuation), 0);
            EXPECT_EQ(kit::ram16(t, kOffsetBase), 0x7145);
            EXPECT_EQ(kit::ram(t, kNoisePanning), 0x88);
            EXPECT_EQ(kit::ram(t, kVolumeRunning), 0);
            EXPECT_EQ(kit::ram(t, kSeqRunning), 0);
            EXPECT_EQ(kit::ram(t, kListActive), 0);
            EXPECT_EQ(kit::ram(t, kStereo), 0x5A) << "stereo_enabled is no driver routine's";
            EXPECT_EQ(kit::ram(t, field(kWave, kShadow)), 0x80);
            for (u16 k = 0; k < 16; k++) EXPECT_EQ(t->apu->wave_ram[k], boot_wave()[k]) << "wave RAM " << k;
            EXPECT_EQ(t->a, 0x80);
            EXPECT_EQ(t->c, 0x3F);
            EXPECT_EQ(t->hl, 0x000F);
        });
    kit::run_cases(image(), {power_on});

    SoundWrites want = {{0xFF26, 0xFF}};
    const SoundWrites resume = silencing_writes(false, boot_wave());
    want.insert(want.end(), resume.begin(), resume.end());
    for (u16 r : {0xFF12, 0xFF17, 0xFF1C, 0xFF21}) want.push_back({r, 0x00});
    for (u16 r : {0xFF14, 0xFF19, 0xFF1E, 0xFF23}) want.push_back({r, 0x00});
    want.push_back({0xFF24, 0x77});
    const SoundWrites reload(resume.begin() + 8, resume.end());
    want.insert(want.end(), reload.begin(), reload.end());
    ASSERT_EQ(want.size(), 56u);
    EXPECT_EQ(kit::sound_writes_of(image(), kit::call_of(power_on)), want);
}

// Stopping all sound through its slot while the music is paused: resumed,
// channel 3 restarted twice with NR34 = 0 between, the power-on's own
// variables left alone; B and DE kept.
TEST_F(Bank0fSilencing, StopAllSoundResumesAndLeavesThePowerOnVariables) {
    const kit::Case stop = driver_case(
        "stop while paused", kStopSlot,
        {"stop_all_sound_slot", "stop_all_sound", "silence_music", "reset_channel_record", "reset_sound_number_record",
         "reload_wave_ram"},
        [](gb_context* c) {
            busy_driver(c);
            kit::set_ram(c, kPaused, 1);
            kit::set_ram16(c, kPattern, kWavePattern);
            for (u8 k = 0; k < 16; k++) kit::set_ram(c, static_cast<u16>(kWavePattern + k), static_cast<u8>(0x10 * k + 15 - k), 0);
            c->b = 0x12;
            c->de = 0x3456;
        },
        [](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kPaused), 0);
            for (u8 page : {kPulse1, kPulse2, kWave}) expect_reset_record(t, page, true);
            expect_numbered_reset(t);
            EXPECT_EQ(kit::ram(t, kSubSequence), 0x5A);
            EXPECT_EQ(kit::ram(t, kEffectTime), 0x5A);
            EXPECT_EQ(kit::ram(t, kAttenuation), 0x5A);
            EXPECT_EQ(kit::ram16(t, kOffsetBase), 0x5A5A);
            EXPECT_EQ(t->b, 0x12);
            EXPECT_EQ(t->de, 0x3456);
            EXPECT_EQ(t->hl, kWavePattern + 15);
        });
    kit::run_cases(image(), {stop});
    const SoundWrites w = kit::sound_writes_of(image(), kit::call_of(stop));
    EXPECT_EQ(kit::writes_to(w, 0xFF1E), (std::vector<u8>{0x80, 0x80, 0x00, 0x80}));
    EXPECT_EQ(kit::writes_to(w, 0xFF1A), (std::vector<u8>{0x00, 0x80, 0x00, 0x80}));
    std::vector<u8> pattern;
    for (u8 k = 0; k < 16; k++) pattern.push_back(static_cast<u8>(0x10 * k + 15 - k));
    EXPECT_EQ(kit::writes_to(w, 0xFF30), (std::vector<u8>{pattern[0], pattern[0]}));
    EXPECT_EQ(kit::writes_to(w, 0xFF3F), (std::vector<u8>{pattern[15], pattern[15]}));
    EXPECT_EQ(w.size(), 55u) << "power-on's writes but NR52";
}

// The two silencing entries: the same cuts and reload; pausing leaves the
// DAC off and the wave record's shadow alone and returns A = 1.
TEST_F(Bank0fSilencing, SilencingPausesOrResumes) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "pause" : "resume");
        const kit::Case k = driver_case(
            paused ? "pause" : "resume", paused ? kPause : kResume, {"silence_music", "reset_sound_number_record", "reload_wave_ram"},
            [paused](gb_context* c) {
                busy_driver(c);
                kit::set_ram(c, kPaused, paused ? 0 : 1);
            },
            [paused](gb_context* t) {
                EXPECT_EQ(kit::ram(t, kPaused), paused ? 1 : 0);
                EXPECT_EQ(kit::ram(t, field(kWave, kShadow)), paused ? busy(7) : 0x80);
                for (u8 page : {kPulse1, kPulse2, kWave})
                    for (u8 b = 0; b < 0x42; b++) EXPECT_EQ(kit::ram(t, field(page, b)), page == kWave && b == 7 && !paused ? 0x80 : busy(b));
                expect_numbered_reset(t);
                EXPECT_EQ(t->a, paused ? 0x01 : 0x80);
            });
        kit::run_cases(image(), {k});
        EXPECT_EQ(kit::sound_writes_of(image(), kit::call_of(k)), silencing_writes(paused, boot_wave()));
    }
}

// A record reset: the fourteen bytes of the column for the music pages,
// H kept, A = 0 and L = 0x32; page 0xDF only its two bytes (and the reload).
TEST_F(Bank0fSilencing, RecordResetsWriteTheirColumnAndNothingElse) {
    std::vector<kit::Case> cases;
    for (u8 page : kPages) {
        cases.push_back(driver_case(
            "page " + std::to_string(page), kReset, {"reset_channel_record"},
            [page](gb_context* c) {
                busy_driver(c);
                c->h = page;
            },
            [page](gb_context* t) {
                for (u8 other : kPages) {
                    if (other == page && page != kNumbered) expect_reset_record(t, other);
                    else if (other == page) expect_numbered_reset(t);
                    else
                        for (u8 b = 0; b < 0x42; b++)
                            if (!(other == kWave && b == 7)) { EXPECT_EQ(kit::ram(t, field(other, b)), busy(b)); }
                }
                if (page != kNumbered) {
                    EXPECT_EQ(t->h, page);
                    EXPECT_EQ(t->l, 0x32);
                    EXPECT_EQ(t->a, 0);
                    EXPECT_EQ(kit::ram(t, kLevelShadow), 0x5A) << "only page 0xDF's reset forces NR32";
                }
            }));
    }
    kit::run_cases(image(), cases);
}

// The end of a track as the reader reaches it (CALL of the command with its
// return address on the stack): one word dropped, so the return skips the
// reader. On page 0xDF the record goes idle, wave RAM is reloaded and
// channel 3 restarted unless the music is paused; DE is kept.
TEST_F(Bank0fSilencing, EndOfTrackDropsTheReadersReturn) {
    // WRAM bank 0: C600 call C604 / C603 ret (the reader's caller) / C604
    // call 0F:457A (the reader's command call) / C607 a mark the end of a
    // track never reaches.
    const std::vector<u8> caller = {0xCD, 0x04, 0xC6, 0xC9, 0xCD, 0x7A, 0x45, 0x3E, 0x99, 0xC9};
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        kit::Case k = driver_case(
            "end of track on 0xDF", 0xC600, {"end_channel_track", "reset_sound_number_record", "reload_wave_ram"},
            [caller, paused](gb_context* c) {
                busy_driver(c);
                kit::set_ram(c, kPaused, paused ? 1 : 0);
                for (size_t b = 0; b < caller.size(); b++) kit::set_ram(c, static_cast<u16>(0xC600 + b), caller[b], 0);
                c->h = kNumbered;
                c->de = 0x4321;
            },
            [paused](gb_context* t) {
                expect_numbered_reset(t);
                EXPECT_EQ(t->de, 0x4321);
                EXPECT_EQ(t->a, paused ? 1 : 0x80) << "not the mark 0x99 after the command's call";
                EXPECT_EQ(kit::ram(t, field(kWave, kShadow)), paused ? busy(7) : 0x80);
            });
        k.max_interpreted_share = 0.3;  // the caller in WRAM
        kit::run_cases(image(), {k});
        const SoundWrites w = kit::sound_writes_of(image(), kit::call_of(k));
        SoundWrites want = {{0xFF1A, 0x00}};
        for (u16 b = 0; b < 16; b++) want.push_back({static_cast<u16>(0xFF30 + b), boot_wave()[b]});
        if (!paused) want.insert(want.end(), {{0xFF1A, 0x80}, {0xFF1E, 0x80}});
        EXPECT_EQ(w, want);
    }
}

}  // namespace
