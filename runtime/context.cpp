// Machine lifecycle: creating a console, resetting it to its post-boot state,
// and tearing it down.
#include <cinttypes>
#include <cstdlib>
#include <cstring>

#include "apu.h"
#include "cartridge.h"
#include "gb.h"
#include "persistence.h"
#include "ppu.h"
#include "trace.h"

// Zeroing the struct first gives every field not assigned below a defined value of 0.
static gb_config make_default_config() {
    gb_config config;
    std::memset(&config, 0, sizeof config);
    config.model = GB_MODEL_CGB;
    config.cgb_compat = 0;
    config.reserved5 = 1;
    config.reserved6 = 1;
    config.apu_enabled = 1;
    config.serial_completes = 1;
    config.reserved12 = 100;
    return config;
}

// The config is built once, on the first call, and every caller gets the same pointer. It has
// static storage and must not be freed.
const gb_config* dorvex_default_config() {
    static const gb_config config = make_default_config();
    return &config;
}

// Runs at creation and again on each reset, so a model changed in ctx->config between the two
// cannot keep a stale cgb_compat.
static void normalise_config(gb_config* config) {
    if (config->model != GB_MODEL_CGB) config->cgb_compat = 0;
}

// Returns null when the context or one of its five memory areas cannot be allocated; the caller
// releases the result with gb_context_destroy.
gb_context* gb_context_create(const gb_config* config) {
    gbrt_trace_read_environment();

    gb_context* ctx = static_cast<gb_context*>(std::calloc(1, sizeof(gb_context)));
    if (!ctx) return nullptr;

    if (config) {
        ctx->config = *config;
        normalise_config(&ctx->config);
    } else {
        // A null config is not the same as dorvex_default_config(): the fields not set here stay 0
        // from calloc, so reserved5 and reserved6 are 0 instead of 1.
        ctx->config.apu_enabled = 1;
        ctx->config.serial_completes = 1;
        ctx->config.reserved12 = 100;
    }

    ctx->wram = static_cast<u8*>(std::calloc(1, GB_WRAM_SIZE));
    ctx->vram = static_cast<u8*>(std::calloc(1, GB_VRAM_SIZE));
    ctx->oam = static_cast<u8*>(std::calloc(1, GB_OAM_SIZE));
    ctx->hram = static_cast<u8*>(std::calloc(1, GB_HRAM_SIZE));
    ctx->io = static_cast<u8*>(std::calloc(1, GB_IO_SIZE));
    if (!ctx->wram || !ctx->vram || !ctx->oam || !ctx->hram || !ctx->io) {
        // Destroying a half-built context works because calloc left the other pointers null: free
        // ignores them, and with ext_ram null no battery save is attempted.
        gb_context_destroy(ctx);
        return nullptr;
    }

    // Without a picture unit the machine still exists; callers that need one
    // check for it.
    ctx->ppu = static_cast<gb_ppu*>(std::calloc(1, sizeof(gb_ppu)));
    if (ctx->ppu) ppu_init(ctx->ppu);

    if (ctx->config.apu_enabled == 1) {
        ctx->apu = gb_audio_create();
        audio_stats_init();
    }

    // The clock time is set here and not in gb_context_reset, so a later reset leaves it running
    // on from where it was.
    ctx->rtc_s = ctx->rtc_m = ctx->rtc_h = ctx->rtc_dl = ctx->rtc_dh = 0;
    std::memset(ctx->rtc_latched, 0, sizeof ctx->rtc_latched);
    ctx->rtc_latch_armed = 0;
    ctx->rtc_cycles = 0;
    ctx->rtc_running = 1;

    // Must follow the allocations, since the reset writes to ctx->io without a null test. No image
    // is attached yet, so title_checksum yields 0 here; title-dependent registers need another
    // full reset once ctx->rom is set.
    gb_context_reset(ctx, true);
    gbrt_trace_open_files(ctx);
    return ctx;
}

void gb_context_destroy(gb_context* ctx) {
    if (!ctx) return;

    gbrt_port_detach(ctx);
    gbrt_data_mod_unload(ctx);

    // The save has to come before the frees below, while external RAM still exists. A set bit 0 in
    // persistence_rejected blocks it.
    if (ctx->ext_ram && ctx->callbacks.save_battery && (ctx->persistence_rejected & 1) == 0) {
        gb_context_save_ram(ctx);
    } else if (ctx->persistence_rejected == 1) {
        std::fprintf(stderr,
                     "[GBRT] Automatic persistence save suppressed because persisted data was rejected "
                     "during load\n");
    }

    gbrt_trace_close_files(ctx);

    std::free(ctx->wram);
    std::free(ctx->vram);
    std::free(ctx->oam);
    std::free(ctx->hram);
    std::free(ctx->io);
    std::free(ctx->ext_ram);
    std::free(ctx->ppu);
    // The sound unit came from gb_audio_create, so it goes back through its own destroy function;
    // the other blocks belong to the context and are released with plain free.
    if (ctx->apu) gb_audio_destroy(ctx->apu);
    std::free(ctx->rom);
    std::free(ctx->span_off);
    std::free(ctx);
}

// Sum of the 16 title bytes, taken only for cartridges whose licensee code
// marks them as the console maker's own (the colour console's boot program
// picks compatibility palettes and registers from it).
static u8 title_checksum(const gb_context* ctx) {
    // 0x14B is the highest offset read below, so the image needs at least 0x14C bytes.
    if (!ctx->rom || ctx->rom_size < 0x14C) return 0;
    const u8* rom = ctx->rom;
    // An old licensee byte of 0x33 defers to the two-character code at 0x144, which must then be
    // "01".
    bool licensed = rom[0x14B] == 0x01 || (rom[0x14B] == 0x33 && rom[0x144] == '0' && rom[0x145] == '1');
    if (!licensed) return 0;
    u8 sum = 0;
    // The sum wraps at 8 bits: sixteen bytes of 0x41 add up to 0x410 and give 0x10.
    for (int i = 0x134; i <= 0x143; i++) sum = static_cast<u8>(sum + rom[i]);
    return sum;
}

static void clear_dispatch_statistics(gb_context* ctx) {
    ctx->dispatch_reserved = 0xFF;
    ctx->fallback_seen = 0;
    ctx->last_fallback_bank = 0;
    ctx->last_fallback_pc = 0;
    ctx->frame_fallbacks = 0;
    ctx->total_fallbacks = 0;
    ctx->frame_first_fallback_bank = 0;
    ctx->frame_first_fallback_pc = 0;
    ctx->frame_last_fallback_bank = 0;
    ctx->frame_last_fallback_pc = 0;
    ctx->interpreter_sessions = 0;
    ctx->interpreted_instructions = 0;
    ctx->interpreted_cycles = 0;
    ctx->frame_interpreted_instructions = 0;
    ctx->frame_interpreted_cycles = 0;
    ctx->dispatch_carried32 = 0;
    ctx->dispatch_carried16 = 0;
    // sizeof covers the whole table only while these members are arrays; turned into pointers,
    // they would be cleared by just a pointer's size.
    std::memset(ctx->session_table, 0, sizeof ctx->session_table);
    std::memset(ctx->fallback_sites, 0, sizeof ctx->fallback_sites);
    ctx->fallback_site_count = 0;
    ctx->fallback_site_overflow = 0;
}

static void clear_lcd_statistics(gb_context* ctx) {
    // gb_add_cycles adds to the LCD-off counters only while this flag is set, so clearing it also
    // stops them from growing again at once.
    ctx->lcd_off = 0;
    ctx->lcd_off_at = 0;
    ctx->lcd_off_frame_cycles = 0;
    ctx->frame_lcd_off_cycles = 0;
    ctx->frame_lcd_transitions = 0;
    ctx->frame_lcd_spans = 0;
    ctx->last_span_cycles = 0;
    ctx->lcd_off_cycles = 0;
    ctx->lcd_transitions = 0;
    ctx->lcd_spans = 0;
}

// The initialisers in registers_for_model are positional, so the field order here must match them.
struct post_boot_registers {
    u8 a, f, b, c, d, e, h, l;
    u16 divider;
};

static post_boot_registers registers_for_model(const gb_context* ctx) {
    if (!gb_is_cgb(ctx)) {
        return {0x01, 0xB0, 0x00, 0x13, 0x00, 0xD8, 0x01, 0x4D, 0xABCC};
    }
    if (gb_is_cgb_native(ctx)) {
        return {0x11, 0x80, 0x00, 0x00, 0xFF, 0x56, 0x00, 0x0D, 0x0000};
    }
    // Reached only by a colour console in compatibility mode. The checksum lands in B, and 0x43 or
    // 0x58 gives HL = 0x991A where other sums give 0x007C.
    u8 checksum = title_checksum(ctx);
    bool special = checksum == 0x43 || checksum == 0x58;
    return {0x11,  0x80, checksum, 0x00, 0x00, 0x08, special ? u8{0x99} : u8{0x00}, special ? u8{0x1A} : u8{0x7C},
            0x0000};
}

static void load_post_boot_io(gb_context* ctx) {
    u8* io = ctx->io;
    const bool cgb = gb_is_cgb(ctx);
    io[IO_P1] = 0xCF;
    io[IO_SB] = 0x00;
    io[IO_SC] = cgb ? 0x7F : 0x7E;
    // Needs ctx->divider to be loaded already: 0xABCC shows as 0xAB.
    io[IO_DIV] = static_cast<u8>(ctx->divider >> 8);
    io[IO_TIMA] = 0x00;
    io[IO_TMA] = 0x00;
    io[IO_TAC] = 0xF8;
    io[IO_IF] = 0xE1;

    // Copied as one run of 23 bytes from FF10 to FF26, so the entries for FF15 and FF1F must stay
    // to keep later registers in place.
    static const u8 sound[] = {
        0x80, 0xBF, 0xF3, 0xFF, 0xBF, // NR10-NR14 (FF10-FF14)
        0x00,                         // FF15
        0x3F, 0x00, 0xFF, 0xBF,       // NR21-NR24 (FF16-FF19)
        0x7F, 0xFF, 0x9F, 0xFF, 0xBF, // NR30-NR34 (FF1A-FF1E)
        0x00,                         // FF1F
        0xFF, 0x00, 0x00, 0xBF,       // NR41-NR44 (FF20-FF23)
        0x77, 0xF3, 0xF1,             // NR50-NR52 (FF24-FF26)
    };
    std::memcpy(io + IO_NR10, sound, sizeof sound);

    io[IO_DMA] = cgb ? 0x00 : 0xFF;
    if (cgb) {
        io[IO_KEY1] = 0x7E;
        io[IO_VBK] = 0xFE;
        io[IO_HDMA1] = io[IO_HDMA2] = io[IO_HDMA3] = io[IO_HDMA4] = io[IO_HDMA5] = 0xFF;
        io[IO_RP] = 0x3E;
        io[IO_BCPS] = 0xC0;
        io[IO_OCPS] = 0xC0;
        io[IO_SVBK] = 0xF8;
    }
    io[GB_IO_IE] = 0x00;
}

// Without full, the CPU registers, pc, sp and divider are not reloaded, and the I/O area gets no
// post-boot values after being zeroed.
void gb_context_reset(gb_context* ctx, bool full) {
    if (!ctx) return;

    if (ctx->apu) gb_audio_reset(ctx->apu);
    normalise_config(&ctx->config);

    ctx->oam_dma_active = 0;
    ctx->oam_dma_pending = 0;
    ctx->oam_dma_source_written = 0;
    ctx->oam_dma_source = 0;
    ctx->oam_dma_index = 0;
    ctx->oam_dma_remaining = 0;
    ctx->oam_dma_delay = 0;
    ctx->hdma_source = 0;
    ctx->hdma_dest = 0;
    ctx->hdma_blocks = 0;
    ctx->hdma_block_done = 0;
    ctx->hdma_hblank_active = 0;
    ctx->stall_cycles = 0;
    // A guard left at 1 would make gb_ppu_catch_up return without charging owed stall cycles.
    ctx->stall_guard = 0;

    ctx->ime = 0;
    ctx->ei_pending = 0;
    ctx->halted = 0;
    ctx->yield_flag = 0;
    ctx->stopped = 0;
    ctx->halt_bug = 0;
    ctx->exit_flag = 0;
    ctx->double_speed = 0;
    ctx->speed_carry = 0;

    // A zero span sends the next gb_tick down the full path, which plans a new one; a span left
    // from before the reset would let device events pass unnoticed.
    ctx->clock_quiet = 0;
    ctx->frame_rgb_owed = 0; // the picture unit's reset sets both frames
    ctx->audio_next_until = 0;
    // Pending cycles are dropped, not handed over, because they belong to the sound state already
    // reset above.
    ctx->audio_pending_cycles = 0;
    ctx->audio_cycles_to_sample = 0;
    ctx->audio_divider_start = 0;
    ctx->audio_carry_start = 0;
    ctx->audio_speed_start = 0;
    ctx->serial_active = 0;
    ctx->serial_fast = 0;
    ctx->serial_remaining = 0;

    clear_dispatch_statistics(ctx);
    ctx->frame_count = 0;
    clear_lcd_statistics(ctx);

    ctx->rtc_mapped = 0;
    ctx->rtc_register = 0;
    ctx->ram_enabled = 0;
    ctx->mbc1_mode = 0;
    ctx->bank_low = 1;
    ctx->bank_high = 0;
    ctx->rom_bank = 1;
    ctx->ram_bank = 0;
    ctx->wram_bank = 1;
    ctx->vram_bank = 0;

    // Must precede load_post_boot_io, which writes only some registers and relies on the rest
    // being 0.
    std::memset(ctx->io, 0, GB_IO_SIZE);

    if (full) {
        ctx->sp = 0xFFFE;
        ctx->pc = 0x0100;
        post_boot_registers r = registers_for_model(ctx);
        ctx->a = r.a;
        ctx->f = r.f;
        ctx->b = r.b;
        ctx->c = r.c;
        ctx->d = r.d;
        ctx->e = r.e;
        ctx->h = r.h;
        ctx->l = r.l;
        ctx->divider = r.divider;
        // Z and N are constants because each F value in registers_for_model has bit 7 set and bit
        // 6 clear. H and C vary: 0xB0 gives 1 and 1, 0x80 gives 0 and 0.
        ctx->flag_z = 1;
        ctx->flag_n = 0;
        ctx->flag_h = (r.f >> 5) & 1;
        ctx->flag_c = (r.f >> 4) & 1;
        load_post_boot_io(ctx);
    }

    // Comes last because the clearing of the I/O area above would wipe anything the picture unit
    // sets there.
    if (ctx->ppu) ppu_reset(ctx->ppu, ctx);
}
