// Cartridge banking: controller register decode, ROM bank resolution and the
// external RAM / MBC3 clock window.
#include "banking.h"

// Turns guest writes to the ROM area into controller state and serves reads and writes of the
// A000-BFFF window from that state. gb_cart_write_register stores the raw bank registers in the
// context and, where a controller needs it, refreshes the cached rom_bank through the resolver in
// the header. gb_cart_ram_read and gb_cart_ram_write then go by ram_enabled, rtc_mapped and
// ram_bank as the last register writes left them. gb_rom_view_make snapshots the same state, so a
// view goes stale as soon as a register write changes it.
gb_cart_family gb_cart_family_of(u8 cart_type) { return gb_cart_family_inline(cart_type); }

u32 gb_resolve_rom_bank(gb_context* ctx, u16 addr) { return gb_rom_bank_of(ctx, addr); }

void gb_rom_view_make(const gb_context* ctx, gb_rom_view* view) {
    view->key = gb_rom_view_key(ctx);
    view->rom_bank = ctx->rom_bank;
    view->rom = ctx->rom;
    view->rom_size = ctx->rom_size;
    view->data_mod = ctx->data_mod;
    for (u16 half = 0; half < 2; half++) {
        // One address per window, 0x0000 and 0x4000, is enough because the bank is the same across
        // a whole window.
        view->bank[half] = gb_rom_bank_of(ctx, static_cast<u16>(half * 0x4000));
        const u64 base = static_cast<u64>(view->bank[half]) * 0x4000;
        // The last byte of the bank must lie inside the image: bank 1 of a 0x8000-byte image has
        // base 0x4000 and ends exactly at 0x8000, so it still qualifies.
        const bool direct = ctx->rom != nullptr && ctx->data_mod == nullptr && base + 0x4000 <= ctx->rom_size;
        view->window[half] = direct ? ctx->rom + base : nullptr;
    }
}

static void recompute_rom_bank(gb_context* ctx) { ctx->rom_bank = static_cast<u16>(gb_resolve_rom_bank(ctx, 0x4000)); }

static u8 enable_value(u8 value) { return (value & 0x0F) == 0x0A ? 1 : 0; }

// Two-step latch: a 0 arms it, and the next write disarms it whatever its value, copying the live
// clock only if that value is 1. Reads therefore see five registers from one moment.
static void mbc3_latch(gb_context* ctx, u8 value) {
    if (!ctx->rtc_latch_armed && value == 0) {
        ctx->rtc_latch_armed = 1;
        return;
    }
    const bool armed = ctx->rtc_latch_armed != 0;
    ctx->rtc_latch_armed = 0;
    if (armed && value == 1) {
        ctx->rtc_latched[0] = ctx->rtc_s;
        ctx->rtc_latched[1] = ctx->rtc_m;
        ctx->rtc_latched[2] = ctx->rtc_h;
        ctx->rtc_latched[3] = ctx->rtc_dl;
        ctx->rtc_latched[4] = ctx->rtc_dh;
    }
}

void gb_cart_write_register(gb_context* ctx, u16 addr, u8 value) {
    if (addr >= 0x8000) return;
    const unsigned area = addr >> 13; // 0: 0000-1FFF, 1: 2000-3FFF, 2: 4000-5FFF, 3: 6000-7FFF
    switch (gb_cart_family_of(ctx->cart_type)) {
    case GB_CART_MBC1:
        switch (area) {
        case 0: ctx->ram_enabled = enable_value(value); break;
        case 1: ctx->bank_low = value & 0x1F; break;
        case 2:
            ctx->bank_high = value & 3;
            // The same two bits serve as the RAM bank in mode 1; in mode 0 the RAM bank stays as
            // the mode write set it, at 0.
            if (ctx->mbc1_mode) ctx->ram_bank = value & 3;
            break;
        default:
            ctx->mbc1_mode = value & 1;
            ctx->ram_bank = ctx->mbc1_mode ? ctx->bank_high : 0;
            break;
        }
        // The mapping mixes both bank registers: bank_low 0x12 and bank_high 1 give 0x12 | 0x20 =
        // 0x32 on a non-multicart image, before reduction to the image's bank count.
        recompute_rom_bank(ctx);
        break;
    case GB_CART_MBC2:
        if (area >= 2) break;
        // Address bit 8 picks the register, not the 8 KiB area: 0x2100 sets the bank, 0x2000 the
        // RAM enable.
        if (addr & 0x0100) {
            ctx->bank_low = value & 0x0F;
            recompute_rom_bank(ctx);
        } else {
            ctx->ram_enabled = enable_value(value);
        }
        break;
    case GB_CART_MBC3:
        switch (area) {
        case 0: ctx->ram_enabled = enable_value(value); break;
        case 1:
            ctx->bank_low = value & 0x7F;
            recompute_rom_bank(ctx);
            break;
        case 2:
            // Values 0x04-0x07 and those above 0x0C leave the current mapping alone.
            if (value <= 3) {
                ctx->ram_bank = value;
                ctx->rtc_mapped = 0;
            } else if (value >= 0x08 && value <= 0x0C) {
                ctx->rtc_mapped = 1;
                ctx->rtc_register = value;
            }
            break;
        default: mbc3_latch(ctx, value); break;
        }
        break;
    case GB_CART_MBC5:
        switch (area) {
        case 0: ctx->ram_enabled = enable_value(value); break;
        case 1:
            // The bank number has nine bits: low 0x05 with high 1 selects 0x105, bank 261.
            if (addr < 0x3000)
                ctx->bank_low = value;
            else
                ctx->bank_high = value & 1;
            recompute_rom_bank(ctx);
            break;
        case 2: ctx->ram_bank = value & 0x0F; break;
        default: break;
        }
        break;
    case GB_CART_NONE:
    case GB_CART_GENERIC:
        if (area == 1) {
            ctx->bank_low = value & 0x1F;
            // Set directly, because for the generic family the resolver reads rom_bank itself and
            // a recompute would only return the old bank.
            ctx->rom_bank = (value & 0x1F) ? (value & 0x1F) : 1;
        }
        break;
    }
}

static u8* rtc_live_register(gb_context* ctx, u8 reg) {
    switch (reg) {
    case 0x08: return &ctx->rtc_s;
    case 0x09: return &ctx->rtc_m;
    case 0x0A: return &ctx->rtc_h;
    case 0x0B: return &ctx->rtc_dl;
    case 0x0C: return &ctx->rtc_dh;
    default: return nullptr;
    }
}

static bool is_mbc2(const gb_context* ctx) { return ctx->cart_type == 0x05 || ctx->cart_type == 0x06; }

// Callers must rule out a zero ext_ram_size first, as it is the divisor. Banks beyond the RAM
// wrap: bank 3 at A010 gives 0x6010, which in 8 KiB of RAM is cell 0x10.
static u64 ram_index(const gb_context* ctx, u16 addr) {
    return (static_cast<u64>(ctx->ram_bank) * 0x2000 + (addr - 0xA000u)) % ctx->ext_ram_size;
}

u8 gb_cart_ram_read(gb_context* ctx, u16 addr) {
    if (!ctx->ram_enabled) return 0xFF;
    if (ctx->rtc_mapped) {
        if (ctx->rtc_register < 0x08 || ctx->rtc_register > 0x0C) return 0xFF;
        // Reads come from the latched copy while writes go to the live registers, so a written
        // value shows up here only after the next latch.
        return ctx->rtc_latched[ctx->rtc_register - 0x08];
    }
    if (is_mbc2(ctx)) {
        if (!ctx->ext_ram || ctx->ext_ram_size < 0x200) return 0xFF;
        // The 512 cells repeat through the window (A200 reaches cell 0 again) and hold four bits
        // each; the upper four read as ones.
        return ctx->ext_ram[addr & 0x1FF] | 0xF0;
    }
    if (!ctx->ext_ram || ctx->ext_ram_size == 0) return 0xFF;
    return ctx->ext_ram[ram_index(ctx, addr)];
}

void gb_cart_ram_write(gb_context* ctx, u16 addr, u8 value) {
    if (!ctx->ram_enabled) return;
    if (ctx->rtc_mapped) {
        u8* reg = rtc_live_register(ctx, ctx->rtc_register);
        if (!reg) return;
        switch (ctx->rtc_register) {
        case 0x08:
        // Keeps the live value in range: writing 75 stores 15.
        case 0x09: *reg = value % 60; break;
        case 0x0A: *reg = value % 24; break;
        case 0x0B: *reg = value; break;
        default:
            *reg = value;
            // Bit 6 of this register halts the clock, so writing 0x40 stops it and 0x00 starts it.
            ctx->rtc_running = (value & 0x40) ? 0 : 1;
            ctx->clock_quiet = 0; // the clock steps a running cartridge clock on every tick
            break;
        }
        return;
    }
    if (is_mbc2(ctx)) {
        if (!ctx->ext_ram || ctx->ext_ram_size < 0x200) return;
        ctx->ext_ram[addr & 0x1FF] = value & 0x0F;
        return;
    }
    if (!ctx->ext_ram || ctx->ext_ram_size == 0) return;
    ctx->ext_ram[ram_index(ctx, addr)] = value;
}
