// The music fades (slots 0F:405F and 0F:405C, 0F:4953, 0F:4959 with
// start_volume_sequence 0F:46A7), the pulse-1 tone (slot 0F:4062, 0F:409B),
// the master-volume sequence command (0F:46B7), the duty commands and duty
// cycle (0F:4690-0F:469A, 0F:466E, 0F:4677) and the note hook command
// (0F:40D2), run translated on the synthetic cartridge and compared with
// the interpreter. The fades run frame by frame through the tick, as the
// vertical-blank handler calls it, with the fade data of the image.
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

const u16 kPaused = kit::guest_addr("music_paused"), kRunning = kit::guest_addr("volume_seq_running");
const u16 kPointer = kit::guest_addr("volume_seq_pointer"), kIndex = kit::guest_addr("volume_seq_index");
const u16 kTimer = kit::guest_addr("volume_seq_timer"), kFrames = kit::guest_addr("volume_seq_step_frames");
const u16 kNumberActive = kit::guest_addr("sound_number_active");
constexpr u16 kDriver = 0xC600;  // a caller in WRAM bank 0

// The image with the fade data and the JP of the untranslated slot 0F:405F.
const kit::BuiltImage& fades_image() {
    // Built on the first call and shared by the fixture and the fade and row tests, so the
    // routines are checked on the same image the fixture was set up with. The three patched bytes
    // are a JP with its target low byte first: 0xC3, 0x53, 0x49 jumps to 0x4953. Without them the
    // fade-out cases, which enter through slot 0F:405F, would not reach fade_music_out.
    static const kit::BuiltImage img = builder()
                                           .patch("fade_out_sequence", sound_data::fade_out())
                                           .patch("fade_in_sequence", sound_data::fade_in())
                                           .patch_at(kSoundBank, 0x405F, {0xC3, 0x53, 0x49}, "the slot's jump to fade_music_out")
                                           .build();
    return img;
}

// Constructed on fades_image() and not on the plain image(), because the fades read their sequence
// bytes from the patched data.
class Bank0fFadesTone : public kit::TranslatedTest {
protected:
    Bank0fFadesTone()
        : TranslatedTest(fades_image(),
                         {"fade_music_out", "fade_music_in", "start_volume_sequence", "volume_sequence_command",
                          "set_pulse1_tone", "set_duty_command", "duty_cycle_step", "duty_cycle_command",
                          "note_hook_command"}) {}
};

// A WRAM caller: A = 2, call `slot`, then `ticks` calls of the tick slot.
void fade_caller(gb_context* c, u16 slot, u8 ticks) {
    // The bytes are LD A,2; CALL slot; LD B,ticks; then the loop PUSH BC; CALL 0x404A; POP BC; DEC
    // B; JR NZ; and RET. The PUSH and POP keep the loop count in B across the tick. The jump
    // distance 0xF8 is -8: counted from the RET at offset 15 it leads back to the PUSH at offset
    // 7, so inserting a byte into the loop means changing it. The count is tested after the tick,
    // so ticks must be at least 1; 0 would run 256 of them.
    const std::vector<u8> code = {0x3E, 0x02, 0xCD, static_cast<u8>(slot & 0xFF), static_cast<u8>(slot >> 8),
                                  0x06, ticks, 0xC5, 0xCD, 0x4A, 0x40, 0xC1, 0x05, 0x20, 0xF8, 0xC9};
    for (size_t k = 0; k < code.size(); k++) kit::set_ram(c, static_cast<u16>(kDriver + k), code[k], 0);
}

// The NR50 values of a record, each with the number of NR51 writes before
// it: the tick writes NR51 once a frame before its master-volume step, so
// that number is the tick the value was written in.
std::vector<std::pair<int, u8>> volume_by_tick(const SoundWrites& w) {
    // The count goes up at the NR51 write, so an NR50 value that follows carries the number of its
    // own tick, starting at 1. For example NR51, NR50 = 0x77, three more NR51 and NR50 = 0x66 give
    // {1, 0x77} and {4, 0x66}. This holds while the music plays; a paused tick writes NR51 twice,
    // so paused records must not be read this way.
    std::vector<std::pair<int, u8>> out;
    int ticks = 0;
    for (const kit::SoundWrite& x : w) {
        if (x.addr == 0xFF25) ticks++;
        if (x.addr == 0xFF24) out.push_back({ticks, x.value});
    }
    return out;
}

// One case is the whole caller: the call of the slot and the ticks after it, entered at kDriver.
// The slot also picks the expected routine name, and a slot other than 0x405F counts as the
// fade-in.
kit::Case fade_case(u16 slot, u8 ticks, bool paused_before, kit::Check check) {
    kit::Case k;
    k.name = "fade";
    k.entry = kDriver;
    k.spans = {slot == 0x405F ? "fade_music_out" : "fade_music_in", "start_volume_sequence", "sound_frame_tick",
               "master_volume_step"};
    k.max_interpreted_share = 0.25;  // the caller, the slot 0F:405F, the noise player's stand-in
    k.setup = [slot, ticks, paused_before](gb_context* c) {
        // The general driver state has to come first, since the lines below replace parts of it.
        // The sound number 4 makes the record active, so that the fade-in's reset of it to 0 can
        // be seen.
        driver_state(c);
        kit::set_ram(c, kPaused, paused_before ? 1 : 0);
        kit::set_ram(c, kNumberActive, 4);
        fade_caller(c, slot, ticks);
    };
    k.check = std::move(check);
    return k;
}

// Argument 2 (each value holds 3 ticks): the fade-out writes 0x77 on the
// first tick and 0x00 on tick 22 and pauses the music on tick 25 (not on
// 24); the fade-in reaches 0x77 on tick 22 and ends on tick 25, with the
// sound-number record made idle and the music resumed.
TEST_F(Bank0fFadesTone, FadesStepTheMasterVolumeEveryThreeTicks) {
    // Eight values, three ticks apart: k = 0 gives tick 1 with 0x77 for the fade-out and 0x00 for
    // the fade-in, k = 7 gives tick 22 with 0x77 - 0x77 = 0x00 and 0x77. A step of 0x11 moves the
    // left and right volume of NR50 together.
    std::vector<std::pair<int, u8>> out_values, in_values;
    for (u8 k = 0; k < 8; k++) {
        out_values.push_back({1 + 3 * k, static_cast<u8>(0x77 - 0x11 * k)});
        in_values.push_back({1 + 3 * k, static_cast<u8>(0x11 * k)});
    }
    // The two lengths lie on either side of the end of the sequence. The value of tick 22 is held
    // through tick 24, and tick 25 reads the end marker, so the list of volumes is the same for
    // both while the running and paused flags differ.
    for (const u8 ticks : {u8(24), u8(25)}) {
        SCOPED_TRACE(std::to_string(ticks) + " ticks");
        const kit::Case out = fade_case(0x405F, ticks, false, [ticks](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kPaused), ticks == 25 ? 1 : 0);
            EXPECT_EQ(kit::ram(t, kRunning), ticks == 25 ? 0 : 1);
            // The argument is stored as it is. A written value loads the timer with 2, the next
            // two ticks count it down to 0 and the third writes again, hence three ticks a value.
            EXPECT_EQ(kit::ram(t, kFrames), 2);
        });
        kit::run_cases(fades_image(), {out});
        const SoundWrites w = kit::sound_writes_of(fades_image(), kit::call_of(out));
        EXPECT_EQ(volume_by_tick(w), out_values);
        // The wave reload restarts channel 3 once before the fade (the music plays).
        EXPECT_EQ(kit::writes_to(w, 0xFF1A).front(), 0x00);
        // Bit 7 of NR30 switches the wave channel's DAC: it goes off with 0x00 for the reload of
        // wave RAM and on again with 0x80.
        EXPECT_EQ(kit::writes_to(w, 0xFF1A)[1], 0x80);
        EXPECT_EQ(kit::writes_to(w, 0xFF12).size(), ticks == 25 ? 1u : 0u) << "the pause cuts the channels on tick 25";

        // The case starts paused, so a cleared flag afterwards proves that the fade-in itself
        // resumed the music. It does so before the first tick, or the tick numbers in in_values
        // would not fit.
        const kit::Case in = fade_case(0x405C, ticks, true, [ticks](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kPaused), 0);
            EXPECT_EQ(kit::ram(t, kNumberActive), 0);
            EXPECT_EQ(kit::ram(t, kRunning), ticks == 25 ? 0 : 1);
        });
        kit::run_cases(fades_image(), {in});
        const SoundWrites wi = kit::sound_writes_of(fades_image(), kit::call_of(in));
        EXPECT_EQ(volume_by_tick(wi), in_values);
        // 0xFF30 is the first byte of wave RAM, so one write to it stands for one reload.
        EXPECT_EQ(kit::writes_to(wi, 0xFF30).size(), 2u) << "wave RAM reloaded twice";
    }
}

// The fade-out while the music is already paused: wave RAM reloaded,
// channel 3 not restarted.
TEST_F(Bank0fFadesTone, FadeOutWhilePausedDoesNotRestartTheWaveChannel) {
    const kit::Case out = fade_case(0x405F, 1, true, [](gb_context* t) { EXPECT_EQ(kit::ram(t, kPaused), 1); });
    kit::run_cases(fades_image(), {out});
    const SoundWrites w = kit::sound_writes_of(fades_image(), kit::call_of(out));
    EXPECT_EQ(kit::writes_to(w, 0xFF1A), (std::vector<u8>{0x00}));
    // A paused tick runs the volume step three times. With argument 2 the first step writes 0x77
    // and loads the timer with 2, and the other two count it down, so exactly one value is
    // expected.
    EXPECT_EQ(kit::writes_to(w, 0xFF24), (std::vector<u8>{0x77})) << "the paused tick steps the volume too";
}

// One direct call of a routine: setup runs on top of the common state of run_rows, and writes is
// the full ordered list of sound-register writes, so an empty list demands that the call writes
// none.
struct Row {
    std::string name;
    u16 entry;
    std::vector<std::string> spans;
    std::function<void(gb_context*)> setup;
    std::function<void(gb_context*)> check;
    SoundWrites writes;
};

// table and writes are parallel: entry i of one belongs to entry i of the other, so both must be
// extended together.
void run_rows(const std::vector<Row>& rows) {
    std::vector<kit::Case> table;
    std::vector<kit::SoundWrites> writes;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = r.entry;
        k.spans = r.spans;
        k.setup = [r](gb_context* c) {
            driver_state(c);
            // Gives the record fields 0x2F to 0x41 a recognisable value, 0x80 plus the offset, so
            // that a field left alone can be told from a cleared one. Offsets 0x3E and 0x3F, for
            // example, hold 0xBE and 0xBF and read as the word 0xBFBE.
            for (u8 page : kPages)
                for (u8 b = 0x2F; b <= 0x41; b++) kit::set_ram(c, field(page, b), static_cast<u8>(0x80 + b));
            // The operand bytes of a command, 0x31 to 0x38, with DE pointing at the first. How far
            // DE has moved after the call tells how many operands the command took.
            for (u8 b = 0; b < 8; b++) kit::set_ram(c, static_cast<u16>(0xC900 + b), static_cast<u8>(0x31 + b), 0);
            c->de = 0xC900;
            // Runs last so that a row can replace the fill, the operands or DE, as the tone row
            // and the 84 00 row do.
            r.setup(c);
        };
        k.check = r.check;
        table.push_back(k);
        writes.push_back(r.writes);
    }
    run_cases_with_writes(fades_image(), table, writes);
}

TEST_F(Bank0fFadesTone, ToneDutyVolumeCommandAndHooks) {
    auto page = [](u8 p) { return [p](gb_context* c) { c->h = p; }; };
    // With the counter at 1 this call brings it to 0, so the phase moves on and the counter is
    // reloaded from the period, 5. phase_is checks both results.
    auto duty_phase = [](u8 p, u8 phase) {
        return [p, phase](gb_context* c) {
            c->h = p;
            kit::set_ram(c, field(p, 0x2F), 5);
            kit::set_ram(c, field(p, 0x30), 1);
            kit::set_ram(c, field(p, 0x31), phase);
        };
    };
    auto phase_is = [](u8 p, u8 phase) {
        return [p, phase](gb_context* t) {
            EXPECT_EQ(kit::ram(t, field(p, 0x31)), phase);
            EXPECT_EQ(kit::ram(t, field(p, 0x30)), 5);
        };
    };
    run_rows({
        {"the tone through slot 0F:4062", 0x4062, {"pulse1_tone_slot", "set_pulse1_tone"},
         [](gb_context* c) {
             // BC carries the frequency 0x069A, B being the high byte. DE and HL get values of
             // their own to show that the routine gives them back unchanged.
             c->b = 0x06;
             c->c = 0x9A;
             c->de = 0x1234;
             c->hl = 0x5678;
         },
         [](gb_context* t) {
             EXPECT_EQ(kit::ram16(t, field(kPulse1, 0x05)), 0x069A);
             EXPECT_EQ(kit::ram(t, field(kPulse1, 0x32)), 0xF0);
             EXPECT_EQ(kit::ram(t, field(kPulse1, 0x33)), 0xF0);
             EXPECT_EQ(t->a, 0xC0);
             EXPECT_EQ(t->bc, 0x069A);
             EXPECT_EQ(t->de, 0x1234);
             EXPECT_EQ(t->hl, 0x5678);
         },
         {{0xFF11, 0xC0}}},
        {"71 on 0xDC: NR11 = 0x80", 0x4690, {"set_duty_command"}, page(kPulse1),
         [](gb_context* t) {
             EXPECT_EQ(t->a, 0x80);
             EXPECT_EQ(t->l, 0x80);
         },
         {{0xFF11, 0x80}}},
        {"72 on 0xDD: NR21 = 0xC0", 0x4694, {"set_duty_command"}, page(kPulse2), [](gb_context*) {}, {{0xFF16, 0xC0}}},
        {"73 on 0xDE: NR21 = 0x00", 0x4698, {"set_duty_command"}, page(kWave), [](gb_context*) {}, {{0xFF16, 0x00}}},
        {"76 03: period, counter, phase 1", 0x466E, {"duty_cycle_command"}, page(kPulse2),
         [](gb_context* t) {
             // The single operand 0x31 becomes both the period and the first count, and DE moves
             // on by one. The 0x31 expected in L is also the offset of the phase field.
             EXPECT_EQ(kit::ram(t, field(kPulse2, 0x2F)), 0x31);
             EXPECT_EQ(kit::ram(t, field(kPulse2, 0x30)), 0x31);
             EXPECT_EQ(kit::ram(t, field(kPulse2, 0x31)), 1);
             EXPECT_EQ(t->de, 0xC901);
             EXPECT_EQ(t->l, 0x31);
         },
         {}},
        {"duty step waiting", 0x4677, {"duty_cycle_step"},
         [](gb_context* c) {
             // A count of 2 goes down to 1, which is not yet the end of the period, so no duty is
             // written.
             c->h = kPulse1;
             kit::set_ram(c, field(kPulse1, 0x30), 2);
         },
         [](gb_context* t) { EXPECT_EQ(kit::ram(t, field(kPulse1, 0x30)), 1); }, {}},
        {"duty phase 1 to 2: 75 %", 0x4677, {"duty_cycle_step", "set_duty_command"}, duty_phase(kPulse1, 1), phase_is(kPulse1, 2), {{0xFF11, 0xC0}}},
        {"duty phase 2 to 3: 12.5 %", 0x4677, {"duty_cycle_step", "set_duty_command"}, duty_phase(kPulse2, 2), phase_is(kPulse2, 3), {{0xFF16, 0x00}}},
        {"duty phase 3 to 4: 75 %", 0x4677, {"duty_cycle_step", "set_duty_command"}, duty_phase(kNumbered, 3), phase_is(kNumbered, 4), {{0xFF16, 0xC0}}},
        {"duty phase 4 to 1: 50 %", 0x4677, {"duty_cycle_step", "set_duty_command"}, duty_phase(kPulse1, 4), phase_is(kPulse1, 1), {{0xFF11, 0x80}}},
        {"duty phase 0 to 1: 50 %", 0x4677, {"duty_cycle_step", "set_duty_command"}, duty_phase(kPulse1, 0), phase_is(kPulse1, 1), {{0xFF11, 0x80}}},
        {"77 31 32 33: a sequence at 0x3332, 0x31 + 1 ticks a value, no wave RAM", 0x46B7, {"volume_sequence_command"},
         [](gb_context* c) {
             // Index and timer start at 5 so that their reset to 0 by the command is visible.
             c->h = kWave;
             kit::set_ram(c, kIndex, 5);
             kit::set_ram(c, kTimer, 5);
         },
         [](gb_context* t) {
             EXPECT_EQ(kit::ram(t, kFrames), 0x31);
             // The operands 0x32 and 0x33 form the address low byte first, after 0x31 for the step
             // frames: three bytes, so DE ends at 0xC903.
             EXPECT_EQ(kit::ram16(t, kPointer), 0x3332);
             EXPECT_EQ(kit::ram(t, kIndex), 0);
             EXPECT_EQ(kit::ram(t, kTimer), 0);
             EXPECT_EQ(kit::ram(t, kRunning), 1);
             EXPECT_EQ(t->de, 0xC903);
             EXPECT_EQ(t->a, 1);
         },
         {}},
        {"84 00: hooks off, one byte", 0x40D2, {"note_hook_command"},
         [](gb_context* c) {
             // Replaces the first operand by 0. All flag bits are set beforehand, so the expected
             // 0xDF shows that bit 5 alone is cleared.
             c->h = kPulse1;
             kit::set_ram(c, 0xC900, 0x00, 0);
             kit::set_ram(c, field(kPulse1, 0x04), 0xFF);
         },
         [](gb_context* t) {
             EXPECT_EQ(kit::ram(t, field(kPulse1, 0x04)), 0xDF);
             EXPECT_EQ(kit::ram(t, field(kPulse1, 0x3C)), 0);
             EXPECT_EQ(kit::ram(t, field(kPulse1, 0x3D)), 0);
             EXPECT_EQ(kit::ram16(t, field(kPulse1, 0x3E)), 0xBFBE) << "the hooks stay";
             EXPECT_EQ(t->de, 0xC901);
             EXPECT_EQ(t->l, 0x04);
         },
         {}},
        {"84 31 32 33 34: both hooks, on, four bytes", 0x40D2, {"note_hook_command"}, page(kWave),
         [](gb_context* t) {
             // Bit 5 switches the hooks on. The operand pairs 31 32 and 33 34 are stored as the
             // words 0x3231 and 0x3433, low byte first.
             EXPECT_EQ(kit::ram(t, field(kWave, 0x04)), 0x20);
             EXPECT_EQ(kit::ram(t, field(kWave, 0x3C)), 0);
             EXPECT_EQ(kit::ram(t, field(kWave, 0x3D)), 0);
             EXPECT_EQ(kit::ram16(t, field(kWave, 0x3E)), 0x3231);
             EXPECT_EQ(kit::ram16(t, field(kWave, 0x40)), 0x3433);
             EXPECT_EQ(t->de, 0xC904);
             EXPECT_EQ(t->l, 0x04);
         },
         {}},
    });
}

}  // namespace
