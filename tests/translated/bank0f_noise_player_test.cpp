// The noise channel player (0F:4964-0F:4B23): the sound sequence's start
// and stop, one slot of its codes (0F:4995) and one frame of the player
// (0F:4A80) with its list steps, attenuation and panning cycle, run
// translated on the synthetic cartridge and compared with the interpreter.
// Instrument codes reach the noise notes through the given
// noise_instrument_table; the notes' lists are made by the test.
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
using kit::SoundWrites;

namespace {

// Two-byte pointers in the driver's RAM are kept high byte first: kSeq holds the high byte and
// kSeq + 1 the low one, which is the reverse of the order in which the codes carry an address.
// kNr43 and kNr42 follow the same rule, so a setup that writes them must split the address by
// hand.
const u16 kPanning = kit::guest_addr("noise_panning"), kTime = kit::guest_addr("sfx_time_left");
const u16 kPanLength = kit::guest_addr("noise_pan_cycle_length"), kSeq = kit::guest_addr("sound_seq_pointer");
const u16 kIndex = kit::guest_addr("sound_seq_index"), kRunning = kit::guest_addr("sound_seq_running");
const u16 kLength = kit::guest_addr("sound_note_length"), kTimer = kit::guest_addr("sound_note_timer");
const u16 kLoopCount = kit::guest_addr("sound_seq_loop_count"), kLoopStart = kit::guest_addr("sound_seq_loop_start");
const u16 kNr43 = kit::guest_addr("noise_nr43_list"), kNr42 = kit::guest_addr("noise_nr42_list");
const u16 kListIndex = kit::guest_addr("noise_list_index"), kListActive = kit::guest_addr("noise_list_active");
const u16 kAttenuation = kit::guest_addr("noise_attenuation"), kCountdown = kit::guest_addr("noise_step_countdown");
const u16 kPeriod = kit::guest_addr("noise_step_period");
// Test buffers in work RAM, spaced so that they do not overlap: 0x40 bytes for the sequence, then
// 0x20 for the NR43 list. The longest NR43 list here is 17 bytes with its end marker, so a longer
// one has to stay within 32 or it runs into the NR42 list.
constexpr u16 kSequence = 0xC900, kNr43List = 0xC940, kNr42List = 0xC960;

const kit::BuiltImage& noise_image() {
    // Built once, on first use, and then shared by the fixture and run_rows, so both work from the
    // same image. The two patched lists lie back to back: three bytes from 0x7A28 end just before
    // 0x7A2B.
    static const kit::BuiltImage img = builder()
                                           .patch("noise_instrument_table", sound_data::noise_instruments())
                                           .patch_at(kSoundBank, 0x7A28, {0x51, 0x32, 0xFF}, "note 0F:7A0B's NR43 list")
                                           .patch_at(kSoundBank, 0x7A2B, {0xF0, 0x62}, "note 0F:7A0B's NR42 list")
                                           .build();
    return img;
}

class Bank0fNoisePlayer : public kit::TranslatedTest {
protected:
    Bank0fNoisePlayer()
        : TranslatedTest(noise_image(), {"sound_sequence_step", "sound_command_handler", "sound_command_codes",
                                         "start_sound_sequence", "stop_sound_sequence", "center_noise_panning"}) {}
};

// A row holds what differs from the quiet_noise state. A row that gives no `writes` passes an
// empty list, which is how the "nothing written" case states its expectation.
struct Row {
    std::string name;
    u16 entry;
    std::vector<u8> bytes;  // the sequence at kSequence, or the lists' bytes for list rows
    std::function<void(gb_context*)> setup;
    std::function<void(gb_context*)> check;
    SoundWrites writes = {};
};

// The common starting state, applied before a row's own bytes and setup so that a row can override
// any of it. It sets no NR42 pointer; lists() does that when a row has such a list.
void quiet_noise(gb_context* c) {
    driver_state(c);
    kit::set_ram(c, kPanning, 0x88);
    // With 5 left, a frame counts the timer down to 4 and reaches no slot, which keeps the list
    // rows apart from sequence reading. The different length 9 lets a reloaded timer be told from
    // one that merely counted down.
    kit::set_ram(c, kTimer, 5);
    kit::set_ram(c, kLength, 9);
    kit::set_ram(c, kSeq, kSequence >> 8);
    kit::set_ram(c, static_cast<u16>(kSeq + 1), kSequence & 0xFF);
    kit::set_ram(c, kNr43, kNr43List >> 8);
    kit::set_ram(c, static_cast<u16>(kNr43 + 1), kNr43List & 0xFF);
    // Marker values: a routine that should leave the loop variables alone must leave 0x44 in the
    // count, as the sequence start is checked to do.
    kit::set_ram(c, kLoopCount, 0x44);
    kit::set_ram(c, kLoopStart, 0x55);
}

// Turns the rows into harness cases. `table` and `writes` are parallel vectors, so both must get
// one entry per row in the same order. The spans apply to the whole call, which is why tests of
// different routines use separate calls.
void run_rows(const std::vector<Row>& rows, std::vector<std::string> spans) {
    std::vector<kit::Case> table;
    std::vector<kit::SoundWrites> writes;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.entry;
        k.spans = spans;
        k.max_interpreted_share = 0.1;
        // The row is captured by value, so the stored setup does not depend on the loop's
        // reference. The order matters: the common state first, then the sequence bytes, then the
        // row's setup, whose values win.
        k.setup = [r](gb_context* c) {
            quiet_noise(c);
            // The bytes go to kSequence whatever the row tests. List rows leave them empty and
            // place their lists through lists() in the setup instead.
            for (size_t b = 0; b < r.bytes.size(); b++) kit::set_ram(c, static_cast<u16>(kSequence + b), r.bytes[b], 0);
            r.setup(c);
        };
        k.check = r.check;
        table.push_back(k);
        writes.push_back(r.writes);
    }
    run_cases_with_writes(noise_image(), table, writes);
}

// Lists at kNr43List and (when `nr42`) kNr42List, playing at `index`.
void lists(gb_context* c, const std::vector<u8>& nr43, const std::vector<u8>& nr42, u8 index) {
    for (size_t b = 0; b < nr43.size(); b++) kit::set_ram(c, static_cast<u16>(kNr43List + b), nr43[b], 0);
    for (size_t b = 0; b < nr42.size(); b++) kit::set_ram(c, static_cast<u16>(kNr42List + b), nr42[b], 0);
    // An empty NR42 list leaves the pointer as the common state had it, which gives the case of a
    // note without one. That differs from a list whose entry is 0xFF, where the pointer is set and
    // the entry itself suppresses the write.
    if (!nr42.empty()) {
        kit::set_ram(c, kNr42, kNr42List >> 8);
        kit::set_ram(c, static_cast<u16>(kNr42 + 1), kNr42List & 0xFF);
    }
    kit::set_ram(c, kListIndex, index);
    kit::set_ram(c, kListActive, 1);
}

TEST_F(Bank0fNoisePlayer, OneFrameStepsTheLists) {
    // Entry n is 0x10 + n, so the NR43 value written shows which index was played: index 4 gives
    // 0x14. The end marker 0xFF is at index 16.
    const std::vector<u8> nr43 = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0xFF};
    // The old panning 0x33 is a value the cycle does not produce (it gives 0x88, 0x08 or 0x80), so
    // an unchanged register is plain to see. The panning follows the index being played: with
    // length 4 it changes at 0, 4, 8 and 12, but not at 5.
    auto pan_at = [nr43](u8 index, u8 time) {
        return [nr43, index, time](gb_context* c) {
            lists(c, nr43, {}, index);
            kit::set_ram(c, kPanLength, 4);
            kit::set_ram(c, kPanning, 0x33);
            kit::set_ram(c, kTime, time);
        };
    };
    auto panning_is = [](u8 want) { return [want](gb_context* t) { EXPECT_EQ(kit::ram(t, kPanning), want); }; };
    run_rows(
        {
            {"effect time 3 counts to 2; no list, nothing", 0x4A80, {}, [](gb_context* c) { kit::set_ram(c, kTime, 3); },
             [](gb_context* t) {
                 EXPECT_EQ(kit::ram(t, kTime), 2);
                 EXPECT_EQ(kit::ram(t, kTimer), 4);
             }},
            {"countdown 2 waits", 0x4A80, {}, [nr43](gb_context* c) { lists(c, nr43, {}, 0); kit::set_ram(c, kCountdown, 2); },
             [](gb_context* t) {
                 // The countdown goes from 2 to 1 and the frame ends there, without a step, so the
                 // index stays at 0.
                 EXPECT_EQ(kit::ram(t, kCountdown), 1);
                 EXPECT_EQ(kit::ram(t, kListIndex), 0);
             }},
            {"a step: NR43 only without an NR42 list, countdown = period", 0x4A80, {},
             [nr43](gb_context* c) { lists(c, nr43, {}, 2); kit::set_ram(c, kPeriod, 3); },
             [](gb_context* t) {
                 // Entry 2 (0x12) is played, the index moves on to 3, and the countdown is
                 // reloaded from the period for the wait before the next step.
                 EXPECT_EQ(kit::ram(t, kCountdown), 3);
                 EXPECT_EQ(kit::ram(t, kListIndex), 3);
             },
             {{0xFF22, 0x12}}},
            {"attenuation 5: 0x31 gives 0x01, with a restart", 0x4A80, {},
             [nr43](gb_context* c) { lists(c, nr43, {0x31}, 0); kit::set_ram(c, kAttenuation, 5); }, [](gb_context*) {},
             {{0xFF22, 0x10}, {0xFF21, 0x01}, {0xFF23, 0x80}}},
            {"attenuation 5: 0xF3 gives 0xA3", 0x4A80, {},
             [nr43](gb_context* c) { lists(c, nr43, {0x00, 0xF3}, 1); kit::set_ram(c, kAttenuation, 5); }, [](gb_context*) {},
             {{0xFF22, 0x11}, {0xFF21, 0xA3}, {0xFF23, 0x80}}},
            {"an effect's priority: the entry unchanged", 0x4A80, {},
             [nr43](gb_context* c) {
                 // Time 2 is still 1 after this frame's count, so the effect keeps its priority
                 // and 0xF3 goes out whole. Without priority, attenuation 5 is taken from the high
                 // nibble, stopping at 0, and the low nibble is kept: 0xF3 gives 0xA3 and 0x31
                 // gives 0x01.
                 lists(c, nr43, {0xF3}, 0);
                 kit::set_ram(c, kAttenuation, 5);
                 kit::set_ram(c, kTime, 2);
             },
             [](gb_context*) {}, {{0xFF22, 0x10}, {0xFF21, 0xF3}, {0xFF23, 0x80}}},
            {"effect time 1 is 0 by the step: attenuated", 0x4A80, {},
             [nr43](gb_context* c) {
                 // The effect time is counted down before the list step. Time 1 is therefore
                 // already 0 when the entry is read, and 0xF - 5 = 0xA applies in this same frame;
                 // the opposite order would write 0xF3.
                 lists(c, nr43, {0xF3}, 0);
                 kit::set_ram(c, kAttenuation, 5);
                 kit::set_ram(c, kTime, 1);
             },
             [](gb_context*) {}, {{0xFF22, 0x10}, {0xFF21, 0xA3}, {0xFF23, 0x80}}},
            {"an NR42 entry 0xFF: NR43 only", 0x4A80, {}, [nr43](gb_context* c) { lists(c, nr43, {0xFF}, 0); }, [](gb_context*) {},
             {{0xFF22, 0x10}}},
            {"the NR43 end: the lists stop, nothing written", 0x4A80, {}, [nr43](gb_context* c) { lists(c, nr43, {0x80}, 16); },
             [](gb_context* t) {
                 // The NR43 list alone decides the end: its 0xFF at index 16 resets the index and
                 // clears the active flag before any register is written.
                 EXPECT_EQ(kit::ram(t, kListIndex), 0);
                 EXPECT_EQ(kit::ram(t, kListActive), 0);
             }},
            {"pan cycle 4, step 0: both", 0x4A80, {}, pan_at(0, 0), panning_is(0x88), {{0xFF22, 0x10}}},
            {"pan cycle 4, step 4: right", 0x4A80, {}, pan_at(4, 0), panning_is(0x08), {{0xFF22, 0x14}}},
            {"pan cycle 4, step 8: left", 0x4A80, {}, pan_at(8, 0), panning_is(0x80), {{0xFF22, 0x18}}},
            {"pan cycle 4, step 12: both", 0x4A80, {}, pan_at(12, 0), panning_is(0x88), {{0xFF22, 0x1C}}},
            {"pan cycle 4, step 5: unchanged", 0x4A80, {}, pan_at(5, 0), panning_is(0x33), {{0xFF22, 0x15}}},
            {"pan cycle under an effect's priority: unchanged", 0x4A80, {}, pan_at(4, 2), panning_is(0x33), {{0xFF22, 0x14}}},
            {"the end marker's frame leaves the panning", 0x4A80, {}, pan_at(16, 0), panning_is(0x33)},
        },
        {"sound_sequence_step"});
}

// One slot through the frame step (timer 1), from a running sequence.
TEST_F(Bank0fNoisePlayer, SlotsReadTheSequenceCodes) {
    // Timer 1 makes this frame's count reach the slot. `more` runs last so that it can override
    // these values, and it is tested first because calling an empty std::function throws.
    auto running = [](std::function<void(gb_context*)> more = {}) {
        return [more](gb_context* c) {
            kit::set_ram(c, kRunning, 1);
            kit::set_ram(c, kTimer, 1);
            if (more) more(c);
        };
    };
    // The index is left at the code the next slot will read. Control codes are read on within one
    // slot until a rest or an instrument ends it, so the expected index counts operands too. For
    // 0xFF at index 2, reading goes back to 0, takes 0x34 and the rest, and ends at 2 again.
    auto index_is = [](u8 want, std::function<void(gb_context*)> more = {}) {
        return [want, more](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kIndex), want);
            if (more) more(t);
        };
    };
    run_rows(
        {
            {"stopped: the handler returns, the timer runs on", 0x4A80, {0x32}, [](gb_context* c) { kit::set_ram(c, kTimer, 1); },
             [](gb_context* t) {
                 // The timer still falls from 1 to 0, but the code at index 0 is not read.
                 EXPECT_EQ(kit::ram(t, kTimer), 0);
                 EXPECT_EQ(kit::ram(t, kIndex), 0);
             }},
            {"00: a rest; the slot lasts the note length", 0x4A80, {0x00, 0x32}, running(),
             index_is(1, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kTimer), 9); })},
            {"instrument 9 (0F:7A0B): its lists, stepped in the same frame", 0x4A80, {0x09}, running(),
             index_is(1, [](gb_context* t) {
                 // The instrument starts its lists at index 0 and the list step later in the same
                 // frame plays the first entries, hence index 1 and the three writes already in
                 // this frame.
                 EXPECT_EQ(kit::ram(t, kListActive), 1);
                 EXPECT_EQ(kit::ram(t, kListIndex), 1);
             }),
             {{0xFF22, 0x51}, {0xFF21, 0xF0}, {0xFF23, 0x80}}},
            {"an instrument under an effect's priority is used up", 0x4A80, {0x09, 0x32}, running([](gb_context* c) { kit::set_ram(c, kTime, 3); }),
             index_is(1, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kListActive), 0); })},
            {"32 33 34 then a rest: both, right, left", 0x4A80, {0x32, 0x33, 0x34, 0x00}, running(),
             index_is(4, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kPanning), 0x80); })},
            {"33 under priority changes nothing, 32 still does", 0x4A80, {0x33, 0x00}, running([](gb_context* c) {
                 // Time 3 is 2 when the slot is read, so the effect still has priority. Code 0x33
                 // would otherwise give 0x08; the old 0x88 must survive while the index moves past
                 // the code.
                 kit::set_ram(c, kTime, 3);
                 kit::set_ram(c, kPanning, 0x88);
             }),
             index_is(2, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kPanning), 0x88); })},
            {"35 n: the pan cycle length, the code after the operand next", 0x4A80, {0x35, 0x06, 0x34, 0x00}, running(),
             index_is(4, [](gb_context* t) {
                 EXPECT_EQ(kit::ram(t, kPanLength), 6);
                 EXPECT_EQ(kit::ram(t, kPanning), 0x80);
             })},
            {"37 quietest, 46 loudest", 0x4A80, {0x37, 0x00}, running(), index_is(2, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kAttenuation), 15); })},
            {"46: attenuation 0", 0x4A80, {0x46, 0x00}, running([](gb_context* c) { kit::set_ram(c, kAttenuation, 7); }),
             index_is(2, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kAttenuation), 0); })},
            {"5A: step rate 19, countdown 0", 0x4A80, {0x5A, 0x00}, running([](gb_context* c) { kit::set_ram(c, kCountdown, 7); }),
             index_is(2, [](gb_context* t) {
                 // Starting from 7 shows that the code clears the countdown, so a new rate does
                 // not wait for the old one to run out.
                 EXPECT_EQ(kit::ram(t, kPeriod), 19);
                 EXPECT_EQ(kit::ram(t, kCountdown), 0);
             })},
            {"C2: length 1 for this slot too; FE: 61", 0x4A80, {0xFE, 0xC2, 0x00}, running(),
             index_is(3, [](gb_context* t) {
                 // The length is the code less 0xC1: 0xC2 gives 1 and 0xFE gives 61. The later
                 // code wins, and the rest loads the timer after both were read, so it gets 1 and
                 // not the 9 from the common state.
                 EXPECT_EQ(kit::ram(t, kLength), 1);
                 EXPECT_EQ(kit::ram(t, kTimer), 1);
             })},
            {"5C: loop twice from the next byte", 0x4A80, {0x00, 0x5C, 0x00}, running([](gb_context* c) { kit::set_ram(c, kIndex, 1); }),
             index_is(3, [](gb_context* t) {
                 // The 0x5C is at index 1, so the body starts at 2. The rest there ends the slot
                 // and leaves the index at 3.
                 EXPECT_EQ(kit::ram(t, kLoopCount), 2);
                 EXPECT_EQ(kit::ram(t, kLoopStart), 2);
             })},
            {"36 with 2 passes: back to the body", 0x4A80, {0x5C, 0x00, 0x36, 0x32}, running([](gb_context* c) {
                 // Reading starts on the 0x36 at index 2. The count drops to 1, reading goes back
                 // to index 1, and the rest there leaves the index at 2; the 0x32 after the loop
                 // is not reached.
                 kit::set_ram(c, kIndex, 2);
                 kit::set_ram(c, kLoopCount, 2);
                 kit::set_ram(c, kLoopStart, 1);
             }),
             index_is(2, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kLoopCount), 1); })},
            {"36 on the last pass: on after it, the count stays 1", 0x4A80, {0x5C, 0x00, 0x36, 0x00}, running([](gb_context* c) {
                 // With one pass left the code falls through to index 3, whose rest leaves the
                 // index at 4. The count is not lowered to 0.
                 kit::set_ram(c, kIndex, 2);
                 kit::set_ram(c, kLoopCount, 1);
                 kit::set_ram(c, kLoopStart, 1);
             }),
             index_is(4, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kLoopCount), 1); })},
            {"FF restarts in the same run", 0x4A80, {0x34, 0x00, 0xFF}, running([](gb_context* c) { kit::set_ram(c, kIndex, 2); }),
             index_is(2, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kPanning), 0x80); })},
        },
        {"sound_sequence_step", "sound_command_handler"});
}

// Commands 0x6C (with its header) and 0x6D as the reader calls them.
TEST_F(Bank0fNoisePlayer, SequenceStartAndStop) {
    run_rows(
        {
            {"6C 0B F7 63", 0x4969, {0x0B, 0xF7, 0x63},
             [](gb_context* c) {
                 // DE points at the three header bytes, as it would for the reader. BC and HL hold
                 // markers to show that the routine preserves them.
                 c->de = kSequence;
                 c->bc = 0x1234;
                 c->hl = 0x5678;
                 // Nonzero values, so that the zeros checked afterwards must have been written by
                 // the start.
                 for (u16 a : {kIndex, kAttenuation, kCountdown, kPeriod, kPanLength}) kit::set_ram(c, a, 7);
                 kit::set_ram(c, kPanning, 0x08);
                 kit::set_ram(c, kTime, 9);
             },
             [](gb_context* t) {
                 EXPECT_EQ(kit::ram(t, kLength), 0x0B);
                 // The header gives the address low byte first (F7, 63), while the variable takes
                 // the high byte first.
                 EXPECT_EQ(kit::ram(t, kSeq), 0x63);
                 EXPECT_EQ(kit::ram(t, static_cast<u16>(kSeq + 1)), 0xF7);
                 for (u16 a : {kIndex, kAttenuation, kCountdown, kPeriod, kPanLength}) EXPECT_EQ(kit::ram(t, a), 0) << std::hex << a;
                 EXPECT_EQ(kit::ram(t, kRunning), 1);
                 // Timer 1 makes the next frame step read the first slot at once, instead of
                 // waiting a full note length.
                 EXPECT_EQ(kit::ram(t, kTimer), 1);
                 EXPECT_EQ(kit::ram(t, kPanning), 0x88);
                 // The start leaves an effect's remaining time alone, so a sequence begun under an
                 // effect does not take its priority away.
                 EXPECT_EQ(kit::ram(t, kTime), 9);
                 EXPECT_EQ(kit::ram(t, kLoopCount), 0x44);
                 // DE ends past the three header bytes, where the reader's next code lies.
                 EXPECT_EQ(t->de, kSequence + 3);
                 EXPECT_EQ(t->bc, 0x1234);
                 EXPECT_EQ(t->hl, 0x5678);
                 EXPECT_EQ(t->a, 0x88);
             }},
        },
        {"start_sound_sequence", "center_noise_panning"});
    run_rows(
        {
            {"6D", 0x4964, {}, [](gb_context* c) { kit::set_ram(c, kRunning, 1); kit::set_ram(c, kListActive, 1); },
             [](gb_context* t) {
                 // Stopping clears the running flag but not the active lists, and the list step
                 // works without a running sequence, so a note already started plays on to its end
                 // marker.
                 EXPECT_EQ(kit::ram(t, kRunning), 0);
                 EXPECT_EQ(kit::ram(t, kListActive), 1);
                 EXPECT_EQ(t->a, 0);
             }},
        },
        {"stop_sound_sequence"});
}

}  // namespace
