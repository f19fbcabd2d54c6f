// The scroll engine of bank 0x06: the sixteenth-step splitter (06:50F2) and
// the metatile expander (06:5110-6892) with its camera focus, camera, screen
// shake, strip selection and the four unrolled strip builders, run
// translated on the synthetic cartridge and compared with the interpreter.
//
// The image is the shared home-bank one (banks 0, 2 and 6). The expander is
// called the game's way, through the home bank's fixed far call 0x19E9 with
// ROM bank 1 mapped; its inline far call reaches bank 2's vertical target
// (02:5EE8, not crouching, so player_y or 0xDFA2 while shaking). Every
// call is also checked against a reference model written from the engine's
// description (below): the focus with its easing and step limits, the camera
// with floors, caps and the shake, the strip coordinates, addresses and
// pending counts, and all 96 bytes of every strip built. A level of 64
// metatile columns of 0x20 metatiles whose map bytes encode column and row,
// tile and attribute records with distinct bytes, and a shake table make
// every misplaced byte visible. Double speed is on.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_builder.h"
#include "support/lockstep.h"
#include "support/native_count.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

namespace {

// The engine's variables, by the listings' names.
const u16 kEase = kit::guest_addr("ease_fraction");
const u16 kLook = kit::guest_addr("look_offset_x");
const u16 kLookTarget = kit::guest_addr("look_offset_target_x");
const u16 kFocusX = kit::guest_addr("camera_focus_x");
const u16 kFocusXPrev = kit::guest_addr("camera_focus_x_previous");
const u16 kFocusY = kit::guest_addr("camera_focus_y");
const u16 kFocusYPrev = kit::guest_addr("camera_focus_y_previous");
const u16 kFocusYTarget = kit::guest_addr("camera_focus_y_target");
const u16 kAutoOff = kit::guest_addr("auto_scroll_off");
const u16 kSpeedX = kit::guest_addr("player_speed_x");
const u16 kYBound = kit::guest_addr("camera_y_bound");
const u16 kXMax = kit::guest_addr("camera_x_max");
const u16 kHeight = kit::guest_addr("map_column_height");
const u16 kAnchor = kit::guest_addr("camera_anchor_x");
const u16 kLockX = kit::guest_addr("scroll_lock_x");
const u16 kLockY = kit::guest_addr("scroll_lock_y");
const u16 kMovedLeft = kit::guest_addr("scroll_moved_left");
const u16 kShake = kit::guest_addr("screen_shake_counter");
const u16 kTileTable = kit::guest_addr("metatile_tile_table");
const u16 kAttributeTable = kit::guest_addr("metatile_attribute_table");
const u16 kScxNext = kit::guest_addr("scx_next");
const u16 kScyNext = kit::guest_addr("scy_next");
const u16 kBgColumn = kit::guest_addr("camera_bg_column");
const u16 kRowOffset = kit::guest_addr("camera_bg_row_offset");
const u16 kMxRight = kit::guest_addr("camera_metatile_x_right");
const u16 kMx = kit::guest_addr("camera_metatile_x");
const u16 kMyBottom = kit::guest_addr("camera_metatile_y_bottom");
const u16 kMy = kit::guest_addr("camera_metatile_y");
const u16 kBgRow = kit::guest_addr("camera_bg_row");
const u16 kBgColumnLast = kit::guest_addr("camera_bg_column_last");
const u16 kBgRowLast = kit::guest_addr("camera_bg_row_last");
const u16 kPending = kit::guest_addr("strip_pending_counts");
const u16 kVramWords = kit::guest_addr("strip_vram_addresses");
const u16 kTileBuffers = kit::guest_addr("strip_tile_buffers");
const u16 kAttributeBuffers = kit::guest_addr("strip_attribute_buffers");
const u16 kColumnOffsets = kit::guest_addr("map_column_offsets");
const u16 kMap = kit::guest_addr("tile_map_buffer");
const u16 kShadow = kit::guest_addr("wram_bank_shadow");
const u16 kScene = kit::guest_addr("scene_number");
const u16 kObjectWork = kit::guest_addr("object_work_area");
const u16 kVerticalSelect = static_cast<u16>(kObjectWork + 0x13);  // non-zero: the vertical limit from the next
const u16 kVerticalSpeed = static_cast<u16>(kObjectWork + 0x18);
constexpr u16 kShakeFocusY = 0xDFA2;  // the vertical target while shaking
constexpr u16 kFarCallStub = 0x19E9, kExpander = 0x5110, kSixteenth = 0x50F2;

// The strips: index into the pending counts (0xFF9C + k), the address words
// (0xFFA0 + 2k) and the buffers (48 bytes each from the tile and attribute
// buffers' start).
enum Strip { kRight, kLeft, kBottom, kTop };
constexpr int kPendingIndex[4] = {0, 1, 2, 3};
constexpr int kWordIndex[4] = {2, 3, 0, 1};
constexpr int kBufferIndex[4] = {2, 3, 0, 1};
const char* const kStripName[4] = {"right column", "left column", "bottom row", "top row"};

// The shake offsets, rows 0-7.
constexpr std::array<int16_t, 8> kShakeRows = {3, -2, 5, -7, 1, -1, 4, -4};

// ---------------------------------------------------------------------------
// The level: 64 metatile columns of 0x20 metatiles stored column after
// column from tile_map_buffer; the entry below map_column_offsets (0xC4B5,
// read for column -1) names column 32.
constexpr int kColumns = 64;
constexpr u8 kColumnHeight = 0x20;
constexpr u16 kColumnMinusOne = 0x0400;
u8 map_value(int column, int row) { return static_cast<u8>(37 * column + 5 * row); }
u8 tile_value(int index, int k) { return static_cast<u8>(index + 0x40 * k); }
u8 attribute_value(int index, int k) { return static_cast<u8>(0x80 + 3 * index + 0x41 * k); }

// A view of work RAM 0xC000-0xDFFF with one bank at 0xD000 (other bytes 0).
using Ram = std::array<u8, 0x2000>;
struct Level {
    Ram bank1{}, bank2{}, bank3{};
};
void put16(Ram& r, u16 addr, u16 v) {
    r[addr - 0xC000] = static_cast<u8>(v & 0xFF);
    r[addr - 0xC000 + 1] = static_cast<u8>(v >> 8);
}
const Level& level() {
    static const Level l = [] {
        Level v;
        Ram common{};
        put16(common, static_cast<u16>(kColumnOffsets - 2), kColumnMinusOne);
        for (int c = 0; c < kColumns; c++) {
            put16(common, static_cast<u16>(kColumnOffsets + 2 * c), static_cast<u16>(c * kColumnHeight));
            for (int r = 0; r < kColumnHeight; r++) common[kMap + c * kColumnHeight + r - 0xC000] = map_value(c, r);
        }
        v.bank1 = v.bank2 = v.bank3 = common;
        // Bank 2 holds none of the map's last bytes (0xD000 up): only the
        // attribute records.
        for (u16 a = 0xD000; a < 0xD000 + 0x40; a++) v.bank2[a - 0xC000] = 0;
        v.bank1[kHeight - 0xC000] = kColumnHeight;
        v.bank3[kHeight - 0xC000] = kColumnHeight + 1;
        for (int n = 0; n < 256; n++)
            for (int k = 0; k < 4; k++) {
                v.bank1[kTileTable + 4 * n + k - 0xC000] = tile_value(n, k);
                v.bank3[kTileTable + 4 * n + k - 0xC000] = static_cast<u8>(~tile_value(n, k));
                v.bank2[kAttributeTable + 4 * n + k - 0xC000] = attribute_value(n, k);
            }
        // Bank 3's map bytes from 0xD000 differ from bank 1's.
        for (u16 a = 0xD000; a < 0xD000 + 0x40; a++) v.bank3[a - 0xC000] = static_cast<u8>(a * 7 + 1);
        return v;
    }();
    return l;
}
u8 at(const Ram& r, u16 addr) { return addr >= 0xC000 && addr < 0xE000 ? r[addr - 0xC000] : 0; }

void put_level(gb_context* c) {
    const Level& l = level();
    for (u16 a = static_cast<u16>(kColumnOffsets - 2); a < kColumnOffsets + 2 * kColumns; a++) kit::set_ram(c, a, at(l.bank1, a));
    for (u16 a = kMap; a < 0xD000; a++) kit::set_ram(c, a, at(l.bank1, a));
    for (int bank = 1; bank <= 3; bank++) {
        const Ram& r = bank == 1 ? l.bank1 : bank == 2 ? l.bank2 : l.bank3;
        for (u16 a = 0xD000; a < 0xD040; a++) kit::set_ram(c, a, at(r, a), bank);
        for (u16 a = kTileTable; a < kTileTable + 0x400; a++) kit::set_ram(c, a, at(r, a), bank);
        for (u16 a = kAttributeTable; a < kAttributeTable + 0x400; a++) kit::set_ram(c, a, at(r, a), bank);
        kit::set_ram(c, kHeight, at(r, kHeight), bank);
    }
}

// ---------------------------------------------------------------------------
// What one call reads and writes.
struct World {
    u8 lock_x = 0, lock_y = 0, auto_off = 0, scene = 0x03;
    u16 player_x = 0x0100, player_y = 0x0080;
    u16 anchor_x = 0x0100;
    u8 look_target = 0, look = 0, ease = 0, speed_x = 0x30;
    u16 focus_x = 0x0100, focus_x_prev = 0x0100, focus_y = 0x0080, focus_y_prev = 0x0080, focus_y_target = 0x0080;
    u8 vertical_select = 0, vertical_speed = 0;
    std::array<u8, 4> moved = {0, 0, 0, 0};  // left, right, up, down
    u8 shake = 0;
    u16 shake_focus_y = 0x0080;  // the vertical target while shaking
    u16 camera_x = 0x00B0, camera_y = 0x003A, x_max = 0x0340, y_bound = 0x0168;
    u8 scx = 0, scy = 0;
    u8 bg_column = 0, bg_row = 0, bg_column_last = 0, bg_row_last = 0;
    u16 row_offset = 0, mx_right = 0, mx = 0, my_bottom = 0, my = 0;
    std::array<u8, 4> pending = {0, 0, 0, 0};
    std::array<u16, 4> words = {0, 0, 0, 0};
    std::array<u8, 0xC0> tiles{}, attributes{};
    World() {
        tiles.fill(0xEE);
        attributes.fill(0xDD);
    }
};

std::vector<std::pair<std::string, u32>> fields(const World& w) {
    std::vector<std::pair<std::string, u32>> f = {
        {"scroll_lock_x", w.lock_x},          {"scroll_lock_y", w.lock_y},
        {"camera_anchor_x", w.anchor_x},      {"look_offset_x", w.look},
        {"ease_fraction", w.ease},            {"camera_focus_x", w.focus_x},
        {"camera_focus_x_previous", w.focus_x_prev}, {"camera_focus_y", w.focus_y},
        {"camera_focus_y_previous", w.focus_y_prev}, {"camera_focus_y_target", w.focus_y_target},
        {"scroll_moved_left", w.moved[0]},    {"scroll_moved_right", w.moved[1]},
        {"scroll_moved_up", w.moved[2]},      {"scroll_moved_down", w.moved[3]},
        {"screen_shake_counter", w.shake},    {"camera_x", w.camera_x},
        {"camera_y", w.camera_y},             {"scx_next", w.scx},
        {"scy_next", w.scy},                  {"camera_bg_column", w.bg_column},
        {"camera_bg_row", w.bg_row},          {"camera_bg_column_last", w.bg_column_last},
        {"camera_bg_row_last", w.bg_row_last}, {"camera_bg_row_offset", w.row_offset},
        {"camera_metatile_x_right", w.mx_right}, {"camera_metatile_x", w.mx},
        {"camera_metatile_y_bottom", w.my_bottom}, {"camera_metatile_y", w.my},
    };
    for (int k = 0; k < 4; k++) {
        f.push_back({std::string("pending count of the ") + kStripName[k], w.pending[static_cast<size_t>(kPendingIndex[k])]});
        f.push_back({std::string("address word of the ") + kStripName[k], w.words[static_cast<size_t>(kWordIndex[k])]});
    }
    for (size_t k = 0; k < w.tiles.size(); k++) {
        f.push_back({"strip_tile_buffers+" + std::to_string(k), w.tiles[k]});
        f.push_back({"strip_attribute_buffers+" + std::to_string(k), w.attributes[k]});
    }
    return f;
}

void expect_world(const World& got, const World& want, const std::string& what) {
    const auto g = fields(got), e = fields(want);
    int shown = 0;
    for (size_t k = 0; k < g.size(); k++)
        if (g[k].second != e[k].second && shown++ < 12)
            ADD_FAILURE() << what << ": " << g[k].first << " is 0x" << std::hex << g[k].second << ", expected 0x" << e[k].second;
}

void put(gb_context* c, const World& w) {
    kit::set_ram(c, kLockX, w.lock_x);
    kit::set_ram(c, kLockY, w.lock_y);
    kit::set_ram(c, kAutoOff, w.auto_off);
    kit::set_ram(c, kScene, w.scene);
    kit::set_ram16(c, guest::player_x, w.player_x);
    kit::set_ram16(c, guest::player_y, w.player_y);
    kit::set_ram16(c, kAnchor, w.anchor_x);
    kit::set_ram(c, kLookTarget, w.look_target);
    kit::set_ram(c, kLook, w.look);
    kit::set_ram(c, kEase, w.ease);
    kit::set_ram(c, kSpeedX, w.speed_x);
    kit::set_ram16(c, kFocusX, w.focus_x);
    kit::set_ram16(c, kFocusXPrev, w.focus_x_prev);
    kit::set_ram16(c, kFocusY, w.focus_y);
    kit::set_ram16(c, kFocusYPrev, w.focus_y_prev);
    kit::set_ram16(c, kFocusYTarget, w.focus_y_target);
    kit::set_ram(c, kVerticalSelect, w.vertical_select);
    kit::set_ram(c, kVerticalSpeed, w.vertical_speed);
    for (u16 k = 0; k < 4; k++) kit::set_ram(c, static_cast<u16>(kMovedLeft + k), w.moved[k]);
    kit::set_ram(c, kShake, w.shake);
    kit::set_ram16(c, kShakeFocusY, w.shake_focus_y);
    kit::set_ram16(c, guest::camera_x, w.camera_x);
    kit::set_ram16(c, guest::camera_y, w.camera_y);
    kit::set_ram16(c, kXMax, w.x_max);
    kit::set_ram16(c, kYBound, w.y_bound);
    kit::set_ram(c, kScxNext, w.scx);
    kit::set_ram(c, kScyNext, w.scy);
    kit::set_ram(c, kBgColumn, w.bg_column);
    kit::set_ram(c, kBgRow, w.bg_row);
    kit::set_ram(c, kBgColumnLast, w.bg_column_last);
    kit::set_ram(c, kBgRowLast, w.bg_row_last);
    kit::set_ram16(c, kRowOffset, w.row_offset);
    kit::set_ram16(c, kMxRight, w.mx_right);
    kit::set_ram16(c, kMx, w.mx);
    kit::set_ram16(c, kMyBottom, w.my_bottom);
    kit::set_ram16(c, kMy, w.my);
    for (u16 k = 0; k < 4; k++) {
        kit::set_ram(c, static_cast<u16>(kPending + k), w.pending[k]);
        kit::set_ram16(c, static_cast<u16>(kVramWords + 2 * k), w.words[k]);
    }
    for (u16 k = 0; k < 0xC0; k++) {
        kit::set_ram(c, static_cast<u16>(kTileBuffers + k), w.tiles[k]);
        kit::set_ram(c, static_cast<u16>(kAttributeBuffers + k), w.attributes[k], 2);
    }
}

World taken(const gb_context* c, World w) {
    w.lock_x = kit::ram(c, kLockX);
    w.lock_y = kit::ram(c, kLockY);
    w.anchor_x = kit::ram16(c, kAnchor);
    w.look = kit::ram(c, kLook);
    w.ease = kit::ram(c, kEase);
    w.focus_x = kit::ram16(c, kFocusX);
    w.focus_x_prev = kit::ram16(c, kFocusXPrev);
    w.focus_y = kit::ram16(c, kFocusY);
    w.focus_y_prev = kit::ram16(c, kFocusYPrev);
    w.focus_y_target = kit::ram16(c, kFocusYTarget);
    for (u16 k = 0; k < 4; k++) w.moved[k] = kit::ram(c, static_cast<u16>(kMovedLeft + k));
    w.shake = kit::ram(c, kShake);
    w.camera_x = kit::ram16(c, guest::camera_x);
    w.camera_y = kit::ram16(c, guest::camera_y);
    w.scx = kit::ram(c, kScxNext);
    w.scy = kit::ram(c, kScyNext);
    w.bg_column = kit::ram(c, kBgColumn);
    w.bg_row = kit::ram(c, kBgRow);
    w.bg_column_last = kit::ram(c, kBgColumnLast);
    w.bg_row_last = kit::ram(c, kBgRowLast);
    w.row_offset = kit::ram16(c, kRowOffset);
    w.mx_right = kit::ram16(c, kMxRight);
    w.mx = kit::ram16(c, kMx);
    w.my_bottom = kit::ram16(c, kMyBottom);
    w.my = kit::ram16(c, kMy);
    for (u16 k = 0; k < 4; k++) {
        w.pending[k] = kit::ram(c, static_cast<u16>(kPending + k));
        w.words[k] = kit::ram16(c, static_cast<u16>(kVramWords + 2 * k));
    }
    for (u16 k = 0; k < 0xC0; k++) {
        w.tiles[k] = kit::ram(c, static_cast<u16>(kTileBuffers + k));
        w.attributes[k] = kit::ram(c, static_cast<u16>(kAttributeBuffers + k), 2);
    }
    return w;
}

// ---------------------------------------------------------------------------
// The reference model, from the engine's description.

// A divided by 16: the whole part kept signed, the sixteenths added to the
// fraction, which carries one more unit at 15.
u8 sixteenth_step(u8 a, u8& fraction) {
    u8 whole = static_cast<u8>(static_cast<int8_t>(a) >> 4);
    const u8 sum = static_cast<u8>(fraction + (a & 0x0F));
    if (sum < 15) {
        fraction = sum;
    } else {
        fraction = sum & 0x0F;
        whole++;
    }
    return whole;
}

bool auto_scrolling(u8 scene) { return scene == 0x17 || scene == 0x1E || scene == 0x0D; }

// The distance of two biased focus values on their low bytes, as a magnitude.
u8 low_distance(u16 now, u16 before) {
    u8 d = static_cast<u8>((now & 0xFF) - (before & 0xFF));
    if (d & 0x80) d = static_cast<u8>(-d);
    return d;
}

// One axis: moved flags (lower, higher) and the limited new value.
void follow(u16& value, u16 previous, bool limited, u8 limit, u8& lower, u8& higher) {
    const u16 now = static_cast<u16>(value + 200), before = static_cast<u16>(previous + 200);
    if (now == before) return;
    const bool down = now < before;
    (down ? lower : higher) = 1;
    if (!limited || low_distance(now, before) < limit) return;
    value = static_cast<u16>(down ? previous - limit : previous + limit);
}

// A builder: the 96 bytes of strip `s` from the map byte at `start`. The
// tile phase reads the map, the records and the height through `tile_view`
// (the bank selected on entry); the attribute phase the map and the height
// through bank 1 and the records through bank 2.
void fill(World& w, Strip s, u16 start, const Ram& tile_view, const Ram& bank1_view = level().bank1) {
    const Level& l = level();
    const bool column = s == kLeft || s == kRight;
    const size_t base = 48 * static_cast<size_t>(kBufferIndex[s]);
    for (int phase = 0; phase < 2; phase++) {
        const Ram& map_view = phase == 0 ? tile_view : bank1_view;
        const Ram& records = phase == 0 ? tile_view : l.bank2;
        const u16 table = phase == 0 ? kTileTable : kAttributeTable;
        auto& buffer = phase == 0 ? w.tiles : w.attributes;
        u16 de = start;
        for (int m = 0; m < 12; m++) {
            const u8 index = at(map_view, de);
            const u16 record = static_cast<u16>(table + 4 * index);
            const size_t p = base + static_cast<size_t>(2 * m);
            const size_t places[4] = {p, column ? p + 24 : p + 1, column ? p + 1 : p + 24, p + 25};
            for (int k = 0; k < 4; k++) buffer[places[k]] = at(records, static_cast<u16>(record + k));
            de = static_cast<u16>(de + (column ? 1 : at(map_view, kHeight)));
        }
    }
}

// A strip's set-up (pending count, address word, first map byte), then its
// builder.
void build(World& w, Strip s, u8 bg_column_term, u16 row_term, u16 map_column, u16 map_row, const Ram& tile_view) {
    const Level& l = level();
    w.pending[static_cast<size_t>(kPendingIndex[s])]++;
    const u16 offset = static_cast<u16>(((w.bg_column + bg_column_term) & 0x1F) + w.row_offset + row_term) & 0x3FF;
    w.words[static_cast<size_t>(kWordIndex[s])] = static_cast<u16>(0x9800 + offset);
    const u16 entry = static_cast<u16>(kColumnOffsets + static_cast<u16>(2 * map_column));
    const u16 start = static_cast<u16>(kMap + (at(l.bank1, entry) | at(l.bank1, static_cast<u16>(entry + 1)) << 8) + map_row);
    fill(w, s, start, tile_view);
}

World expected_call(World w, const Ram* tile_view = nullptr) {
    const Ram& view = tile_view ? *tile_view : level().bank1;
    // The vertical target (02:5EE8, no crouch).
    if (!w.lock_y) w.focus_y_target = w.shake ? w.shake_focus_y : w.player_y;
    // Horizontal focus.
    if (w.lock_x) {
        w.moved[0] = w.moved[1] = 0;
    } else {
        u16 offset = 0;
        if (w.auto_off || !auto_scrolling(w.scene)) {
            w.anchor_x = w.player_x;
            const u8 d = static_cast<u8>(w.look - w.look_target);
            if (d != 0 && w.look < w.look_target) {
                w.look = static_cast<u8>(w.look + sixteenth_step(static_cast<u8>(w.look_target - w.look), w.ease));
            } else if (d != 0) {
                w.look = static_cast<u8>(w.look - sixteenth_step(d, w.ease));
            }
            offset = static_cast<u16>(static_cast<int16_t>(static_cast<int8_t>(w.look)));
        }
        w.focus_x_prev = w.focus_x;
        w.focus_x = static_cast<u16>(w.anchor_x - offset);
        const u8 limit = static_cast<u8>((w.speed_x >> 4) + 1);
        const bool free_scene = w.scene == 0x1E || w.scene == 0x0D;
        const bool left = static_cast<u16>(w.focus_x + 200) < static_cast<u16>(w.focus_x_prev + 200);
        follow(w.focus_x, w.focus_x_prev, left ? !free_scene : (w.auto_off || !free_scene), limit, w.moved[0], w.moved[1]);
    }
    // Vertical focus.
    if (w.lock_y) {
        w.moved[2] = w.moved[3] = 0;
    } else {
        w.focus_y_prev = w.focus_y;
        w.focus_y = w.focus_y_target;
        const u8 limit = w.vertical_select ? static_cast<u8>((w.vertical_speed >> 4) + 1) : 2;
        follow(w.focus_y, w.focus_y_prev, true, limit, w.moved[2], w.moved[3]);
    }
    // Camera and shake.
    u16 x = static_cast<u16>(w.focus_x - 0x50);
    w.camera_x = (x & 0x8000) ? 0 : x;
    bool shaking = false;
    if (w.shake & 0x80) {
        const u8 next = static_cast<u8>(w.shake - 1);
        if (next & 0x80) {
            w.shake = next;
        } else {
            w.shake = 0x40;
            shaking = true;
        }
    } else if (w.shake) {
        shaking = true;
    }
    if (shaking) {
        u16 y = static_cast<u16>(w.camera_y + static_cast<u16>(kShakeRows[w.shake & 7]));
        w.camera_y = (y & 0x8000) ? 0 : y;
        w.shake--;
        w.lock_y = 1;
    } else {
        u16 y = static_cast<u16>(w.focus_y - (w.scene == 0x15 ? 0x54 : 0x46));
        if (y & 0x8000) y = 0;
        if (!w.lock_y) w.camera_y = y;
        if (w.camera_x >= w.x_max) w.camera_x = w.x_max;
        const u16 bound = static_cast<u16>(w.y_bound - 8);
        if (w.camera_y >= bound) w.camera_y = bound;
    }
    w.scx = static_cast<u8>(w.camera_x);
    w.scy = static_cast<u8>(w.camera_y);
    // Strips: the column first (with the previous call's vertical values).
    w.bg_column = static_cast<u8>(2 * ((w.camera_x & 0xFF) >> 4));
    w.mx_right = static_cast<u16>(static_cast<u16>(w.camera_x + 0xA0) >> 4);
    w.mx = static_cast<u16>(w.camera_x >> 4);
    if (w.bg_column != w.bg_column_last) {
        if (w.moved[0] & 1) build(w, kLeft, 0xFE, 0xFFC0, static_cast<u16>(w.mx - 1), static_cast<u16>(w.my - 1), view);
        else if (w.moved[1] & 1) build(w, kRight, 0x14, 0xFFC0, w.mx_right, static_cast<u16>(w.my - 1), view);
    }
    const u8 row = static_cast<u8>((w.camera_y & 0xFF) >> 4);
    w.bg_row = static_cast<u8>(2 * row);
    w.row_offset = static_cast<u16>(64 * row);
    w.my_bottom = static_cast<u16>(static_cast<u16>(w.camera_y + 0x90) >> 4);
    w.my = static_cast<u16>(w.camera_y >> 4);
    if (w.bg_row != w.bg_row_last) {
        if (w.moved[2] & 1) build(w, kTop, 0xFE, 0xFFC0, static_cast<u16>(w.mx - 1), static_cast<u16>(w.my - 1), view);
        else if (w.moved[3] & 1) build(w, kBottom, 0xFE, 0x0240, static_cast<u16>(w.mx - 1), w.my_bottom, view);
    }
    w.bg_column_last = w.bg_column;
    w.bg_row_last = w.bg_row;
    return w;
}

// ---------------------------------------------------------------------------
// The image and the calls.

std::vector<u8> shake_table() {
    std::vector<u8> t;
    for (int16_t v : kShakeRows) {
        t.push_back(static_cast<u8>(static_cast<u16>(v) & 0xFF));
        t.push_back(static_cast<u8>(static_cast<u16>(v) >> 8));
    }
    return t;
}

const kit::BuiltImage& image_built() {
    static const kit::BuiltImage img = home_bank::base_builder().patch("screen_shake_table", shake_table()).build();
    return img;
}

class Bank06ScrollEngine : public kit::TranslatedTest {
protected:
    Bank06ScrollEngine() : TranslatedTest(image_built(), {"metatile_expander", "step_by_sixteenth"}) {}
};

// The machine as the level frame leaves it for the far call: ROM bank 1,
// WRAM bank 1, double speed, interrupts off, the level in memory.
void prepare(gb_context* c, const World& w) {
    kit::map_rom_bank(c, 1);
    kit::map_wram_bank(c, 1);
    c->double_speed = 1;
    c->ime = 0;
    put_level(c);
    put(c, w);
}

kit::RoutineCall expander_call(const World& w) {
    kit::RoutineCall call;
    call.entry = kFarCallStub;
    call.spans = {"metatile_expander"};
    call.max_interpreted_share = 0.1;
    call.setup = [w](gb_context* c) { prepare(c, w); };
    return call;
}

// One call through 0x19E9, matched with the interpreter and with the model;
// returns the translated machine's world after it (and adds the call's
// native and interpreted instructions to `counts`, when given).
World call_expander(const World& before, const std::string& what, std::array<uint64_t, 2>* counts = nullptr) {
    SCOPED_TRACE(what);
    kit::RoutineRun run = kit::run_checked(image_built(), expander_call(before));
    if (counts) {
        (*counts)[0] += run.counted.native_total;
        (*counts)[1] += run.counted.interpreted;
    }
    if (!run.returned) return before;
    const gb_context* t = run.translated.get();
    EXPECT_EQ(kit::mapped_rom_bank(t), 1u) << "ROM bank 1 again after the far call";
    EXPECT_EQ(t->wram_bank, 1u);
    EXPECT_EQ(kit::ram(t, kShadow), 1);
    const World after = taken(t, before);
    expect_world(after, expected_call(before), what);
    return after;
}

// ---------------------------------------------------------------------------
// The sixteenth-step splitter, called alone with ROM bank 6 mapped.

TEST_F(Bank06ScrollEngine, SixteenthStepSplitsAndCarriesAtFifteen) {
    struct Row {
        u8 a, fraction;
        u8 l, c, fraction_after;
        bool z, n, h, cy;
    };
    const Row rows[] = {
        {0x10, 0, 0x01, 0x00, 0, false, true, true, true},
        {0x0F, 0, 0x01, 0x0F, 15, false, false, false, false},
        {0x07, 7, 0x00, 0x07, 14, false, true, true, true},
        {0x01, 15, 0x01, 0x01, 0, false, false, false, false},
        {0x00, 15, 0x01, 0x00, 15, false, false, false, false},
        {0x80, 0, 0xF8, 0x00, 0, false, true, true, true},
        {0xFF, 0, 0x00, 0x0F, 15, true, false, true, false},
        {0x0F, 0xF5, 0x00, 0x0F, 4, false, true, true, true},
        {0x1F, 15, 0x02, 0x0F, 14, false, false, false, false},  // the old L nibble 1: H clear
    };
    for (const Row& r : rows) {
        char name[48];
        std::snprintf(name, sizeof name, "A 0x%02X, fraction %u", r.a, r.fraction);
        SCOPED_TRACE(name);
        kit::RoutineCall call;
        call.entry = kSixteenth;
        call.spans = {"step_by_sixteenth"};
        call.setup = [r](gb_context* c) {
            kit::map_rom_bank(c, 6);
            c->double_speed = 1;
            c->a = r.a;
            c->b = 0x12;
            c->d = 0x34;
            c->e = 0x56;
            c->h = 0x78;
            kit::set_ram(c, kEase, r.fraction);
        };
        kit::run_checked(image_built(), call, [&r](gb_context* t) {
            EXPECT_EQ(t->l, r.l);
            EXPECT_EQ(t->c, r.c);
            EXPECT_EQ(kit::ram(t, kEase), r.fraction_after);
            EXPECT_EQ(t->a, r.fraction_after);
            EXPECT_EQ(t->flag_z != 0, r.z);
            EXPECT_EQ(t->flag_n != 0, r.n);
            EXPECT_EQ(t->flag_h != 0, r.h);
            EXPECT_EQ(t->flag_c != 0, r.cy);
            EXPECT_EQ(t->b, 0x12);
            EXPECT_EQ(t->d, 0x34);
            EXPECT_EQ(t->e, 0x56);
            EXPECT_EQ(t->h, 0x78);
        });
    }
}

// ---------------------------------------------------------------------------
// The player walks right, left, down and up; every call is checked against
// the model, and every strip kind gets built on the way. The vertical limit
// comes from 0xFFE0 on the way down.

TEST_F(Bank06ScrollEngine, EveryCallWhileThePlayerWalksMatchesTheModel) {
    World w;
    w.look_target = 0x20;
    std::array<int, 4> built = {0, 0, 0, 0};
    std::array<uint64_t, 2> counts = {0, 0};
    struct Leg {
        const char* name;
        int calls, dx, dy;
        u8 look_target;
    };
    const Leg legs[] = {{"right", 24, 3, 0, 0x20}, {"left", 24, -3, 0, 0xF0}, {"down", 20, 0, 3, 0xF0}, {"up", 20, 0, -2, 0x00}};
    for (const Leg& leg : legs) {
        w.vertical_select = leg.dy > 0 ? 1 : 0;
        w.vertical_speed = 0x20;  // limit 3 while selected
        w.look_target = leg.look_target;
        for (int n = 0; n < leg.calls; n++) {
            w.player_x = static_cast<u16>(w.player_x + leg.dx);
            w.player_y = static_cast<u16>(w.player_y + leg.dy);
            w.moved = {0, 0, 0, 0};  // as the level frame clears them
            const World before = w;
            w = call_expander(before, std::string(leg.name) + " call " + std::to_string(n), &counts);
            for (int k = 0; k < 4; k++) built[static_cast<size_t>(k)] += w.pending[static_cast<size_t>(k)] != before.pending[static_cast<size_t>(k)];
            if (HasFailure()) return;
        }
    }
    for (int k = 0; k < 4; k++) EXPECT_GT(built[static_cast<size_t>(k)], 0) << "no " << kStripName[k] << " strip was built";
    // The share of the walk's guest instructions that ran native (the far
    // call's stub, the expander, the splitter and the vertical target).
    const double share = static_cast<double>(counts[0]) / static_cast<double>(counts[0] + counts[1]);
    std::printf("[ share    ] the walk: %llu instructions native, %llu interpreted (%.1f %% native)\n",
                static_cast<unsigned long long>(counts[0]), static_cast<unsigned long long>(counts[1]), 100 * share);
    RecordProperty("native_share", std::to_string(share));
    EXPECT_GT(share, 0.9);
}

// One call that crosses a metatile column and a metatile row: the column
// strip first, with the previous call's vertical values, then the row strip.
TEST_F(Bank06ScrollEngine, OneCallBuildsAColumnAndARowStrip) {
    World w;
    w.focus_x = w.focus_x_prev = w.anchor_x = 0x015E;
    w.player_x = 0x0161;
    w.camera_x = 0x010E;
    w.focus_y = w.focus_y_prev = 0x00C5;
    w.player_y = 0x00C7;
    w.camera_y = 0x007F;
    // The previous call's coordinates.
    w.bg_column = w.bg_column_last = 0x00;
    w.bg_row = w.bg_row_last = 0x0E;
    w.row_offset = 0x1C0;
    w.my = 7;
    w.my_bottom = 16;
    const World after = call_expander(w, "across a column and a row");
    EXPECT_EQ(after.camera_x, 0x0111);
    EXPECT_EQ(after.camera_y, 0x0081);
    EXPECT_EQ(after.pending[kPendingIndex[kRight]], 1);
    EXPECT_EQ(after.pending[kPendingIndex[kBottom]], 1);
    // The column strip: BG column 2 + 20, row 14 - 2 from the previous row
    // offset; its first metatile from the previous metatile row 7 - 1.
    EXPECT_EQ(after.words[kWordIndex[kRight]], 0x9800 + 12 * 32 + 22);
    EXPECT_EQ(after.tiles[48 * 2], tile_value(map_value(0x1B, 6), 0));
    // The row strip: BG row 16 + 18 = 34 (row 2), column 2 - 2; map row
    // (0x81 + 0x90) >> 4 = 0x11, columns from 0x11 - 1 = 0x10.
    EXPECT_EQ(after.words[kWordIndex[kBottom]], 0x9800 + 2 * 32 + 0);
    EXPECT_EQ(after.tiles[0], tile_value(map_value(0x10, 0x11), 0));
    EXPECT_EQ(after.tiles[24 + 1], tile_value(map_value(0x10, 0x11), 3));
}

// ---------------------------------------------------------------------------
// Single calls from chosen states, each checked against the model and
// against the description's own figures.

struct Edge {
    const char* name;
    std::function<void(World&)> edit;
    std::function<void(const World&)> check;
};

World edited(const std::function<void(World&)>& edit) {
    World w;
    w.bg_column = w.bg_column_last = 0x16;  // camera_x 0xB0 (0xB0 >> 4 = 11)
    w.bg_row = w.bg_row_last = 0x06;        // camera_y 0x3A
    w.mx = 0x0B;
    w.my = 0x03;
    w.row_offset = 0x0C0;
    edit(w);
    return w;
}

template <size_t N>
void run_edges(const Edge (&edges)[N]) {
    for (const Edge& e : edges) {
        const World after = call_expander(edited(e.edit), e.name);
        SCOPED_TRACE(e.name);
        e.check(after);
    }
}

TEST_F(Bank06ScrollEngine, FocusEdges) {
    const Edge edges[] = {
        {"scroll_lock_x: the horizontal values stay, both flags 0",
         [](World& w) { w.lock_x = 1; w.player_x = 0x0180; w.look_target = 0x10; w.moved = {1, 1, 0, 0}; },
         [](const World& a) { EXPECT_EQ(a.focus_x, 0x0100); EXPECT_EQ(a.anchor_x, 0x0100); EXPECT_EQ(a.look, 0); EXPECT_EQ(a.moved[0], 0); EXPECT_EQ(a.moved[1], 0); }},
        {"scroll_lock_y: the vertical values stay, both flags 0",
         [](World& w) { w.lock_y = 1; w.player_y = 0x0090; w.moved = {0, 0, 1, 1}; },
         [](const World& a) { EXPECT_EQ(a.focus_y, 0x0080); EXPECT_EQ(a.focus_y_target, 0x0080); EXPECT_EQ(a.moved[2], 0); EXPECT_EQ(a.moved[3], 0); }},
        {"scene 0x17: the anchor is not the player's, the limit holds",
         [](World& w) { w.scene = 0x17; w.anchor_x = 0x0120; w.player_x = 0x0300; w.look = 0x08; w.look_target = 0x40; },
         [](const World& a) { EXPECT_EQ(a.anchor_x, 0x0120); EXPECT_EQ(a.look, 0x08); EXPECT_EQ(a.ease, 0); EXPECT_EQ(a.focus_x, 0x0104); EXPECT_EQ(a.moved[1], 1); }},
        {"scene 0x1E: a move right is not limited",
         [](World& w) { w.scene = 0x1E; w.anchor_x = 0x0120; },
         [](const World& a) { EXPECT_EQ(a.focus_x, 0x0120); }},
        {"scene 0x1E with auto_scroll_off: limited, anchor from the player",
         [](World& w) { w.scene = 0x1E; w.auto_off = 1; w.player_x = 0x0120; },
         [](const World& a) { EXPECT_EQ(a.anchor_x, 0x0120); EXPECT_EQ(a.focus_x, 0x0104); }},
        {"scene 0x0D: a move left is not limited, even with auto_scroll_off",
         [](World& w) { w.scene = 0x0D; w.auto_off = 1; w.player_x = 0x00E0; },
         [](const World& a) { EXPECT_EQ(a.focus_x, 0x00E0); EXPECT_EQ(a.moved[0], 1); }},
        {"a distance equal to the limit",
         [](World& w) { w.player_x = 0x0104; },
         [](const World& a) { EXPECT_EQ(a.focus_x, 0x0104); EXPECT_EQ(a.moved[1], 1); }},
        {"300 pixels right: distance 44, limited",
         [](World& w) { w.player_x = 0x0100 + 300; },
         [](const World& a) { EXPECT_EQ(a.focus_x, 0x0104); }},
        {"256 pixels left: low bytes equal, unlimited",
         [](World& w) { w.player_x = 0x0000; },
         [](const World& a) { EXPECT_EQ(a.focus_x, 0x0000); EXPECT_EQ(a.moved[0], 1); }},
        {"a low-byte difference of 0x80 is limited",
         [](World& w) { w.player_x = 0x0080; },
         [](const World& a) { EXPECT_EQ(a.focus_x, 0x00FC); }},
        {"player_speed_x 0: one pixel",
         [](World& w) { w.speed_x = 0; w.player_x = 0x0110; },
         [](const World& a) { EXPECT_EQ(a.focus_x, 0x0101); }},
        {"look offset below its target: eased up by a sixteenth",
         [](World& w) { w.look = 0x00; w.look_target = 0x23; },
         [](const World& a) { EXPECT_EQ(a.look, 0x02); EXPECT_EQ(a.ease, 3); EXPECT_EQ(a.focus_x, 0x00FE); }},
        {"look offset above its target: eased down",
         [](World& w) { w.look = 0x31; w.look_target = 0x00; w.ease = 14; w.focus_x = w.focus_x_prev = 0x00D0; },
         [](const World& a) { EXPECT_EQ(a.look, 0x2D); EXPECT_EQ(a.ease, 15); EXPECT_EQ(a.focus_x, 0x00D3); }},
        {"look offset at its target: the fraction is not touched",
         [](World& w) { w.look = 0xF0; w.look_target = 0xF0; w.ease = 0x33; w.focus_x = w.focus_x_prev = 0x0110; },
         [](const World& a) { EXPECT_EQ(a.ease, 0x33); EXPECT_EQ(a.focus_x, 0x0110); }},
        {"the bias orders -1 below 0",
         [](World& w) { w.focus_x = w.focus_x_prev = 0x0000; w.anchor_x = w.player_x = 0xFFFF; },
         [](const World& a) { EXPECT_EQ(a.focus_x, 0xFFFF); EXPECT_EQ(a.moved[0], 1); EXPECT_EQ(a.moved[1], 0); }},
        {"vertical: 2 pixels by default",
         [](World& w) { w.player_y = 0x0090; },
         [](const World& a) { EXPECT_EQ(a.focus_y, 0x0082); EXPECT_EQ(a.moved[3], 1); }},
        {"vertical: 0xFFE0's high nibble + 1 while 0xFFDB is set",
         [](World& w) { w.player_y = 0x0070; w.vertical_select = 1; w.vertical_speed = 0x5F; },
         [](const World& a) { EXPECT_EQ(a.focus_y, 0x007A); EXPECT_EQ(a.moved[2], 1); }},
    };
    run_edges(edges);
}

TEST_F(Bank06ScrollEngine, CameraEdges) {
    const Edge edges[] = {
        {"focus below 0x50: camera_x 0",
         [](World& w) { w.focus_x = w.focus_x_prev = w.anchor_x = w.player_x = 0x004F; },
         [](const World& a) { EXPECT_EQ(a.camera_x, 0); EXPECT_EQ(a.scx, 0); }},
        {"focus from 0x8050: the difference is negative, camera_x 0",
         [](World& w) { w.focus_x = w.focus_x_prev = w.anchor_x = w.player_x = 0x8050; },
         [](const World& a) { EXPECT_EQ(a.camera_x, 0); }},
        {"camera_x one above camera_x_max comes back to it",
         [](World& w) { w.x_max = 0x00B0; w.player_x = 0x0101; },
         [](const World& a) { EXPECT_EQ(a.camera_x, 0x00B0); }},
        {"focus_y below 0x46: camera_y 0; 0x54 in scene 0x15",
         [](World& w) { w.focus_y = w.focus_y_prev = w.player_y = 0x0050; w.scene = 0x15; },
         [](const World& a) { EXPECT_EQ(a.camera_y, 0); }},
        {"camera_y_bound 0x0104: the cap 0x00FC borrows from the high byte",
         [](World& w) { w.y_bound = 0x0104; w.focus_y = w.focus_y_prev = w.player_y = w.shake_focus_y = 0x0146; },
         [](const World& a) { EXPECT_EQ(a.camera_y, 0x00FC); }},
        {"camera_y_bound below 8 never caps",
         [](World& w) { w.y_bound = 0x0004; },
         [](const World& a) { EXPECT_EQ(a.camera_y, 0x003A); EXPECT_EQ(a.scy, 0x3A); }},
        {"scroll_lock_y keeps camera_y but caps it",
         [](World& w) { w.lock_y = 1; w.camera_y = 0x0200; },
         [](const World& a) { EXPECT_EQ(a.camera_y, 0x0160); }},
        {"a waiting count: down by one, the camera as usual",
         [](World& w) { w.shake = 0xC0; },
         [](const World& a) { EXPECT_EQ(a.shake, 0xBF); EXPECT_EQ(a.camera_y, 0x003A); EXPECT_EQ(a.lock_y, 0); }},
        {"counter 0x80 becomes 0x40 and shakes with row 0 in the same call",
         [](World& w) { w.shake = 0x80; w.camera_y = 0x0050; },
         [](const World& a) { EXPECT_EQ(a.shake, 0x3F); EXPECT_EQ(a.camera_y, 0x0050 + kShakeRows[0]); EXPECT_EQ(a.lock_y, 1); }},
        {"a shake below 0 leaves camera_y 0, the count goes on",
         [](World& w) { w.shake = 0x03; w.camera_y = 0x0005; },
         [](const World& a) { EXPECT_EQ(a.camera_y, 0); EXPECT_EQ(a.shake, 0x02); }},
        {"while shaking camera_x is not capped",
         [](World& w) { w.shake = 0x11; w.x_max = 0x0040; w.y_bound = 0x0010; },
         [](const World& a) { EXPECT_EQ(a.camera_x, 0x00B0); EXPECT_EQ(a.camera_y, 0x003A + kShakeRows[1]); }},
    };
    run_edges(edges);
}

TEST_F(Bank06ScrollEngine, StripSelectionEdges) {
    const Edge edges[] = {
        {"inside one metatile column and row: nothing built",
         [](World& w) { w.player_x = 0x0102; w.player_y = 0x0081; },
         [](const World& a) { EXPECT_EQ(a.pending, (std::array<u8, 4>{0, 0, 0, 0})); EXPECT_EQ(a.tiles[0], 0xEE); }},
        {"a new column with neither flag: nothing built, the column recorded",
         [](World& w) { w.bg_column_last = 0x10; },
         [](const World& a) { EXPECT_EQ(a.pending, (std::array<u8, 4>{0, 0, 0, 0})); EXPECT_EQ(a.bg_column_last, 0x16); }},
        {"both left and right set: the left strip only",
         [](World& w) { w.bg_column_last = 0x10; w.moved = {1, 1, 0, 0}; w.player_x = 0x00FF; },
         [](const World& a) { EXPECT_EQ(a.pending[kPendingIndex[kLeft]], 1); EXPECT_EQ(a.pending[kPendingIndex[kRight]], 0); }},
        {"both up and down set: the top strip only",
         [](World& w) { w.bg_row_last = 0x02; w.moved = {0, 0, 1, 1}; },
         [](const World& a) { EXPECT_EQ(a.pending[kPendingIndex[kTop]], 1); EXPECT_EQ(a.pending[kPendingIndex[kBottom]], 0); }},
        {"BG column 0: left strip from BG column 30",
         [](World& w) { w.focus_x = w.focus_x_prev = w.anchor_x = w.player_x = 0x0152; w.bg_column_last = 0x02; w.moved[0] = 1; },
         [](const World& a) { EXPECT_EQ(a.bg_column, 0); EXPECT_EQ(a.words[kWordIndex[kLeft]], 0x9800 + 0x080 + 30); }},
        {"row offset 0: the right strip from BG row 30",
         [](World& w) { w.row_offset = 0; w.bg_column_last = 0x10; w.moved[1] = 1; },
         [](const World& a) { EXPECT_EQ(a.words[kWordIndex[kRight]], 0x9800 + 30 * 32 + ((0x16 + 20) & 0x1F)); }},
        {"row offset 0x1C0: the bottom strip from BG row 0",
         [](World& w) { w.focus_y = w.focus_y_prev = w.player_y = w.shake_focus_y = 0x00B6; w.bg_row_last = 0x0C; w.moved[3] = 1; },
         [](const World& a) { EXPECT_EQ(a.row_offset, 0x1C0); EXPECT_EQ(a.words[kWordIndex[kBottom]], 0x9800 + 0x14); }},
        {"bottom row at BG column 12: the column term keeps five bits",
         [](World& w) {
             w.focus_x = w.focus_x_prev = w.anchor_x = w.player_x = 0x00B0;
             w.bg_column = w.bg_column_last = 0x0C;
             w.player_y = w.shake_focus_y = 0x0082;
             w.bg_row_last = 0x02;
         },
         [](const World& a) { EXPECT_EQ(a.words[kWordIndex[kBottom]], 0x9800 + 0x300 + 0x0A); }},
        {"camera_metatile_x 0: the column before the map, from the word at 0xC4B5",
         [](World& w) { w.focus_x = w.focus_x_prev = w.anchor_x = w.player_x = 0x0055; w.bg_row_last = 0x02; w.moved[2] = 1; },
         [](const World& a) {
             EXPECT_EQ(a.mx, 0);
             EXPECT_EQ(a.tiles[48 * 1], tile_value(level().bank1[kMap + kColumnMinusOne + 2 - 0xC000], 0));
         }},
        {"a pending count of 0xFF wraps to 0",
         [](World& w) { w.pending[kPendingIndex[kTop]] = 0xFF; w.bg_row_last = 0x02; w.moved[2] = 1; },
         [](const World& a) { EXPECT_EQ(a.pending[kPendingIndex[kTop]], 0); EXPECT_EQ(a.words[kWordIndex[kTop]], 0x9800 + 0x080 + 0x14); }},
    };
    run_edges(edges);
}

// ---------------------------------------------------------------------------
// The shake from 0xC0: 64 waiting calls, then 64 shaking calls with the
// rows 0, 7, 6, ..., 1, scroll_lock_y set from the first of them.

TEST_F(Bank06ScrollEngine, AShakeWaitsSixtyFourCallsThenShakesSixtyFour) {
    World w = edited([](World& v) {
        v.shake = 0xC0;
        v.camera_y = 0x0060;
        v.focus_y = v.focus_y_prev = v.player_y = 0x00A6;
        v.bg_row = v.bg_row_last = 0x0C;
        v.shake_focus_y = 0x00A6;
    });
    std::vector<int> offsets, want;
    for (int n = 0; n < 128; n++) {
        const World before = w;
        w = call_expander(before, "shake call " + std::to_string(n));
        if (HasFailure()) return;
        if (n < 64) {
            EXPECT_EQ(w.shake, static_cast<u8>(0xBF - n));
            EXPECT_EQ(w.lock_y, 0);
            EXPECT_EQ(w.camera_y, 0x0060);
        } else {
            offsets.push_back(static_cast<int16_t>(w.camera_y - before.camera_y));
            EXPECT_EQ(w.lock_y, 1);
        }
    }
    EXPECT_EQ(w.shake, 0);
    for (int k = 0; k < 64; k++) want.push_back(kShakeRows[static_cast<size_t>((8 - k % 8) % 8)]);
    EXPECT_EQ(offsets, want) << "rows 0, 7, 6, ..., 1, eight times";
    // After the shake the lock keeps camera_y where the shake left it.
    const World after = call_expander(w, "after the shake");
    EXPECT_EQ(after.camera_y, w.camera_y);
}

// ---------------------------------------------------------------------------
// The builders entered at their first instruction (ROM bank 6 mapped), run
// in lockstep with the interpreter to their exit: the 96 bytes by the
// placement rule, nothing else of the strip buffers, and the registers and
// banks the builder leaves.

// Both machines of a call booted and entered, for a run in lockstep; false
// (with the reason in run.difference) when the image cannot be installed.
bool enter_both(const kit::RoutineCall& call, kit::RoutineRun& run) {
    if (!kit::boot_pair(image_built(), call, run)) return false;
    kit::enter(run.translated.get(), call, image_built().return_trap);
    kit::enter(run.interpreted.get(), call, image_built().return_trap);
    return true;
}

struct Builder {
    std::string name;
    Strip strip;
    u16 entry, exit;
    u16 de;
    u8 svbk;                  // selected on entry, with the shadow at 1
    std::vector<u8> map;      // map bytes placed at 0xC300 (for a DE there)
    u16 bc_after;
};

// One builder entered alone and run in lockstep to its exit, checked against
// the placement rule and the exit state.
void check_builder(const Builder& b) {
    constexpr u16 kOwnMap = 0xC300;
    SCOPED_TRACE(b.name);
    const World before = edited([](World&) {});
    kit::RoutineCall call;
    call.entry = b.entry;
    call.spans = {"metatile_expander"};
    call.setup = [&b, before](gb_context* c) {
        prepare(c, before);
        kit::map_rom_bank(c, 6);
        for (size_t k = 0; k < b.map.size(); k++) kit::set_ram(c, static_cast<u16>(kOwnMap + k), b.map[k]);
        kit::bus_write(c, kShadow, 1);
        kit::bus_write(c, 0xFF70, b.svbk);
        c->de = b.de;
        c->bc = 0x1234;  // a row builder loads its own; a column builder's comes from its set-up
        if (b.strip == kLeft || b.strip == kRight) c->bc = static_cast<u16>(kTileBuffers + 48 * kBufferIndex[b.strip]);
    };
    kit::RoutineRun run;
    ASSERT_TRUE(enter_both(call, run)) << run.difference;
    gb_context* t = run.translated.get();
    const kit::CountMark from = kit::mark(t);
    kit::Lockstep both(t, run.interpreted.get());
    // Every switch writes a bank number (1 or 2) to the shadow, then to SVBK.
    for (int n = 0; t->pc != b.exit; n++) {
        ASSERT_LT(n, 20000) << "the builder does not reach its exit";
        ASSERT_EQ(both.step(), "");
        const u8 shadow = kit::ram(t, kShadow);
        ASSERT_TRUE(shadow == 1 || shadow == 2) << "shadow 0x" << std::hex << int{shadow} << " at pc 0x" << t->pc;
    }
    EXPECT_EQ(kit::since(from, t).interpreted, 0u) << "every instruction native";
    // The model's bytes, with the bank the tile phase saw.
    Ram tile_view = b.svbk == 3 ? level().bank3 : level().bank1;
    Ram bank1_view = level().bank1;
    for (size_t k = 0; k < b.map.size(); k++) tile_view[kOwnMap + k - 0xC000] = bank1_view[kOwnMap + k - 0xC000] = b.map[k];
    World want = before;
    fill(want, b.strip, b.de, tile_view, bank1_view);
    const World got = taken(t, before);
    EXPECT_EQ(got.tiles, want.tiles);
    EXPECT_EQ(got.attributes, want.attributes);
    EXPECT_NE(got.tiles, before.tiles);
    // Registers and banks at the exit.
    const bool column = b.strip == kLeft || b.strip == kRight;
    const u8 height = kColumnHeight;  // the attribute phase's, from bank 1
    u16 last = b.de;
    for (int m = 0; m < 11; m++) last = static_cast<u16>(last + (column ? 1 : height));
    EXPECT_EQ(t->bc, b.bc_after);
    EXPECT_EQ(t->de, static_cast<u16>(last + (column ? 1 : height)));
    EXPECT_EQ(t->hl, static_cast<u16>(kAttributeTable + 4 * at(bank1_view, last) + 4));
    EXPECT_EQ(t->a, 1);
    EXPECT_EQ(t->sp, call.sp - 2) << "SP as on entry (the trap's return address below it)";
    EXPECT_EQ(kit::ram(t, kShadow), 1);
    EXPECT_EQ(t->wram_bank, 1u);
    if (column) {
        EXPECT_FALSE(t->flag_z);
        EXPECT_TRUE(t->flag_n) << "F 0x40 from the tile phase's last SUB 0x17";
        EXPECT_FALSE(t->flag_h);
        EXPECT_FALSE(t->flag_c);
    }
    if (b.strip == kTop && b.de == 0xC8F0) { EXPECT_EQ(got.tiles[48 * kBufferIndex[kTop] + 2], tile_value(at(level().bank1, 0xC910), 0)); }
    if (!b.map.empty()) {
        // Record 0x00 at 0xD7FD-0xD800, 0xFF at 0xDBF9-0xDBFC.
        const size_t base = 48 * static_cast<size_t>(kBufferIndex[b.strip]);
        EXPECT_EQ(got.tiles[base + 0], at(level().bank1, 0xD7FD));
        EXPECT_EQ(got.tiles[base + 25], at(level().bank1, 0xD800));
        EXPECT_EQ(got.tiles[base + 2], at(level().bank1, 0xDBF9));
        EXPECT_EQ(got.tiles[base + 27], at(level().bank1, 0xDBFC));
        EXPECT_EQ(got.attributes[base + 2 + 25], at(level().bank2, 0xDE2F));
    }
}

TEST_F(Bank06ScrollEngine, BuildersPlaceTheirBytesAndLeaveTheirRegisters) {
    const std::vector<u8> extremes = {0x00, 0xFF, 0x01, 0xFE, 0x80, 0x7F, 0x10, 0xEF, 0x00, 0xFF, 0x55, 0xAA};
    const Builder builders[] = {
        {"left column, shadow 1 with SVBK 3: its tile phase reads bank 3", kLeft, 0x54C3, 0x5DBE, 0xCFFA, 3, {}, 0xD248},
        {"right column, records 0x00 and 0xFF", kRight, 0x5979, 0x5DBE, 0xC300, 1, extremes, 0xD218},
        {"top row from 0xC8F0, height 0x20: metatile 1 from 0xC910", kTop, 0x5E98, 0x6886, 0xC8F0, 1, {}, 0xD1E8},
        {"bottom row, shadow 1 with SVBK 3", kBottom, 0x63C6, 0x6886, 0xC935, 3, {}, 0xD1B8},
    };
    for (const Builder& b : builders) check_builder(b);
}

// A row builder whose map pointer crosses a 256-byte boundary carries into D,
// at whichever step the crossing falls: one run per step, for both row
// builders.
TEST_F(Bank06ScrollEngine, RowBuildersCarryIntoDAtEveryStep) {
    for (Strip strip : {kTop, kBottom}) {
        for (int k = 0; k <= 11; k++) {
            const u16 start = static_cast<u16>(0xCA01 - kColumnHeight * (k + 1));
            char name[64];
            std::snprintf(name, sizeof name, "%s from 0x%04X: the carry in step %d", kStripName[strip], start, k);
            check_builder({name, strip, static_cast<u16>(strip == kTop ? 0x5E98 : 0x63C6), 0x6886, start, 1, {},
                           static_cast<u16>(strip == kTop ? 0xD1E8 : 0xD1B8)});
            if (HasFailure()) return;
        }
    }
}

// ---------------------------------------------------------------------------
// Whole calls in lockstep with the interpreter, compared at every
// instruction: one of each strip kind and a call that builds two; and the
// vertical-blank interrupt taken inside an attribute step, between the
// shadow's write and SVBK's.

World walking(u16 dx_to, u16 dy_to, u8 column_last, u8 row_last, std::array<u8, 4> moved) {
    World w = edited([](World&) {});
    w.player_x = dx_to;
    w.player_y = w.shake_focus_y = dy_to;
    w.bg_column_last = column_last;
    w.bg_row_last = row_last;
    w.moved = moved;
    return w;
}

TEST_F(Bank06ScrollEngine, WholeCallsMatchTheInterpreterAtEveryInstruction) {
    struct Run {
        const char* name;
        World before;
        std::array<u8, 4> pending_after;
    };
    const Run runs[] = {
        {"left column", walking(0x00FD, 0x0080, 0x10, 0x06, {0, 0, 0, 0}), {0, 1, 0, 0}},
        {"right column", walking(0x0103, 0x0080, 0x10, 0x06, {0, 0, 0, 0}), {1, 0, 0, 0}},
        {"top row", walking(0x0100, 0x007E, 0x16, 0x02, {0, 0, 0, 0}), {0, 0, 0, 1}},
        {"bottom row", walking(0x0100, 0x0082, 0x16, 0x02, {0, 0, 0, 0}), {0, 0, 1, 0}},
        {"a column and a row", walking(0x0103, 0x0082, 0x10, 0x02, {0, 0, 0, 0}), {1, 0, 1, 0}},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.name);
        kit::run_routine_lockstep(image_built(), expander_call(r.before), [&r](gb_context* t) {
            const World after = taken(t, r.before);
            expect_world(after, expected_call(r.before), r.name);
            EXPECT_EQ(after.pending, r.pending_after);
        });
    }
}

TEST_F(Bank06ScrollEngine, AVerticalBlankInsideABankSwitchChangesNothing) {
    struct Inject {
        const char* name;
        World before;
        u16 at;
    };
    const Inject injects[] = {
        // Right column, first attribute step: bank 2 in the shadow, SVBK still 1.
        {"right column, between the shadow and SVBK of bank 2", walking(0x0103, 0x0080, 0x10, 0x06, {0, 0, 0, 0}), 0x5B6D},
        // Bottom row, fifth attribute step: bank 1 again before the height.
        {"bottom row, between the shadow and SVBK of bank 1", walking(0x0100, 0x0082, 0x16, 0x02, {0, 0, 0, 0}),
         static_cast<u16>(0x65BD + 4 * 59 + 0x30)},
    };
    for (const Inject& in : injects) {
        SCOPED_TRACE(in.name);
        kit::RoutineCall call = expander_call(in.before);
        const kit::Setup base = call.setup;
        call.setup = [base](gb_context* c) {
            base(c);
            kit::set_ram(c, guest::game_mode, 0);
            kit::bus_write(c, 0xFFFF, 0x01);
            kit::bus_write(c, 0xFF0F, 0x00);
        };
        call.max_interpreted_share = 0.3;  // the handler's stand-ins
        kit::RoutineRun run;
        ASSERT_TRUE(enter_both(call, run)) << run.difference;
        gb_context* t = run.translated.get();
        const u16 trap = image_built().return_trap;
        const kit::CountMark from = kit::mark(t);
        kit::Lockstep both(t, run.interpreted.get());
        kit::Lockstep::VblankSeen seen;
        const u16 sp = call.sp;
        ASSERT_EQ(both.until_raising_vblank(in.at, true, [trap, sp](const gb_context* c) { return c->pc == trap && c->sp == sp; },
                                            400000, seen),
                  "");
        EXPECT_TRUE(seen.raised);
        EXPECT_EQ(seen.handler_runs, 1);
        // The expander itself ran native on the translated machine.
        EXPECT_GT(kit::since(from, t).native_total, 1000u);
        EXPECT_EQ(kit::ram(t, kShadow), 1);
        EXPECT_EQ(t->wram_bank, 1u);
        expect_world(taken(t, in.before), expected_call(in.before), in.name);
    }
}

}  // namespace
