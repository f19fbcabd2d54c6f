// The record copy of bank 4's objects: load_object_record fills the work
// area from the record at work_pointer (y and x twice, slot, type, flag,
// the five behaviour bytes) and store_object_record writes back y, x, the
// flag and the behaviour bytes only. Each record byte below is distinct,
// so a byte taken from the wrong place or written to the wrong place shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/guest_flags.h"
#include "support/object_behaviour_image.h"
#include "support/routine_cases.h"
#include "support/translated_test.h"

namespace {

constexpr u16 kLoad = 0x5B76, kStore = 0x5BAB;
const u16 kWorkPointer = kit::guest_addr("work_pointer");

// A record whose byte k is 0x30 + 7k (distinct, none 0xFD).
u8 record_byte(int k) { return static_cast<u8>(0x30 + 7 * k); }

// The work-area byte that each copied record byte lands in, with its
// second copy (0 when none).
struct Copied {
    int offset;
    const char* name;
    const char* copy;
};
const Copied kCopied[] = {
    {0, "object_y", "object_start_y"},
    {1, "object_y", "object_start_y"},
    {2, "object_x", "object_start_x"},
    {3, "object_x", "object_start_x"},
    {4, "active_spawn_slot", nullptr},
    {5, "active_object_type", nullptr},
    {7, "object_direction_flag", nullptr},
    {9, "script_step", nullptr},
    {10, "object_timer", nullptr},
    {11, "object_counter", nullptr},
    {12, "object_state", nullptr},
    {13, "object_param", nullptr},
};
// Byte +1 and +3 are the high bytes of their 16-bit fields.
u16 work_addr(const Copied& c, const char* name) {
    return static_cast<u16>(kit::guest_addr(name) + ((c.offset == 1 || c.offset == 3) ? 1 : 0));
}

class Bank04RecordCopy : public kit::TranslatedTest {
protected:
    Bank04RecordCopy()
        : TranslatedTest(objects::image(), {"load_object_record", "store_object_record"}, {"stand_in_cell_lookup"}) {}
};

void fill_record(gb_context* c, u16 record) {
    for (int k = 0; k < 16; ++k) kit::bus_write(c, static_cast<u16>(record + k), record_byte(k));
    kit::bus_write16(c, kWorkPointer, record);
}

// Every record, the first and the last among them; the carry of entry is
// kept, the other registers but A and HL too.
TEST_F(Bank04RecordCopy, LoadFillsTheWorkArea) {
    std::vector<kit::Case> cases;
    for (int n = 0; n < 8; ++n)
        for (u8 f : {0x00, 0xF0}) {
            const u16 record = objects::record(n);
            kit::Case k;
            char name[48];
            std::snprintf(name, sizeof name, "record %d, flags 0x%02X", n, f);
            k.name = name;
            k.entry = kLoad;
        k.spans = {"load_object_record"};
            k.setup = [record, f](gb_context* c) {
                fill_record(c, record);
                for (u16 a = 0xFFB4; a < 0xFFE6; ++a) kit::bus_write(c, a, 0xEE);
                c->bc = 0x1234;
                c->de = 0x5678;
                kit::set_flags(c, f);
            };
            k.check = [record, f](gb_context* t) {
                for (const Copied& c : kCopied) {
                    EXPECT_EQ(kit::ram(t, work_addr(c, c.name)), record_byte(c.offset)) << c.name << " +" << c.offset;
                    if (c.copy) EXPECT_EQ(kit::ram(t, work_addr(c, c.copy)), record_byte(c.offset)) << c.copy;
                }
                EXPECT_EQ(t->hl, record + 0x0E);
                EXPECT_EQ(t->a, record_byte(13));
                EXPECT_EQ(t->bc, 0x1234);
                EXPECT_EQ(t->de, 0x5678);
                // Z, N and H from the INC L before byte +9; carry as given.
                EXPECT_EQ(kit::flags_of(t), f & 0x10);
                for (int k = 0; k < 16; ++k) EXPECT_EQ(kit::ram(t, static_cast<u16>(record + k)), record_byte(k));
            };
            cases.push_back(k);
        }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// The store writes +0..+3, +7 and +9..+13 from the work area and leaves
// +4, +5, +6, +8, +14 and +15 whatever the slot and type copies hold.
TEST_F(Bank04RecordCopy, StoreWritesOnlyItsFields) {
    std::vector<kit::Case> cases;
    for (int n : {0, 3, 7}) {
        const u16 record = objects::record(n);
        kit::Case k;
        k.name = "record " + std::to_string(n);
        k.entry = kStore;
        k.spans = {"store_object_record"};
        k.setup = [record](gb_context* c) {
            fill_record(c, record);
            for (const Copied& cp : kCopied) kit::bus_write(c, work_addr(cp, cp.name), static_cast<u8>(0xA0 + cp.offset));
            c->bc = 0x1234;
            c->de = 0x5678;
            kit::set_flags(c, 0x10);
        };
        k.check = [record](gb_context* t) {
            for (int off = 0; off < 16; ++off) {
                bool written = false;
                for (const Copied& cp : kCopied)
                    written |= cp.offset == off && off != 4 && off != 5;
                const u8 want = written ? static_cast<u8>(0xA0 + off) : record_byte(off);
                EXPECT_EQ(kit::ram(t, static_cast<u16>(record + off)), want) << "+" << off;
            }
            EXPECT_EQ(t->hl, record + 0x0E);
            EXPECT_EQ(t->a, 0xA0 + 13);
            EXPECT_EQ(t->bc, 0x1234);
            EXPECT_EQ(t->de, 0x5678);
            EXPECT_EQ(kit::flags_of(t), 0x10);
        };
        cases.push_back(k);
    }
    kit::run_cases(objects::image(), cases, kit::from_rom_bank(4));
}

// A load followed by a store leaves all 16 bytes as they were, a free
// record (+4 0xFD) among them; the start copies stay as loaded.
TEST_F(Bank04RecordCopy, LoadThenStoreKeepsTheRecord) {
    const u16 record = objects::record(5);
    kit::Case load;
    load.name = "load";
    load.entry = kLoad;
    load.spans = {"load_object_record"};
    load.setup = [record](gb_context* c) {
        fill_record(c, record);
        kit::bus_write(c, static_cast<u16>(record + 4), 0xFD);
    };
    std::vector<u8> work;
    load.check = [&work](gb_context* t) {
        for (u16 a = 0xFFB4; a < 0xFFE6; ++a) work.push_back(kit::ram(t, a));
    };
    kit::run_cases(objects::image(), {load}, kit::from_rom_bank(4));
    ASSERT_EQ(work.size(), 0xFFE6u - 0xFFB4u);

    kit::Case store;
    store.name = "store of the loaded work area";
    store.entry = kStore;
    store.spans = {"store_object_record"};
    store.setup = [record, work](gb_context* c) {
        fill_record(c, record);
        kit::bus_write(c, static_cast<u16>(record + 4), 0xFD);
        for (u16 a = 0xFFB4; a < 0xFFE6; ++a) kit::bus_write(c, a, work[a - 0xFFB4]);
    };
    store.check = [record](gb_context* t) {
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(kit::ram(t, static_cast<u16>(record + k)), k == 4 ? 0xFD : record_byte(k)) << "+" << k;
        EXPECT_EQ(kit::ram16(t, kit::guest_addr("object_start_x")), kit::ram16(t, kit::guest_addr("object_x")));
        EXPECT_EQ(kit::ram16(t, kit::guest_addr("object_start_y")), kit::ram16(t, kit::guest_addr("object_y")));
    };
    kit::run_cases(objects::image(), {store}, kit::from_rom_bank(4));
}

}  // namespace
