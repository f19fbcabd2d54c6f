// The translated and the interpreted machine on one bank-4 object image,
// started at the object scan driver of object_behaviour_image.h: each
// call of passes() runs that many scan passes in lockstep and reports the
// first difference.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/home_bank_image.h"
#include "support/lockstep.h"
#include "support/native_count.h"
#include "support/object_behaviour_image.h"

namespace objects {

class ScanPair {
public:
    ScanPair(const std::vector<u8>& image, const std::function<void(gb_context*)>& setup)
        : t_(home_bank::machine(image, true)), i_(home_bank::machine(image, false)) {
        for (gb_context* c : {t_.get(), i_.get()}) {
            setup(c);
            c->sp = 0xC0F0;
            c->ime = 0;
        }
        from_ = kit::mark(t_.get());
    }
    ::testing::AssertionResult passes(int n) {
        for (gb_context* c : {t_.get(), i_.get()}) {
            kit::bus_write(c, kPassesLeft, static_cast<u8>(n));
            kit::map_rom_bank(c, kDriverBank);
            c->pc = kDriver;
        }
        kit::Lockstep ls(t_.get(), i_.get());
        const std::string d = ls.until_pc(kDriverStop, 50000000);
        if (!d.empty()) return ::testing::AssertionFailure() << d;
        return ::testing::AssertionSuccess();
    }
    gb_context* t() const { return t_.get(); }
    // Work RAM of bank 1 (where the game keeps its variables) and high RAM,
    // read without touching the machine, so that passes go on in lockstep.
    u8 ram(u16 a) const { return kit::ram(t_.get(), a); }
    u16 ram16(u16 a) const { return kit::ram16(t_.get(), a); }
    void write(u16 a, u8 v) {
        for (gb_context* c : {t_.get(), i_.get()}) kit::bus_write(c, a, v);
    }
    void write16(u16 a, u16 v) {
        for (gb_context* c : {t_.get(), i_.get()}) kit::bus_write16(c, a, v);
    }
    // Each span ran natively on the translated machine since the start.
    void expect_native(std::initializer_list<const char*> spans) const {
        for (const char* name : spans)
            EXPECT_GT(home_bank::native_since(from_, name), 0u) << name << " ran no instruction natively";
    }
    kit::Counted counted() const { return kit::since(from_, t_.get()); }
    // The share of the translated machine's instructions that ran natively.
    double native_share() const {
        const kit::Counted k = counted();
        const double all = static_cast<double>(k.native_total + k.interpreted);
        return all > 0 ? static_cast<double>(k.native_total) / all : 0.0;
    }

private:
    test_image::context_ptr t_, i_;
    kit::CountMark from_;
};

}  // namespace objects
