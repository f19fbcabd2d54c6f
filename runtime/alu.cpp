// Decimal adjust of A after a BCD addition or subtraction. The other
// arithmetic helpers are inline in alu.h.
#include "alu.h"

void gb_daa(gb_context* ctx) {
    i32 t = ctx->a;
    if (ctx->flag_n) {
        if (ctx->flag_h) t = (t - 6) & 0xFF;
        if (ctx->flag_c) t -= 0x60;
    } else {
        if ((t & 0xF) > 9 || ctx->flag_h) t += 6;
        if (t > 0x9F || ctx->flag_c) t += 0x60;
    }
    ctx->flag_h = 0;
    if (t & 0x100) ctx->flag_c = 1;
    ctx->flag_z = (t & 0xFF) == 0;
    ctx->a = static_cast<u8>(t & 0xFF);
}
