// The sound driver's data in bank 0x0F of the synthetic cartridges: the
// game's own tables (the command routines, the noise instruments, the two
// fades), the jumps of the two slots the game requests without a
// translation of their own, the songs' pattern lists, and quiet music for
// the home-bank images: every song's lists name a pattern that rests and
// starts again, every sound number a sequence that rests and ends its
// track, so a song or a sound that a test requests plays only bytes made
// for it. A test that brings its own song or sound data takes these out
// (kit::ImageBuilder::without with the names below).
#pragma once

#include <cstdint>
#include <vector>

#include "guest_names.h"
#include "image_builder.h"

namespace sound_data {

constexpr uint8_t kSoundBank = 0x0F;

// Words, low byte first.
inline std::vector<uint8_t> words(std::initializer_list<uint16_t> ws) {
    std::vector<uint8_t> out;
    for (uint16_t w : ws) {
        out.push_back(static_cast<uint8_t>(w & 0xFF));
        out.push_back(static_cast<uint8_t>(w >> 8));
    }
    return out;
}

// channel_command_table: the routines of the sequence commands 0x60-0x84.
inline std::vector<uint8_t> command_routines() {
    return words({0x44D0, 0x44D6, 0x4509, 0x44DB, 0x44EF, 0x4509, 0x44F6, 0x4544, 0x457A, 0x45BE,
                  0x45E6, 0x4615, 0x4969, 0x4964, 0x465F, 0x4664, 0x4669, 0x4690, 0x4694, 0x4698,
                  0x461F, 0x463D, 0x466E, 0x46B7, 0x46D5, 0x471D, 0x44C8, 0x44B3, 0x4445, 0x45DF,
                  0x45D2, 0x443C, 0x430C, 0x4436, 0x440E, 0x4421, 0x40D2});
}

// noise_instrument_table: the notes of noise codes 1-10, then the word 0x7A4A.
inline std::vector<uint8_t> noise_instruments() {
    return words({0x7926, 0x796B, 0x7997, 0x7997, 0x79B4, 0x79D1, 0x79EE, 0x7943, 0x7A0B, 0x7A2D, 0x7A4A});
}

// The master-volume sequences of the driver's own fades.
inline std::vector<uint8_t> fade_out() { return {0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x00, 0x80}; }
inline std::vector<uint8_t> fade_in() { return {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0xFF}; }

// The fourteen song starts and the pattern lists each one starts.
struct Song {
    uint16_t start, slot;  // slot 0: started by its own address
    uint16_t lists[3];     // pulse 1, pulse 2, wave; 0 = not started
};
constexpr Song kSongs[14] = {
    {0x4B24, 0, {0x4B43, 0x4B67, 0x4B55}}, {0x4DDF, 0x406B, {0x4DFE, 0x4E04, 0x4E1C}}, {0x4F47, 0, {0x4F66, 0x4F92, 0x4F7C}},
    {0x5207, 0x4071, {0x5227, 0x5241, 0x525B}}, {0x5698, 0x4074, {0x56B7, 0x56C7, 0x56D7}}, {0x5864, 0, {0x5883, 0x58A3, 0x5893}},
    {0x5B6D, 0, {0x5B8C, 0x5B9C, 0x5BAC}}, {0x5E60, 0, {0x5E7F, 0x5E93, 0x5EA7}}, {0x60E7, 0x4080, {0, 0x6100, 0x6110}},
    {0x63FC, 0, {0x641B, 0x642B, 0x643B}}, {0x67D5, 0, {0x67F4, 0x6804, 0x6814}}, {0x6B83, 0x4089, {0x6BA2, 0x6BB8, 0x6BCE}},
    {0x6D8A, 0, {0x6DA9, 0x6DB9, 0x6DB1}}, {0x6E68, 0, {0x6E88, 0x6EA0, 0x6EB8}},
};

// The names a test gives kit::ImageBuilder::without to take the quiet music out.
constexpr const char* kQuietLists = "a song's quiet pattern list";
constexpr const char* kQuietSounds = "sound_number_table";

// Where the quiet music lies: a pattern of a long note length, a rest and
// its end; a sequence that notes its number (command 0x7F), then a short
// length, a rest and the end of its track.
constexpr uint16_t kQuietPattern = 0x7D00, kQuietSound = 0x7D60;

// The game's tables and slot jumps: what every image of the driver holds.
inline void add_tables(kit::ImageBuilder& b) {
    b.patch("channel_command_table", command_routines())
        .patch("noise_instrument_table", noise_instruments())
        .patch("fade_out_sequence", fade_out())
        .patch("fade_in_sequence", fade_in())
        .patch_at(kSoundBank, 0x405F, {0xC3, 0x53, 0x49}, "the slot's jump to fade_music_out")
        .patch_at(kSoundBank, 0x408C, {0xC3, 0x24, 0x4B}, "the slot's jump to song 0F:4B24");
}

// Marks the driver's data leaves in WRAM bank 1 (where the vertical-blank
// handler runs the driver): the starts of song 0F:4DDF (slot 0F:406B, the
// test levels' music), the number of the last sound started by number and
// the count of those starts, the
// calls of the two slots the pause requests, 0F:404D and 0F:4050, whose
// routines no listing gives, and the 0F:404D count the last 0F:4050 call saw.
constexpr uint16_t kSongStarts = 0xDAFF, kLastSoundNumber = 0xDB00;
constexpr uint16_t kSlot404DCalls = 0xDB01, kSlot4050Calls = 0xDB02, kSlot404DSeenBy4050 = 0xDB03, kSoundStarts = 0xDB04;

// Where the test-made bytes lie in bank 0x0F: a pattern that counts the
// song's start with command 0x7F before the quiet rest, its count routine,
// a quiet list, the two slots' routines and the routine that notes the
// number of the sound starting.
constexpr uint16_t kCountingPattern = 0x7D06, kCountRoutine = 0x7D10, kQuietList = 0x7D20;
constexpr uint16_t kSlot404DRoutine = 0x7D30, kSlot4050Routine = 0x7D38, kNoteNumberRoutine = 0x7D48;

inline uint8_t lo(uint16_t w) { return static_cast<uint8_t>(w & 0xFF); }
inline uint8_t hi(uint16_t w) { return static_cast<uint8_t>(w >> 8); }

// The untranslated slots: 0F:404D and 0F:4050 count their calls, 0F:406E
// starts song 0F:4F47, every other one whose routine no listing gives jumps
// to the driver's lone RET (0F:4444).
inline void add_slot_jumps(kit::ImageBuilder& b) {
    for (uint16_t slot : {0x4065, 0x4068, 0x4077, 0x407A, 0x407D, 0x4083, 0x4086, 0x408F, 0x4092, 0x4095})
        b.patch_at(kSoundBank, slot, {0xC3, 0x44, 0x44}, "an untranslated slot's jump to a RET");
    b.patch_at(kSoundBank, 0x406E, {0xC3, 0x47, 0x4F}, "the slot's jump to song 0F:4F47")
        .patch_at(kSoundBank, 0x404D, {0xC3, lo(kSlot404DRoutine), hi(kSlot404DRoutine)}, "slot 0F:404D's jump")
        .patch_at(kSoundBank, 0x4050, {0xC3, lo(kSlot4050Routine), hi(kSlot4050Routine)}, "slot 0F:4050's jump")
        // ld a,(count) / inc a / ld (count),a / ret
        .patch_at(kSoundBank, kSlot404DRoutine,
                  {0xFA, lo(kSlot404DCalls), hi(kSlot404DCalls), 0x3C, 0xEA, lo(kSlot404DCalls), hi(kSlot404DCalls), 0xC9},
                  "slot 0F:404D's routine")
        // ld a,(0F:404D's count) / ld (seen),a / ld a,(count) / inc a / ld (count),a / ret
        .patch_at(kSoundBank, kSlot4050Routine,
                  {0xFA, lo(kSlot404DCalls), hi(kSlot404DCalls), 0xEA, lo(kSlot404DSeenBy4050), hi(kSlot404DSeenBy4050), 0xFA,
                   lo(kSlot4050Calls), hi(kSlot4050Calls), 0x3C, 0xEA, lo(kSlot4050Calls), hi(kSlot4050Calls), 0xC9},
                  "slot 0F:4050's routine");
}

// The tables, and every song and sound number playing quiet music.
inline void add_to(kit::ImageBuilder& b) {
    add_tables(b);
    add_slot_jumps(b);
    b.patch_at(kSoundBank, kQuietPattern, {0xF1, 0x66, 0x6A}, "the quiet pattern")
        .patch_at(kSoundBank, kQuietSound, {0x7F, lo(kNoteNumberRoutine), hi(kNoteNumberRoutine), 0xC5, 0x66, 0x68}, "the quiet sound")
        // ld a,(sound_number_active) / ld (kLastSoundNumber),a / ld a,(kSoundStarts) / inc a / ld (kSoundStarts),a / ret
        .patch_at(kSoundBank, kNoteNumberRoutine,
                  {0xFA, lo(kit::guest_addr("sound_number_active")), hi(kit::guest_addr("sound_number_active")), 0xEA,
                   lo(kLastSoundNumber), hi(kLastSoundNumber), 0xFA, lo(kSoundStarts), hi(kSoundStarts), 0x3C, 0xEA,
                   lo(kSoundStarts), hi(kSoundStarts), 0xC9},
                  "the sound number note")
        .patch_at(kSoundBank, kCountingPattern, {0x7F, lo(kCountRoutine), hi(kCountRoutine), 0xF1, 0x66, 0x6A}, "the counting pattern")
        .patch_at(kSoundBank, kCountRoutine, {0xFA, lo(kSongStarts), hi(kSongStarts), 0x3C, 0xEA, lo(kSongStarts), hi(kSongStarts), 0xC9},
                  "the song start count: ld a,(nn) / inc a / ld (nn),a / ret")
        .patch_at(kSoundBank, kQuietList, words({kQuietPattern, 0x0000, kQuietList}), "the quiet list");
    for (const Song& s : kSongs)
        for (uint16_t list : s.lists)
            if (list) {
                const bool counted = s.start == 0x4DDF && list == s.lists[0];
                b.patch_at(kSoundBank, list, counted ? words({kCountingPattern, 0x0000, kQuietList}) : words({kQuietPattern, 0x0000, list}), kQuietLists);
            }
    std::vector<uint8_t> numbers;
    for (int n = 0; n < 128; n++) {
        numbers.push_back(kQuietSound & 0xFF);
        numbers.push_back(kQuietSound >> 8);
    }
    b.patch("sound_number_table", numbers);
}

// The driver's listings with the data of add_to: for a test image that
// names its own listings, so that the vertical-blank handler's calls reach
// the real driver.
inline void add_driver(kit::ImageBuilder& b) {
    b.listings({kit::guest_dir() + "/bank0f"});
    add_to(b);
}

}  // namespace sound_data
