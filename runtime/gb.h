// The emulated console: the machine record, its configuration, the host
// callback table and the machine-level operations shared by every part of the
// runtime and by the translated guest code.
//
// Everything here is plain C-style: fixed-layout records and free functions
// that take the context first. Nothing throws.
//
// Name prefixes across the runtime:
//   gb_      the machine: its records, devices and the operations on them
//            (bus, clock, CPU helpers, picture and sound units, cartridge);
//   gbrt_    services around the machine: dispatch, the interpreter's
//            bookkeeping, RAM-code executors, check spans, tracing, status
//            lines and the debug switches;
//   dv_      the host API the shell calls (dv_load, dv_tick, dv_save ...)
//            and the host-side helpers behind it;
//   dorvex_  hooks shared with the game code (scene requests, initial lives)
//            and the default configuration;
//   g_       process-wide globals (g_joypad_*, g_audio_stats).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

typedef uint8_t u8;
typedef uint16_t u16;
typedef uint32_t u32;
typedef uint64_t u64;
typedef int8_t i8;
typedef int16_t i16;
typedef int32_t i32;
typedef int64_t i64;

struct gb_context;
struct gb_ppu;      // picture unit record (ppu.h)
struct gb_apu;      // sound unit record (apu.h)
struct gb_data_mod; // ROM patch table (cartridge.cpp)
struct gbrt_port;   // optional port module (persistence.cpp)

// ---------------------------------------------------------------------------
// Configuration: 256 bytes, carried byte for byte in savestates.
// ---------------------------------------------------------------------------
struct gb_config {
    u32 model;     // 1 = CGB; every other value behaves as a DMG
    u8 cgb_compat; // bit 0: a CGB runs in DMG compatibility mode
    u8 reserved5;  // not read; 1 in the default configuration, which
                   // savestates carry byte for byte
    u8 reserved6;  // not read; 1 by default, as reserved5
    u8 reserved7;
    u8 apu_enabled;      // exactly 1: the sound unit is created
    u8 serial_completes; // exactly 1: internal-clock transfers complete
    u8 reserved10[2];
    u32 reserved12;        // not read; 100 by default (and for a context made
                           // without a configuration), carried in savestates
    u8 rtc_use_fixed_time; // exactly 1: clock persistence uses rtc_fixed_time
    u8 reserved17[7];
    u64 rtc_fixed_time;
    u8 rtc_ignore_persisted; // exactly 1: stored clock records are ignored
    u8 reserved33[223];
};
static_assert(sizeof(gb_config) == 256, "gb_config is 256 bytes");
static_assert(offsetof(gb_config, apu_enabled) == 8);
static_assert(offsetof(gb_config, serial_completes) == 9);
static_assert(offsetof(gb_config, reserved12) == 12);
static_assert(offsetof(gb_config, rtc_use_fixed_time) == 16);
static_assert(offsetof(gb_config, rtc_fixed_time) == 24);
static_assert(offsetof(gb_config, rtc_ignore_persisted) == 32);

enum { GB_MODEL_DMG = 0, GB_MODEL_CGB = 1 };

// ---------------------------------------------------------------------------
// Host callbacks: eight slots, context first; a null slot is skipped.
// ---------------------------------------------------------------------------
typedef void (*gb_audio_sample_fn)(gb_context* ctx, i16 left, i16 right);
typedef void (*gb_serial_sent_fn)(gb_context* ctx, u8 byte);
typedef bool (*gb_load_battery_fn)(gb_context* ctx, const char* name, u8* buffer, size_t length);
typedef bool (*gb_save_battery_fn)(gb_context* ctx, const char* name, const u8* data, size_t length);
typedef bool (*gb_load_rtc_fn)(gb_context* ctx, const char* name, u8* record, size_t length);
typedef bool (*gb_save_rtc_fn)(gb_context* ctx, const char* name, const u8* record, size_t length);

struct gb_platform_callbacks {
    void* unused0;                   // slot 0: never called
    gb_audio_sample_fn audio_sample; // slot 1
    void* unused2;                   // slot 2: never called
    gb_serial_sent_fn serial_sent;   // slot 3
    gb_load_battery_fn load_battery; // slot 4
    gb_save_battery_fn save_battery; // slot 5
    gb_load_rtc_fn load_rtc;         // slot 6
    gb_save_rtc_fn save_rtc;         // slot 7
};
static_assert(sizeof(gb_platform_callbacks) == 8 * sizeof(void*), "eight slots");

// ---------------------------------------------------------------------------
// Interpreter-fallback statistics records.
// ---------------------------------------------------------------------------
struct gb_interpreter_session {
    u8 used;
    u16 bank;
    u16 pc; // where the interpreter was entered
    u64 calls;
    u64 instructions;
    u64 cycles;
    u64 last_frame;
};
static_assert(sizeof(gb_interpreter_session) == 40, "session record is 40 bytes");
static_assert(offsetof(gb_interpreter_session, bank) == 2);
static_assert(offsetof(gb_interpreter_session, pc) == 4);
static_assert(offsetof(gb_interpreter_session, calls) == 8);
static_assert(offsetof(gb_interpreter_session, last_frame) == 32);

struct gb_fallback_site {
    u8 used;
    u32 reason;
    u16 bank;
    u16 pc;
    u16 candidates;
    u64 hits;
    u64 instructions;
    u64 cycles;
    u64 first_frame;
    u64 last_frame;
};

enum {
    GB_FALLBACK_NO_ROW = 1,        // no row for the PC in its page dispatcher
    GB_FALLBACK_NO_BANK_ROW = 2,   // rows exist, none for the mapped bank
    GB_FALLBACK_NO_DISPATCHER = 3, // pages 0x80-0xFE
    GB_FALLBACK_HRAM = 4,          // high RAM not taken by an executor
};

enum { GB_SESSION_TABLE_SIZE = 16, GB_FALLBACK_SITE_COUNT = 256 };

// Sizes of the owned console memories.
enum {
    GB_WRAM_SIZE = 32768,
    GB_VRAM_SIZE = 16384,
    GB_OAM_SIZE = 160,
    GB_HRAM_SIZE = 127,
    GB_IO_SIZE = 129, // FF00-FF7F at 0-127, IE at 128
    GB_IO_IE = 128,
};

enum {
    GB_CYCLES_PER_FRAME = 70224,
    GB_CPU_HZ = 4194304,
    GB_SCREEN_WIDTH = 160,
    GB_SCREEN_HEIGHT = 144,
};

// I/O register indices into ctx->io (address - 0xFF00).
enum {
    IO_P1 = 0x00,
    IO_SB = 0x01,
    IO_SC = 0x02,
    IO_DIV = 0x04,
    IO_TIMA = 0x05,
    IO_TMA = 0x06,
    IO_TAC = 0x07,
    IO_IF = 0x0F,
    IO_NR10 = 0x10,
    IO_NR52 = 0x26,
    IO_WAVE = 0x30,
    IO_LCDC = 0x40,
    IO_STAT = 0x41,
    IO_SCY = 0x42,
    IO_SCX = 0x43,
    IO_LY = 0x44,
    IO_LYC = 0x45,
    IO_DMA = 0x46,
    IO_BGP = 0x47,
    IO_OBP0 = 0x48,
    IO_OBP1 = 0x49,
    IO_WY = 0x4A,
    IO_WX = 0x4B,
    IO_KEY1 = 0x4D,
    IO_VBK = 0x4F,
    IO_HDMA1 = 0x51,
    IO_HDMA2 = 0x52,
    IO_HDMA3 = 0x53,
    IO_HDMA4 = 0x54,
    IO_HDMA5 = 0x55,
    IO_RP = 0x56,
    IO_BCPS = 0x68,
    IO_BCPD = 0x69,
    IO_OCPS = 0x6A,
    IO_OCPD = 0x6B,
    IO_OPRI = 0x6C,
    IO_SVBK = 0x70,
    IO_UNDOC72 = 0x72,
    IO_UNDOC73 = 0x73,
    IO_UNDOC74 = 0x74,
    IO_UNDOC75 = 0x75, // CGB's undocumented registers
    IO_PCM12 = 0x76,
    IO_PCM34 = 0x77,
};

enum { INT_VBLANK = 0x01, INT_STAT = 0x02, INT_TIMER = 0x04, INT_SERIAL = 0x08, INT_JOYPAD = 0x10 };

// ---------------------------------------------------------------------------
// The machine record. Field order and widths are fixed: translated code reads
// and writes a set of these directly, and the savestate copies many of them.
// ---------------------------------------------------------------------------
struct gb_context {
    // CPU registers, stored so that the pairs read as little-endian u16.
    union {
        struct {
            u8 f, a;
        };
        u16 af;
    };
    union {
        struct {
            u8 c, b;
        };
        u16 bc;
    };
    union {
        struct {
            u8 e, d;
        };
        u16 de;
    };
    union {
        struct {
            u8 l, h;
        };
        u16 hl;
    };
    u16 sp;
    u16 pc;

    // Authoritative flags, 0/1 each. f is packed only for PUSH AF / POP AF.
    u8 flag_z, flag_n, flag_h, flag_c;

    // CPU state.
    u8 ime;
    u8 ei_pending;
    u8 halted;
    u8 yield_flag;
    u8 stopped;
    u8 halt_bug;
    u8 exit_flag;
    u8 double_speed;
    u8 speed_carry;

    // OAM DMA.
    u8 oam_dma_active;
    u8 oam_dma_pending;
    u8 oam_dma_source_written;
    u8 oam_dma_source;
    u8 oam_dma_index;
    u16 oam_dma_remaining;
    u8 oam_dma_delay;

    // HDMA.
    u16 hdma_source;
    u16 hdma_dest;
    u8 hdma_blocks;
    u8 hdma_block_done;
    u8 hdma_hblank_active;
    u16 stall_cycles;
    u8 stall_guard;

    // Mapped banks.
    u16 rom_bank;
    u8 ram_bank;
    u8 wram_bank;
    u8 vram_bank;

    gb_config config;

    // Persistence.
    char save_name[64];
    u8 persistence_rejected;
    gbrt_port* port;

    // Cartridge controller.
    u8 cart_type;
    u8 ram_enabled;
    u8 mbc1_mode;
    u8 bank_low;
    u8 bank_high;
    u8 mbc1_multicart;
    u8 rtc_mapped;
    u8 rtc_register;

    // Clock.
    u32 cycles;
    u64 total_cycles;
    u32 frame_cycles;
    u32 ppu_synced_cycles;
    u32 run_budget;
    u32 run_start;
    u8 frame_ready;

    // LCD statistics.
    u8 lcd_off;
    u32 lcd_off_at;
    u32 lcd_off_frame_cycles;
    u32 frame_lcd_off_cycles;
    u32 frame_lcd_transitions;
    u32 frame_lcd_spans;
    u32 last_span_cycles;
    u64 lcd_off_cycles;
    u64 lcd_transitions;
    u64 lcd_spans;

    // Timer.
    u16 divider;
    u8 tima_reload;

    // Lazy audio.
    u32 audio_pending_cycles;
    u32 audio_cycles_to_sample;
    u16 audio_divider_start;
    u8 audio_carry_start;
    u8 audio_speed_start;

    // Serial.
    u8 serial_active;
    u8 serial_fast;
    u32 serial_remaining;

    // Memories (owned).
    u8* rom;
    u64 rom_size;
    gb_data_mod* data_mod;
    u8* ext_ram;
    u64 ext_ram_size;
    u8* wram;
    u8* vram;
    u8* oam;
    u8* hram;
    u8* io;

    // Real-time clock (MBC3).
    u8 rtc_s, rtc_m, rtc_h, rtc_dl, rtc_dh;
    u8 rtc_latched[5];
    u8 rtc_latch_armed;
    u64 rtc_cycles;
    u8 rtc_running;

    // Units; either may be absent.
    gb_ppu* ppu;
    gb_apu* apu;

    // When set, replaces g_joypad_dpad / g_joypad_buttons as the source of P1.
    const u8* joypad_source;

    // Dispatch statistics.
    u8 dispatch_reserved;
    u8 fallback_seen;
    u16 last_fallback_bank;
    u16 last_fallback_pc;
    u32 frame_fallbacks;
    u64 total_fallbacks;
    u16 frame_first_fallback_bank;
    u16 frame_first_fallback_pc;
    u16 frame_last_fallback_bank;
    u16 frame_last_fallback_pc;
    u64 interpreter_sessions;
    u64 interpreted_instructions;
    u64 interpreted_cycles;
    u64 frame_interpreted_instructions;
    u64 frame_interpreted_cycles;
    u32 dispatch_carried32; // only carried in savestates
    u16 dispatch_carried16; // only carried in savestates
    gb_interpreter_session session_table[GB_SESSION_TABLE_SIZE];
    gb_fallback_site fallback_sites[GB_FALLBACK_SITE_COUNT];
    u16 fallback_site_count;
    u64 fallback_site_overflow;

    u64 frame_count;

    gb_platform_callbacks callbacks;

    // Trace files.
    FILE* entry_trace_file;
    u8 entry_trace_enabled;
    FILE* ppu_trace_file;

    // Per-context record of which check spans of the translated code match
    // the installed image: 1 = the span's source bytes differ and it is
    // switched off. Indexed by the generated span number; sized by the
    // generated code.
    u8* span_off;

    // Cycles that can still pass, counted from the last full clock step,
    // with nothing for the clock to do but count them (and hand the sound
    // unit its samples as they fall due): no device event, no interrupt to
    // raise, no run budget reached. gb_tick takes its short path
    // while a step stays below it; anything that can change those facts
    // from outside the clock (a write to IE or to an I/O register that the
    // plan depends on, a sound sync, a new run, a speed switch, a loaded
    // state) sets it to 0. Never saved.
    u32 clock_quiet;
    // While no sound run is open: the cycles until the next sample, for the
    // short path to open the run with (0: none). Set with clock_quiet.
    u32 audio_next_until;
    // The finished frame's conversion to the picture unit's RGB frame is
    // owed until someone asks for the frame (gb_get_framebuffer) or saves
    // the state: 0 none owed, 1 the frame is in frame_bgr555 still, 2 it was
    // parked (as BGR555) in frame_rgba's memory before the next frame's
    // drawing began. Never saved: a saved state holds the converted frame.
    u8 frame_rgb_owed;
};

// Key offsets that translated code relies on.
static_assert(offsetof(gb_context, f) == 0 && offsetof(gb_context, a) == 1, "AF layout");
static_assert(offsetof(gb_context, c) == 2 && offsetof(gb_context, b) == 3, "BC layout");
static_assert(offsetof(gb_context, e) == 4 && offsetof(gb_context, d) == 5, "DE layout");
static_assert(offsetof(gb_context, l) == 6 && offsetof(gb_context, h) == 7, "HL layout");
static_assert(offsetof(gb_context, sp) == 8 && offsetof(gb_context, pc) == 10, "SP/PC layout");
static_assert(offsetof(gb_context, flag_z) == 12 && offsetof(gb_context, flag_c) == 15, "flags");
static_assert(offsetof(gb_context, ime) == 16 && offsetof(gb_context, yield_flag) == 19, "CPU state");
static_assert(offsetof(gb_context, exit_flag) == 22, "exit flag");
static_assert(offsetof(gb_context, config) % 8 == 0, "config aligned");

// Whether no OAM DMA runs or is about to start. The two flags are read in
// one 16-bit load of their own: the compiler would otherwise read them in a
// wider word that also holds speed_carry, which every double-speed tick has
// just stored, and the host cannot forward a byte store into a wider load
// (it waits for the store to retire, on every check).
static_assert(offsetof(gb_context, oam_dma_pending) == offsetof(gb_context, oam_dma_active) + 1, "DMA flags");
[[gnu::always_inline]] inline bool gb_oam_dma_idle(const gb_context* ctx) {
    u16 flags;
    __builtin_memcpy(&flags, &ctx->oam_dma_active, sizeof flags);
    return flags == 0;
}

// Convenience: is this context a CGB running in native (colour) mode?
static inline bool gb_is_cgb(const gb_context* ctx) { return ctx->config.model == GB_MODEL_CGB; }
static inline bool gb_is_cgb_native(const gb_context* ctx) {
    return ctx->config.model == GB_MODEL_CGB && (ctx->config.cgb_compat & 1) == 0;
}

// ---------------------------------------------------------------------------
// Lifecycle (context.cpp)
// ---------------------------------------------------------------------------
gb_context* gb_context_create(const gb_config* config);
void gb_context_reset(gb_context* ctx, bool full);
void gb_context_destroy(gb_context* ctx);
const gb_config* dorvex_default_config();

// ---------------------------------------------------------------------------
// Cartridge image (cartridge.cpp)
// ---------------------------------------------------------------------------
bool gb_context_load_rom(gb_context* ctx, const u8* data, size_t size);

// ---------------------------------------------------------------------------
// Bus (bus.cpp). These charge no cycles.
// ---------------------------------------------------------------------------
u8 gb_read8(gb_context* ctx, u16 addr);
void gb_write8(gb_context* ctx, u16 addr, u8 value);
u16 gb_read16(gb_context* ctx, u16 addr);
void gb_write16(gb_context* ctx, u16 addr, u16 value);
// With oam_model set, accesses in FE00-FEFF apply the OAM corruption model.
u8 gb_bus_read(gb_context* ctx, u16 addr, bool oam_model);
void gb_bus_write(gb_context* ctx, u16 addr, u8 value, bool oam_model);

// ---------------------------------------------------------------------------
// Banking (banking.cpp)
// ---------------------------------------------------------------------------
u32 gb_resolve_rom_bank(gb_context* ctx, u16 addr);

// ---------------------------------------------------------------------------
// Clock (clock.cpp)
// ---------------------------------------------------------------------------
void gb_tick(gb_context* ctx, u32 cycles);

// ---------------------------------------------------------------------------
// Run loop (run_loop.cpp)
// ---------------------------------------------------------------------------
u32 gb_run_cycles(gb_context* ctx, u32 budget);
// gb_run_cycles that also ends as soon as a step leaves the CPU at stop_pc.
// Steps end where dispatch hands back (an interrupt, HALT, the budget, a test
// breakpoint's yield), so translated code runs as usual in between. For tests
// and tools that run a routine to a trap.
u32 gb_run_cycles_until(gb_context* ctx, u32 budget, u16 stop_pc);
u32 gb_step(gb_context* ctx);
void gb_handle_interrupts(gb_context* ctx);
void gbrt_execute_halt(gb_context* ctx, u16 next_pc, u32 cycles);
void gb_stop(gb_context* ctx);
void gb_reset_frame(gb_context* ctx);
const u32* gb_get_framebuffer(gb_context* ctx);
// Converts the finished frame to RGB if that is owed (see frame_rgb_owed).
void gb_settle_framebuffer(gb_context* ctx);
void gb_set_platform_callbacks(gb_context* ctx, const gb_platform_callbacks* table);
void gb_audio_callback(gb_context* ctx, i16 left, i16 right);

// ---------------------------------------------------------------------------
// Dispatch (dispatch.cpp) and the generated page dispatchers (generated/)
// ---------------------------------------------------------------------------
void gb_dispatch(gb_context* ctx, u16 pc);
void gbrt_execute_dispatch_fallback(gb_context* ctx, u32 bank, u16 pc, u32 reason, u32 candidates);
void gbrt_note_interpreter_session(gb_context* ctx, u32 bank, u16 pc, u32 instructions, u32 cycles);

// ---------------------------------------------------------------------------
// Interpreter (interpreter.cpp)
// ---------------------------------------------------------------------------
void gb_interpret(gb_context* ctx, u16 pc);

// ---------------------------------------------------------------------------
// RAM-code stub executors (ram_code.cpp)
// ---------------------------------------------------------------------------
int gbrt_try_execute_hram_stub(gb_context* ctx, u16 pc);
int gbrt_try_execute_highmem_stub(gb_context* ctx, u16 pc);
int gbrt_try_execute_ram_stub(gb_context* ctx, u16 pc);

// ---------------------------------------------------------------------------
// Debug switches and limits (trace.cpp). All off in this program except the
// RGB frame buffer; trace.h says where each acts and who sets it.
// ---------------------------------------------------------------------------
extern u64 gbrt_instruction_limit;
extern u64 gbrt_instruction_count;
extern void (*gbrt_instruction_limit_callback)(void);
extern u8 gbrt_trace_enabled;
extern u8 gbrt_dispatch_fallback_tracking_enabled;
extern u8 gbrt_test_breakpoint_enabled;
extern u8 gbrt_benchmark_fast_tick_enabled;

// ---------------------------------------------------------------------------
// Joypad lines (host_api.cpp), active low.
// ---------------------------------------------------------------------------
extern u8 g_joypad_dpad;
extern u8 g_joypad_buttons;
