// The sound driver's starts (the slots 0F:4056, 406B, 4071, 4074, 4080, 4089
// and 4098 with the jump 0F:4916, start_sound_by_number 0F:4919,
// start_music_channel 0F:48F0/48F4/48F8 and the fourteen song starts), run
// translated on the synthetic cartridge and compared with the interpreter:
// the sound-number record's fields and the table word each number reads,
// and per song the sub-sequence table pointer and each music record's
// sequence and pattern-list pointers from the lists the test puts behind
// the song's start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/sound_driver_image.h"
#include "support/translated_test.h"

using namespace sound_driver;

namespace {

const u16 kSubPointer = kit::guest_addr("sub_sequence_table_pointer");
const u16 kVolumeRunning = kit::guest_addr("volume_seq_running"), kSeqRunning = kit::guest_addr("sound_seq_running");
const u16 kNumberTable = kit::guest_addr("sound_number_table");

// sound_number_table: word k is 0x6100 + k (128 words).
u16 number_word(u8 k) { return static_cast<u16>(0x6100 + k); }

using sound_data::kSongs;
using sound_data::Song;

// A pattern list's first word, made from its address.
u16 first_pattern(u16 list) { return static_cast<u16>(list ^ 0x3C3C); }

const kit::BuiltImage& starts_image() {
    static const kit::BuiltImage img = [] {
        kit::ImageBuilder b = builder();
        std::vector<u8> words;
        for (u16 k = 0; k < 128; k++) {
            words.push_back(static_cast<u8>(number_word(static_cast<u8>(k)) & 0xFF));
            words.push_back(static_cast<u8>(number_word(static_cast<u8>(k)) >> 8));
        }
        b.patch("sound_number_table", words);
        for (const Song& s : kSongs)
            for (u16 list : s.lists)
                if (list) b.patch_at(kSoundBank, list, {static_cast<u8>(first_pattern(list) & 0xFF), static_cast<u8>(first_pattern(list) >> 8)}, "a pattern list's first word");
        return b.build();
    }();
    return img;
}

class Bank0fSongStarts : public kit::TranslatedTest {
protected:
    Bank0fSongStarts() : TranslatedTest(starts_image(), {"start_sound_by_number", "start_music_channel"}) {}
};

u8 busy(u8 offset) { return static_cast<u8>(0x60 + offset); }
void busy_record(gb_context* c, u8 page) {
    for (u8 k = 0; k < 0x42; k++) kit::set_ram(c, field(page, k), busy(k));
}

// A number through the slot 0F:4056 and its two further jumps: only the
// fields of the start column change; registers as the routine leaves them.
TEST_F(Bank0fSongStarts, SoundsByNumberStartTheNumberedRecord) {
    struct Row {
        const char* name;
        u8 number, word;
    };
    const Row rows[] = {
        {"number 5", 5, 5}, {"number 0 leaves the record idle but still reads word 0", 0, 0},
        {"number 0x85 reads word 5 and is active", 0x85, 5}, {"number 0x66: the table address carries into 0x73", 0x66, 0x66},
        {"number 0x7F, the last word", 0x7F, 0x7F},
    };
    std::vector<kit::Case> cases;
    for (const Row& r : rows) {
        kit::Case k;
        k.name = r.name;
        k.entry = 0x4056;
        k.spans = {"start_sound_by_number_slot", "sound_by_number_jump", "sound_by_number_slot", "start_sound_by_number"};
        k.setup = [r](gb_context* c) {
            driver_state(c);
            busy_record(c, kNumbered);
            c->a = r.number;
            c->b = 0xB7;
        };
        k.check = [r](gb_context* t) {
            struct F {
                u8 offset, value;
            };
            const u16 word = number_word(r.word);
            const F column[] = {{0x27, r.number}, {0x38, 0x11}, {0x04, 0}, {0x0B, 0}, {0x2F, 0}, {0x2C, 0}, {0x0E, 0},
                                {0x0A, 1}, {0x0D, 0xF4}, {0x02, static_cast<u8>(word & 0xFF)}, {0x03, static_cast<u8>(word >> 8)}};
            for (u8 b = 0; b < 0x42; b++) {
                u8 want = busy(b);
                for (const F& f : column)
                    if (f.offset == b) want = f.value;
                EXPECT_EQ(kit::ram(t, field(kNumbered, b)), want) << "byte " << std::hex << int(b);
            }
            EXPECT_EQ(t->a, word >> 8);
            EXPECT_EQ(t->c, r.number);
            EXPECT_EQ(t->de, static_cast<u16>(kNumberTable + ((2 * r.number) & 0xFF) + 1));
            EXPECT_EQ(t->hl, 0xDF03);
            EXPECT_EQ(t->b, 0xB7);
        };
        cases.push_back(k);
    }
    kit::run_cases(starts_image(), cases);
}

// One music channel from each entry: the reset record active on its list
// (even a first word of 0); only the wave entry stops the master-volume and
// sound sequences.
TEST_F(Bank0fSongStarts, MusicChannelStartsFromEachEntry) {
    const u16 entries[3] = {0x48F0, 0x48F4, 0x48F8};
    std::vector<kit::Case> cases;
    for (int ch = 0; ch < 3; ch++) {
        for (const u16 list : {u16(0xC900), u16(0xC910)}) {
            kit::Case k;
            k.name = "channel " + std::to_string(ch) + (list == 0xC910 ? ", first word 0" : "");
            k.entry = entries[ch];
            k.spans = {"start_music_channel", "reset_channel_record"};
            k.setup = [list](gb_context* c) {
                driver_state(c);
                for (u8 page : {kPulse1, kPulse2, kWave}) busy_record(c, page);
                kit::set_ram16(c, 0xC900, 0x5A3C, 0);
                kit::set_ram16(c, 0xC910, 0x0000, 0);
                kit::set_ram(c, kVolumeRunning, 1);
                kit::set_ram(c, kSeqRunning, 1);
                c->de = list;
                c->bc = 0x1357;
            };
            k.check = [ch, list](gb_context* t) {
                const u8 page = kPages[ch];
                EXPECT_EQ(kit::ram(t, field(page, 0x27)), 1);
                EXPECT_EQ(kit::ram16(t, field(page, 0x02)), list == 0xC900 ? 0x5A3C : 0);
                EXPECT_EQ(kit::ram16(t, field(page, 0x00)), list + 2);
                EXPECT_EQ(kit::ram(t, field(page, 0x0D)), 0xF4) << "reset first";
                EXPECT_EQ(kit::ram(t, field(page, 0x0A)), 1);
                EXPECT_EQ(kit::ram(t, field(page, 0x09)), busy(0x09));
                for (u8 other : {kPulse1, kPulse2, kWave})
                    if (other != page) { EXPECT_EQ(kit::ram(t, field(other, 0x27)), busy(0x27)); }
                EXPECT_EQ(kit::ram(t, kVolumeRunning), ch == 2 ? 0 : 1);
                EXPECT_EQ(kit::ram(t, kSeqRunning), ch == 2 ? 0 : 1);
                EXPECT_EQ(t->de, list + 2);
                EXPECT_EQ(t->h, page);
                EXPECT_EQ(t->l, 0x01);
                EXPECT_EQ(t->a, list == 0xC900 ? 0x5A : 0);
                EXPECT_EQ(t->bc, 0x1357);
            };
            cases.push_back(k);
        }
    }
    kit::run_cases(starts_image(), cases);
}

// Every song start, through its slot where it has one: the sub-sequence
// table at 0x70B4, all sound stopped (the sound-number record idle, NR50
// back to full through stop_all_sound), and each channel it starts on its
// list; 0x60E7 leaves pulse 1 reset and idle.
TEST_F(Bank0fSongStarts, EverySongStartsItsChannelsOnTheirLists) {
    std::vector<kit::Case> cases;
    for (const Song& s : kSongs) {
        char name[32];
        std::snprintf(name, sizeof name, "song %04X", s.start);
        char routine[32];
        std::snprintf(routine, sizeof routine, "song_%04x", s.start);
        kit::Case k;
        k.name = name;
        k.entry = s.slot ? s.slot : s.start;
        k.spans = {routine, "start_music_channel", "stop_all_sound"};
        k.setup = [](gb_context* c) {
            driver_state(c);
            for (u8 page : kPages) busy_record(c, page);
            kit::set_ram(c, kVolumeRunning, 1);
            c->a = 0x37;  // the request's argument, ignored
        };
        k.check = [s](gb_context* t) {
            EXPECT_EQ(kit::ram16(t, kSubPointer), 0x70B4);
            EXPECT_EQ(kit::ram(t, field(kNumbered, 0x27)), 0);
            EXPECT_EQ(kit::ram(t, kVolumeRunning), 0);
            for (int ch = 0; ch < 3; ch++) {
                const u8 page = kPages[ch];
                SCOPED_TRACE("record " + std::to_string(page));
                EXPECT_EQ(kit::ram(t, field(page, 0x27)), s.lists[ch] ? 1 : 0);
                EXPECT_EQ(kit::ram(t, field(page, 0x0D)), 0xF4);
                if (s.lists[ch]) {
                    EXPECT_EQ(kit::ram16(t, field(page, 0x02)), first_pattern(s.lists[ch]));
                    EXPECT_EQ(kit::ram16(t, field(page, 0x00)), s.lists[ch] + 2);
                } else {
                    EXPECT_EQ(kit::ram16(t, field(page, 0x02)), static_cast<u16>(busy(3) << 8 | busy(2)));
                }
            }
        };
        cases.push_back(k);
    }
    kit::run_cases(starts_image(), cases);
}

}  // namespace
