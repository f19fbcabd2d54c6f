// The savestate file: writing, reading, and the checks that keep a damaged or
// foreign file from reaching the machine. A load reads and checks everything
// into temporaries first and commits only when nothing can fail any more.
#include "savestate.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "apu.h"
#include "ppu.h"
#include "status_lines.h"

namespace {

// Start value of the image hash (the runtime's own, not the published FNV
// offset basis) and the 64-bit FNV prime.
constexpr u64 kImageHashStart = 0x9E3779B97F4A7C15ull;
constexpr u64 kFnvPrime = 0x00000100000001B3ull;

// Four bare characters with no terminator, so this is copied and compared as exactly 4 bytes and
// must not be passed to a string function.
constexpr char kMagic[4] = {'G', 'B', 'S', 'V'};

// Header offsets.
enum : size_t {
    // These offsets are part of the file format. The hash takes 8 bytes (8 to 15) and each later
    // field 4, so the last one ends at byte 52.
    H_MAGIC = 0,
    H_VERSION = 4,
    H_HASH = 8,
    H_ROM_SIZE = 16,
    H_EXT_RAM_SIZE = 20,
    H_WRAM_SIZE = 24,
    H_VRAM_SIZE = 28,
    H_OAM_SIZE = 32,
    H_HRAM_SIZE = 36,
    H_IO_SIZE = 40,
    H_PPU_SIZE = 44,
    H_APU_SIZE = 48,
};

// Record i starts at 0x260 + i * 40, so record 2 starts at 0x2B0. The frame counter stands at
// 0x4E0, which is 0x280 (640) bytes further on, so 16 records fit before the table would run into
// it.
enum : size_t { SESSION_TABLE_OFFSET = 0x260, SESSION_RECORD_SIZE = 40 };

// The put and get helpers move values a byte at a time, lowest byte first. The file therefore
// reads the same on any host, and an offset needs no alignment: a 32-bit field stands at 0x172.
void put8(u8* p, size_t at, u8 v) { p[at] = v; }
void put16(u8* p, size_t at, u16 v) {
    p[at] = static_cast<u8>(v);
    p[at + 1] = static_cast<u8>(v >> 8);
}
// With v = 0x12345678 the bytes come out as 78 56 34 12.
void put32(u8* p, size_t at, u32 v) {
    for (int i = 0; i < 4; ++i) p[at + i] = static_cast<u8>(v >> (8 * i));
}
void put64(u8* p, size_t at, u64 v) {
    for (int i = 0; i < 8; ++i) p[at + i] = static_cast<u8>(v >> (8 * i));
}
u8 get8(const u8* p, size_t at) { return p[at]; }
u16 get16(const u8* p, size_t at) { return static_cast<u16>(p[at] | (p[at + 1] << 8)); }
// Goes from the highest byte down, so each shift makes room for the next lower one: 78 56 34 12
// builds 0x12, 0x1234, 0x123456 and then 0x12345678.
u32 get32(const u8* p, size_t at) {
    u32 v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | p[at + i];
    return v;
}
u64 get64(const u8* p, size_t at) {
    u64 v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[at + i];
    return v;
}

// Save and load both use these buffers without testing them again. Cartridge RAM is left out
// because a size of 0 is legal, and it is tested where it is used. The picture and sound units may
// be absent. A failure here returns 0 with no status line.
bool prerequisites(const gb_context* ctx, const char* path) {
    return ctx && path && path[0] != '\0' && ctx->rom && ctx->rom_size != 0 && ctx->wram && ctx->vram && ctx->oam &&
        ctx->hram && ctx->io;
}

// A size of 0 stands for a machine without the unit. The load wants the same size in the header,
// so a state saved with a sound unit is refused by a machine that has none, and the other way
// round.
u32 expected_apu_size(const gb_context* ctx) { return ctx->apu ? static_cast<u32>(gb_audio_state_size()) : 0; }
// The picture unit is stored as its raw struct, so this size follows the declaration of gb_ppu.
// Adding a field that changes the size makes files written before it fail the load's size test.
u32 expected_ppu_size(const gb_context* ctx) { return ctx->ppu ? static_cast<u32>(sizeof(gb_ppu)) : 0; }

// The result of fclose is dropped here, which is good enough for reading and for abandoned saves.
// A save that is to succeed takes the stream out of the pointer and checks the close itself.
struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<FILE, FileCloser>;

// The buffers come from malloc, so the default deleter of unique_ptr would be the wrong one.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<u8, FreeDeleter>;

// malloc(0) may return null, which callers would take for a failure. Asking for at least one byte
// leaves null with one meaning: out of memory.
Buffer allocate(size_t size) { return Buffer(static_cast<u8*>(std::malloc(size ? size : 1))); }

// Opens a new file for writing. Whatever already stands at the name (a file,
// a symbolic link, dangling or not, a FIFO) makes the open fail: the state
// never goes through a link, nor over anything the caller did not clear.
FILE* create_exclusive(const char* path) {
    int fd;
    // A signal can interrupt the open before a file is made, and that case alone is tried again.
    // Any other error, such as a name that exists already, ends the loop and gives null.
    do fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return nullptr;
    FILE* f = ::fdopen(fd, "wb");
    // Without a stream nobody owns the descriptor, so it is closed here. The empty file just
    // created goes too, since it would make the next exclusive open of this name fail.
    if (!f) {
        ::close(fd);
        ::unlink(path);
    }
    // The stream now owns the descriptor, and the caller owns the stream: one fclose ends both.
    return f;
}

// With an item size of 1 the result is a byte count, so a file that ends early and a read error
// both show as a count below size.
bool read_exact(FILE* f, u8* dst, size_t size) { return std::fread(dst, 1, size, f) == size; }
bool write_exact(FILE* f, const u8* src, size_t size) { return size == 0 || std::fwrite(src, 1, size, f) == size; }

// ---------------------------------------------------------------------------
// Restored fields that later serve as indexes or loop bounds. A file whose
// values lie outside what the machine can produce is refused whole.
// ---------------------------------------------------------------------------
enum class Damage { none, memory, ppu, apu };

// Works on the raw body, before anything is copied to the machine. The offsets are those
// gb_serialize_state writes, so a field moved there must be moved here as well. The first value
// out of range decides the result.
Damage check_body(const u8* body) {
    const u8 wram_bank = get8(body, 0x163);
    const u8 vram_bank = get8(body, 0x164);
    const u8 rtc_mapped = get8(body, 0x16B);
    const u8 rtc_register = get8(body, 0x16C);
    // The switchable work RAM bank is 1 to 7; bank 0 is the fixed one and is not a valid choice
    // here.
    if (wram_bank < 1 || wram_bank > 7) return Damage::memory;
    if (vram_bank > 1) return Damage::memory;
    // Cartridge clock registers are numbered 0x08 to 0x0C. With any other number, both the number
    // and the mapped flag must be 0: register 0x0A passes with either flag value, while register 0
    // with the flag set is refused.
    const bool clock_register = rtc_register >= 0x08 && rtc_register <= 0x0C;
    if (!clock_register && (rtc_register != 0 || rtc_mapped != 0)) return Damage::memory;
    // The index may equal GB_OAM_SIZE, one past the last byte, but not exceed it.
    if (get8(body, 0x188) > GB_OAM_SIZE) return Damage::memory; // oam_dma_index
    // TIMA reload: idle, the four cycles before the reload, or the window after.
    const u8 tima_reload = get8(body, 0x182);
    // Accepts 0 to 4 and 0x81 to 0x84. The values next to the two ranges, 5, 0x80 and 0x85, are
    // refused.
    if (!(tima_reload <= 4 || (tima_reload >= 0x81 && tima_reload <= 0x84))) return Damage::memory;
    // The cartridge clock carries less than one second of cycles; the
    // picture unit is never more than a frame behind the clock.
    if (get64(body, 0x1B8) >= 0x400000) return Damage::memory;
    // The unsigned difference stays right when the 32-bit cycle counter wraps: cycles 0x10 and a
    // synced count of 0xFFFFFFF0 give 0x20. A picture unit ahead of the clock gives a huge
    // difference and is refused by the same test.
    if (static_cast<u32>(get32(body, 0x1C8) - get32(body, 0x1DC)) > GB_CYCLES_PER_FRAME) return Damage::memory;
    // The save name holds at most 63 characters and its terminator.
    if (get8(body, 0x120 + 63) != 0) return Damage::memory;
    return Damage::none;
}

// The record is the struct's own memory, so fields are found by offsetof and read from the bytes,
// without treating unchecked data as a gb_ppu. get16 and get32 read the lowest byte first, which
// matches the record on a little-endian host.
Damage check_ppu(const u8* ppu) {
    const u8 ly = ppu[offsetof(gb_ppu, ly)];
    const u8 line = ppu[offsetof(gb_ppu, line)];
    const u32 mode = get32(ppu, offsetof(gb_ppu, mode));
    const u8 visible_mode = ppu[offsetof(gb_ppu, visible_mode)];
    const u8 irq_mode = ppu[offsetof(gb_ppu, irq_mode)];
    const u32 dot = get32(ppu, offsetof(gb_ppu, dot));
    const u16 mode3_dots = get16(ppu, offsetof(gb_ppu, mode3_dots));
    const u16 hblank_dots = get16(ppu, offsetof(gb_ppu, hblank_dots));
    const u16 pixel_x = get16(ppu, offsetof(gb_ppu, pixel_x));
    const u8 sprites = ppu[offsetof(gb_ppu, sprites)];
    const u8 sprite_height = ppu[offsetof(gb_ppu, sprite_height)];
    const u8 lcd_startup = ppu[offsetof(gb_ppu, lcd_startup)];

    if (mode > 3 || visible_mode > 3 || irq_mode > 3) return Damage::ppu;
    // A frame has 154 lines, 0 to 153, of which 0 to 143 are visible.
    if (line > 153 || ly > 153) return Damage::ppu;
    // Drawing and the OAM scan happen on visible lines only; h-blank may
    // already show the next line number.
    if ((mode == 2 || mode == 3) && (line > 143 || ly > 143)) return Damage::ppu;
    if (mode == 0 && (line > 143 || ly > 144)) return Damage::ppu;
    // A line lasts 456 dots and its OAM scan takes 80 of them, so h-blank can never be longer than
    // 456 - 80 = 376.
    if (dot > 456 || mode3_dots > 456 || hblank_dots > 376) return Damage::ppu;
    // pixel_x counts finished pixels, so a value equal to the screen width is a completed line and
    // passes.
    if (pixel_x > GB_SCREEN_WIDTH) return Damage::ppu;
    if (sprites > PPU_MAX_SPRITES) return Damage::ppu;
    // Tests all the slots, including those beyond the sprite count, so that no stale entry can
    // point past the 40 sprites OAM holds.
    for (size_t i = 0; i < PPU_MAX_SPRITES; ++i)
        if (ppu[offsetof(gb_ppu, sprite_oam_index) + i] >= 40) return Damage::ppu;
    if (sprite_height != 8 && sprite_height != 16) return Damage::ppu;
    if (lcd_startup > 3) return Damage::ppu;
    return Damage::none;
}

// Takes the record made by gb_audio_save_state and reads it at the offsets of gb_apu. Most fields
// are read as signed numbers, so 0xFFFFFFFF becomes -1 and falls to the lower bound test.
Damage check_apu(const u8* apu) {
    auto i32_at = [&](size_t at) { return static_cast<i32>(get32(apu, at)); };
    const i32 duty1 = i32_at(offsetof(gb_apu, ch1_duty_pos));
    const i32 duty2 = i32_at(offsetof(gb_apu, ch2_duty_pos));
    const i32 wave = i32_at(offsetof(gb_apu, ch3_position));
    // A duty pattern has 8 steps and wave RAM holds 32 samples, so these positions index 0 to 7
    // and 0 to 31.
    if (duty1 < 0 || duty1 > 7 || duty2 < 0 || duty2 > 7) return Damage::apu;
    if (wave < 0 || wave > 31) return Damage::apu;
    // Channel 3 has no envelope and so no entry here. The other volumes are 4-bit values.
    for (size_t at : {offsetof(gb_apu, ch1_volume), offsetof(gb_apu, ch2_volume), offsetof(gb_apu, ch4_volume)}) {
        const i32 volume = i32_at(at);
        if (volume < 0 || volume > 15) return Damage::apu;
    }
    // The period fields have three bits, and the hardware treats a period of 0 as 8, hence an
    // upper limit of 8 instead of 7.
    for (size_t at : {offsetof(gb_apu, ch1_envelope_timer), offsetof(gb_apu, ch2_envelope_timer),
                      offsetof(gb_apu, ch4_envelope_timer), offsetof(gb_apu, sweep_timer)}) {
        const i32 timer = i32_at(at);
        if (timer < 0 || timer > 8) return Damage::apu;
    }
    // Read unsigned, so one comparison also refuses what would be a negative step.
    if (get32(apu, offsetof(gb_apu, frame_seq_step)) > 7) return Damage::apu;
    // The phase is a remainder modulo the audio clock and must stay strictly below it.
    if (get32(apu, offsetof(gb_apu, sample_phase)) >= GB_AUDIO_CLOCK) return Damage::apu;
    return Damage::none;
}

// The texts are those the load prints when a section size in the header does not fit, so a bad
// size and a bad value in the same section look alike to the user.
void report_damage(Damage damage, const char* path) {
    switch (damage) {
    case Damage::memory:
        gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Savestate memory layout mismatch for %s\n", path);
        break;
    case Damage::ppu: gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Savestate PPU layout mismatch for %s\n", path); break;
    case Damage::apu: gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Savestate APU layout mismatch for %s\n", path); break;
    case Damage::none: break;
    }
}

} // namespace

// Folds in each ROM byte by XOR and then multiplies, modulo 2 to the 64th. The order of the two
// steps, the start value and the prime all decide the result: changing one makes existing
// savestates fail with a ROM mismatch. The whole ROM is walked on each call, and without a ROM the
// start value is returned.
u64 gb_savestate_image_hash(const gb_context* ctx) {
    u64 hash = kImageHashStart;
    if (!ctx || !ctx->rom) return hash;
    for (u64 i = 0; i < ctx->rom_size; ++i) {
        hash ^= ctx->rom[i];
        hash *= kFnvPrime;
    }
    return hash;
}

// Writes the fixed-size body; the memory blocks and the two units have sections of their own. Each
// offset is file format and must match gb_deserialize_state, and check_body for the fields tested
// there. Clearing first gives the gaps between fields, such as 0x183, a defined value, so equal
// states give equal bytes.
void gb_serialize_state(const gb_context* ctx, u8* b) {
    std::memset(b, 0, GB_SAVESTATE_BODY_SIZE);
    // Each register pair is stored low half first, as a 16-bit value would be. The four flags are
    // also saved on their own at 0x00C, because executing code works on those fields and not on f.
    put8(b, 0x000, ctx->f);
    put8(b, 0x001, ctx->a);
    put8(b, 0x002, ctx->c);
    put8(b, 0x003, ctx->b);
    put8(b, 0x004, ctx->e);
    put8(b, 0x005, ctx->d);
    put8(b, 0x006, ctx->l);
    put8(b, 0x007, ctx->h);
    put16(b, 0x008, ctx->sp);
    put16(b, 0x00A, ctx->pc);
    put8(b, 0x00C, ctx->flag_z);
    put8(b, 0x00D, ctx->flag_n);
    put8(b, 0x00E, ctx->flag_h);
    put8(b, 0x00F, ctx->flag_c);
    put8(b, 0x010, ctx->ime);
    put8(b, 0x011, ctx->ei_pending);
    put8(b, 0x012, ctx->halted);
    put8(b, 0x013, ctx->yield_flag);
    put8(b, 0x014, ctx->stopped);
    put8(b, 0x015, ctx->halt_bug);
    put8(b, 0x016, ctx->exit_flag);
    put8(b, 0x017, ctx->double_speed);
    put8(b, 0x018, ctx->speed_carry);
    // The configuration is copied as raw memory and has 256 bytes, 0x020 to 0x11F, before the save
    // name begins. The name in turn has 64 bytes, up to the ROM bank at 0x160.
    std::memcpy(b + 0x020, &ctx->config, sizeof(gb_config));
    std::memcpy(b + 0x120, ctx->save_name, sizeof(ctx->save_name));
    put16(b, 0x160, ctx->rom_bank);
    put8(b, 0x162, ctx->ram_bank);
    put8(b, 0x163, ctx->wram_bank);
    put8(b, 0x164, ctx->vram_bank);
    put8(b, 0x165, ctx->cart_type);
    put8(b, 0x166, ctx->ram_enabled);
    put8(b, 0x167, ctx->mbc1_mode);
    put8(b, 0x168, ctx->bank_low);
    put8(b, 0x169, ctx->bank_high);
    put8(b, 0x16A, ctx->mbc1_multicart);
    put8(b, 0x16B, ctx->rtc_mapped);
    put8(b, 0x16C, ctx->rtc_register);
    put8(b, 0x16D, ctx->dispatch_reserved);
    put8(b, 0x16E, ctx->fallback_seen);
    put16(b, 0x170, ctx->last_fallback_bank);
    put32(b, 0x172, ctx->dispatch_carried32);
    put16(b, 0x176, ctx->frame_first_fallback_bank);
    put16(b, 0x178, ctx->frame_last_fallback_bank);
    put16(b, 0x17A, ctx->last_fallback_pc);
    put16(b, 0x17C, ctx->frame_first_fallback_pc);
    put16(b, 0x17E, ctx->frame_last_fallback_pc);
    put16(b, 0x180, ctx->divider);
    put8(b, 0x182, ctx->tima_reload);
    put8(b, 0x184, ctx->oam_dma_active);
    put8(b, 0x185, ctx->oam_dma_pending);
    put8(b, 0x186, ctx->oam_dma_source_written);
    put8(b, 0x187, ctx->oam_dma_source);
    put8(b, 0x188, ctx->oam_dma_index);
    put16(b, 0x18A, ctx->oam_dma_remaining);
    put8(b, 0x18C, ctx->oam_dma_delay);
    put16(b, 0x18E, ctx->hdma_source);
    put16(b, 0x190, ctx->hdma_dest);
    put8(b, 0x192, ctx->hdma_blocks);
    put8(b, 0x193, ctx->hdma_block_done);
    put8(b, 0x194, ctx->hdma_hblank_active);
    put16(b, 0x196, ctx->stall_cycles);
    put8(b, 0x198, ctx->stall_guard);
    put8(b, 0x19C, ctx->serial_active);
    put8(b, 0x19D, ctx->serial_fast);
    put32(b, 0x1A0, ctx->serial_remaining);
    put8(b, 0x1A8, ctx->rtc_s);
    put8(b, 0x1A9, ctx->rtc_m);
    put8(b, 0x1AA, ctx->rtc_h);
    put8(b, 0x1AB, ctx->rtc_dl);
    put8(b, 0x1AC, ctx->rtc_dh);
    // Fills 0x1AD to 0x1B1, right up to the latch flag at 0x1B2.
    std::memcpy(b + 0x1AD, ctx->rtc_latched, 5);
    put8(b, 0x1B2, ctx->rtc_latch_armed);
    put64(b, 0x1B8, ctx->rtc_cycles);
    put8(b, 0x1C0, ctx->rtc_running);
    put32(b, 0x1C8, ctx->cycles);
    put64(b, 0x1D0, ctx->total_cycles);
    put32(b, 0x1D8, ctx->frame_cycles);
    // Saved beside the CPU's cycle count because the picture unit may lag behind it. Restoring
    // both keeps the lag, and the next catch-up runs the missing cycles.
    put32(b, 0x1DC, ctx->ppu_synced_cycles);
    put32(b, 0x1E0, ctx->run_budget);
    put32(b, 0x1E4, ctx->run_start);
    put8(b, 0x1E8, ctx->frame_ready);
    put8(b, 0x1E9, ctx->lcd_off);
    put32(b, 0x1EC, ctx->lcd_off_at);
    put32(b, 0x1F0, ctx->lcd_off_frame_cycles);
    put32(b, 0x1F4, ctx->frame_lcd_off_cycles);
    put32(b, 0x1F8, ctx->frame_lcd_transitions);
    put32(b, 0x1FC, ctx->frame_lcd_spans);
    put32(b, 0x200, ctx->last_span_cycles);
    put64(b, 0x208, ctx->lcd_off_cycles);
    put64(b, 0x210, ctx->lcd_transitions);
    put64(b, 0x218, ctx->lcd_spans);
    put32(b, 0x220, ctx->frame_fallbacks);
    put64(b, 0x228, ctx->total_fallbacks);
    put64(b, 0x230, ctx->interpreter_sessions);
    put64(b, 0x238, ctx->interpreted_instructions);
    put64(b, 0x240, ctx->interpreted_cycles);
    put64(b, 0x248, ctx->frame_interpreted_instructions);
    put64(b, 0x250, ctx->frame_interpreted_cycles);
    put16(b, 0x258, ctx->dispatch_carried16);
    // The assigned fields leave byte 1 and bytes 6 and 7 of a record at zero, which puts the
    // 64-bit counters at multiples of 8.
    for (size_t i = 0; i < GB_SESSION_TABLE_SIZE; ++i) {
        const gb_interpreter_session& s = ctx->session_table[i];
        u8* r = b + SESSION_TABLE_OFFSET + i * SESSION_RECORD_SIZE;
        put8(r, 0, s.used);
        put16(r, 2, s.bank);
        put16(r, 4, s.pc);
        put64(r, 8, s.calls);
        put64(r, 16, s.instructions);
        put64(r, 24, s.cycles);
        put64(r, 32, s.last_frame);
    }
    put64(b, 0x4E0, ctx->frame_count);
}

// The exact inverse of gb_serialize_state, with no checks of its own: the body must have passed
// check_body first. It leaves memory, the two units and the planning fields of the clock and the
// sound unit alone, and the load sets those itself.
void gb_deserialize_state(gb_context* ctx, const u8* b) {
    ctx->f = get8(b, 0x000);
    ctx->a = get8(b, 0x001);
    ctx->c = get8(b, 0x002);
    ctx->b = get8(b, 0x003);
    ctx->e = get8(b, 0x004);
    ctx->d = get8(b, 0x005);
    ctx->l = get8(b, 0x006);
    ctx->h = get8(b, 0x007);
    ctx->sp = get16(b, 0x008);
    ctx->pc = get16(b, 0x00A);
    ctx->flag_z = get8(b, 0x00C);
    ctx->flag_n = get8(b, 0x00D);
    ctx->flag_h = get8(b, 0x00E);
    ctx->flag_c = get8(b, 0x00F);
    ctx->ime = get8(b, 0x010);
    ctx->ei_pending = get8(b, 0x011);
    ctx->halted = get8(b, 0x012);
    ctx->yield_flag = get8(b, 0x013);
    ctx->stopped = get8(b, 0x014);
    ctx->halt_bug = get8(b, 0x015);
    ctx->exit_flag = get8(b, 0x016);
    ctx->double_speed = get8(b, 0x017);
    ctx->speed_carry = get8(b, 0x018);
    std::memcpy(&ctx->config, b + 0x020, sizeof(gb_config));
    // check_body has made sure that the last of the 64 bytes is zero, so the name is terminated.
    std::memcpy(ctx->save_name, b + 0x120, sizeof(ctx->save_name));
    ctx->rom_bank = get16(b, 0x160);
    ctx->ram_bank = get8(b, 0x162);
    ctx->wram_bank = get8(b, 0x163);
    ctx->vram_bank = get8(b, 0x164);
    ctx->cart_type = get8(b, 0x165);
    ctx->ram_enabled = get8(b, 0x166);
    ctx->mbc1_mode = get8(b, 0x167);
    ctx->bank_low = get8(b, 0x168);
    ctx->bank_high = get8(b, 0x169);
    ctx->mbc1_multicart = get8(b, 0x16A);
    ctx->rtc_mapped = get8(b, 0x16B);
    ctx->rtc_register = get8(b, 0x16C);
    ctx->dispatch_reserved = get8(b, 0x16D);
    ctx->fallback_seen = get8(b, 0x16E);
    ctx->last_fallback_bank = get16(b, 0x170);
    ctx->dispatch_carried32 = get32(b, 0x172);
    ctx->frame_first_fallback_bank = get16(b, 0x176);
    ctx->frame_last_fallback_bank = get16(b, 0x178);
    ctx->last_fallback_pc = get16(b, 0x17A);
    ctx->frame_first_fallback_pc = get16(b, 0x17C);
    ctx->frame_last_fallback_pc = get16(b, 0x17E);
    ctx->divider = get16(b, 0x180);
    ctx->tima_reload = get8(b, 0x182);
    ctx->oam_dma_active = get8(b, 0x184);
    ctx->oam_dma_pending = get8(b, 0x185);
    ctx->oam_dma_source_written = get8(b, 0x186);
    ctx->oam_dma_source = get8(b, 0x187);
    ctx->oam_dma_index = get8(b, 0x188);
    ctx->oam_dma_remaining = get16(b, 0x18A);
    ctx->oam_dma_delay = get8(b, 0x18C);
    ctx->hdma_source = get16(b, 0x18E);
    ctx->hdma_dest = get16(b, 0x190);
    ctx->hdma_blocks = get8(b, 0x192);
    ctx->hdma_block_done = get8(b, 0x193);
    ctx->hdma_hblank_active = get8(b, 0x194);
    ctx->stall_cycles = get16(b, 0x196);
    ctx->stall_guard = get8(b, 0x198);
    ctx->serial_active = get8(b, 0x19C);
    ctx->serial_fast = get8(b, 0x19D);
    ctx->serial_remaining = get32(b, 0x1A0);
    ctx->rtc_s = get8(b, 0x1A8);
    ctx->rtc_m = get8(b, 0x1A9);
    ctx->rtc_h = get8(b, 0x1AA);
    ctx->rtc_dl = get8(b, 0x1AB);
    ctx->rtc_dh = get8(b, 0x1AC);
    std::memcpy(ctx->rtc_latched, b + 0x1AD, 5);
    ctx->rtc_latch_armed = get8(b, 0x1B2);
    ctx->rtc_cycles = get64(b, 0x1B8);
    ctx->rtc_running = get8(b, 0x1C0);
    ctx->cycles = get32(b, 0x1C8);
    ctx->total_cycles = get64(b, 0x1D0);
    ctx->frame_cycles = get32(b, 0x1D8);
    ctx->ppu_synced_cycles = get32(b, 0x1DC);
    ctx->run_budget = get32(b, 0x1E0);
    ctx->run_start = get32(b, 0x1E4);
    ctx->frame_ready = get8(b, 0x1E8);
    ctx->lcd_off = get8(b, 0x1E9);
    ctx->lcd_off_at = get32(b, 0x1EC);
    ctx->lcd_off_frame_cycles = get32(b, 0x1F0);
    ctx->frame_lcd_off_cycles = get32(b, 0x1F4);
    ctx->frame_lcd_transitions = get32(b, 0x1F8);
    ctx->frame_lcd_spans = get32(b, 0x1FC);
    ctx->last_span_cycles = get32(b, 0x200);
    ctx->lcd_off_cycles = get64(b, 0x208);
    ctx->lcd_transitions = get64(b, 0x210);
    ctx->lcd_spans = get64(b, 0x218);
    ctx->frame_fallbacks = get32(b, 0x220);
    ctx->total_fallbacks = get64(b, 0x228);
    ctx->interpreter_sessions = get64(b, 0x230);
    ctx->interpreted_instructions = get64(b, 0x238);
    ctx->interpreted_cycles = get64(b, 0x240);
    ctx->frame_interpreted_instructions = get64(b, 0x248);
    ctx->frame_interpreted_cycles = get64(b, 0x250);
    ctx->dispatch_carried16 = get16(b, 0x258);
    for (size_t i = 0; i < GB_SESSION_TABLE_SIZE; ++i) {
        gb_interpreter_session& s = ctx->session_table[i];
        const u8* r = b + SESSION_TABLE_OFFSET + i * SESSION_RECORD_SIZE;
        s.used = get8(r, 0);
        s.bank = get16(r, 2);
        s.pc = get16(r, 4);
        s.calls = get64(r, 8);
        s.instructions = get64(r, 16);
        s.cycles = get64(r, 24);
        s.last_frame = get64(r, 32);
    }
    ctx->frame_count = get64(b, 0x4E0);
}

// Returns 1 once the file is complete and closed, otherwise 0. The name must be free, as an
// existing file makes the open fail. After a failure past the open, the partial file is removed so
// that the name can be used again.
int gb_context_save_state_file(gb_context* ctx, const char* path) {
    if (!prerequisites(ctx, path)) return 0;
    // Pending sound cycles and an owed frame conversion are not in the file, and a load sets both
    // to zero. They have to be settled into the unit records before these are written.
    gbrt_audio_sync(ctx);
    gb_settle_framebuffer(ctx); // the record holds the finished frame in RGB

    // Taken once, so that the buffer size, the header field and the section written agree.
    const u32 apu_size = expected_apu_size(ctx);
    // One buffer for the whole file, so that it goes out in a single write at the
    // flush. Declared before the file: it must outlive the close.
    const size_t file_size = GB_SAVESTATE_HEADER_SIZE + GB_SAVESTATE_BODY_SIZE +
        static_cast<size_t>(ctx->ext_ram_size) + GB_WRAM_SIZE + GB_VRAM_SIZE + GB_OAM_SIZE + GB_HRAM_SIZE + GB_IO_SIZE +
        expected_ppu_size(ctx) + apu_size;
    // Running out of memory here is no failure: the stream then keeps its default buffer and the
    // file goes out in several writes.
    Buffer file_buffer = allocate(file_size);

    FILE* raw = create_exclusive(path);
    if (!raw) {
        gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Failed to open savestate for writing: %s\n", path);
        return 0;
    }
    File file(raw);
    // Closes the stream before removing the file, and returns 0 so that callers can write "return
    // fail(...)". A failed sound serialization prints two lines, the cause and then the general
    // failure.
    auto fail = [&](bool serialize_failed) {
        if (serialize_failed)
            gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Failed to serialize APU state for savestate: %s\n", path);
        gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Failed to write savestate: %s\n", path);
        file.reset();
        std::remove(path);
        return 0;
    };

    // setvbuf has to come before the first write to the stream.
    if (file_buffer) std::setvbuf(file.get(), reinterpret_cast<char*>(file_buffer.get()), _IOFBF, file_size);

    // Starts at zero, so header bytes without a field are written as zero.
    u8 header[GB_SAVESTATE_HEADER_SIZE] = {};
    std::memcpy(header + H_MAGIC, kMagic, 4);
    put32(header, H_VERSION, GB_SAVESTATE_VERSION);
    put64(header, H_HASH, gb_savestate_image_hash(ctx));
    put32(header, H_ROM_SIZE, static_cast<u32>(ctx->rom_size));
    put32(header, H_EXT_RAM_SIZE, static_cast<u32>(ctx->ext_ram_size));
    put32(header, H_WRAM_SIZE, GB_WRAM_SIZE);
    put32(header, H_VRAM_SIZE, GB_VRAM_SIZE);
    put32(header, H_OAM_SIZE, GB_OAM_SIZE);
    put32(header, H_HRAM_SIZE, GB_HRAM_SIZE);
    put32(header, H_IO_SIZE, GB_IO_SIZE);
    put32(header, H_PPU_SIZE, expected_ppu_size(ctx));
    put32(header, H_APU_SIZE, apu_size);

    u8 body[GB_SAVESTATE_BODY_SIZE];
    gb_serialize_state(ctx, body);

    Buffer apu_state;
    // The sound unit has its own serializer, which can fail, so it fills a temporary before the
    // first section is written.
    if (apu_size != 0) {
        apu_state = allocate(apu_size);
        if (!apu_state || !gb_audio_save_state(ctx->apu, apu_state.get(), apu_size)) return fail(true);
    }

    // The order of the sections is the format: header, body, cartridge RAM, work RAM, video RAM,
    // OAM, high RAM, I/O, picture unit, sound unit. Nothing marks where one starts, so the load
    // must read the same order and sizes.
    bool ok = write_exact(file.get(), header, sizeof(header)) && write_exact(file.get(), body, sizeof(body));
    // A cartridge RAM size without a buffer counts as a failed save. With a size of 0 the section
    // is absent.
    if (ok && ctx->ext_ram_size != 0) {
        ok = ctx->ext_ram != nullptr && write_exact(file.get(), ctx->ext_ram, static_cast<size_t>(ctx->ext_ram_size));
    }
    ok = ok && write_exact(file.get(), ctx->wram, GB_WRAM_SIZE) && write_exact(file.get(), ctx->vram, GB_VRAM_SIZE) &&
        write_exact(file.get(), ctx->oam, GB_OAM_SIZE) && write_exact(file.get(), ctx->hram, GB_HRAM_SIZE) &&
        write_exact(file.get(), ctx->io, GB_IO_SIZE);
    if (ok && ctx->ppu) ok = write_exact(file.get(), reinterpret_cast<const u8*>(ctx->ppu), sizeof(gb_ppu));
    if (ok && apu_size != 0) ok = write_exact(file.get(), apu_state.get(), apu_size);
    // Buffered bytes reach the file only at the flush and the close; an error
    // there is a failed save like any other.
    if (ok) ok = std::fflush(file.get()) == 0 && std::ferror(file.get()) == 0;
    if (!ok) return fail(false);
    // release() hands over the stream, so the smart pointer cannot close it a second time. The
    // stream is gone even when fclose reports an error, which leaves just the file to remove.
    if (std::fclose(file.release()) != 0) {
        gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Failed to write savestate: %s\n", path);
        std::remove(path);
        return 0;
    }
    gbrt_status_line(GBRT_STATUS_OUT, "[GBRT] Saved state to %s\n", path);
    return 1;
}

// Returns 1 after a full restore. Up to the commit the context is only read, so a return of 0
// means that the running machine is unchanged.
int gb_context_load_state_file(gb_context* ctx, const char* path) {
    if (!prerequisites(ctx, path)) return 0;
    FILE* raw = std::fopen(path, "rb");
    if (!raw) {
        gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Failed to open savestate for reading: %s\n", path);
        return 0;
    }
    File file(raw);

    u8 header[GB_SAVESTATE_HEADER_SIZE];
    if (!read_exact(file.get(), header, sizeof(header))) {
        gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Failed to read savestate header: %s\n", path);
        return 0;
    }
    const u64 hash = gb_savestate_image_hash(ctx);
    const u32 apu_size = expected_apu_size(ctx);

    // Magic and version come before the other fields, since those have this meaning only in a file
    // of this kind and version.
    if (std::memcmp(header + H_MAGIC, kMagic, 4) != 0) {
        gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Savestate has invalid magic: %s\n", path);
        return 0;
    }
    const u32 version = get32(header, H_VERSION);
    if (version != GB_SAVESTATE_VERSION) {
        gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Savestate version mismatch for %s (got %u, expected %u)\n", path,
                         version, static_cast<unsigned>(GB_SAVESTATE_VERSION));
        return 0;
    }
    if (static_cast<u64>(get32(header, H_ROM_SIZE)) != ctx->rom_size || get64(header, H_HASH) != hash) {
        gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Savestate ROM mismatch for %s\n", path);
        return 0;
    }
    // The header sizes are compared but never used to allocate or read. The sections below take
    // their sizes from the machine and the build's constants, so a damaged size field cannot ask
    // for a huge buffer.
    if (static_cast<u64>(get32(header, H_EXT_RAM_SIZE)) != ctx->ext_ram_size ||
        get32(header, H_WRAM_SIZE) != GB_WRAM_SIZE || get32(header, H_VRAM_SIZE) != GB_VRAM_SIZE ||
        get32(header, H_OAM_SIZE) != GB_OAM_SIZE || get32(header, H_HRAM_SIZE) != GB_HRAM_SIZE ||
        get32(header, H_IO_SIZE) != GB_IO_SIZE) {
        gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Savestate memory layout mismatch for %s\n", path);
        return 0;
    }
    // After this test a nonzero size in the header also means that the context has a picture unit,
    // which the commit relies on when it copies into it.
    if (get32(header, H_PPU_SIZE) != expected_ppu_size(ctx)) {
        gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Savestate PPU layout mismatch for %s\n", path);
        return 0;
    }
    if (get32(header, H_APU_SIZE) != apu_size) {
        gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Savestate APU layout mismatch for %s\n", path);
        return 0;
    }

    u8 body[GB_SAVESTATE_BODY_SIZE];
    if (!read_exact(file.get(), body, sizeof(body))) return 0;

    auto load_failed = [&]() {
        gbrt_status_line(GBRT_STATUS_ERR, "[GBRT] Failed to load savestate data: %s\n", path);
        return 0;
    };
    // Every section into a temporary of its own; the context stays untouched.
    auto read_section = [&](size_t size, Buffer* out) {
        *out = allocate(size);
        // A failed allocation and a short read end alike. The caller's Buffer owns whatever was
        // allocated, so early returns free it.
        return *out && read_exact(file.get(), out->get(), size);
    };
    const size_t ext_size = static_cast<size_t>(ctx->ext_ram_size);
    // These start out null, and a section that is absent stays null. The checks and the commit
    // test ppu and apu to learn whether there is a record.
    Buffer ext, wram, vram, oam, hram, io, ppu, apu;
    if (ext_size != 0 && (!ctx->ext_ram || !read_section(ext_size, &ext))) return load_failed();
    if (!read_section(GB_WRAM_SIZE, &wram) || !read_section(GB_VRAM_SIZE, &vram) || !read_section(GB_OAM_SIZE, &oam) ||
        !read_section(GB_HRAM_SIZE, &hram) || !read_section(GB_IO_SIZE, &io)) {
        return load_failed();
    }
    if (get32(header, H_PPU_SIZE) != 0 && !read_section(sizeof(gb_ppu), &ppu)) return load_failed();
    if (apu_size != 0 && !read_section(apu_size, &apu)) return load_failed();
    file.reset();

    // Stops at the first section with damage, so one message is printed. The order matches the
    // sections in the file.
    Damage damage = check_body(body);
    if (damage == Damage::none && ppu) damage = check_ppu(ppu.get());
    if (damage == Damage::none && apu) damage = check_apu(apu.get());
    if (damage != Damage::none) {
        report_damage(damage, path);
        return 0;
    }

    // Commit: nothing below can fail.
    if (ext_size != 0) std::memcpy(ctx->ext_ram, ext.get(), ext_size);
    std::memcpy(ctx->wram, wram.get(), GB_WRAM_SIZE);
    std::memcpy(ctx->vram, vram.get(), GB_VRAM_SIZE);
    std::memcpy(ctx->oam, oam.get(), GB_OAM_SIZE);
    std::memcpy(ctx->hram, hram.get(), GB_HRAM_SIZE);
    std::memcpy(ctx->io, io.get(), GB_IO_SIZE);
    if (ppu) std::memcpy(ctx->ppu, ppu.get(), sizeof(gb_ppu));
    if (apu) gb_audio_load_state(ctx->apu, apu.get(), apu_size);
    // Must precede the lines below, which read the restored model, divider, carry and speed.
    gb_deserialize_state(ctx, body);
    // A restored configuration obeys the same rule as a created one.
    if (ctx->config.model != GB_MODEL_CGB) ctx->config.cgb_compat = 0;
    // The quiet span was planned for the state just replaced. At 0 the clock has to plan again
    // from the restored one.
    ctx->clock_quiet = 0;
    // The save converted its frame before writing, so the restored record needs no conversion. A
    // debt left from before the load would convert the wrong picture.
    ctx->frame_rgb_owed = 0;
    ctx->audio_next_until = 0;
    ctx->audio_pending_cycles = 0;
    ctx->audio_cycles_to_sample = 0;
    // Sound timing restarts from the restored divider with nothing pending. The carry keeps its
    // lowest bit and the speed becomes 0 or 1, whatever nonzero byte the file held: a carry of 3
    // gives 1, and a speed of 2 gives 1.
    ctx->audio_divider_start = ctx->divider;
    ctx->audio_carry_start = ctx->speed_carry & 1;
    ctx->audio_speed_start = ctx->double_speed != 0 ? 1 : 0;

    gbrt_status_line(GBRT_STATUS_OUT, "[GBRT] Loaded state from %s\n", path);
    return 1;
}
