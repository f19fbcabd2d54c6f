// The patterns the home tile load 0x2C8D unpacks from 04:645E into VRAM
// bank 1 at 0x9140, as the scene set-ups' test images hold them: a short
// packed stream of 12 bytes.
#pragma once

#include "support/unpacker_stream.h"

namespace kit {

constexpr uint16_t kScenePatternsAt = 0x645E;  // bank 4

inline const unpacker_stream::Stream& scene_tile_patterns() {
    static const unpacker_stream::Stream s = [] {
        unpacker_stream::Stream p(unpacker_stream::Signature::Rnx);
        for (uint8_t b : {0x81, 0x42, 0x24, 0x18}) p.literal(b);
        p.match(8, 4);
        p.end(false);
        return p;
    }();
    return s;
}

}  // namespace kit
