// The sequence reader (0F:4289) with its codes and the commands of its own
// code (tie, rest, vibrato, loop end, wave start level, inline routine,
// note-offset list off, the end of a track), and the release step
// (0F:444E), run translated on the synthetic cartridge and compared with
// the interpreter. Each row reads a short sequence from WRAM into one record
// and checks the record bytes against the sequence language's rules.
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

// The two entries under test: the reader, which each row of run_rows enters, and the release step,
// which has a table of its own at the end.
constexpr u16 kReader = 0x4289, kRelease = 0x444E;
constexpr u16 kSeq = 0xC900;          // the sequence of a row, in WRAM bank 0
constexpr u16 kSubTable = 0xC980;     // a sub-sequence table of the tests
constexpr u16 kHooks = 0xC9C0;        // note and tie hooks of the tests
// The hooks leave their marks here: the note hook writes to the first byte and the tie hook to the
// second, so the checks can tell which one ran and with what register value.
constexpr u16 kHookMarks = 0xCA00;
const u16 kSubActive = kit::guest_addr("sub_sequence_active");
const u16 kSubPointer = kit::guest_addr("sub_sequence_table_pointer");
const u16 kOffsetBase = kit::guest_addr("note_offset_table_base");
const u16 kOffsetTable = kit::guest_addr("note_offset_list_table");
const u16 kEffectTime = kit::guest_addr("sfx_time_left");
const u16 kVolumeRunning = kit::guest_addr("volume_seq_running");

// Every record byte a row starts from: distinct values, flags 0.
u8 start_byte(u8 offset) { return static_cast<u8>(0x40 + offset); }
u8 get(gb_context* t, u8 page, u8 offset) { return kit::ram(t, field(page, offset)); }

// One call of the reader on a short sequence. The sequence has to contain something that ends the
// call, such as a note, tie, rest or end of track, because other codes make the reader go on to
// the next byte.
struct Row {
    std::string name;
    u8 page;
    std::vector<u8> seq;
    std::function<void(gb_context*)> setup;  // after the record's start values
    std::function<void(gb_context*)> check;
    SoundWrites writes = {};
};

// Names each routine the reader can reach from these sequences, so that commands inside it run
// translated too. Only the WRAM hooks are left to the interpreter.
class Bank0fSequenceReader : public kit::TranslatedTest {
protected:
    Bank0fSequenceReader()
        : TranslatedTest(image(),
                         {"sequence_reader", "note_start", "loop_start_code", "command_classify", "note_length_code",
                          "wave_instrument_code", "note_offset_list_code", "sub_sequence_start", "sub_sequence_read",
                          "loop_end_command", "jump_to_bc", "vibrato_depth_command", "note_offset_list_off_command",
                          "wave_start_level_command", "inline_routine_command", "vibrato_command", "rest_command",
                          "tie_command", "end_channel_track", "release_step"}) {}
};

// Builds the state before a call: one record with known bytes, the sequence at kSeq, the two table
// pointers and the hook code. The release step test uses it as well, with a sequence of one byte.
void reader_state(gb_context* c, u8 page, const std::vector<u8>& seq) {
    driver_state(c);
    for (u8 k = 0; k < 0x42; k++) kit::set_ram(c, field(page, k), start_byte(k));
    // These two override the start pattern: no flags are set, and byte 0x27 becomes 1 so that the
    // end of a track can be seen to clear it.
    kit::set_ram(c, field(page, 0x04), 0);
    kit::set_ram(c, field(page, 0x27), 1);
    for (size_t k = 0; k < seq.size(); k++) kit::set_ram(c, static_cast<u16>(kSeq + k), seq[k], 0);
    kit::set_ram16(c, kSubPointer, kSubTable);
    // The base is a pointer held in RAM. The list codes add their offset to it, so without this
    // line they would read entries from an arbitrary place.
    kit::set_ram16(c, kOffsetBase, kOffsetTable);
    // Hooks: the note hook notes L, the tie hook notes A (= the hook's high
    // byte); both keep H.
    const std::vector<u8> hooks = {0x7D, 0xEA, 0x00, 0xCA, 0xC9,   // C9C0: ld a,l / ld ($CA00),a / ret
                                   0xEA, 0x01, 0xCA, 0xC9};        // C9C5: ld ($CA01),a / ret
    for (size_t k = 0; k < hooks.size(); k++) kit::set_ram(c, static_cast<u16>(kHooks + k), hooks[k], 0);
    // The reader takes its record page from H and its position from DE. Both are set before a
    // row's own setup, which may start DE at a later byte, as the loop end rows do.
    c->h = page;
    c->de = kSeq;
}

// Every row's routines must be on (the test's spans); each row relies on
// the reader's entry running natively.
void run_rows(const std::vector<Row>& rows) {
    std::vector<kit::Case> table;
    std::vector<kit::SoundWrites> writes;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kReader;
        k.spans = {"sequence_reader"};
        // The harness limits how much of a run may be interpreted. Hook code lives in WRAM and has
        // no translation, so rows that call a hook need this wider limit.
        k.max_interpreted_share = 0.5;  // the hooks in WRAM
        k.setup = [r](gb_context* c) {
            reader_state(c, r.page, r.seq);
            if (r.setup) r.setup(c);
        };
        k.check = [r](gb_context* t) {
            // H must survive the whole call, including the hooks and the sub-sequences, since
            // every record access is built on it.
            EXPECT_EQ(t->h, r.page) << "H kept";
            r.check(t);
        };
        table.push_back(k);
        writes.push_back(r.writes);
    }
    run_cases_with_writes(image(), table, writes);
}

// What every note start leaves in a pulse record (note n, next byte at
// `next`), from the start values of reader_state.
void expect_pulse_note(gb_context* t, u8 page, u8 n, u16 next) {
    // Several checks compare two fields rather than fixed numbers, so the helper holds whatever
    // length, delay or envelope the row has set. After C4, for example, 0x09 and 0x0A are both 3.
    EXPECT_EQ(get(t, page, 0x0C), n);
    EXPECT_EQ(kit::ram16(t, field(page, 0x02)), next);
    EXPECT_EQ(t->de, next);
    EXPECT_EQ(get(t, page, 0x0A), get(t, page, 0x09));
    EXPECT_EQ(get(t, page, 0x1F), 0);
    EXPECT_EQ(kit::ram16(t, field(page, 0x25)), 0);
    // The first vibrato swing is half a period, so that the pitch moves evenly around the note:
    // the start value 0x64 in 0x24 gives 0x32 here.
    EXPECT_EQ(get(t, page, 0x23), get(t, page, 0x24) >> 1);
    EXPECT_EQ(get(t, page, 0x21), get(t, page, 0x20));
    // Bit 4 is the direction of the vibrato swing; a note start clears it, while ties and rests
    // leave it as it was.
    EXPECT_EQ(get(t, page, 0x04) & 0x10, 0);
    // The pulse envelope is restored from its base copy, the restart is requested and the timed
    // change rearmed, which undoes what a release or a rest did to the previous note.
    EXPECT_EQ(get(t, page, 0x32), get(t, page, 0x28));
    EXPECT_EQ(get(t, page, 0x33), 1);
    EXPECT_EQ(get(t, page, 0x2A), get(t, page, 0x29));
}

TEST_F(Bank0fSequenceReader, NotesLengthsLoopsAndInstruments) {
    run_rows(
        {
            {"C4 0C: length 3, note 0x0C", kPulse1, {0xC4, 0x0C}, {},
             [](gb_context* t) {
                 // The length is the code less 0xC1: 0xC4 gives 3, and 0xF0 and 0xF1 in the next
                 // row give 0x2F and 0x30.
                 EXPECT_EQ(get(t, kPulse1, 0x09), 3);
                 EXPECT_EQ(get(t, kPulse1, 0x0A), 3);
                 expect_pulse_note(t, kPulse1, 0x0C, kSeq + 2);
                 EXPECT_EQ(get(t, kPulse1, 0x08), start_byte(0x08)) << "a pulse note leaves the wave level";
             }},
            {"F0 and F1 are lengths 0x2F and 0x30", kPulse2, {0xF0, 0xF1, 0x5F}, {},
             [](gb_context* t) {
                 // Both codes write the same field and neither ends the call, so the second one's
                 // 0x30 is what remains.
                 EXPECT_EQ(get(t, kPulse2, 0x09), 0x30);
                 expect_pulse_note(t, kPulse2, 0x5F, kSeq + 3);
             }},
            {"F3: three passes from the next byte", kPulse1, {0xF3, 0x0C, 0x80, 0x0D}, {},
             [](gb_context* t) {
                 EXPECT_EQ(get(t, kPulse1, 0x39), 3);
                 // The loop body begins right after the F3, and that address is saved with the
                 // count from the low nibble. The note at kSeq + 1 ends this call, so the 80 has
                 // not been read yet.
                 EXPECT_EQ(kit::ram16(t, field(kPulse1, 0x3A)), kSeq + 1);
                 expect_pulse_note(t, kPulse1, 0x0C, kSeq + 2);
             }},
            {"F2 is 2 passes, FF 15", kPulse1, {0xFF, 0xF2, 0x0C}, {},
             [](gb_context* t) {
                 // A later loop start replaces the earlier one: both the 15 passes and the address
                 // stored by FF are overwritten by F2.
                 EXPECT_EQ(get(t, kPulse1, 0x39), 2);
                 EXPECT_EQ(kit::ram16(t, field(kPulse1, 0x3A)), kSeq + 2);
             }},
            {"80 with passes left goes back to the body", kPulse1, {0xF3, 0x0C, 0x80, 0x0D},
             [](gb_context* c) {
                 // Starts the call on the 80 itself with the loop fields filled by hand, as they
                 // would stand after the first pass through the body.
                 c->de = kSeq + 2;
                 kit::set_ram(c, field(kPulse1, 0x39), 3);
                 kit::set_ram16(c, field(kPulse1, 0x3A), kSeq + 1);
             },
             [](gb_context* t) {
                 // The count goes from 3 to 2 and reading resumes at kSeq + 1, so the call ends on
                 // the body's note 0x0C.
                 EXPECT_EQ(get(t, kPulse1, 0x39), 2);
                 expect_pulse_note(t, kPulse1, 0x0C, kSeq + 2);
             }},
            {"80 on the last pass is passed over, the count stays 1", kPulse1, {0xF3, 0x0C, 0x80, 0x0D},
             [](gb_context* c) {
                 c->de = kSeq + 2;
                 kit::set_ram(c, field(kPulse1, 0x39), 1);
                 kit::set_ram16(c, field(kPulse1, 0x3A), kSeq + 1);
             },
             [](gb_context* t) {
                 // A count of 1 means this was the last pass. The reader steps over the 80 to note
                 // 0x0D without writing the count back, so three passes play the body three times.
                 EXPECT_EQ(get(t, kPulse1, 0x39), 1);
                 expect_pulse_note(t, kPulse1, 0x0D, kSeq + 4);
             }},
            {"B2 21 43 65 on a wave record, then a note", kWave, {0xB2, 0x21, 0x43, 0x65, 0x30}, {},
             [](gb_context* t) {
                 // The start level is the code less 0xB2, here 0. Of operand 0x21 the low nibble
                 // is the number of rise steps and the high nibble their size; 0x43 does the same
                 // for the fall. In 0x65 the periods are 6 for the rise and 5 for the fall.
                 EXPECT_EQ(get(t, kWave, 0x16), 0);
                 EXPECT_EQ(get(t, kWave, 0x10), 0x21);
                 EXPECT_EQ(get(t, kWave, 0x13), 0x43);
                 EXPECT_EQ(get(t, kWave, 0x18), 6);
                 EXPECT_EQ(get(t, kWave, 0x19), 6);
                 EXPECT_EQ(get(t, kWave, 0x17), 5);
                 EXPECT_EQ(get(t, kWave, 0x1A), 5);
                 EXPECT_EQ(get(t, kWave, 0x1B), 5);
                 EXPECT_EQ(get(t, kWave, 0x11), 1);
                 EXPECT_EQ(get(t, kWave, 0x12), 2);
                 EXPECT_EQ(get(t, kWave, 0x14), 3);
                 EXPECT_EQ(get(t, kWave, 0x15), 4);
                 // The note copies the start level from 0x16 into the current level, which was
                 // 0x48 before.
                 EXPECT_EQ(get(t, kWave, 0x08), 0);
                 EXPECT_EQ(get(t, kWave, 0x0C), 0x30);
                 EXPECT_EQ(get(t, kWave, 0x32), start_byte(0x32)) << "no pulse fields on a wave note";
                 EXPECT_EQ(get(t, kWave, 0x33), start_byte(0x33));
             }},
            {"C1 is the last instrument code: start level 15, then a rest", kNumbered, {0xC1, 0x00, 0x00, 0x9F, 0x66}, {},
             [](gb_context* t) {
                 // 0xC1 less 0xB2 is 15, the top of the level range; one code higher, 0xC2, is
                 // already a note length. The operand 0x9F splits into rise period 9 and fall
                 // period 15.
                 EXPECT_EQ(get(t, kNumbered, 0x16), 15);
                 EXPECT_EQ(get(t, kNumbered, 0x11), 0);
                 EXPECT_EQ(get(t, kNumbered, 0x18), 9);
                 EXPECT_EQ(get(t, kNumbered, 0x1A), 15);
             }},
            {"the release re-armed at a note while enabled", kPulse1, {0x20},
             [](gb_context* c) {
                 // Flags 0x16 stand for a note already released: enabled (bit 1), released (bit 2)
                 // and a vibrato direction in bit 4. The note start clears the last two and keeps
                 // the enable, which leaves 0x02.
                 kit::set_ram(c, field(kPulse1, 0x04), 0x16);
                 kit::set_ram(c, field(kPulse1, 0x17), 0x09);
             },
             [](gb_context* t) {
                 EXPECT_EQ(get(t, kPulse1, 0x04), 0x02);
                 // A release replaces the fall timer and period with its own value, so the next
                 // note puts back the instrument's period from 0x17 into both.
                 EXPECT_EQ(get(t, kPulse1, 0x1A), 0x09);
                 EXPECT_EQ(get(t, kPulse1, 0x1B), 0x09);
             }},
            {"96 selects list 0, B1 list 27 (16-bit sum from the base)", kPulse1, {0x96, 0xB1, 0x10},
             [](gb_context* c) { kit::set_ram(c, field(kPulse1, 0x04), 0x20 | 0x08); kit::set_ram(c, field(kPulse1, 0x3E), 0xC0); kit::set_ram(c, field(kPulse1, 0x3F), 0xC9); },
             [](gb_context* t) {
                 // The list number is the code less 0x96, so 0xB1 is 27 and its entry lies 54
                 // bytes past the base. Entries of the test cartridge rise by 0x111, which makes
                 // the expected address 0x7CCB.
                 EXPECT_EQ(kit::ram16(t, field(kPulse1, 0x1D)), 0x6000 + 27 * 0x111);
                 EXPECT_EQ(get(t, kPulse1, 0x04), 0x29) << "list on, hooks and vibrato kept";
                 EXPECT_EQ(get(t, kPulse1, 0x1F), 0);
             }},
        });
}

// Sub-sequences: the duty write of the pulse records, the table entry, the
// commands read to the 0x68, the outer sequence resumed after it.
TEST_F(Bank0fSequenceReader, SubSequencesRunToTheirEndInOneCall) {
    // Writes two table entries and their sub-sequences, packed closely: entry 17 is itself at
    // C9A2, between the two short sequences. The number is the code less 0x84, so 0x85 takes entry
    // 1 and 0x95 entry 17.
    auto table = [](gb_context* c) {
        // entry k at kSubTable + 2k: entry 1 -> C9A0 (C3 68), entry 17 -> C9A4 (68)
        kit::set_ram16(c, static_cast<u16>(kSubTable + 2), 0xC9A0, 0);
        kit::set_ram16(c, static_cast<u16>(kSubTable + 0x22), 0xC9A4, 0);
        // The comparison serves as the index: 0xC3 goes to C9A0 and 0x68 to C9A1.
        for (u8 b : {0xC3, 0x68}) kit::set_ram(c, static_cast<u16>(0xC9A0 + (b == 0x68)), b, 0);
        kit::set_ram(c, 0xC9A4, 0x68, 0);
        kit::set_ram(c, 0xC9A5, 0x0C, 0);  // a note byte the sub-sequence's end keeps out
        // Glide, note offset and the list flag are given nonzero values so that clearing them can
        // be seen. Flag 0x08, the vibrato, is set too and must survive.
        kit::set_ram(c, field(c->h, 0x0B), 0x05);
        kit::set_ram(c, field(c->h, 0x0E), 0x06);
        kit::set_ram(c, field(c->h, 0x04), 0x09);
    };
    auto cleared = [](u8 page) {
        return [page](gb_context* t) {
            // The active mark is back to 0 when the call returns: the sub-sequence is read through
            // to its 68 and the outer sequence goes on within the same call.
            EXPECT_EQ(kit::ram(t, kSubActive), 0);
            EXPECT_EQ(get(t, page, 0x0B), 0);
            EXPECT_EQ(get(t, page, 0x0E), 0);
            EXPECT_EQ(get(t, page, 0x04), 0x08);
        };
    };
    run_rows(
        {
            {"85 on 0xDC: NR11 = 0x80, length 2 from sub-sequence 1, then the note after the 85", kPulse1, {0x85, 0x14},
             table,
             [cleared](gb_context* t) {
                 cleared(kPulse1)(t);
                 // The length 2 comes from the C3 in the sub-sequence, while the note comes from
                 // the outer sequence, which resumes at the byte after the 85.
                 EXPECT_EQ(get(t, kPulse1, 0x09), 2);
                 expect_pulse_note(t, kPulse1, 0x14, kSeq + 2);
             },
             {{0xFF11, 0x80}}},
            {"85 on 0xDD writes NR21", kPulse2, {0x85, 0x14}, table, cleared(kPulse2), {{0xFF16, 0x80}}},
            {"85 on 0xDE writes no register", kWave, {0x85, 0x14}, table, cleared(kWave)},
            {"95 takes entry 17; a lone 68 changes nothing more", kNumbered, {0x95, 0x15}, table,
             [cleared](gb_context* t) {
                 cleared(kNumbered)(t);
                 EXPECT_EQ(get(t, kNumbered, 0x09), start_byte(0x09));
                 // Note 0x15 shows that the outer byte was read and not the 0x0C placed behind the
                 // 68.
                 EXPECT_EQ(get(t, kNumbered, 0x0C), 0x15);
             }},
            {"a command inside a sub-sequence (81 0A) runs before its end",
             kPulse1, {0x85, 0x14},
             [table](gb_context* c) {
                 table(c);
                 // sub-sequence 1 = 81 0A 68: wave start level 0x0A, then the end
                 kit::set_ram(c, 0xC9A0, 0x81, 0);
                 kit::set_ram(c, 0xC9A1, 0x0A, 0);
                 // The longer sub-sequence overwrites the low byte of table entry 17 at C9A2. That
                 // does no harm here, since this row uses entry 1 only.
                 kit::set_ram(c, 0xC9A2, 0x68, 0);
             },
             [](gb_context* t) {
                 EXPECT_EQ(get(t, kPulse1, 0x16), 0x0A);
                 expect_pulse_note(t, kPulse1, 0x14, kSeq + 2);
             },
             {{0xFF11, 0x80}}},
        });
}

// Ties, rests, hooks and the commands of the reader's own code.
TEST_F(Bank0fSequenceReader, TiesRestsHooksAndCommands) {
    // Turns the hooks on with flag 0x20 and fills the last two note bytes: 0x22 is the older and
    // 0x23 the newer one, which the rows below rely on.
    auto hooks_on = [](gb_context* c) {
        kit::set_ram(c, field(c->h, 0x04), 0x20);
        kit::set_ram16(c, field(c->h, 0x3E), kHooks);
        kit::set_ram16(c, field(c->h, 0x40), static_cast<u16>(kHooks + 5));
        kit::set_ram(c, field(c->h, 0x3C), 0x22);
        kit::set_ram(c, field(c->h, 0x3D), 0x23);
    };
    auto tie_kept = [](u8 page) {
        return [page](gb_context* t) {
            // These are bytes that a new note would change: the note itself, the vibrato counters
            // and the word at 0x25. A tie reloads just the length counter and moves the pointer on
            // by one.
            for (u8 b : {0x0C, 0x21, 0x23, 0x25, 0x26}) EXPECT_EQ(get(t, page, b), start_byte(b)) << std::hex << int(b);
            EXPECT_EQ(get(t, page, 0x0A), get(t, page, 0x09));
            EXPECT_EQ(kit::ram16(t, field(page, 0x02)), kSeq + 1);
            EXPECT_EQ(t->de, kSeq + 1);
        };
    };
    run_rows(
        {
            {"62 with hooks off: the note goes on", kPulse1, {0x62},
             [](gb_context* c) { kit::set_ram(c, field(kPulse1, 0x04), 0x10); },
             [tie_kept](gb_context* t) {
                 tie_kept(kPulse1)(t);
                 // Had a note start run, it would have cleared bit 4 of the flags, so 0x10 proves
                 // that the tie took another path.
                 EXPECT_EQ(get(t, kPulse1, 0x04), 0x10);
                 EXPECT_EQ(get(t, kPulse1, 0x33), start_byte(0x33)) << "no restart";
             }},
            {"65 is the same tie", kWave, {0x65}, {}, tie_kept(kWave)},
            {"62 with hooks on: the tie hook, then the note before the last", kPulse2, {0x62}, hooks_on,
             [](gb_context* t) {
                 EXPECT_EQ(kit::ram(t, kHookMarks + 1), kHooks >> 8) << "the tie hook ran with A = its high byte";
                 EXPECT_EQ(kit::ram(t, kHookMarks), 0) << "no note hook";
                 // A tie with hooks on replays a note without recording it: the pair stays 0x22,
                 // 0x23, and the older one, 0x22, goes through the whole note start.
                 EXPECT_EQ(get(t, kPulse2, 0x3C), 0x22);
                 EXPECT_EQ(get(t, kPulse2, 0x3D), 0x23);
                 expect_pulse_note(t, kPulse2, 0x22, kSeq + 1);
             }},
            {"a note with hooks on: last two note bytes, the note hook with HL = page:3F", kPulse1, {0x2E}, hooks_on,
             [](gb_context* t) {
                 EXPECT_EQ(kit::ram(t, kHookMarks), 0x3F);
                 // The pair shifts by one: the former newest note 0x23 becomes the older, and 0x2E
                 // takes its place. A later tie with hooks on would play 0x23.
                 EXPECT_EQ(get(t, kPulse1, 0x3C), 0x23);
                 EXPECT_EQ(get(t, kPulse1, 0x3D), 0x2E);
                 expect_pulse_note(t, kPulse1, 0x2E, kSeq + 1);
             }},
            {"66 on a pulse record: envelope 0 with a restart", kPulse1, {0x66}, {},
             [](gb_context* t) {
                 EXPECT_EQ(get(t, kPulse1, 0x32), 0);
                 EXPECT_EQ(get(t, kPulse1, 0x33), 1);
                 EXPECT_EQ(get(t, kPulse1, 0x08), 0);
                 // A rest silences the channel but does not change the note byte, and its length
                 // counter is reloaded from 0x09 just as for a note.
                 EXPECT_EQ(get(t, kPulse1, 0x0C), start_byte(0x0C));
                 EXPECT_EQ(get(t, kPulse1, 0x0A), start_byte(0x09));
                 EXPECT_EQ(kit::ram16(t, field(kPulse1, 0x02)), kSeq + 1);
             }},
            {"66 on a wave record: level 0 only", kWave, {0x66}, {},
             [](gb_context* t) {
                 EXPECT_EQ(get(t, kWave, 0x08), 0);
                 // The pulse envelope and restart bytes are not written for a wave record; level 0
                 // alone makes it silent.
                 EXPECT_EQ(get(t, kWave, 0x32), start_byte(0x32));
                 EXPECT_EQ(get(t, kWave, 0x33), start_byte(0x33));
             }},
            {"82 04, then a note: vibrato on, no delay, first swing 256 frames", kPulse1, {0x82, 0x04, 0x10}, {},
             [](gb_context* t) {
                 EXPECT_EQ(get(t, kPulse1, 0x04), 0x08);
                 EXPECT_EQ(get(t, kPulse1, 0x20), 0);
                 EXPECT_EQ(get(t, kPulse1, 0x21), 0);
                 EXPECT_EQ(get(t, kPulse1, 0x22), 4);
                 // The command sets a period of 1 in 0x24 and the note start halves it to 0. A
                 // counter of 0 wraps when counted down, which is where the 256 frames come from.
                 EXPECT_EQ(get(t, kPulse1, 0x23), 0);
                 EXPECT_EQ(get(t, kPulse1, 0x24), 1);
             }},
            {"82 then a rest: rising", kPulse1, {0x82, 0x07, 0x66}, {},
             [](gb_context* t) {
                 // These rows end with a rest instead of a note, because a note start would clear
                 // the direction flag and halve 0x23 before they could be checked.
                 EXPECT_EQ(get(t, kPulse1, 0x04), 0x18);
                 EXPECT_EQ(get(t, kPulse1, 0x23), 1);
             }},
            {"83 then a rest: falling", kPulse1, {0x83, 0x07, 0x66},
             [](gb_context* c) { kit::set_ram(c, field(kPulse1, 0x04), 0x11); },
             [](gb_context* t) {
                 // From 0x11 the command clears direction bit 4 and sets vibrato bit 3, and leaves
                 // the list flag in bit 0, giving 0x09.
                 EXPECT_EQ(get(t, kPulse1, 0x04), 0x09);
                 EXPECT_EQ(get(t, kPulse1, 0x22), 7);
             }},
            {"63 d p s", kPulse2, {0x63, 0x05, 0x06, 0x07, 0x66}, {},
             [](gb_context* t) {
                 // Each of the delay and the period goes to a setting and its running counter, and
                 // the depth lies between them in 0x22. With a note at the end, 0x23 would be 3
                 // rather than 7.
                 for (u8 b : {0x20, 0x21}) EXPECT_EQ(get(t, kPulse2, b), 5);
                 EXPECT_EQ(get(t, kPulse2, 0x22), 6);
                 for (u8 b : {0x23, 0x24}) EXPECT_EQ(get(t, kPulse2, b), 7);
                 EXPECT_EQ(get(t, kPulse2, 0x04), 0x18);
             }},
            {"7C: the list off and the offset 0", kPulse1, {0x7C, 0x66},
             [](gb_context* c) { kit::set_ram(c, field(kPulse1, 0x04), 0x09); },
             [](gb_context* t) {
                 EXPECT_EQ(get(t, kPulse1, 0x04), 0x08);
                 EXPECT_EQ(get(t, kPulse1, 0x0E), 0);
             }},
            {"81 v: the wave start level", kWave, {0x81, 0x0B, 0x66}, {},
             [](gb_context* t) { EXPECT_EQ(get(t, kWave, 0x16), 0x0B); }},
            {"7F to 0F:737D: the effect starts, the reader goes on", kNumbered, {0x7F, 0x7D, 0x73, 0x66}, {},
             [](gb_context* t) {
                 // The operands give the routine's address low byte first. The time left and the
                 // two noise channel writes expected below show that it ran, and DE at kSeq + 4
                 // shows that the reader resumed after the address.
                 EXPECT_EQ(kit::ram(t, kEffectTime), 0x13);
                 EXPECT_EQ(get(t, kNumbered, 0x08), 0) << "the rest after it was read";
                 EXPECT_EQ(t->de, kSeq + 4);
             },
             {{0xFF21, 0xF2}, {0xFF23, 0x80}}},
            {"78 stops the master-volume sequence", kPulse1, {0x78, 0x66},
             [](gb_context* c) { kit::set_ram(c, kVolumeRunning, 1); },
             [](gb_context* t) { EXPECT_EQ(kit::ram(t, kVolumeRunning), 0); }},
            {"68 on a music record: reset, the pointer kept, DE past the 68", kPulse2, {0x68, 0x10}, {},
             [](gb_context* t) {
                 // Outside a sub-sequence the 68 ends the track. The mark at 0x27 drops to 0, the
                 // transpose becomes 0xF4, which is -12, and the note 0x10 behind the 68 is left
                 // unread.
                 EXPECT_EQ(get(t, kPulse2, 0x27), 0);
                 EXPECT_EQ(get(t, kPulse2, 0x0D), 0xF4);
                 EXPECT_EQ(kit::ram16(t, field(kPulse2, 0x02)), 0x4342);
                 EXPECT_EQ(t->de, kSeq + 1);
             }},
        });
}

// The release step, one frame from each state (timing 0x21: notes of 2 or
// more frames, released with 1 frame left).
TEST_F(Bank0fSequenceReader, ReleaseStepTiming) {
    // One state of a record and the expected outcome. The high nibble of timing is the shortest
    // note length that is released, the low nibble the counter value at which it happens. level
    // matters only for released wave rows.
    struct R {
        const char* name;
        u8 page, flags, timing, length, counter, next, volume;
        bool released;
        u8 level;
    };
    // The rows change one condition at a time from the first. Of the two tie codes only 0x65 holds
    // the release back. With timing 0x00 the counter value 0 matches at once, since a length of 0
    // stands for 256 frames and starts there.
    const R rows[] = {
        {"length 4, counter 1: released", kPulse1, 0x02, 0x21, 4, 1, 0x10, 0x93, true, 0},
        {"length 1 is shorter than 2: never", kPulse1, 0x02, 0x21, 1, 1, 0x10, 0x93, false, 0},
        {"counter 2: not yet", kPulse1, 0x02, 0x21, 4, 2, 0x10, 0x93, false, 0},
        {"next byte 0x65: held back", kPulse2, 0x02, 0x21, 4, 1, 0x65, 0x93, false, 0},
        {"next byte 0x62: released", kPulse2, 0x02, 0x21, 4, 1, 0x62, 0x93, true, 0},
        {"release off", kPulse1, 0x00, 0x21, 4, 1, 0x10, 0x93, false, 0},
        {"already released", kPulse1, 0x06, 0x21, 4, 1, 0x10, 0x93, false, 0},
        {"high nibble 0: any length", kPulse1, 0x02, 0x01, 1, 1, 0x10, 0x93, true, 0},
        {"low nibble 0 on the first frame of a 256-frame note", kPulse1, 0x02, 0x00, 0, 0, 0x10, 0x93, true, 0},
        {"wave: fall period and level from the volume", kWave, 0x02, 0x21, 4, 1, 0x10, 0x3A, true, 3},
        {"wave: a level nibble of 0 keeps the level", kNumbered, 0x02, 0x21, 4, 1, 0x10, 0x0A, true, 0x48},
    };
    std::vector<kit::Case> cases;
    for (const R& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = kRelease;
        k.spans = {"release_step"};
        k.setup = [r](gb_context* c) {
            // The sequence is just the byte that follows the note. The release step looks at it
            // through DE but must not consume it, hence the later check that DE is still kSeq.
            reader_state(c, r.page, {r.next});
            // These values have to come after reader_state, which zeroes the flags and fills the
            // other fields with the start pattern.
            kit::set_ram(c, field(r.page, 0x04), r.flags);
            kit::set_ram(c, field(r.page, 0x34), r.timing);
            kit::set_ram(c, field(r.page, 0x09), r.length);
            kit::set_ram(c, field(r.page, 0x0A), r.counter);
            kit::set_ram(c, field(r.page, 0x35), r.volume);
        };
        k.check = [r](gb_context* t) {
            // Relies on the page order: 0xDE and 0xDF are wave records, the two pages below them
            // pulse records.
            const bool wave = r.page >= kWave;
            // Bit 2 marks the note as released, so that later frames leave it alone until a note
            // start clears the bit.
            EXPECT_EQ(get(t, r.page, 0x04), r.released ? (r.flags | 0x04) : r.flags);
            EXPECT_EQ(t->de, kSeq);
            EXPECT_EQ(t->h, r.page);
            if (r.released && !wave) {
                // On a pulse record the volume byte is used whole as the new envelope, 0x93 for
                // example, and takes effect through the restart.
                EXPECT_EQ(get(t, r.page, 0x32), r.volume);
                EXPECT_EQ(get(t, r.page, 0x33), 1);
            } else {
                EXPECT_EQ(get(t, r.page, 0x32), start_byte(0x32));
                EXPECT_EQ(get(t, r.page, 0x33), start_byte(0x33));
            }
            if (r.released && wave) {
                // On a wave record the byte is split: 0x3A gives fall timer and period 10 and
                // level 3. A high nibble of 0, as in 0x0A, means no new level, so 0x48 stays.
                EXPECT_EQ(get(t, r.page, 0x1A), r.volume & 0x0F);
                EXPECT_EQ(get(t, r.page, 0x1B), r.volume & 0x0F);
                EXPECT_EQ(get(t, r.page, 0x08), r.level);
            } else {
                // This branch also covers a released pulse record, whose wave fields must stay
                // untouched.
                EXPECT_EQ(get(t, r.page, 0x1A), start_byte(0x1A));
                EXPECT_EQ(get(t, r.page, 0x08), start_byte(0x08));
            }
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases);
}

}  // namespace
