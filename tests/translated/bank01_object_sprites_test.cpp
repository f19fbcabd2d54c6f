// The objects' sprite pass (01:5F60) and the scene start's health floor
// (01:5F4C), translated and compared with the interpreter through the
// routine harness with bank 1 mapped, as the level frame (0x272E) and the
// scene loop call them. The pass runs the real frame set-up 0x1BCA, writer
// selection 0x1B76 and sprite grid writers; the shadow OAM it leaves is
// checked entry by entry against the objects' records: the grid's corner 8
// x rows above and 4 x columns left of the record's position, relative to
// the camera, the frame's offsets, the writers' rule, records 0 to 7 on
// even frames and 7 to 0 on odd ones.
//
// The image is the home-bank one plus the writers' first instructions
// (fixtures/metasprite_writer_heads.sm83), bank 3's real visibility test
// 03:5879 (`test_sprite_window`), two object types (a 2 x 4 grid
// and a 3 x 5 grid, records at 01:4D36 and 01:4D4A, frame lists at
// 01:7C00/7C10) and the writer table.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_harness.h"
#include "support/routine_lockstep.h"
#include "support/sprite_grid_rule.h"
#include "support/translated_test.h"

namespace {

const u16 kRecords = kit::guest_addr("object_records");
const u16 kSlots = kit::guest_addr("object_spawn_slots");
const u16 kCameraX = kit::guest_addr("camera_x");
const u16 kCameraY = kit::guest_addr("camera_y");
const u16 kOamPointer = kit::guest_addr("oam_write_pointer");
const u16 kShadowOam = kit::guest_addr("shadow_oam");
const u16 kSpriteMaps = kit::guest_addr("sprite_map_pointers");
const u16 kLeft = kit::guest_addr("object_scan_left");
const u16 kCameraRelY = kit::guest_addr("work_pointer");
const u16 kCorner = kit::guest_addr("work_position");
const u16 kHealth = kit::guest_addr("health");
const u16 kStartBytes = kit::guest_addr("scene_start_bytes");
constexpr u16 kBounds = 0xDC8C;  // the visibility test's four bound words
constexpr u16 kDraw = 0x5F60, kHealthFloor = 0x5F4C;
constexpr u8 kFill = 0xEE;

// The two types: rows, columns, the record's attribute bits, the grids'
// place in work RAM (frame f's grid 0x20 x f on), the frame list in bank 1.
struct Type {
    u8 rows, columns, attribute;
    u16 record, grids, frames;
};
const Type kTypes[2] = {{2, 4, 0x03, 0x4D36, 0xC200, 0x7C00}, {3, 5, 0x11, 0x4D4A, 0xC300, 0x7C10}};
// Frame f: its grid 0x20 x f on, x offset f, y offset 2 f.
u8 frame_dx(int f) { return static_cast<u8>(f); }
u8 frame_dy(int f) { return static_cast<u8>(2 * f); }
// Grid byte k of type t's frame f; cell 1 of every frame is empty.
u8 grid_byte(int t, int f, int k) { return k == 1 ? 0 : static_cast<u8>(0x40 * (t + 1) + 0x10 * f + k); }

const kit::BuiltImage& image() {
    static const kit::BuiltImage built = [] {
        kit::ImageBuilder b = home_bank::base_builder();
        b.stand_ins({kit::fixture("metasprite_writer_heads.sm83")});
        std::vector<u8> table;
        for (const Type& t : kTypes) {
            table.push_back(t.record & 0xFF);
            table.push_back(t.record >> 8);
            std::vector<u8> record(20, 0);
            record[0] = t.rows;
            record[1] = t.columns;
            record[0x0A] = t.frames & 0xFF;
            record[0x0B] = t.frames >> 8;
            record[0x11] = t.attribute;
            b.patch_at(1, t.record, record, "an object type record");
            std::vector<u8> frames;
            for (int f = 0; f < 3; ++f) frames.insert(frames.end(), {static_cast<u8>(0x20 * f), 0, frame_dx(f), frame_dy(f)});
            b.patch_at(1, t.frames, frames, "a frame list");
        }
        b.patch("object_type_table", table);
        // Widths 4 and 5, every orientation.
        const u16 writers[2][4] = {{0x5ACD, 0x5B40, 0x5BC1, 0x5C4B}, {0x5CD4, 0x5D59, 0x5DEC, 0x5E88}};
        std::vector<u8> rows(16, 0);
        for (int w = 0; w < 2; ++w)
            for (int o = 0; o < 4; ++o) {
                rows[static_cast<size_t>(8 * w + 2 * o)] = writers[w][o] & 0xFF;
                rows[static_cast<size_t>(8 * w + 2 * o + 1)] = writers[w][o] >> 8;
            }
        b.patch_at(1, static_cast<u16>(kit::guest_addr("sprite_writer_table") + 24), rows, "the width-4 and width-5 rows");
        return b.build();
    }();
    return built;
}

// One object record: free (slot 0xFD) or in a spawn slot with a status.
struct Object {
    bool free = true;
    u8 slot = 0, status = 0xFF, type = 0, script = 0, orientation = 0;
    u16 x = 0, y = 0;
};
struct Scene {
    Object objects[8];
    // Drawable records planted just past record 7 and just before record 0
    // (the bytes 0xDDC2-0xDDD1 and 0xDD32-0xDD41): the pass never visits them.
    bool planted = false;
    u8 frame = 0;
    u16 camera_x = 0x0100, camera_y = 0x0040, pointer = 0xC010;
    // Visible: corner + 0xC8 in (low, high] on both axes.
    u16 x_low = 0x0100, x_high = 0x0400, y_low = 0x0080, y_high = 0x0300;
};

void put(gb_context* c, const Scene& s) {
    kit::map_rom_bank(c, 1);
    for (u16 a = 0; a < 0xA0; ++a) kit::bus_write(c, static_cast<u16>(kShadowOam + a), kFill);
    kit::bus_write16(c, kOamPointer, s.pointer);
    kit::bus_write(c, guest::frame_counter, s.frame);
    kit::bus_write16(c, kCameraX, s.camera_x);
    kit::bus_write16(c, kCameraY, s.camera_y);
    kit::bus_write16(c, kBounds, s.x_low);
    kit::bus_write16(c, kBounds + 2, s.x_high);
    kit::bus_write16(c, kBounds + 4, s.y_low);
    kit::bus_write16(c, kBounds + 6, s.y_high);
    kit::bus_write(c, static_cast<u16>(kCameraRelY + 1), 0x77);
    for (int t = 0; t < 2; ++t) {
        kit::bus_write16(c, static_cast<u16>(kSpriteMaps + 2 * t), kTypes[t].grids);
        for (int f = 0; f < 3; ++f)
            for (int k = 0; k < kTypes[t].rows * kTypes[t].columns; ++k)
                kit::bus_write(c, static_cast<u16>(kTypes[t].grids + 0x20 * f + k), grid_byte(t, f, k));
    }
    if (s.planted)
        for (int i : {-1, 8}) {
            const u16 r = static_cast<u16>(kRecords + 16 * i);
            kit::bus_write16(c, r, 0x0090);
            kit::bus_write16(c, static_cast<u16>(r + 2), 0x0150);
            kit::bus_write(c, static_cast<u16>(r + 4), 0x0B);
            kit::bus_write(c, static_cast<u16>(r + 5), 0);
            kit::bus_write(c, static_cast<u16>(r + 6), 0);
            kit::bus_write(c, static_cast<u16>(r + 7), 0);
            kit::bus_write(c, static_cast<u16>(kSlots + 0x0B), 0xFF);
        }
    for (int i = 0; i < 8; ++i) {
        const Object& o = s.objects[i];
        const u16 r = static_cast<u16>(kRecords + 16 * i);
        kit::bus_write16(c, r, o.y);
        kit::bus_write16(c, static_cast<u16>(r + 2), o.x);
        kit::bus_write(c, static_cast<u16>(r + 4), o.free ? 0xFD : o.slot);
        kit::bus_write(c, static_cast<u16>(r + 5), o.type);
        kit::bus_write(c, static_cast<u16>(r + 6), o.script);
        kit::bus_write(c, static_cast<u16>(r + 7), o.orientation);
        if (!o.free) kit::bus_write(c, static_cast<u16>(kSlots + o.slot), o.status);
    }
}

bool visible(const Scene& s, const Object& o) {
    const Type& t = kTypes[o.type];
    const u16 x = static_cast<u16>(o.x - 4 * t.columns + 0xC8), y = static_cast<u16>(o.y - 8 * t.rows + 0xC8);
    return s.x_low < x && x <= s.x_high && s.y_low < y && y <= s.y_high;
}

// The shadow OAM and the pointer the description gives for the scene.
std::vector<u8> expected_oam(const Scene& s, u16* pointer) {
    std::vector<u8> oam(0xA0, kFill);
    u16 p = s.pointer;
    for (int n = 0; n < 8; ++n) {
        const int i = s.frame & 1 ? 7 - n : n;
        const Object& o = s.objects[i];
        if (o.free || (o.status != 0xFF && o.status != 0xF9) || !visible(s, o) || (o.orientation & 4)) continue;
        const Type& t = kTypes[o.type];
        const int f = o.script & 0x0F;
        std::vector<u8> grid;
        for (int k = 0; k < t.rows * t.columns; ++k) grid.push_back(grid_byte(o.type, f, k));
        const u8 y = static_cast<u8>(o.y - 8 * t.rows - s.camera_y + 0x10 + frame_dy(f));
        const u8 x = static_cast<u8>(o.x - 4 * t.columns - s.camera_x + 8 + frame_dx(f));
        const kit::DrawnGrid d = kit::draw_grid(t.columns, o.orientation & 3, t.rows, grid, y, x, p, t.attribute);
        for (size_t e = 0; e < d.entries.size(); ++e)
            for (size_t b = 0; b < 4; ++b) oam[(p - kShadowOam) + 4 * e + b] = d.entries[e][b];
        p = d.pointer;
    }
    *pointer = p;
    return oam;
}

void expect_drawn(const gb_context* t, const Scene& s) {
    u16 pointer = 0;
    const std::vector<u8> oam = expected_oam(s, &pointer);
    EXPECT_EQ(std::vector<u8>(t->wram, t->wram + 0xA0), oam);
    EXPECT_EQ(kit::ram16(t, kOamPointer), pointer);
    EXPECT_EQ(kit::ram(t, kLeft), 0);
    EXPECT_EQ(t->rom_bank, 1);
}

// Seven records of every kind: drawn mirrored left-right (type 0, frame
// 2), drawn mirrored top-bottom from a status-0xF9 slot (type 1, frame 1),
// free, status 0xFE, outside the area, hidden (bit 2), status 0, and drawn
// unmirrored (type 1, frame 0).
Scene busy_scene(u8 frame) {
    Scene s;
    s.frame = frame;
    auto obj = [](u8 slot, u8 status, u8 type, u8 script, u8 orientation, u16 x, u16 y) {
        Object o;
        o.free = false;
        o.slot = slot;
        o.status = status;
        o.type = type;
        o.script = script;
        o.orientation = orientation;
        o.x = x;
        o.y = y;
        return o;
    };
    s.objects[0] = obj(3, 0xFF, 0, 0x42, 0x01, 0x0150, 0x0090);
    s.objects[2] = obj(5, 0xF9, 1, 0x31, 0x02, 0x0128, 0x00A0);
    s.objects[3] = obj(6, 0xFE, 0, 0x00, 0x00, 0x0140, 0x0080);
    s.objects[4] = obj(7, 0xFF, 1, 0x00, 0x03, 0x0800, 0x0080);
    s.objects[5] = obj(8, 0xFF, 0, 0x00, 0x04, 0x0160, 0x0080);
    s.objects[6] = obj(9, 0x00, 1, 0x00, 0x00, 0x0170, 0x0080);
    s.objects[7] = obj(10, 0xFF, 1, 0x50, 0x00, 0x01F0, 0x00C0);
    return s;
}

kit::RoutineCall draw_call(const Scene& s) {
    kit::RoutineCall call;
    call.entry = kDraw;
    call.spans = {"draw_actor_sprites",   "metasprite_setup",     "metasprite_dispatch", "store_oam_pointer",
                  "write_sprite_grid_4x", "write_sprite_grid_5y", "write_sprite_grid_5"};
    // Three writers' set-ups run in the interpreter.
    call.max_interpreted_share = 0.4;
    call.setup = [s](gb_context* c) { put(c, s); };
    return call;
}

class Bank01ObjectSprites : public kit::TranslatedTest {
protected:
    Bank01ObjectSprites() : TranslatedTest(image(), {"draw_actor_sprites", "scene_start_reset"}) {}
};

TEST_F(Bank01ObjectSprites, EvenAndOddFramesDrawTheLiveVisibleRecordsInTheirOrder) {
    for (u8 frame : {u8{0x10}, u8{0x11}}) {
        SCOPED_TRACE(static_cast<int>(frame));
        const Scene s = busy_scene(frame);
        u16 pointer = 0;
        expected_oam(s, &pointer);
        ASSERT_EQ(pointer, 0xC010 + 4 * (7 + 14 + 14)) << "the scene draws three objects whole";
        kit::run_checked(image(), draw_call(s), [&s, frame](gb_context* t) {
            expect_drawn(t, s);
            // The even pass leaves 0xFFAB alone and 0xFFAF the high byte of
            // the last corner it made (record 7's, before the camera step);
            // the odd pass leaves both camera-relative (record 0's).
            const u16 corner0_y = static_cast<u16>(0x0090 - 16 - 0x0040), corner0_x = static_cast<u16>(0x0150 - 16 - 0x0100);
            if (frame & 1) {
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kCameraRelY + 1)), corner0_y >> 8);
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kCorner + 3)), corner0_x >> 8);
            } else {
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kCameraRelY + 1)), 0x77);
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kCorner + 3)), (0x01F0 - 20) >> 8);
            }
        });
    }
}

// A corner whose x and y borrow from their high bytes (x low below 4 x
// columns, y low below 8 x rows): on an odd frame 0xFFAF and 0xFFAB end
// with the camera-relative corner's high bytes, on an even one 0xFFAF with
// the corner's own.
TEST_F(Bank01ObjectSprites, CornerBorrowsIntoTheHighBytes) {
    for (u8 frame : {u8{0x06}, u8{0x07}}) {
        SCOPED_TRACE(static_cast<int>(frame));
        Scene s;
        s.frame = frame;
        s.objects[0] = busy_scene(0).objects[0];
        s.objects[0].x = 0x0208;  // corner 0x01F8
        s.objects[0].y = 0x0108;  // corner 0x00F8
        s.camera_x = 0x0100;
        s.camera_y = 0x0040;
        kit::RoutineCall call = draw_call(s);
        call.spans = {"draw_actor_sprites"};
        kit::run_checked(image(), call, [&s, frame](gb_context* t) {
            expect_drawn(t, s);
            if (frame & 1) {
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kCorner + 3)), (0x01F8 - 0x0100) >> 8);
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kCameraRelY + 1)), (0x00F8 - 0x0040) >> 8);
            } else {
                EXPECT_EQ(kit::ram(t, static_cast<u16>(kCorner + 3)), 0x01);
            }
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kCorner + 1)), 0x00) << "the corner's y high byte";
        });
    }
}

// Edges: no live record (nothing drawn, the count still run down); a full
// shadow OAM after the first object (the rest tested and set up, nothing
// written); x and y wrapping on the screen; an object exactly on each
// visibility bound.
TEST_F(Bank01ObjectSprites, EmptyFullWrappingAndBounds) {
    struct Case {
        const char* name;
        Scene scene;
    };
    std::vector<Case> cases;
    cases.push_back({"no live record", Scene{}});
    // Records 0 and 7 drawn, the planted ones beside them never (with room
    // left in the shadow OAM for them).
    for (u8 frame : {u8{0x40}, u8{0x41}}) {
        Scene planted;
        planted.frame = frame;
        planted.objects[0] = busy_scene(0).objects[0];
        planted.objects[7] = busy_scene(0).objects[7];
        planted.planted = true;
        cases.push_back({frame & 1 ? "records before record 0 left alone" : "records past record 7 left alone", planted});
    }
    Scene full = busy_scene(0x20);
    full.pointer = 0xC090;  // room for one width-4 row
    cases.push_back({"full after one row", full});
    Scene wrap = busy_scene(0x21);
    wrap.camera_x = 0x0148;  // record 0's corner 8 left of and 8 above the camera
    wrap.camera_y = 0x0088;
    cases.push_back({"wrapping", wrap});
    const size_t first_bound = cases.size();
    // Record 0 alone, its corner x + 0xC8 = x_low + 1 (in) or x_low (out),
    // then y + 0xC8 = y_high (in) or y_high + 1 (out).
    for (int k = 0; k < 4; ++k) {
        Scene b;
        b.objects[0] = busy_scene(0).objects[0];
        const u16 cx = static_cast<u16>(0x0150 - 16 + 0xC8), cy = static_cast<u16>(0x0090 - 16 + 0xC8);
        if (k < 2) b.x_low = static_cast<u16>(cx - (k == 0 ? 1 : 0));
        else b.y_high = static_cast<u16>(cy - (k == 2 ? 0 : 1));
        cases.push_back({k == 0 ? "x just inside" : k == 1 ? "x on the low bound" : k == 2 ? "y on the high bound" : "y just beyond", b});
    }
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        kit::RoutineCall call = draw_call(k.scene);
        call.spans = {"draw_actor_sprites"};
        kit::run_checked(image(), call, [&k](gb_context* t) { expect_drawn(t, k.scene); });
    }
    // The bound cases draw as they should: in, out, in, out.
    for (int k = 0; k < 4; ++k) {
        u16 pointer = 0;
        expected_oam(cases[first_bound + static_cast<size_t>(k)].scene, &pointer);
        EXPECT_EQ(pointer != 0xC010, k % 2 == 0) << k;
    }
}

TEST_F(Bank01ObjectSprites, BothPassesInLockstep) {
    u64 native = 0, interpreted = 0;
    for (u8 frame : {u8{0x02}, u8{0x03}}) {
        SCOPED_TRACE(static_cast<int>(frame));
        const Scene s = busy_scene(frame);
        const kit::RoutineRun run = kit::run_routine_lockstep(image(), draw_call(s), [&s](gb_context* t) { expect_drawn(t, s); });
        native += run.counted.native_total;
        interpreted += run.counted.interpreted;
    }
    std::cout << "sprite pass in lockstep: " << native << " native, " << interpreted << " interpreted instructions\n";
}

// Health 0 becomes 1, any other value stays; 0xC2F7-0xC2FA cleared, their
// neighbours kept; A = 0, HL = 0xC2FA, Z set, N, H and C clear.
TEST_F(Bank01ObjectSprites, HealthFloorAndTheFourBytes) {
    for (const auto& [health, after] : {std::pair<u8, u8>{0, 1}, {1, 1}, {5, 5}, {0xFF, 0xFF}}) {
        SCOPED_TRACE(static_cast<int>(health));
        kit::RoutineCall call;
        call.entry = kHealthFloor;
        call.spans = {"scene_start_reset"};
        call.setup = [health](gb_context* c) {
            kit::map_rom_bank(c, 1);
            kit::bus_write(c, kHealth, health);
            for (int k = -1; k <= 4; ++k) kit::bus_write(c, static_cast<u16>(kStartBytes + k), 0x5A);
            c->flag_c = 1;
            c->flag_n = 1;
            c->flag_h = 1;
        };
        kit::run_checked(image(), call, [after](gb_context* t) {
            EXPECT_EQ(kit::ram(t, kHealth), after);
            for (int k = 0; k < 4; ++k) EXPECT_EQ(kit::ram(t, static_cast<u16>(kStartBytes + k)), 0) << k;
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kStartBytes - 1)), 0x5A);
            EXPECT_EQ(kit::ram(t, static_cast<u16>(kStartBytes + 4)), 0x5A);
            EXPECT_EQ(t->a, 0);
            EXPECT_EQ(t->hl, kStartBytes + 3);
            EXPECT_EQ(t->flag_z, 1);
            EXPECT_EQ(t->flag_n, 0);
            EXPECT_EQ(t->flag_h, 0);
            EXPECT_EQ(t->flag_c, 0);
        });
        if (health == 0) kit::run_routine_lockstep(image(), call);
    }
}

}  // namespace
