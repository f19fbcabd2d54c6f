// The image of the tests of bank 3's player animation: the home-bank one
// (bank 1's movement state for the poses is its real listing) with an
// anim_limit_table and a bank-9 actor_frame_table of two frame
// lists:
//   every sequence: 2 calls a step, the four-step list (then the end mark),
//   except kOneStep: 1 call a step and the one-step list, so it wraps on
//   every step;
//   kWithVariant (0x84: 4 calls, bit 7, the four-step list) and kNoVariant
//   (0x04, the one-step list) for the variant test;
//   kSixSteps (2 calls a step, the six-step list): the scene-0x17 pose that
//   creates an object on its step 4.
#pragma once

#include <cstdint>
#include <vector>

#include "support/home_bank_image.h"

namespace player_anim {

constexpr uint8_t kSequences = 0x42;  // anim_limit_table's length
constexpr uint8_t kOneStep = 0x10, kWithVariant = 0x20, kNoVariant = 0x21, kSixSteps = 0x25;
constexpr uint8_t kStepsInList = 4;

inline uint8_t limit_byte(uint8_t sequence) {
    if (sequence == kOneStep) return 0x01;
    if (sequence == kWithVariant) return 0x84;
    if (sequence == kNoVariant) return 0x04;
    return 0x02;
}

// The image's builder, for a test that adds its own lists.
inline kit::ImageBuilder builder() {
    kit::ImageBuilder b = home_bank::builder();
    std::vector<uint8_t> limits, offsets;
    for (int s = 0; s < kSequences; ++s) {
        limits.push_back(limit_byte(static_cast<uint8_t>(s)));
        offsets.push_back(s == kOneStep || s == kNoVariant ? 0x10 : s == kSixSteps ? 0x20 : 0x00);
        offsets.push_back(0x00);
    }
    b.patch("anim_limit_table", limits);
    b.patch("actor_frame_table", offsets);
    // 09:4084: four frame ids then the end mark; 09:4094: one id then the end mark.
    b.patch_at(9, 0x4084, {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x00, 0xFF}, "the four-step list");
    b.patch_at(9, 0x4094, {0x05, 0x00, 0x00, 0xFF}, "the one-step list");
    b.patch_at(9, 0x40A4, {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x01, 0x00, 0x00, 0xFF},
               "the six-step list");
    return b;
}

inline const kit::BuiltImage& image() {
    static const kit::BuiltImage img = builder().build();
    return img;
}

}  // namespace player_anim
