// The sequence commands of the pattern flow, note shaping, panning and the
// wave pattern, the pan cycle step and the volume step (0F:44B3-0F:48EF),
// and the lone RET at 0F:4444, run translated on the synthetic cartridge
// and compared with the interpreter. Each handler is entered as the reader
// enters it (H = page, DE = its first operand) and checked against the
// command's rules: the fields it sets, where DE is left, and for the wave
// pattern the register writes in order.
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

// The tests place operand bytes, lists and patterns at fixed WRAM addresses 0x40 bytes apart, so a
// row's operands, a list of a few words and the 16 pattern bytes cannot overlap.
constexpr u16 kOps = 0xC900;     // operands of a row, in WRAM bank 0
constexpr u16 kList = 0xC940;    // a pattern list of the tests
constexpr u16 kPattern = 0xC980; // a wave pattern of the tests
const u16 kWavePointer = kit::guest_addr("wave_pattern_pointer");
const u16 kNumberActive = kit::guest_addr("sound_number_active");

// Offsets 0x00 to 0x41 give 0x40 to 0x81: each byte of a record starts out distinct and nonzero. A
// check against start_byte(0x33), which is 0x73, therefore shows that the routine left that byte
// alone, and a byte copied from the wrong offset shows up as well.
u8 start_byte(u8 offset) { return static_cast<u8>(0x40 + offset); }
u8 get(gb_context* t, u8 page, u8 offset) { return kit::ram(t, field(page, offset)); }

// One command run on one record. The operands are laid at kOps, setup runs last and may override
// any default, and check looks at the state afterwards. writes holds the expected sound register
// writes in order and stays empty for a row that names none.
struct Row {
    std::string name;
    u16 entry;
    u8 page;
    std::vector<u8> ops;
    std::function<void(gb_context*)> setup;
    std::function<void(gb_context*)> check;
    SoundWrites writes = {};
};

// The fixture names the routines these tests run translated. A routine entered by a new row has to
// be in this list as well as in routine_at, which supplies the name for the case's span.
class Bank0fSequenceCommands : public kit::TranslatedTest {
protected:
    Bank0fSequenceCommands()
        : TranslatedTest(image(),
                         {"set_release_command", "set_transpose_command", "set_glide_command", "clear_glide_command",
                          "vibrato_off_command", "set_global_transpose_command", "pattern_return", "end_pattern_command",
                          "pattern_call_command", "sequence_jump_command", "set_note_length_command",
                          "envelope_passthrough", "set_envelope_command", "pan_cycle_command", "pan_cycle_step",
                          "pan_commands", "wave_pattern_command", "volume_step", "return_4444"}) {}
};

// The routine that holds an entry of these rows.
std::string routine_at(u16 entry) {
    // Maps entry addresses to span names. The three panning entries, 5 bytes apart, belong to one
    // routine and so share a name. The passthrough and the lone RET are absent because their test
    // builds its cases without run_rows.
    const std::pair<u16, const char*> routines[] = {
        {0x44B3, "set_release_command"}, {0x44C8, "set_transpose_command"}, {0x44D0, "set_glide_command"},
        {0x44D6, "clear_glide_command"}, {0x44EF, "vibrato_off_command"}, {0x45BE, "set_global_transpose_command"},
        {0x45D2, "pattern_call_command"}, {0x45DF, "sequence_jump_command"}, {0x45E6, "end_pattern_command"},
        {0x4615, "set_note_length_command"}, {0x461F, "set_envelope_command"}, {0x463D, "pan_cycle_command"},
        {0x4646, "pan_cycle_step"}, {0x465F, "pan_commands"}, {0x4664, "pan_commands"}, {0x4669, "pan_commands"},
        {0x471D, "wave_pattern_command"}, {0x48A2, "volume_step"}};
    for (const auto& r : routines)
        if (r.first == entry) return r.second;
    // An entry missing from the table gets a name that matches none of the fixture's routines, so
    // add the pair above when adding a row with a new entry.
    return "(none)";
}

// Turns rows into harness cases. table and writes are filled in step, one element of each per row,
// because the expected writes are matched to their case by position.
void run_rows(const std::vector<Row>& rows) {
    std::vector<kit::Case> table;
    std::vector<kit::SoundWrites> writes;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.entry;
        k.spans = {routine_at(r.entry)};
        // The row is captured by value, so the stored case does not depend on the loop variable.
        // The order inside matters: driver state first, then the record bytes, operands and
        // registers, and the row's own setup at the end.
        k.setup = [r](gb_context* c) {
            driver_state(c);
            // The records of all pages in kPages are filled, not just the row's own, so that a
            // command that reaches several records, such as 69, can be checked for the record it
            // must leave alone.
            for (u8 page : kPages)
                for (u8 b = 0; b < 0x42; b++) kit::set_ram(c, field(page, b), start_byte(b));
            // The flags byte would otherwise start as 0x44, with bits 2 and 6 set. Zero gives the
            // rows a plain base: the release command 7B 21 93 can then be expected to leave
            // exactly 0x02.
            kit::set_ram(c, field(r.page, 0x04), 0);
            for (size_t b = 0; b < r.ops.size(); b++) kit::set_ram(c, static_cast<u16>(kOps + b), r.ops[b], 0);
            // Sixteen distinct bytes falling by 7, from 0xF0 down to 0x87, so a byte written
            // twice, skipped or out of order changes the expected write list.
            for (u8 b = 0; b < 16; b++) kit::set_ram(c, static_cast<u16>(kPattern + b), static_cast<u8>(0xF0 - 7 * b), 0);
            // H and DE are set before the row's setup because some setups read the page from c->h,
            // and others replace DE with a marker value.
            c->h = r.page;
            c->de = kOps;
            if (r.setup) r.setup(c);
        };
        k.check = [r](gb_context* t) {
            // Checked for every row: the caller keeps its record page in H across a command, so a
            // handler that lost it would send later accesses to another record.
            EXPECT_EQ(t->h, r.page) << "H kept";
            r.check(t);
        };
        table.push_back(k);
        writes.push_back(r.writes);
    }
    run_cases_with_writes(image(), table, writes);
}

// DE after a command is where reading goes on, so these checks prove how many operand bytes the
// command consumed: kOps + 1 means one.
auto de_at(u16 want) {
    return [want](gb_context* t) { EXPECT_EQ(t->de, want); };
}

TEST_F(Bank0fSequenceCommands, NoteShapingCommands) {
    // Joins two checks into one, since a row has room for a single check function; used to pair
    // the DE check with the field checks.
    auto both = [](std::function<void(gb_context*)> a, std::function<void(gb_context*)> b) {
        return [a, b](gb_context* t) {
            a(t);
            b(t);
        };
    };
    run_rows({
        {"7A 0C: transpose 0", 0x44C8, kPulse1, {0x0C}, {}, both(de_at(kOps + 1), [](gb_context* t) { EXPECT_EQ(get(t, kPulse1, 0x0D), 0x00); })},
        {"7A 00: transpose -12", 0x44C8, kPulse1, {0x00}, {}, [](gb_context* t) { EXPECT_EQ(get(t, kPulse1, 0x0D), 0xF4); }},
        {"7A 18: transpose +12", 0x44C8, kWave, {0x18}, {}, [](gb_context* t) { EXPECT_EQ(get(t, kWave, 0x0D), 0x0C); }},
        {"7B 00: release off, one byte", 0x44B3, kPulse2, {0x00, 0x77},
         [](gb_context* c) { kit::set_ram(c, field(kPulse2, 0x04), 0x0F); },
         both(de_at(kOps + 1), [](gb_context* t) {
             // Bit 1 is the release enable: 0x0F becomes 0x0D, with the other flags kept. A first
             // operand of 0 ends the command, so the 0x77 behind it is not taken as a volume and
             // bytes 0x34 and 0x35 keep their start values.
             EXPECT_EQ(get(t, kPulse2, 0x04), 0x0D);
             EXPECT_EQ(get(t, kPulse2, 0x34), start_byte(0x34));
             EXPECT_EQ(get(t, kPulse2, 0x35), start_byte(0x35));
         })},
        {"7B 21 93: timing, volume, release on", 0x44B3, kPulse2, {0x21, 0x93}, {},
         both(de_at(kOps + 2), [](gb_context* t) {
             EXPECT_EQ(get(t, kPulse2, 0x04), 0x02);
             EXPECT_EQ(get(t, kPulse2, 0x34), 0x21);
             EXPECT_EQ(get(t, kPulse2, 0x35), 0x93);
         })},
        {"74 A5 00: no release, two bytes", 0x461F, kPulse1, {0xA5, 0x00, 0x66}, {},
         both(de_at(kOps + 2), [](gb_context* t) {
             // The envelope goes both to 0x32, the value in use, and to 0x28, the copy from which
             // a pulse note start reloads 0x32.
             EXPECT_EQ(get(t, kPulse1, 0x32), 0xA5);
             EXPECT_EQ(get(t, kPulse1, 0x28), 0xA5);
             // A second operand of 0 clears the delay and its counter and ends the command. The
             // 0x66 after it stays unread, which is why 0x2B still holds 0x6B.
             EXPECT_EQ(get(t, kPulse1, 0x29), 0);
             EXPECT_EQ(get(t, kPulse1, 0x2A), 0);
             EXPECT_EQ(get(t, kPulse1, 0x2B), start_byte(0x2B));
             EXPECT_EQ(get(t, kPulse1, 0x33), start_byte(0x33)) << "no restart";
         })},
        {"74 A5 FF 31: delay 0 (no timed change), release envelope", 0x461F, kPulse1, {0xA5, 0xFF, 0x31}, {},
         both(de_at(kOps + 3), [](gb_context* t) {
             // The stored delay is the operand plus 1 in eight bits: 0x01 gives 2, while 0xFF
             // wraps to 0. The third operand is still consumed, so DE moves by three.
             EXPECT_EQ(get(t, kPulse1, 0x29), 0);
             EXPECT_EQ(get(t, kPulse1, 0x2B), 0x31);
             // With this form the command leaves the running counter alone; a pulse note start
             // copies 0x29 into it.
             EXPECT_EQ(get(t, kPulse1, 0x2A), start_byte(0x2A)) << "the counter is left";
         })},
        {"74 A5 01 31: delay 2", 0x461F, kPulse2, {0xA5, 0x01, 0x31}, {},
         [](gb_context* t) { EXPECT_EQ(get(t, kPulse2, 0x29), 2); }},
        {"60 FE: glide -2", 0x44D0, kPulse1, {0xFE}, {}, both(de_at(kOps + 1), [](gb_context* t) { EXPECT_EQ(get(t, kPulse1, 0x0B), 0xFE); })},
        {"61: glide 0", 0x44D6, kPulse1, {}, {}, both(de_at(kOps), [](gb_context* t) { EXPECT_EQ(get(t, kPulse1, 0x0B), 0); })},
        {"64: vibrato off keeps the other flags", 0x44EF, kWave, {},
         [](gb_context* c) { kit::set_ram(c, field(kWave, 0x04), 0xFF); },
         [](gb_context* t) { EXPECT_EQ(get(t, kWave, 0x04), 0xE7); }},
        {"69 07 on record 0xDD: the three music records, not 0xDF", 0x45BE, kPulse2, {0x07}, {},
         both(de_at(kOps + 1), [](gb_context* t) {
             for (u8 page : {kPulse1, kPulse2, kWave}) EXPECT_EQ(get(t, page, 0x0F), 7);
             // The command was run on 0xDD yet changes 0xDC, 0xDD and 0xDE; the record at 0xDF
             // must still hold 0x4F.
             EXPECT_EQ(get(t, kNumbered, 0x0F), start_byte(0x0F));
         })},
        {"6B 09: note length", 0x4615, kNumbered, {0x09}, {}, both(de_at(kOps + 1), [](gb_context* t) { EXPECT_EQ(get(t, kNumbered, 0x09), 9); })},
    });
}

// Z, N, H, C of a subtraction of 0, C = 0, A unchanged.
TEST_F(Bank0fSequenceCommands, EnvelopePassthroughAndTheLoneReturn) {
    std::vector<kit::Case> cases;
    // Zero and a nonzero value cover both outcomes of the Z flag, the one result that depends on
    // A.
    for (const u8 a : {u8(0x00), u8(0x85)}) {
        kit::Case k;
        k.name = "A = " + std::to_string(a);
        k.entry = 0x461B;
        k.spans = {"envelope_passthrough"};
        k.setup = [a](gb_context* c) {
            driver_state(c);
            c->a = a;
            // C, the half-carry and the carry start nonzero, so the zeros expected below can come
            // only from the routine itself.
            c->c = 0x77;
            c->flag_h = 1;
            c->flag_c = 1;
        };
        k.check = [a](gb_context* t) {
            EXPECT_EQ(t->a, a);
            EXPECT_EQ(t->c, 0);
            EXPECT_EQ(t->flag_z, a == 0);
            EXPECT_EQ(t->flag_n, 1);
            EXPECT_EQ(t->flag_h, 0);
            EXPECT_EQ(t->flag_c, 0);
        };
        cases.push_back(k);
    }
    kit::run_cases(image(), cases);

    kit::Case ret;
    ret.name = "0F:4444";
    ret.entry = 0x4444;
    ret.spans = {"return_4444"};
    ret.setup = driver_state;
    const kit::RoutineRun run = kit::run_checked(image(), kit::call_of(ret));
    // A RET takes 16 clock cycles on this processor, so the count proves that the entry holds
    // nothing besides the return.
    EXPECT_EQ(run.cycles, 16u) << "one RET";
}

TEST_F(Bank0fSequenceCommands, PanningAndItsCycle) {
    // Expects a finished pan step: the new panning, the phase for the next step, and counter 0x2D
    // reloaded from period 0x2C. In the panning byte bit 4 is left and bit 0 is right, so 0x11 is
    // both.
    auto panning = [](u8 want, u8 phase) {
        return [want, phase](gb_context* t) {
            EXPECT_EQ(get(t, kPulse1, 0x38), want);
            EXPECT_EQ(get(t, kPulse1, 0x2E), phase);
            EXPECT_EQ(get(t, kPulse1, 0x2D), 3) << "counter back to the period";
        };
    };
    // Counter 1 makes the cycle expire on this very step, and the period of 3 differs from it, so
    // a reload can be told from a counter left alone. DE gets a marker because the step reads no
    // operands.
    auto cycle = [](u8 phase) {
        return [phase](gb_context* c) {
            kit::set_ram(c, field(kPulse1, 0x2C), 3);
            kit::set_ram(c, field(kPulse1, 0x2D), 1);
            kit::set_ram(c, field(kPulse1, 0x2E), phase);
            c->de = 0x1234;
        };
    };
    run_rows({
        {"6E both", 0x465F, kPulse1, {}, {}, [](gb_context* t) { EXPECT_EQ(get(t, kPulse1, 0x38), 0x11); }},
        {"6F right", 0x4664, kPulse2, {}, {}, [](gb_context* t) { EXPECT_EQ(get(t, kPulse2, 0x38), 0x01); }},
        {"70 left", 0x4669, kWave, {}, {}, [](gb_context* t) { EXPECT_EQ(get(t, kWave, 0x38), 0x10); }},
        {"75 03: period and counter 3, phase 1", 0x463D, kPulse1, {0x03}, {},
         [](gb_context* t) {
             EXPECT_EQ(t->de, kOps + 1);
             EXPECT_EQ(get(t, kPulse1, 0x2C), 3);
             EXPECT_EQ(get(t, kPulse1, 0x2D), 3);
             // The command stores phase 1, so the first expiry goes right. From there the phases
             // run right, both, left, both and return to 1; phase 0 is an extra way in that also
             // gives both.
             EXPECT_EQ(get(t, kPulse1, 0x2E), 1);
         }},
        {"counter 2: waits", 0x4646, kPulse1, {},
         [](gb_context* c) {
             kit::set_ram(c, field(kPulse1, 0x2D), 2);
             kit::set_ram(c, field(kPulse1, 0x2E), 1);
         },
         [](gb_context* t) {
             // A counter of 2 only drops to 1. The panning byte keeps its start value until the
             // counter reaches 0.
             EXPECT_EQ(get(t, kPulse1, 0x2D), 1);
             EXPECT_EQ(get(t, kPulse1, 0x38), start_byte(0x38));
         }},
        {"phase 0: both", 0x4646, kPulse1, {}, cycle(0), panning(0x11, 1)},
        {"phase 1: right", 0x4646, kPulse1, {}, cycle(1), panning(0x01, 2)},
        {"phase 2: both", 0x4646, kPulse1, {}, cycle(2), panning(0x11, 3)},
        {"phase 3: left", 0x4646, kPulse1, {}, cycle(3), panning(0x10, 4)},
        {"phase 4: both, back to phase 1", 0x4646, kPulse1, {}, cycle(4), panning(0x11, 1)},
        {"phase 0x80: both, back to phase 1; DE kept", 0x4646, kPulse1, {}, cycle(0x80),
         [panning](gb_context* t) {
             panning(0x11, 1)(t);
             EXPECT_EQ(t->de, 0x1234);
         }},
    });
}

TEST_F(Bank0fSequenceCommands, PatternCallsReturnsJumpsAndTheList) {
    // Lays down a pattern list and points the record into it. The pointer at 0x00 names the entry
    // to be read next, not the one playing.
    auto list = [](const std::vector<u16>& words, u16 pointer) {
        return [words, pointer](gb_context* c) {
            for (size_t k = 0; k < words.size(); k++) kit::set_ram16(c, static_cast<u16>(kList + 2 * k), words[k], 0);
            kit::set_ram16(c, field(kPulse2, 0x00), pointer);
            // A nonzero byte 0x37 means a call is pending. Its start value 0x77 would make the end
            // of a pattern return to an address instead of reading the list.
            kit::set_ram(c, field(kPulse2, 0x37), 0);
        };
    };
    run_rows({
        {"7E: call, return pointer after the operands", 0x45D2, kPulse2, {0x34, 0x12, 0x99}, {},
         [](gb_context* t) {
             EXPECT_EQ(t->de, 0x1234);
             // The operands are low byte first, so 34 12 leads to 0x1234. The saved address is
             // that of the 0x99, the first byte after them.
             EXPECT_EQ(kit::ram16(t, field(kPulse2, 0x36)), kOps + 2);
         }},
        {"7D: jump, the return pointer kept", 0x45DF, kPulse2, {0x78, 0x56}, {},
         [](gb_context* t) {
             EXPECT_EQ(t->de, 0x5678);
             EXPECT_EQ(kit::ram16(t, field(kPulse2, 0x36)), static_cast<u16>(start_byte(0x37) << 8 | start_byte(0x36)));
         }},
        {"6A with a call pending: back, byte 0x37 cleared, 0x36 kept", 0x45E6, kPulse2, {},
         [](gb_context* c) { kit::set_ram16(c, field(kPulse2, 0x36), 0x4321); },
         [](gb_context* t) {
             EXPECT_EQ(t->de, 0x4321);
             EXPECT_EQ(get(t, kPulse2, 0x37), 0);
             // Clearing the high byte alone is enough to mark the call as done, so the low byte of
             // 0x4321 stays behind. The list pointer is not touched on this path.
             EXPECT_EQ(get(t, kPulse2, 0x36), 0x21);
             EXPECT_EQ(kit::ram16(t, field(kPulse2, 0x00)), static_cast<u16>(start_byte(0x01) << 8 | start_byte(0x00)));
         }},
        {"6A: the next entry", 0x45E6, kPulse2, {}, list({0x5111, 0x5222, 0x0000, kList}, kList + 2),
         [](gb_context* t) {
             EXPECT_EQ(t->de, 0x5222);
             // The entry at kList + 2 is taken and the pointer moves on by one word, ready for the
             // next 6A.
             EXPECT_EQ(kit::ram16(t, field(kPulse2, 0x00)), kList + 4);
         }},
        {"6A on the zero entry: the loop address's entry at once", 0x45E6, kPulse2, {}, list({0x5111, 0x5222, 0x0000, kList + 2}, kList + 4),
         [](gb_context* t) {
             EXPECT_EQ(t->de, 0x5222);
             // The pointer stands on the zero word, and the word after it is the loop address
             // kList + 2. The entry there, 0x5222, is taken in the same call, which leaves the
             // pointer on the zero word again.
             EXPECT_EQ(kit::ram16(t, field(kPulse2, 0x00)), kList + 4);
         }},
        {"6A: the loop's entry is not tested for zero", 0x45E6, kPulse2, {}, list({0x0000, kList + 4, 0x0000, 0x5333}, kList),
         [](gb_context* t) {
             // The loop address kList + 4 itself holds a zero word. It is loaded into DE as it is,
             // without following 0x5333 as a second loop address.
             EXPECT_EQ(t->de, 0x0000);
             EXPECT_EQ(kit::ram16(t, field(kPulse2, 0x00)), kList + 6);
         }},
    });
}

TEST_F(Bank0fSequenceCommands, WavePatternCommand) {
    // The expected order for a pattern load: NR30 is cleared to turn the channel's DAC off, the 16
    // bytes go to wave RAM, then NR30 turns the DAC on and NR34 restarts the channel. With shadow
    // 0x47 both last writes are 0xC7.
    auto pattern_writes = [](u8 shadow) {
        SoundWrites w = {{0xFF1A, 0x00}};
        for (u8 b = 0; b < 16; b++) w.push_back({static_cast<u16>(0xFF30 + b), static_cast<u8>(0xF0 - 7 * b)});
        w.push_back({0xFF1A, static_cast<u8>(shadow | 0x80)});
        w.push_back({0xFF1E, static_cast<u8>(shadow | 0x80)});
        return w;
    };
    const std::vector<u8> ops = {kPattern & 0xFF, kPattern >> 8};
    run_rows({
        {"on 0xDE while a sound by number plays: the pointer only", 0x471D, kWave, ops,
         [](gb_context* c) { kit::set_ram(c, kNumberActive, 3); },
         [](gb_context* t) {
             // This row lists no writes, so the new pattern is only remembered while the numbered
             // sound is active, and wave RAM stays as it is.
             EXPECT_EQ(kit::ram16(t, kWavePointer), kPattern);
             EXPECT_EQ(t->de, kOps + 2);
         }},
        {"on 0xDE: the pointer and the pattern, NR30 and NR34 from 0xDE07", 0x471D, kWave, ops,
         [](gb_context* c) { kit::set_ram(c, kNumberActive, 0); },
         [](gb_context* t) {
             EXPECT_EQ(kit::ram16(t, kWavePointer), kPattern);
             EXPECT_EQ(t->de, kOps + 2);
             // Bit 7 is added to the value on its way to the registers, not to the record byte,
             // which stays 0x47.
             EXPECT_EQ(get(t, kWave, 0x07), start_byte(0x07)) << "the shadow is not changed";
         },
         pattern_writes(start_byte(0x07))},
        {"on 0xDF: the pattern at once, the pointer kept", 0x471D, kNumbered, ops,
         [](gb_context* c) {
             // The active number is set on purpose: for the record at 0xDF it must not hold the
             // pattern back as it does for 0xDE.
             kit::set_ram(c, kNumberActive, 3);
             kit::set_ram(c, field(kNumbered, 0x07), 0x05);
         },
         [](gb_context* t) {
             EXPECT_EQ(kit::ram16(t, kWavePointer), 0);
             EXPECT_EQ(t->de, kOps + 2);
         },
         pattern_writes(0x05)},
    });
}

TEST_F(Bank0fSequenceCommands, VolumeStep) {
    // Prepares the wave side of the volume step. Offsets 0x19 and 0x1B are the periods that reload
    // the timers: 4 for the rise and 0 for the fall, which two rows below depend on.
    auto wave = [](u8 level, u8 rise_steps, u8 rise_size, u8 rise_timer, u8 fall_steps, u8 fall_size, u8 fall_timer) {
        return [=](gb_context* c) {
            const u8 page = c->h;
            kit::set_ram(c, field(page, 0x08), level);
            kit::set_ram(c, field(page, 0x11), rise_steps);
            kit::set_ram(c, field(page, 0x12), rise_size);
            kit::set_ram(c, field(page, 0x18), rise_timer);
            kit::set_ram(c, field(page, 0x19), 4);
            kit::set_ram(c, field(page, 0x14), fall_steps);
            kit::set_ram(c, field(page, 0x15), fall_size);
            kit::set_ram(c, field(page, 0x1A), fall_timer);
            kit::set_ram(c, field(page, 0x1B), 0);
            c->de = 0x2468;
        };
    };
    // Checks the level and the steps left on both sides, and that DE survives, since this step
    // runs between commands and must not move the read position.
    auto level = [](u8 page, u8 want, u8 rise_steps, u8 fall_steps) {
        return [=](gb_context* t) {
            EXPECT_EQ(get(t, page, 0x08), want);
            EXPECT_EQ(get(t, page, 0x11), rise_steps);
            EXPECT_EQ(get(t, page, 0x14), fall_steps);
            EXPECT_EQ(t->de, 0x2468);
        };
    };
    // The release envelope 0x6C differs from the start byte 0x6B of its offset, so finding 0x6C in
    // 0x32 later proves it came through 0x2B.
    auto pulse = [](u8 counter) {
        return [counter](gb_context* c) {
            kit::set_ram(c, field(c->h, 0x2A), counter);
            kit::set_ram(c, field(c->h, 0x2B), 0x6C);
        };
    };
    run_rows({
        {"pulse, counter 0: nothing", 0x48A2, kPulse1, {}, pulse(0),
         [](gb_context* t) {
             // A counter of 0 means no timed change: it must not wrap to 255, and envelope 0x72
             // stays.
             EXPECT_EQ(get(t, kPulse1, 0x2A), 0);
             EXPECT_EQ(get(t, kPulse1, 0x32), start_byte(0x32));
         }},
        {"pulse, counter 2: counts", 0x48A2, kPulse2, {}, pulse(2),
         [](gb_context* t) {
             EXPECT_EQ(get(t, kPulse2, 0x2A), 1);
             EXPECT_EQ(get(t, kPulse2, 0x33), start_byte(0x33));
         }},
        {"pulse, counter 1: the release envelope with a restart", 0x48A2, kPulse2, {}, pulse(1),
         [](gb_context* t) {
             EXPECT_EQ(get(t, kPulse2, 0x32), 0x6C);
             // Byte 0x33 is the restart request. It is raised just when the counter goes from 1 to
             // 0, not while it is still counting.
             EXPECT_EQ(get(t, kPulse2, 0x33), 1);
         }},
        {"wave: rise 14 + 3 stops at 15, timer reloaded", 0x48A2, kWave, {}, wave(14, 2, 3, 1, 1, 5, 1),
         [level](gb_context* t) {
             // 14 + 3 would be 17 and is held at 15, the highest level. One of the two rise steps
             // is used up, and the expired timer takes the period 4.
             level(kWave, 15, 1, 1)(t);
             EXPECT_EQ(get(t, kWave, 0x18), 4);
             EXPECT_EQ(get(t, kWave, 0x1A), 1) << "no fall while rise steps remain";
         }},
        {"wave: rise 3 + 4", 0x48A2, kNumbered, {}, wave(3, 1, 4, 1, 0, 0, 0), level(kNumbered, 7, 0, 0)},
        {"wave: rise timer 2 waits", 0x48A2, kWave, {}, wave(3, 1, 4, 2, 0, 0, 0),
         [level](gb_context* t) {
             level(kWave, 3, 1, 0)(t);
             EXPECT_EQ(get(t, kWave, 0x18), 1);
         }},
        {"wave: fall 2 - 5 stops at 0; a fall period of 0 reloads 0", 0x48A2, kWave, {}, wave(2, 0, 0, 0, 2, 5, 1),
         [level](gb_context* t) {
             // 2 - 5 would go below zero and is held at 0. One of the two fall steps is used, and
             // the timer reloads the fall period 0.
             level(kWave, 0, 0, 1)(t);
             EXPECT_EQ(get(t, kWave, 0x1A), 0);
         }},
        {"wave: fall 9 - 5", 0x48A2, kNumbered, {}, wave(9, 0, 0, 0, 1, 5, 1), level(kNumbered, 4, 0, 0)},
        {"wave: fall timer 0 wraps to 255", 0x48A2, kWave, {}, wave(9, 0, 0, 0, 1, 5, 0),
         [level](gb_context* t) {
             level(kWave, 9, 0, 1)(t);
             // The timer is decremented before it is tested, so 0 becomes 255 and no step happens.
             // A period of 0 therefore lasts 256 frames.
             EXPECT_EQ(get(t, kWave, 0x1A), 0xFF);
         }},
        {"wave: no steps left: nothing, not even the timers", 0x48A2, kWave, {}, wave(9, 0, 0, 3, 0, 0, 3),
         [level](gb_context* t) {
             level(kWave, 9, 0, 0)(t);
             // The step counts are looked at before the timers, so with both at 0 the timers keep
             // their 3.
             EXPECT_EQ(get(t, kWave, 0x18), 3);
             EXPECT_EQ(get(t, kWave, 0x1A), 3);
         }},
    });
}

}  // namespace
