// Bank 3's start of the spawn pass: the searches along x (03:55B6) and y
// (03:55FF) with the slot address (03:5598), on the home-bank image, called
// with bank 3 mapped as the pass's inline far call leaves it. A table of
// lists and bounds, each row against the interpreter and checked for the
// entry the pass must start at, its status byte and the last probe's
// position + 200; a list in bank 3's ROM behind the same address as other
// bytes in the bank spawn_list_bank names. (The spawn pass runs them in
// home_bank_objects_spawn_test.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/guest_memory.h"
#include "support/guest_names.h"
#include "support/guest_variables.h"
#include "support/home_bank_image.h"
#include "support/routine_cases.h"
#include "support/routine_lockstep.h"
#include "support/translated_test.h"

using namespace home_bank;

namespace {

constexpr u16 kSearchX = 0x55B6, kSearchY = 0x55FF;
const u16 kListPointer = kit::guest_addr("spawn_list_pointer");
const u16 kListBank = kit::guest_addr("spawn_list_bank");
constexpr u16 kWramList = 0xC7F0;  // entry 2 onwards on the next page
constexpr u16 kRomList = 0x7B50;   // bank 3, bytes no listing covers (its text tables')
constexpr u8 kOtherBank = 5;
constexpr u16 kBound = 0x0300;    // the window's lower bound
constexpr u16 kEnd = 0xFFFF;      // an entry whose type byte is 0xFF

// Positions p of the searched coordinate, p + 200 compared with the bound.
constexpr u16 at(u16 v) { return static_cast<u16>(v - 200); }
constexpr u16 kBehind = at(0x0200), kBeyond = at(0x0301);
// An end marker's entry holds 0xFFFF in the searched coordinate too.
constexpr u16 kEndProbe = static_cast<u16>(kEnd + 200);

// Eight-byte entries: the searched coordinate p (the other one 0x0800, far
// beyond its own bound), type 0x01, or the end marker.
std::vector<u8> list_bytes(const std::vector<u16>& ps, bool along_x) {
    std::vector<u8> b;
    for (u16 p : ps) {
        const u16 y = along_x ? 0x0800 : p, x = along_x ? p : 0x0800;
        for (u8 v : {u8(y & 0xFF), u8(y >> 8), u8(x & 0xFF), u8(x >> 8), u8(p == kEnd ? 0xFF : 0x01), u8(0x11), u8(0x22), u8(0x33)})
            b.push_back(v);
    }
    for (int k = 0; k < 6 * 8; ++k) b.push_back(0xFF);  // past the list: end markers everywhere
    return b;
}

// 69 entries behind the bound, then one beyond: the start lies more than
// 512 bytes into the list, so both bits of the difference's high byte reach
// the slot number.
std::vector<u16> long_list() {
    std::vector<u16> ps(69, kBehind);
    ps.push_back(kBeyond);
    ps.push_back(kEnd);
    return ps;
}

struct Row {
    const char* name;
    bool along_x;
    std::vector<u16> ps;
    int start;     // the entry the pass starts at
    u16 last_probe;  // DE: its position + 200
};

const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {"entry 0 beyond the bound", true, {kBeyond, kBehind, kBehind, kBehind}, 0, 0x0301},
        {"an empty list", true, {kEnd}, 0, kEndProbe},
        {"entries 0-5 behind, 6 beyond", true,
         {kBehind, kBehind, kBehind, kBehind, kBehind, kBehind, kBeyond, kEnd}, 3, 0x0301},
        {"entry 3 beyond: the start is entry 0", true, {kBehind, kBehind, kBehind, kBeyond, kEnd}, 0, 0x0301},
        {"at the bound exactly does not stop, one more does", true,
         {kBehind, kBehind, kBehind, at(kBound), kBehind, kBehind, at(kBound + 1), kEnd}, 3, kBound + 1},
        {"a higher high byte stops, a lower one does not", true,
         {at(0x02FF), kBehind, kBehind, at(0x0400), kEnd}, 0, 0x0400},
        {"0xFF38 and up wrap below the bound", true,
         {0xFF38, kBehind, kBehind, 0xFFFE, kBehind, kBehind, kBeyond, kEnd}, 3, 0x0301},
        {"the end marker in a probed entry", true,
         {kBehind, kBehind, kBehind, kBehind, kBehind, kBehind, kEnd}, 3, kEndProbe},
        {"entries 0-68 behind, 69 beyond: status byte 0xC442", true, long_list(), 66, 0x0301},
        {"along y: entries 0-5 behind, 6 beyond", false,
         {kBehind, kBehind, kBehind, kBehind, kBehind, kBehind, kBeyond, kEnd}, 3, 0x0301},
        {"along y: entry 0 beyond", false, {kBeyond, kEnd}, 0, 0x0301},
        {"along y: at the bound exactly does not stop", false,
         {kBehind, kBehind, kBehind, at(kBound), kBehind, kBehind, at(kBound + 1), kEnd}, 3, kBound + 1},
    };
    return r;
}

void put(gb_context* c, const Row& r, u16 base) {
    kit::map_rom_bank(c, 3);
    if (base >= 0x8000) {
        const std::vector<u8> b = list_bytes(r.ps, r.along_x);
        for (size_t k = 0; k < b.size(); ++k) kit::bus_write(c, static_cast<u16>(base + k), b[k]);
    }
    kit::bus_write16(c, kListPointer, base);
    kit::bus_write(c, kListBank, kOtherBank);
    // The bound of the searched axis; the other axis' bound far away.
    kit::bus_write16(c, guest::object_area_bounds, r.along_x ? kBound : 0x7000);
    kit::bus_write16(c, static_cast<u16>(guest::object_area_bounds + 4), r.along_x ? 0x7000 : kBound);
    c->hl = base;
    c->bc = 0x1234;
}

void expect_start(const gb_context* t, const Row& r, u16 base) {
    EXPECT_EQ(t->hl, base + 8 * r.start) << "the entry the pass starts at";
    EXPECT_EQ(t->bc, guest::object_spawn_slots + r.start) << "its status byte";
    EXPECT_EQ(t->de, r.last_probe) << "the last probe's position + 200";
}

class Bank03SpawnSearch : public kit::TranslatedTest {
protected:
    Bank03SpawnSearch() : TranslatedTest(built(), {"find_spawn_start_x", "find_spawn_start_y", "spawn_slot_address"}) {}
};

std::vector<std::string> spans_of(bool along_x) {
    if (along_x) return {"find_spawn_start_x", "find_spawn_start_x_exit"};
    return {"find_spawn_start_y", "find_spawn_start_y_exit"};
}

TEST_F(Bank03SpawnSearch, StartIsThreeEntriesBeforeTheFirstProbeBeyondTheBound) {
    std::vector<kit::Case> cases;
    for (const Row& r : rows()) {
        kit::Case c;
        c.name = r.name;
        c.entry = r.along_x ? kSearchX : kSearchY;
        c.setup = [&r](gb_context* m) { put(m, r, kWramList); };
        c.check = [&r](gb_context* t) { expect_start(t, r, kWramList); };
        c.spans = spans_of(r.along_x);
        cases.push_back(c);
    }
    kit::run_cases(built(), cases);
}

// The list in bank 3's ROM: read there, not in the bank spawn_list_bank
// names, whose bytes at the same address say "end of list" at entry 0.
TEST_F(Bank03SpawnSearch, ListIsReadWithBank3Mapped) {
    const Row& r = rows()[2];
    std::vector<u8> ends(0x100, 0xFF);
    const kit::BuiltImage img = builder()
                                    .patch_at(3, kRomList, list_bytes(r.ps, true), "a spawn list in bank 3")
                                    .patch_at(kOtherBank, kRomList, ends, "other bytes in the list bank")
                                    .build();
    ASSERT_TRUE(img.ok()) << img.report();
    kit::RoutineCall call;
    call.entry = kSearchX;
    call.spans = spans_of(true);
    call.setup = [&r](gb_context* m) { put(m, r, kRomList); };
    kit::run_checked(img, call, [&r](gb_context* t) { expect_start(t, r, kRomList); });
}

// Both searches in lockstep over a row with a step back.
TEST_F(Bank03SpawnSearch, SearchesMatchTheInterpreterAtEveryInstruction) {
    for (const Row* r : {&rows()[4], &rows()[11]}) {
        SCOPED_TRACE(r->name);
        kit::RoutineCall call;
        call.entry = r->along_x ? kSearchX : kSearchY;
        call.spans = spans_of(r->along_x);
        call.spans.push_back("spawn_slot_address");
        call.setup = [r](gb_context* m) { put(m, *r, kWramList); };
        kit::run_routine_lockstep(built(), call, [r](gb_context* t) { expect_start(t, *r, kWramList); });
    }
}

}  // namespace
