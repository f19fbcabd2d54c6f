// The channel step (0F:41E8) and the first noise effect starter (0F:737D),
// run translated on the synthetic cartridge and compared with the
// interpreter: the note length, the reader at 0, the note sum and its
// frequency entry, the glide, the note-offset list, the vibrato's swings,
// the duty and pan cycles, the volume and release steps, and the tick
// reaching all four records (or only record 0xDF while paused). The
// volume step and the cycle steps it calls are stand-ins
// (fixtures/sound_driver_stand_ins.sm83) until their listings land.
#include <gtest/gtest.h>

#include <array>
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

namespace {

// Offsets of a record's fields inside its page, not addresses: field(page, offset) joins one to a
// page such as kPulse1 before any RAM access. Fields with no constant here are written as bare
// offsets in the cases, such as 0x30 for the duty counter and 0x2D for the pan counter.
const u8 kActive = chan("chan_active"), kFlags = chan("chan_flags"), kSequence = chan("chan_sequence");
const u8 kLength = chan("chan_note_length"), kCounter = chan("chan_length_counter"), kGlide = chan("chan_note_glide");
const u8 kNote = chan("chan_note"), kTranspose = chan("chan_transpose"), kNoteOffset = chan("chan_note_offset");
const u8 kGlobal = chan("chan_global_transpose"), kList = chan("chan_note_offset_list"), kIndex = chan("chan_note_offset_index");
const u8 kDelay = chan("chan_vibrato_delay_counter"), kDepth = chan("chan_vibrato_depth"), kSwingCount = chan("chan_vibrato_counter");
const u8 kSwing = chan("chan_vibrato_swing"), kOffset = chan("chan_frequency_offset"), kFrequency = chan("chan_frequency");
const u8 kDuty = chan("chan_duty_cycle_period"), kPan = chan("chan_pan_cycle_period");
// A full address, unlike the offsets above, so it goes to kit::set_ram directly and not through
// put.
const u16 kPaused = kit::guest_addr("music_paused");
// kStep is entered with a record's page in H and steps that one record; kTick is the caller that
// goes through the records.
constexpr u16 kStep = 0x41E8, kTick = 0x404A;
constexpr u16 kBytes = 0xC900;  // sequences and note-offset lists of the tests, in WRAM bank 0
// Bits of the record's flags byte. With kVibrato set, kRising gives the direction, and a clear
// kRising means falling; kOffsets lets the note-offset list run.
constexpr u8 kVibrato = 0x08, kRising = 0x10, kOffsets = 0x01;

class Bank0fChannelStep : public kit::TranslatedTest {
protected:
    Bank0fChannelStep() : TranslatedTest(image(), {"channel_sequence_step"}) {}
};

// Page and offset are both u8, so swapping them compiles without complaint and writes to a
// different address.
void put(gb_context* c, u8 page, u8 offset, u8 value) { kit::set_ram(c, field(page, offset), value); }
u8 get(gb_context* t, u8 page, u8 offset) { return kit::ram(t, field(page, offset)); }
// Writes to WRAM bank 0 by name, whichever bank is selected; an empty list writes nothing.
void bytes_at(gb_context* c, u16 at, const std::vector<u8>& b) {
    for (size_t k = 0; k < b.size(); k++) kit::set_ram(c, static_cast<u16>(at + k), b[k], 0);
}

// An active pulse-1 record in the middle of a note: note 0x20, the reset's
// transpose -12, 5 frames to go, its sequence at kBytes.
constexpr u8 start_duty_counter = 0x33;
// The baseline for the single-step cases. driver_state comes first so that the record's values are
// laid over the state it prepares.
void playing(gb_context* c) {
    driver_state(c);
    // A non-zero duty counter that the cases can look for afterwards: if it is still 0x33, no duty
    // step touched it.
    put(c, kPulse1, 0x30, start_duty_counter);
    put(c, kPulse1, kActive, 1);
    put(c, kPulse1, kNote, 0x20);
    // 0xF4 is -12 in 8 bits, so the stored note 0x20 sums to 0x114, kept as 0x14: the entry a case
    // expects when it changes none of the terms.
    put(c, kPulse1, kTranspose, 0xF4);
    put(c, kPulse1, kCounter, 5);
    // Different from the counter's 5 on purpose: after one step a plain countdown reads 4 and a
    // reload reads 7, so the two can't be confused.
    put(c, kPulse1, kLength, 7);
    kit::set_ram16(c, field(kPulse1, kSequence), kBytes);
    // The step finds its record through H, so without this it would work on some other page.
    c->h = kPulse1;
}

// One frame of the channel step. setup only needs to state what differs from the playing record,
// and check sees the state after the routine has run.
struct StepCase {
    std::string name;
    std::function<void(gb_context*)> setup;
    std::function<void(gb_context*)> check;
};

// Turns the short cases into harness cases that share an entry, a span and a limit on interpreted
// work, then runs them as one table.
void run_steps(const std::vector<StepCase>& cases) {
    std::vector<kit::Case> table;
    for (const StepCase& s : cases) {
        kit::Case k;
        k.name = s.name;
        k.entry = kStep;
        k.spans = {"channel_sequence_step"};
        k.max_interpreted_share = 0.5;  // the stand-ins
        k.setup = [s](gb_context* c) {
            // The baseline has to go in before the case's own setup; the other way round it would
            // overwrite values such as a counter of 1 or a changed note.
            playing(c);
            s.setup(c);
        };
        k.check = [s](gb_context* t) {
            // Checked for every case because the tick depends on it: it moves from record to
            // record using the H that the step hands back.
            EXPECT_EQ(t->h, kPulse1) << "H kept";
            s.check(t);
        };
        table.push_back(k);
    }
    kit::run_cases(image(), table);
}

// Reads the pulse-1 record only; the tick test, which covers four records, reads the field by page
// instead.
u16 frequency_of(gb_context* t) { return kit::ram16(t, field(kPulse1, kFrequency)); }


// The entry played is the 8-bit sum of note, transpose, note offset and global transpose. Sums up
// to 0x4F have entries of their own; the cases beyond that, 0x50 and the negative 0xF9 (5 - 12),
// fall back to entry 0.
TEST_F(Bank0fChannelStep, LengthReaderNoteSumAndFrequency) {
    run_steps({
        {"an idle record is left as it is and nothing is called",
         [](gb_context* c) {
             // The duty and pan periods are set so that both cycles would have work to do; their
             // untouched counters then show that the step stopped at the active flag.
             put(c, kPulse1, kActive, 0);
             put(c, kPulse1, kDuty, 3);
             put(c, kPulse1, kPan, 3);
         },
         [](gb_context* t) {
             EXPECT_EQ(get(t, kPulse1, kCounter), 5);
             EXPECT_EQ(frequency_of(t), 0);
             EXPECT_EQ(get(t, kPulse1, 0x30), start_duty_counter) << "no duty cycle step";
             EXPECT_EQ(get(t, kPulse1, 0x2D), 0) << "no pan cycle step";
         }},
        {"counter 5 becomes 4; the note sum 0x20 - 12 plays entry 0x14",
         [](gb_context*) {},
         [](gb_context* t) {
             EXPECT_EQ(get(t, kPulse1, kCounter), 4);
             EXPECT_EQ(frequency_of(t), note_frequency(0x14));
             EXPECT_EQ(kit::ram16(t, field(kPulse1, kSequence)), kBytes) << "no byte read";
             EXPECT_EQ(get(t, kPulse1, 0x30), start_duty_counter) << "no duty cycle";
         }},
        {"the volume step runs: the release envelope when its counter runs out",
         [](gb_context* c) {
             // 0x2A is the release counter, which reaches 0 on this frame. The byte at 0x2B then
             // goes to 0x32, and 0x33 becomes 1.
             put(c, kPulse1, 0x2A, 1);
             put(c, kPulse1, 0x2B, 0xC3);
         },
         [](gb_context* t) {
             EXPECT_EQ(get(t, kPulse1, 0x32), 0xC3);
             EXPECT_EQ(get(t, kPulse1, 0x33), 1);
         }},
        {"the release step runs with DE at the next byte: a 0x65 tie holds it back",
         [](gb_context* c) {
             // The note counter goes from 5 to 4 on this frame, matching the 4 put at 0x34, so a
             // release is due. Only the next sequence byte differs between this case and the
             // following one, which shows that the step looks ahead through DE.
             put(c, kPulse1, kFlags, 0x02);
             put(c, kPulse1, 0x34, 0x04);
             put(c, kPulse1, 0x35, 0x71);
             bytes_at(c, kBytes, {0x65});
         },
         [](gb_context* t) { EXPECT_EQ(get(t, kPulse1, kFlags), 0x02) << "not released"; }},
        {"the release step runs with DE at the next byte: released",
         [](gb_context* c) {
             put(c, kPulse1, kFlags, 0x02);
             put(c, kPulse1, 0x34, 0x04);
             put(c, kPulse1, 0x35, 0x71);
             bytes_at(c, kBytes, {0x30});
         },
         [](gb_context* t) {
             // Releasing adds bit 0x04 to the flags and keeps 0x02, and the byte from 0x35 becomes
             // the envelope at 0x32.
             EXPECT_EQ(get(t, kPulse1, kFlags), 0x06);
             EXPECT_EQ(get(t, kPulse1, 0x32), 0x71);
         }},
        {"counter 1: the reader runs and its note plays on the same frame",
         [](gb_context* c) {
             // The counter reaches 0, so the reader takes 0x3C, moves the sequence pointer on by
             // one and reloads the counter. The frequency is worked out after that: 0x3C - 12 =
             // 0x30.
             put(c, kPulse1, kCounter, 1);
             bytes_at(c, kBytes, {0x3C});
         },
         [](gb_context* t) {
             EXPECT_EQ(get(t, kPulse1, kCounter), 7) << "reloaded from the note length";
             EXPECT_EQ(kit::ram16(t, field(kPulse1, kSequence)), kBytes + 1);
             EXPECT_EQ(get(t, kPulse1, kNote), 0x3C);
             EXPECT_EQ(frequency_of(t), note_frequency(0x30));
         }},
        {"counter 0: 256 frames, no reader",
         [](gb_context* c) { put(c, kPulse1, kCounter, 0); },
         [](gb_context* t) {
             // The decrement comes before the test for 0, so 0 wraps to 0xFF and needs 255 more
             // frames to run out.
             EXPECT_EQ(get(t, kPulse1, kCounter), 0xFF);
             EXPECT_EQ(kit::ram16(t, field(kPulse1, kSequence)), kBytes) << "no byte read";
         }},
        {"sum 0x4F plays entry 0x4F",
         [](gb_context* c) {
             // 0x40 + 0x0C + 0x02 + 0x01 = 0x4F, the last sum with an entry of its own; the next
             // case raises one term by 1 to cross the limit.
             put(c, kPulse1, kNote, 0x40);
             put(c, kPulse1, kTranspose, 0x0C);
             put(c, kPulse1, kNoteOffset, 0x02);
             put(c, kPulse1, kGlobal, 0x01);
         },
         [](gb_context* t) { EXPECT_EQ(frequency_of(t), note_frequency(0x4F)); }},
        {"sum 0x50 plays entry 0",
         [](gb_context* c) {
             put(c, kPulse1, kNote, 0x40);
             put(c, kPulse1, kTranspose, 0x0C);
             put(c, kPulse1, kNoteOffset, 0x02);
             put(c, kPulse1, kGlobal, 0x02);
         },
         [](gb_context* t) { EXPECT_EQ(frequency_of(t), note_frequency(0)); }},
        {"note 5 with the default transpose is negative: entry 0",
         [](gb_context* c) { put(c, kPulse1, kNote, 0x05); },
         [](gb_context* t) { EXPECT_EQ(frequency_of(t), note_frequency(0)); }},
        {"each of the four terms counts (global transpose -1)",
         [](gb_context* c) {
             // 0x20 - 12 + 3 - 1 = 0x16; leaving out any one term would give a different entry.
             put(c, kPulse1, kNoteOffset, 0x03);
             put(c, kPulse1, kGlobal, 0xFF);
         },
         [](gb_context* t) { EXPECT_EQ(frequency_of(t), note_frequency(0x16)); }},
        {"glide +1 moves the stored note and the sum on the same frame",
         [](gb_context* c) {
             // Chosen at the limit: the old note 0x5B would sum to 0x4F and play that entry, while
             // the moved note 0x5C sums to 0x50 and plays entry 0. The result therefore shows that
             // the glide is applied before the sum.
             put(c, kPulse1, kNote, 0x5B);
             put(c, kPulse1, kGlide, 0x01);
         },
         [](gb_context* t) {
             EXPECT_EQ(get(t, kPulse1, kNote), 0x5C);
             EXPECT_EQ(frequency_of(t), note_frequency(0x50 - 0x50)) << "0x5C - 12 = 0x50: entry 0";
         }},
        {"glide -2", [](gb_context* c) { put(c, kPulse1, kGlide, 0xFE); },
         [](gb_context* t) {
             EXPECT_EQ(get(t, kPulse1, kNote), 0x1E);
             EXPECT_EQ(frequency_of(t), note_frequency(0x12));
         }},
        {"duty and pan cycles run when their periods are set",
         [](gb_context* c) {
             // Both counters start at 1 so that both cycles act on this frame. The duty counter is
             // reloaded with its period of 2, and the duty phase at 0x31 goes from 2 to 3.
             put(c, kPulse1, kDuty, 2);
             put(c, kPulse1, 0x30, 1);
             put(c, kPulse1, 0x31, 2);
             put(c, kPulse1, kPan, 1);
             put(c, kPulse1, 0x2D, 1);
             put(c, kPulse1, 0x2E, 3);
         },
         [](gb_context* t) {
             EXPECT_EQ(get(t, kPulse1, 0x30), 2) << "duty counter reloaded";
             EXPECT_EQ(get(t, kPulse1, 0x31), 3);
             EXPECT_EQ(get(t, kPulse1, 0x38), 0x10) << "pan phase 3: left";
         }},
    });
}

// The note-offset list, one byte per frame from the note's first frame.
TEST_F(Bank0fChannelStep, NoteOffsetListsRestartHoldAndApply) {
    struct Row {
        const char* name;
        std::vector<u8> list;
        u8 index, flags;
        u8 want_index, want_offset;
    };
    // 0x6A sends the index back to 0 and the byte there is used at once, so the index ends at 1.
    // 0xFF writes nothing: the index stays, and so does the offset that was in the record, here
    // the seeded 7.
    const Row rows[] = {
        {"0C 00 6A at 0: +12", {0x0C, 0x00, 0x6A}, 0, kOffsets, 1, 0x0C},
        {"0C 00 6A at 1: 0", {0x0C, 0x00, 0x6A}, 1, kOffsets, 2, 0x00},
        {"0C 00 6A at 2: restarts to +12 in the same frame", {0x0C, 0x00, 0x6A}, 2, kOffsets, 1, 0x0C},
        {"0C FF at 1: holds +12 and the index", {0x0C, 0xFF}, 1, kOffsets, 1, 0x07},
        {"flag off: the offset stays and counts", {0x0C}, 0, 0x00, 0, 0x07},
        {"a negative offset", {0xFB}, 0, kOffsets, 1, 0xFB},
    };
    std::vector<StepCase> cases;
    for (const Row& r : rows) {
        cases.push_back({r.name,
                         [r](gb_context* c) {
                             bytes_at(c, 0xC9F0, r.list);
                             kit::set_ram16(c, field(kPulse1, kList), 0xC9F0);
                             put(c, kPulse1, kIndex, r.index);
                             put(c, kPulse1, kFlags, r.flags);
                             // 7 occurs in none of the lists, so an offset of 7 afterwards means
                             // that no list byte was stored.
                             put(c, kPulse1, kNoteOffset, 0x07);
                         },
                         [r](gb_context* t) {
                             EXPECT_EQ(get(t, kPulse1, kIndex), r.want_index);
                             EXPECT_EQ(get(t, kPulse1, kNoteOffset), r.want_offset);
                             // The cast keeps the sum to 8 bits as the step does: for 0xFB (-5),
                             // 0x14 + 0xFB = 0x10F becomes entry 0x0F.
                             EXPECT_EQ(frequency_of(t), note_frequency(static_cast<u8>(0x14 + r.want_offset)));
                         }});
    }
    run_steps(cases);
}

// One vibrato frame from each state: the delay first; a falling or rising
// frame moves the 16-bit offset by the depth; the frame the counter reaches
// 0 turns the direction and reloads the counter without moving.
TEST_F(Bank0fChannelStep, VibratoFramesCountTurnAndMoveTheOffset) {
    struct Row {
        const char* name;
        u8 flags, delay, counter, swing;
        u16 offset;
        u8 want_flags, want_delay, want_counter;
        u16 want_offset;
    };
    // The counter is decremented first and only a result of 0 turns the direction. After a reload
    // with 8 there are thus 7 moving frames before the next turn, 28 in all at depth 4. A swing of
    // 0 wraps the counter to 0xFF, which is not 0, so that frame moves the offset.
    const Row rows[] = {
        {"off", 0, 0, 3, 8, 0x0010, 0, 0, 3, 0x0010},
        {"delay 2 counts to 1", kVibrato, 2, 3, 8, 0x0010, kVibrato, 1, 3, 0x0010},
        {"falling, counter 3: -4", kVibrato, 0, 3, 8, 0x0010, kVibrato, 0, 2, 0x000C},
        {"falling across 0: 16-bit borrow", kVibrato, 0, 3, 8, 0x0002, kVibrato, 0, 2, 0xFFFE},
        {"falling, counter 1: turns to rising, counter 8", kVibrato, 0, 1, 8, 0xFFF4, kVibrato | kRising, 0, 8, 0xFFF4},
        {"rising, counter 5: +4", kVibrato | kRising, 0, 5, 8, 0xFFF4, kVibrato | kRising, 0, 4, 0xFFF8},
        {"rising with a carry into the high byte", kVibrato | kRising, 0, 5, 8, 0x00FE, kVibrato | kRising, 0, 4, 0x0102},
        {"rising, counter 1: turns to falling", kVibrato | kRising, 0, 1, 8, 0x0010, kVibrato, 0, 8, 0x0010},
        {"swing 0: the counter wraps and the offset moves", kVibrato, 0, 0, 0, 0x0000, kVibrato, 0, 0xFF, 0xFFFC},
    };
    std::vector<StepCase> cases;
    for (const Row& r : rows) {
        cases.push_back({r.name,
                         [r](gb_context* c) {
                             put(c, kPulse1, kFlags, r.flags);
                             put(c, kPulse1, kDelay, r.delay);
                             put(c, kPulse1, kSwingCount, r.counter);
                             put(c, kPulse1, kSwing, r.swing);
                             // The same depth in every row: each moving frame changes the offset
                             // by exactly 4, and the frames that are off, delayed or turning leave
                             // it alone.
                             put(c, kPulse1, kDepth, 4);
                             kit::set_ram16(c, field(kPulse1, kOffset), r.offset);
                         },
                         [r](gb_context* t) {
                             EXPECT_EQ(get(t, kPulse1, kFlags), r.want_flags);
                             EXPECT_EQ(get(t, kPulse1, kDelay), r.want_delay);
                             EXPECT_EQ(get(t, kPulse1, kSwingCount), r.want_counter);
                             EXPECT_EQ(kit::ram16(t, field(kPulse1, kOffset)), r.want_offset);
                         }});
    }
    run_steps(cases);
}

// Through the tick: the step keeps H, so the four calls reach 0xDC, 0xDD,
// 0xDE and 0xDF in turn; paused music steps 0xDF alone.
TEST_F(Bank0fChannelStep, TheTickStepsEveryRecordOrOnlyTheNumberedOneWhilePaused) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        kit::Case k;
        k.name = paused ? "paused" : "playing";
        k.entry = kTick;
        k.spans = {"sound_frame_tick", "channel_sequence_step"};
        k.max_interpreted_share = 0.3;
        k.setup = [paused](gb_context* c) {
            driver_state(c);
            for (int r = 0; r < 4; r++) {
                put(c, kPages[r], kActive, 1);
                // High enough that no record reaches 0 in one tick, so the sequence reader stays
                // out and no sequence pointer has to be set.
                put(c, kPages[r], kCounter, 5);
                // A note of its own for each record (0x10, 0x14, 0x18, 0x1C), so stepping one
                // record with another's data would show. The expected entries equal the notes,
                // which needs the other three terms of the sum to be 0 here.
                put(c, kPages[r], kNote, static_cast<u8>(0x10 + 4 * r));
            }
            kit::set_ram(c, kPaused, paused ? 1 : 0);
        };
        k.check = [paused](gb_context* t) {
            for (int r = 0; r < 4; r++) {
                // While paused the other three records must keep a counter of 5 and a frequency of
                // 0, which shows they were skipped rather than stepped silently.
                const bool stepped = !paused || kPages[r] == kNumbered;
                EXPECT_EQ(kit::ram16(t, field(kPages[r], kFrequency)), stepped ? note_frequency(static_cast<u8>(0x10 + 4 * r)) : 0)
                    << "record " << std::hex << int(kPages[r]);
                EXPECT_EQ(get(t, kPages[r], kCounter), stepped ? 4 : 5);
            }
        };
        kit::run_cases(image(), {k});
    }
}

// 0F:737D: the lists from step 0, 19 frames of priority, both outputs, NR42
// then NR44 written at once, the NR43 list 0x7361 and no NR42 list; the
// noise step's timing bytes and attenuation are left alone.
TEST_F(Bank0fChannelStep, EffectStarter737DPrimesTheNoiseLists) {
    const u16 kIndexVar = kit::guest_addr("noise_list_index"), kActiveVar = kit::guest_addr("noise_list_active");
    const u16 kTime = kit::guest_addr("sfx_time_left"), kPanning = kit::guest_addr("noise_panning");
    const u16 kNr43 = kit::guest_addr("noise_nr43_list"), kAtten = kit::guest_addr("noise_attenuation");
    kit::Case k;
    k.name = "737D";
    k.entry = 0x737D;
    k.spans = {"start_sound_effect_737d"};
    k.max_interpreted_share = 0.2;  // the panning stand-in
    k.setup = [=](gb_context* c) {
        driver_state(c);
        // Starts away from 0 so that the reset of the list index can be seen.
        kit::set_ram(c, kIndexVar, 9);
        kit::set_ram(c, kPanning, 0x08);
        // Fills both list pointers with a value that is neither expected result, so the zeros of
        // the second one must have been written by the starter.
        for (u16 a = kNr43; a < kNr43 + 4; a++) kit::set_ram(c, a, 0x55);
        kit::set_ram(c, kAtten, 5);
        kit::set_ram(c, static_cast<u16>(kAtten + 1), 6);
        kit::set_ram(c, static_cast<u16>(kAtten + 2), 7);
        // Distinct values in BC, DE and HL, which the starter has to hand back unchanged; only A
        // is expected to hold something set, 0.
        c->bc = 0x1234;
        c->de = 0x5678;
        c->hl = 0x9ABC;
    };
    k.check = [=](gb_context* t) {
        EXPECT_EQ(kit::ram(t, kIndexVar), 0);
        EXPECT_EQ(kit::ram(t, kActiveVar), 1);
        EXPECT_EQ(kit::ram(t, kTime), 0x13);
        // The starter adds bits 0x80 for the noise channel's outputs and keeps the 0x08 that was
        // there.
        EXPECT_EQ(kit::ram(t, kPanning), 0x88);
        // Both pointers are stored high byte first: 0x73, 0x61 is the list at 0x7361, and 0x00,
        // 0x00 stands for no list.
        const std::array<u8, 4> lists = {0x73, 0x61, 0x00, 0x00};
        for (int n = 0; n < 4; n++) EXPECT_EQ(kit::ram(t, static_cast<u16>(kNr43 + n)), lists[n]) << n;
        EXPECT_EQ(kit::ram(t, kAtten), 5);
        EXPECT_EQ(kit::ram(t, static_cast<u16>(kAtten + 1)), 6);
        EXPECT_EQ(kit::ram(t, static_cast<u16>(kAtten + 2)), 7);
        EXPECT_EQ(t->a, 0x00);
        EXPECT_EQ(t->bc, 0x1234);
        EXPECT_EQ(t->de, 0x5678);
        EXPECT_EQ(t->hl, 0x9ABC);
    };
    kit::run_cases(image(), {k});
    // Compares the whole sequence of writes, so an extra write or a changed order fails. The order
    // matters to the hardware: the channel takes its envelope from NR42 (0xFF21) when bit 7 of
    // NR44 (0xFF23) triggers it.
    EXPECT_EQ(kit::sound_writes_of(image(), kit::call_of(k)), (kit::SoundWrites{{0xFF21, 0xF2}, {0xFF23, 0x80}}));
}

}  // namespace
