// The sound driver's frame (0F:404A, the tick 0F:40F0 with the wave channel
// 0F:4175, the panning 0F:419D, the paused path 0F:41CB and the
// master-volume step 0F:46DA), run translated on the synthetic cartridge and
// compared with the interpreter. Each case checks the ordered sound-register
// writes of one call and the record bytes the tick keeps, against the
// driver's rules: NRx3 every frame, NRx4 only on a changed high byte or a
// restart, a restart's NRx2 just before the NRx4 with bit 7, NR32 only on a
// changed level value, NR51 = 0xFF unless stereo is on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/sound_driver_image.h"
#include "support/sound_writes.h"
#include "support/translated_test.h"

using namespace sound_driver;
using kit::SoundWrite;
using kit::SoundWrites;

namespace {

const u16 kNR12 = kit::guest_addr("reg_nr12"), kNR13 = kit::guest_addr("reg_nr13"), kNR14 = kit::guest_addr("reg_nr14");
const u16 kNR22 = kit::guest_addr("reg_nr22"), kNR23 = kit::guest_addr("reg_nr23"), kNR24 = kit::guest_addr("reg_nr24");
const u16 kNR32 = kit::guest_addr("reg_nr32"), kNR33 = kit::guest_addr("reg_nr33"), kNR34 = kit::guest_addr("reg_nr34");
const u16 kNR50 = kit::guest_addr("reg_nr50"), kNR51 = kit::guest_addr("reg_nr51");
const u16 kPaused = kit::guest_addr("music_paused");
const u16 kStereo = kit::guest_addr("stereo_enabled");
const u16 kLevelShadow = kit::guest_addr("wave_level_shadow");
const u16 kNoisePanning = kit::guest_addr("noise_panning");
const u16 kEffectTime = kit::guest_addr("sfx_time_left");
const u16 kNumberActive = kit::guest_addr("sound_number_active");
const u16 kSeqPointer = kit::guest_addr("volume_seq_pointer");
const u16 kSeqIndex = kit::guest_addr("volume_seq_index");
const u16 kSeqTimer = kit::guest_addr("volume_seq_timer");
const u16 kSeqFrames = kit::guest_addr("volume_seq_step_frames");
const u16 kSeqRunning = kit::guest_addr("volume_seq_running");
// These are offsets inside a channel record, not full addresses as the constants above are.
// field() joins one with the record's page, so the same offset serves the pulse, wave and numbered
// records.
const u8 kFrequency = chan("chan_frequency"), kShadow = chan("chan_frequency_high_shadow"), kLevel = chan("chan_wave_level");
const u8 kOffset = chan("chan_frequency_offset"), kEnvelope = chan("chan_pending_envelope"), kRestart = chan("chan_restart_request");
const u8 kPanning = chan("chan_panning"), kNote = chan("chan_note"), kCounter = chan("chan_length_counter");
constexpr u16 kTick = 0x404A;            // the slot the vertical-blank handler calls
constexpr u16 kVolumeStep = 0x46DA;
constexpr u16 kSequence = 0xC800;        // master-volume sequences of the tests, in WRAM bank 0

class Bank0fFrameTick : public kit::TranslatedTest {
protected:
    // The wave, panning and paused parts of the tick are named in the span lists of the tests that
    // reach them.
    Bank0fFrameTick() : TranslatedTest(image(), {"sound_frame_tick", "master_volume_step"}) {}
};

// A record's frequency, offset and NRx4 shadow.
void tone(gb_context* ctx, u8 page, u16 frequency, u16 offset, u8 shadow) {
    // The tick sends the sum of frequency and offset to the channel: its low byte goes out each
    // time, its high byte only if it differs from the shadow. A test therefore picks the shadow to
    // decide whether an NRx4 write is due.
    kit::set_ram16(ctx, field(page, kFrequency), frequency);
    kit::set_ram16(ctx, field(page, kOffset), offset);
    kit::set_ram(ctx, field(page, kShadow), shadow);
}

// The quiet frame every tick case starts from: each record's high byte
// equal to its shadow, the wave level's value already written, no restart.
void quiet(gb_context* ctx) {
    driver_state(ctx);
    // The low bytes 0x23, 0x56 and 0x89 differ from one another, so an NRx3 write in a record
    // shows which channel's frequency it came from. Each shadow equals the high byte, for example
    // 0x01 for 0x0123, so no NRx4 write is due.
    tone(ctx, kPulse1, 0x0123, 0, 0x01);
    tone(ctx, kPulse2, 0x0456, 0, 0x04);
    tone(ctx, kWave, 0x0789, 0, 0x07);
    tone(ctx, kNumbered, 0x0654, 0, 0x06);
    // Level 4 stands for the NR32 value 0x60, and the shadow already holds it, so NR32 is not
    // written until a case changes one of the two.
    kit::set_ram(ctx, field(kWave, kLevel), 4);
    kit::set_ram(ctx, kLevelShadow, 0x60);
    // The noise player takes one off this time per run, which makes it a witness: 2 afterwards
    // means it ran once, 3 that it did not run.
    kit::set_ram(ctx, kEffectTime, 3);
}

// One tick or volume step. setup changes the quiet frame and writes is the complete ordered list
// of register writes. check may be left out where the writes say enough.
struct TickCase {
    std::string name;
    std::function<void(gb_context*)> setup;
    SoundWrites writes;
    std::function<void(gb_context*)> check = {};
};

// Runs the cases of one test from the same entry with the same span list, so a test must not mix
// cases that go through different routines. table and writes are filled in step, case i with
// writes i.
void run_tick_cases(const std::vector<TickCase>& cases, u16 entry, std::vector<std::string> spans) {
    std::vector<kit::Case> table;
    std::vector<kit::SoundWrites> writes;
    for (const TickCase& c : cases) {
        kit::Case k;
        k.name = c.name;
        k.entry = entry;
        k.spans = spans;
        k.max_interpreted_share = 0.35;  // the stand-ins
        k.require_spans_on = true;
        k.setup = [c](gb_context* ctx) {
            // quiet() has to come before the case's own setup, which would otherwise be
            // overwritten.
            quiet(ctx);
            c.setup(ctx);
        };
        k.check = c.check;
        table.push_back(k);
        writes.push_back(c.writes);
    }
    run_cases_with_writes(image(), table, writes);
}

// The end of a frame whose wave record and panning are untouched: NR33 with the low byte of
// 0x0789, then NR51. A case that causes an NR34 or NR32 write spells out its whole list instead,
// because those writes fall between these two.
const SoundWrites kQuietTail = {{0xFF1D, 0x89}, {0xFF25, 0xFF}};

// Takes head by value, so the caller's list is not changed, and appends tail behind it. The order
// matters, since the records are compared as sequences.
SoundWrites then(SoundWrites head, const SoundWrites& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(Bank0fFrameTick, OneTickWritesFrequenciesRestartsLevelAndPanning) {
    const std::vector<TickCase> cases = {
        {"idle records: NR13, NR23, NR33 every frame and NR51 = 0xFF", [](gb_context*) {},
         then({{0xFF13, 0x23}, {0xFF18, 0x56}}, kQuietTail),
         [](gb_context* t) {
             EXPECT_EQ(kit::ram(t, kEffectTime), 2) << "the noise player ran once";
         }},
        {"restart with the high byte unchanged: NR12, then NR14 | 0x80",
         [](gb_context* c) {
             // The high byte 0x03 equals the shadow, so the NR14 write comes from the restart
             // alone: 0x03 | 0x80 = 0x83. The request is cleared, so the channel restarts once,
             // and the shadow keeps 0x03 without bit 7; with the bit in it the next frame would
             // see a changed high byte.
             tone(c, kPulse1, 0x0345, 0, 0x03);
             kit::set_ram(c, field(kPulse1, kRestart), 1);
             kit::set_ram(c, field(kPulse1, kEnvelope), 0xA7);
         },
         then({{0xFF13, 0x45}, {0xFF12, 0xA7}, {0xFF14, 0x83}, {0xFF18, 0x56}}, kQuietTail),
         [](gb_context* t) {
             EXPECT_EQ(kit::ram(t, field(kPulse1, kRestart)), 0);
             EXPECT_EQ(kit::ram(t, field(kPulse1, kShadow)), 0x03);
         }},
        {"high byte changed, no restart: one NR14 write without bit 7",
         [](gb_context* c) { tone(c, kPulse1, 0x0512, 0, 0x03); },
         then({{0xFF13, 0x12}, {0xFF14, 0x05}, {0xFF18, 0x56}}, kQuietTail),
         [](gb_context* t) { EXPECT_EQ(kit::ram(t, field(kPulse1, kShadow)), 0x05); }},
        {"high byte changed with a restart: NR22, then the new high byte | 0x80",
         [](gb_context* c) {
             // The request is 9 here and 1 elsewhere, as any value but 0 asks for a restart. The
             // changed high byte and the restart share one NR24 write, 0x06 | 0x80 = 0x86; there
             // is no separate write of 0x06 before it.
             tone(c, kPulse2, 0x0612, 0, 0x02);
             kit::set_ram(c, field(kPulse2, kRestart), 9);
             kit::set_ram(c, field(kPulse2, kEnvelope), 0x5C);
         },
         then({{0xFF13, 0x23}, {0xFF18, 0x12}, {0xFF17, 0x5C}, {0xFF19, 0x86}}, kQuietTail),
         [](gb_context* t) {
             EXPECT_EQ(kit::ram(t, field(kPulse2, kRestart)), 0);
             EXPECT_EQ(kit::ram(t, field(kPulse2, kShadow)), 0x06);
         }},
        {"pulse 2 restart with the high byte unchanged: NR22, then NR24 | 0x80",
         [](gb_context* c) {
             // The frequency stays the 0x0456 of the quiet frame, so the restart writes 0x04 |
             // 0x80 = 0x84.
             kit::set_ram(c, field(kPulse2, kRestart), 1);
             kit::set_ram(c, field(kPulse2, kEnvelope), 0x3E);
         },
         then({{0xFF13, 0x23}, {0xFF18, 0x56}, {0xFF17, 0x3E}, {0xFF19, 0x84}}, kQuietTail),
         [](gb_context* t) { EXPECT_EQ(kit::ram(t, field(kPulse2, kRestart)), 0); }},
        {"pulse 1 high byte changed with a restart; pulse 2 changed without",
         [](gb_context* c) {
             // Checks that the restart of one channel does not leak into the next: pulse 1 gets
             // 0x07 | 0x80 = 0x87, while pulse 2, changed from 0x04 to 0x01 without a request,
             // gets a plain 0x01 and no envelope write.
             tone(c, kPulse1, 0x0777, 0, 0x01);
             kit::set_ram(c, field(kPulse1, kRestart), 1);
             kit::set_ram(c, field(kPulse1, kEnvelope), 0x81);
             tone(c, kPulse2, 0x0156, 0, 0x04);
         },
         then({{0xFF13, 0x77}, {0xFF12, 0x81}, {0xFF14, 0x87}, {0xFF18, 0x56}, {0xFF19, 0x01}}, kQuietTail),
         [](gb_context* t) {
             EXPECT_EQ(kit::ram(t, field(kPulse1, kShadow)), 0x07);
             EXPECT_EQ(kit::ram(t, field(kPulse2, kShadow)), 0x01);
         }},
        {"offsets: a carry into the high byte, a negative offset borrowing from it",
         [](gb_context* c) {
             // The offset is added as a 16-bit number: 0x02F0 + 0x0020 = 0x0310 raises the high
             // byte from 2 to 3, and 0x0405 + 0xFFF0, which is 0x0405 - 0x10, gives 0x03F5 and
             // lowers it from 4 to 3. Both differ from their shadows, so both NRx4 are written.
             tone(c, kPulse1, 0x02F0, 0x0020, 0x02);
             tone(c, kPulse2, 0x0405, 0xFFF0, 0x04);
         },
         then({{0xFF13, 0x10}, {0xFF14, 0x03}, {0xFF18, 0xF5}, {0xFF19, 0x03}}, kQuietTail)},
        {"the high byte is not masked: bits above 2 reach NR34",
         [](gb_context* c) { tone(c, kWave, 0x0700, 0x0180, 0x07); },
         {{0xFF13, 0x23}, {0xFF18, 0x56}, {0xFF1D, 0x80}, {0xFF1E, 0x08}, {0xFF25, 0xFF}},
         [](gb_context* t) { EXPECT_EQ(kit::ram(t, field(kWave, kShadow)), 0x08); }},
        {"a new wave level value goes to NR32 once and into the shadow",
         [](gb_context* c) { kit::set_ram(c, field(kWave, kLevel), 13); },
         {{0xFF13, 0x23}, {0xFF18, 0x56}, {0xFF1D, 0x89}, {0xFF1C, 0x20}, {0xFF25, 0xFF}},
         [](gb_context* t) { EXPECT_EQ(kit::ram(t, kLevelShadow), 0x20); }},
        {"wave level 2 reads the image's own table entry",
         [](gb_context* c) {
             // The shadow 0xFF differs from the expected table value 0x93, so the NR32 write is
             // sure to appear.
             kit::set_ram(c, field(kWave, kLevel), 2);
             kit::set_ram(c, kLevelShadow, 0xFF);
         },
         {{0xFF13, 0x23}, {0xFF18, 0x56}, {0xFF1D, 0x89}, {0xFF1C, 0x93}, {0xFF25, 0xFF}}},
        {"a sound by number takes the wave channel and NR51 bits 2/6",
         [](gb_context* c) {
             kit::set_ram(c, kNumberActive, 5);  // active: the step plays its note 0x10 (in 5 frames)
             // The frequency starts at 0, so the 0x0330 seen in NR33 and NR34 must come from the
             // note played in this same tick. The shadow 0x01 differs from 0x03 and makes the NR34
             // write due.
             tone(c, kNumbered, 0, 0, 0x01);
             kit::set_ram(c, field(kNumbered, kNote), 0x10);
             kit::set_ram(c, field(kNumbered, kCounter), 5);
             kit::set_ram(c, field(kNumbered, kLevel), 9);
             kit::set_ram(c, kStereo, 1);
             // The two records get different panning bytes to show which one is used: 0x10 from
             // the numbered record, moved up two bits, gives 0x40, while 0x01 from the music's
             // wave record would give 0x04.
             kit::set_ram(c, field(kWave, kPanning), 0x01);
             kit::set_ram(c, field(kNumbered, kPanning), 0x10);
         },
         {{0xFF13, 0x23}, {0xFF18, 0x56}, {0xFF1D, 0x30}, {0xFF1E, 0x03}, {0xFF1C, 0x40}, {0xFF25, 0x40}},
         [](gb_context* t) {
             EXPECT_EQ(kit::ram(t, field(kNumbered, kShadow)), 0x03);
             EXPECT_EQ(kit::ram(t, field(kWave, kShadow)), 0x07) << "the music wave record is not written";
         }},
        {"stereo on: NR51 from the four panning bytes",
         [](gb_context* c) {
             // Pulse 1 counts as it is, pulse 2 is moved up one bit, the wave channel two, and the
             // noise byte is already in place: 0x11 | 0x02 | 0x40 | 0x80 = 0xD3. The numbered
             // record is idle, so its 0x01 stays out; used in place of the wave byte it would give
             // 0x97. The stereo flag 0x80 counts as on just as 1 does.
             kit::set_ram(c, kStereo, 0x80);
             kit::set_ram(c, field(kPulse1, kPanning), 0x11);
             kit::set_ram(c, field(kPulse2, kPanning), 0x01);
             kit::set_ram(c, field(kWave, kPanning), 0x10);
             kit::set_ram(c, field(kNumbered, kPanning), 0x01);
             kit::set_ram(c, kNoisePanning, 0x80);
         },
         {{0xFF13, 0x23}, {0xFF18, 0x56}, {0xFF1D, 0x89}, {0xFF25, 0xD3}}},
        {"stereo off: NR51 = 0xFF whatever the panning bytes",
         [](gb_context* c) {
             // The stereo flag is left off, so these bytes, which would silence one side of a
             // channel, have no effect on NR51.
             kit::set_ram(c, field(kPulse1, kPanning), 0x10);
             kit::set_ram(c, kNoisePanning, 0x08);
         },
         then({{0xFF13, 0x23}, {0xFF18, 0x56}}, kQuietTail)},
    };
    run_tick_cases(cases, kTick, {"tick_slot", "sound_frame_tick", "write_wave_channel", "write_panning", "master_volume_step"});
}

// A master-volume sequence in WRAM: bytes at kSequence, the index, timer
// and step frames, running.
void volume(gb_context* c, const std::vector<u8>& bytes, u8 index, u8 timer, u8 frames) {
    // An empty list is allowed and writes nothing; the caller then supplies the bytes or the
    // address itself. The running flag is set here, so a case that wants a stopped sequence clears
    // it after this call.
    for (size_t k = 0; k < bytes.size(); k++) kit::set_ram(c, static_cast<u16>(kSequence + k), bytes[k], 0);
    kit::set_ram16(c, kSeqPointer, kSequence);
    kit::set_ram(c, kSeqIndex, index);
    kit::set_ram(c, kSeqTimer, timer);
    kit::set_ram(c, kSeqFrames, frames);
    kit::set_ram(c, kSeqRunning, 1);
}

// Paused music: the master-volume step three times (with 2 step frames one
// value per frame), the sound-number record alone stepped, the wave channel
// from record 0xDF although it is idle, NR51 twice; no pulse writes and no
// noise player.
TEST_F(Bank0fFrameTick, PausedMusicStepsOnlyTheNumberedRecordAndTheVolumeThreeTimes) {
    const std::vector<TickCase> cases = {
        {"paused",
         [](gb_context* c) {
             // The first of the three volume steps writes 0x77, moves the index to 1 and loads the
             // timer with 2; the others count 2 to 1 and 1 to 0. Level 8 means 0x40 in NR32, which
             // differs from the shadow 0x60 and is written; the high byte 0x06 equals its shadow,
             // so NR34 is not.
             kit::set_ram(c, kPaused, 1);
             tone(c, kNumbered, 0x0634, 0, 0x06);
             kit::set_ram(c, field(kNumbered, kLevel), 8);
             volume(c, {0x77, 0x66, 0x55}, 0, 0, 2);
         },
         {{0xFF24, 0x77}, {0xFF1D, 0x34}, {0xFF1C, 0x40}, {0xFF25, 0xFF}, {0xFF25, 0xFF}},
         [](gb_context* t) {
             EXPECT_EQ(kit::ram(t, kEffectTime), 3) << "no noise player while paused";
             EXPECT_EQ(kit::ram(t, kSeqIndex), 1);
             EXPECT_EQ(kit::ram(t, kSeqTimer), 0) << "three calls: one write, two counts";
         }},
        {"paused with step frames 0: three values in one frame",
         [](gb_context* c) {
             // With step frames 0 the timer is reloaded with 0, so each of the three steps writes
             // a value and 0x44 is not reached. The writes show where the steps lie: one before
             // the wave channel and one after each NR51 write.
             kit::set_ram(c, kPaused, 1);
             tone(c, kNumbered, 0x0654, 0, 0x06);
             volume(c, {0x77, 0x66, 0x55, 0x44}, 0, 0, 0);
         },
         {{0xFF24, 0x77}, {0xFF1D, 0x54}, {0xFF1C, 0x91}, {0xFF25, 0xFF}, {0xFF24, 0x66}, {0xFF25, 0xFF}, {0xFF24, 0x55}},
         [](gb_context* t) { EXPECT_EQ(kit::ram(t, kSeqIndex), 3); }},
    };
    run_tick_cases(cases, kTick, {"tick_slot", "sound_frame_tick", "tick_paused_path", "write_wave_channel", "write_panning", "master_volume_step"});
}

// The master-volume step alone: timer first, then 0x6A (restart in the same
// call), 0xFF (stop, NR50 kept), 0x80 (pause, then stop), any other byte to
// NR50 with the index moved on and the timer reloaded.
TEST_F(Bank0fFrameTick, MasterVolumeStepFollowsItsMarkers) {
    const std::vector<TickCase> cases = {
        {"not running: nothing", [](gb_context* c) { volume(c, {0x77}, 0, 0, 1); kit::set_ram(c, kSeqRunning, 0); }, {},
         [](gb_context* t) { EXPECT_EQ(kit::ram(t, kSeqIndex), 0); }},
        {"timer 3 counts to 2", [](gb_context* c) { volume(c, {0x77}, 0, 3, 1); }, {},
         [](gb_context* t) {
             // A timer above 0 is counted down and the step ends there, before the sequence byte
             // is looked at.
             EXPECT_EQ(kit::ram(t, kSeqTimer), 2);
             EXPECT_EQ(kit::ram(t, kSeqRunning), 1);
         }},
        {"a value: NR50, index + 1, timer = step frames", [](gb_context* c) { volume(c, {0x12, 0x34}, 1, 0, 5); },
         {{0xFF24, 0x34}},
         [](gb_context* t) {
             // The byte is read at the old index 1, giving 0x34, and the index moves on
             // afterwards.
             EXPECT_EQ(kit::ram(t, kSeqIndex), 2);
             EXPECT_EQ(kit::ram(t, kSeqTimer), 5);
         }},
        {"0x6A at index 3 applies the first byte in the same call", [](gb_context* c) { volume(c, {0x31, 0x32, 0x33, 0x6A}, 3, 0, 1); },
         {{0xFF24, 0x31}},
         [](gb_context* t) {
             // The marker sets the index back to 0 and reads again: 0x31 is written, and the index
             // ends at 1 as after an ordinary first value. The loop costs no extra frame.
             EXPECT_EQ(kit::ram(t, kSeqIndex), 1);
             EXPECT_EQ(kit::ram(t, kSeqTimer), 1);
         }},
        {"0xFF stops and leaves NR50", [](gb_context* c) { volume(c, {0x31, 0xFF}, 1, 0, 1); }, {},
         [](gb_context* t) {
             // The index stays on the marker, as stopping does not move it on, and the paused flag
             // shows that 0xFF, unlike 0x80, leaves the music playing.
             EXPECT_EQ(kit::ram(t, kSeqRunning), 0);
             EXPECT_EQ(kit::ram(t, kSeqIndex), 1);
             EXPECT_EQ(kit::ram(t, kPaused), 0);
         }},
        {"0x80 pauses the music (every channel cut, wave RAM reloaded, DAC left off), then stops",
         [](gb_context* c) { volume(c, {0x00, 0x80}, 1, 0, 1); }, silencing_writes(true, boot_wave()),
         [](gb_context* t) {
             EXPECT_EQ(kit::ram(t, kSeqRunning), 0);
             EXPECT_EQ(kit::ram(t, kPaused), 1);
         }},
        {"the sequence address is a 16-bit sum", [](gb_context* c) {
             // The empty call sets the running flag and the timer; the address and index are then
             // replaced. 0xC7F0 + 0x12 = 0xC802 carries into the high byte, and a sum in the low
             // byte alone would read 0xC702 instead. The byte 0x5A is none of the markers, so it
             // reaches NR50.
             volume(c, {}, 0, 0, 0);
             kit::set_ram16(c, kSeqPointer, 0xC7F0);
             kit::set_ram(c, kSeqIndex, 0x12);
             kit::set_ram(c, 0xC802, 0x5A, 0);
         },
         {{0xFF24, 0x5A}},
         [](gb_context* t) { EXPECT_EQ(kit::ram(t, kSeqIndex), 0x13); }},
    };
    // Enters the step itself and not the tick slot, so no frequency or panning writes belong in
    // the expected lists, and the timer is counted once per case.
    run_tick_cases(cases, kVolumeStep, {"master_volume_step"});
}

}  // namespace
