// The door row search's scene blocks (01:6B1E-01:6BDB): the scenes with
// doors in the order the game tests them, each with its door table and row
// size, and the patch of each block's jump to the row loops, whose bytes no
// listing gives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/image_builder.h"

namespace doors {

struct SceneTable {
    uint8_t scene;
    uint16_t table;
    uint8_t row_size;
};

// The door tables of bank 1, scene by scene, in the order of the search.
inline const std::vector<SceneTable>& scene_tables() {
    static const std::vector<SceneTable> tables = {
        {0x06, 0x6605, 12}, {0x07, 0x6612, 12}, {0x08, 0x662B, 12}, {0x09, 0x6644, 12}, {0x19, 0x6651, 16},
        {0x1A, 0x66D2, 16}, {0x1B, 0x6783, 16}, {0x1C, 0x6834, 16}, {0x0E, 0x68E5, 12}, {0x0F, 0x6952, 12},
        {0x11, 0x69CB, 16}, {0x12, 0x69EC, 16}, {0x13, 0x6A2D, 16}, {0x01, 0x6A6E, 16}, {0x02, 0x6A9F, 16},
        {0x03, 0x6AD0, 16}, {0x04, 0x6AE1, 16}, {0x00, 0x6AF2, 16}, {0x05, 0x6B03, 16},
    };
    return tables;
}

// The JP at the end of the k-th scene block.
inline uint16_t loop_jump(size_t k) { return static_cast<uint16_t>(0x6B25 + 10 * k); }

// The stand-in row loops of fixtures/door_entry_stand_ins.sm83.
constexpr uint16_t kRows12 = 0x6C00, kRows16 = 0x6C10;

// Each scene block's JP to the stand-in loop of its row size.
inline kit::ImageBuilder& with_loop_jumps(kit::ImageBuilder& b) {
    for (size_t k = 0; k < scene_tables().size(); ++k) {
        const uint16_t to = scene_tables()[k].row_size == 12 ? kRows12 : kRows16;
        b.patch_at(1, loop_jump(k), {0xC3, static_cast<uint8_t>(to & 0xFF), static_cast<uint8_t>(to >> 8)},
                   "door row loop jump");
    }
    return b;
}

}  // namespace doors
