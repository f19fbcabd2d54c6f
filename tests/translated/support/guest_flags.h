// The guest's flags as one F byte (Z 0x80, N 0x40, H 0x20, C 0x10), set on
// and read from a context's four flag bytes, for tests that give a routine
// the flags of entry and check the flags it leaves.
#pragma once

#include "gb.h"

namespace kit {

inline void set_flags(gb_context* c, u8 f) {
    c->flag_z = f >> 7 & 1;
    c->flag_n = f >> 6 & 1;
    c->flag_h = f >> 5 & 1;
    c->flag_c = f >> 4 & 1;
}

inline u8 flags_of(const gb_context* c) {
    return static_cast<u8>((c->flag_z ? 0x80 : 0) | (c->flag_n ? 0x40 : 0) | (c->flag_h ? 0x20 : 0) | (c->flag_c ? 0x10 : 0));
}

}  // namespace kit
