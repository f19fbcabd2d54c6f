// Diagnostics: the debug switches, the trace settings read from the
// environment, the PPU trace line writers, the entry trace and the LCD on/off
// statistics.
#include "trace.h"

#include "ppu.h"

#include <cinttypes>
#include <cstdlib>
#include <cstring>

// These switches are plain globals rather than fields of gb_context, so one value holds for all
// contexts in the process.
u64 gbrt_instruction_limit = 0;
u64 gbrt_instruction_count = 0;
void (*gbrt_instruction_limit_callback)(void) = nullptr;
u8 gbrt_trace_enabled = 0;
u8 gbrt_dispatch_fallback_tracking_enabled = 0;
u8 gbrt_test_breakpoint_enabled = 0;
u8 gbrt_benchmark_fast_tick_enabled = 0;
u8 gbrt_rgb_framebuffer_enabled = 1;
// Compared with exactly 1 in gbrt_note_lcd_transition, so another nonzero value prints nothing.
// The LCD counters in the context advance whatever it holds.
u8 gbrt_log_lcd_transitions = 0;
u8 gbrt_force_scalar_timer = 0;
u8 gbrt_force_full_tick = 0;
u8 gbrt_force_spans_off = 0;
u8 gbrt_force_eager_audio = 0;

// Null means no PPU trace: gbrt_trace_open_files opens nothing and gbrt_ppu_trace_active answers
// false, even with a file already in the context.
char* gbrt_ppu_trace_path = nullptr;
// Both bounds are inclusive and count frames as trace_frame does, from 1. The pair 0 and 0 means
// no limit, not frame 0.
u64 gbrt_ppu_trace_first_frame = 0;
u64 gbrt_ppu_trace_last_frame = 0;
char* gbrt_entry_trace_path = nullptr;

static bool trace_environment_read = false;

// Unsigned decimal up to the first non-digit; no digits give 0.
static u64 parse_frame_bound(const char* text, size_t length) {
    u64 value = 0;
    for (size_t i = 0; i < length && text[i] >= '0' && text[i] <= '9'; i++) {
        // "120" builds up as 1, 12, 120. A number too large for 64 bits wraps around and is not
        // reported.
        value = value * 10 + static_cast<u64>(text[i] - '0');
    }
    return value;
}

// Takes one frame or a range split at the first dash: "57" gives 57 and 57, "100-120" gives 100
// and 120. A missing side counts as 0, so "-50" covers frames up to 50, while "100-" gives 100 and
// 0, which no frame satisfies. The bounds are not put in order, and "0" alone lifts the limit. The
// text must not be null.
void gbrt_parse_trace_frames(const char* text, u64* first, u64* last) {
    const char* dash = std::strchr(text, '-');
    if (dash) {
        *first = parse_frame_bound(text, static_cast<size_t>(dash - text));
        *last = parse_frame_bound(dash + 1, std::strlen(dash + 1));
    } else {
        *first = parse_frame_bound(text, std::strlen(text));
        *last = *first;
    }
}

// Reads the environment on the first call only, so later calls leave alone any setting changed
// since. It has to run before gbrt_trace_open_files for a path given in the environment to be
// opened.
void gbrt_trace_read_environment() {
    if (trace_environment_read) return;
    trace_environment_read = true;

    const char* path = std::getenv("GBRT_PPU_TRACE");
    if (path && path[0] != '\0') {
        // The string from getenv belongs to the environment and a later setenv or putenv may
        // change it, so the global keeps its own copy. An empty variable counts as unset.
        gbrt_ppu_trace_path = strdup(path);
    }
    const char* frames = std::getenv("GBRT_PPU_TRACE_FRAMES");
    // Without this variable the bounds keep their present values, by default 0 and 0, which trace
    // every frame.
    if (frames && frames[0] != '\0') {
        gbrt_parse_trace_frames(frames, &gbrt_ppu_trace_first_frame, &gbrt_ppu_trace_last_frame);
    }
}

// Opens the files whose paths are set, emptying what they held before. If an open fails, the null
// pointer stays in the context and the log functions skip their lines, so the run goes on without
// that trace.
void gbrt_trace_open_files(gb_context* ctx) {
    if (gbrt_entry_trace_path) {
        ctx->entry_trace_file = std::fopen(gbrt_entry_trace_path, "w");
        if (ctx->entry_trace_file) {
            // Set only once the file is open; gbrt_log_trace tests both the flag and the file.
            ctx->entry_trace_enabled = 1;
            std::fprintf(stderr, "[GBRT] Tracing entry points to %s\n", gbrt_entry_trace_path);
        }
    }
    if (gbrt_ppu_trace_path) {
        ctx->ppu_trace_file = std::fopen(gbrt_ppu_trace_path, "w");
        if (ctx->ppu_trace_file) {
            // With no limit set, the range shows here as frames 0-0.
            std::fprintf(stderr, "[GBRT] Tracing PPU state to %s (frames %" PRIu64 "-%" PRIu64 ")\n",
                         gbrt_ppu_trace_path, gbrt_ppu_trace_first_frame, gbrt_ppu_trace_last_frame);
        }
    }
}

// Closing writes out the lines still buffered. The pointers are cleared so that a second call does
// nothing and a log call made afterwards finds no file instead of a closed one.
void gbrt_trace_close_files(gb_context* ctx) {
    if (ctx->entry_trace_file) {
        std::fclose(ctx->entry_trace_file);
        ctx->entry_trace_file = nullptr;
    }
    ctx->entry_trace_enabled = 0;
    if (ctx->ppu_trace_file) {
        std::fclose(ctx->ppu_trace_file);
        ctx->ppu_trace_file = nullptr;
    }
}

namespace {

// Passing null to %s is undefined, and the dash also keeps the field from being empty in the line.
const char* or_dash(const char* reason) { return reason ? reason : "-"; }

// Numbers frames from 1: with frame_count 0 the trace says frame 1. That leaves 0 free to mean "no
// limit" in the bounds.
u64 trace_frame(const gb_context* ctx) { return ctx->frame_count + 1; }

u32 pc_bank(gb_context* ctx) { return static_cast<u32>(gb_resolve_rom_bank(ctx, ctx->pc)); }

// Bank of the byte just before hl. After LD A,(HL+) hl has already stepped past its source: a read
// at 3FFF leaves 4000, and the bank wanted is that of 3FFF. The result describes the source of a
// copy only when the byte was fetched that way. With hl 0 the address wraps to FFFF.
u32 source_bank(gb_context* ctx) { return static_cast<u32>(gb_resolve_rom_bank(ctx, static_cast<u16>(ctx->hl - 1))); }

u32 io_ly(const gb_context* ctx) { return ctx->io ? ctx->io[IO_LY] : 0; }

// The low two bits of STAT hold the mode: 86 hex gives 2. Without I/O registers the answer is 0,
// which reads the same as HBLANK.
u32 io_mode(const gb_context* ctx) { return ctx->io ? (ctx->io[IO_STAT] & 3u) : 0; }

const char* lcd_mode_name(u32 mode) {
    switch (mode) {
    case 0: return "HBLANK";
    case 1: return "VBLANK";
    case 2: return "OAM";
    case 3: return "DRAW";
    default: return "UNKNOWN";
    }
}

// Picks the fixed addresses that gbrt_log_actor_write reports, range ends included. FF8F counts
// only when pc is 3599, so writes to it from elsewhere make no line.
bool actor_address(u16 address, u16 pc) {
    return (address >= 0xC48C && address <= 0xC49F) || (address >= 0xDE42 && address <= 0xDE71) ||
        (address >= 0xDF72 && address <= 0xDF74) || (address == 0xFF8F && pc == 0x3599);
}

} // namespace

// The gate for the PPU trace writers, which rely on it to refuse a null context before they use
// it. With bounds 10 and 12, a frame_count of 9 is frame 10 and passes, while 12 is frame 13 and
// does not.
bool gbrt_ppu_trace_active(const gb_context* ctx) {
    if (!ctx || !ctx->ppu_trace_file || !gbrt_ppu_trace_path) return false;
    if (gbrt_ppu_trace_first_frame == 0 && gbrt_ppu_trace_last_frame == 0) return true;
    const u64 frame = trace_frame(ctx);
    return frame >= gbrt_ppu_trace_first_frame && frame <= gbrt_ppu_trace_last_frame;
}

void gbrt_log_ppu_scanline(gb_context* ctx, u8 ly, u32 mode, u8 lcdc, u8 stat, u8 scx, u8 scy, u8 wx, u8 wy, u8 bgp,
                           u8 obp0, u8 obp1, u8 window_line, u8 window_triggered) {
    if (!gbrt_ppu_trace_active(ctx)) return;
    // Without a picture unit both extra modes repeat the caller's mode and the counts print as 0,
    // so the line keeps the same fields.
    u32 visible_mode = mode, irq_mode = mode, mode3_dots = 0, hblank_dots = 0, sprites = 0;
    if (ctx->ppu) {
        visible_mode = ctx->ppu->visible_mode;
        irq_mode = ctx->ppu->irq_mode;
        mode3_dots = ctx->ppu->mode3_dots;
        hblank_dots = ctx->ppu->hblank_dots;
        sprites = ctx->ppu->sprites;
    }
    std::fprintf(ctx->ppu_trace_file,
                 "[PPU-LINE] frame=%" PRIu64 " cyc=%u ly=%u mode=%u visible_mode=%u irq_mode=%u mode3_dots=%u "
                 "hblank_dots=%u sprites=%u lcdc=%02X stat=%02X scx=%u scy=%u wx=%u wy=%u bgp=%02X obp0=%02X "
                 "obp1=%02X window_line=%u window_triggered=%u\n",
                 trace_frame(ctx), ctx->frame_cycles, static_cast<u32>(ly), mode, visible_mode, irq_mode, mode3_dots,
                 hblank_dots, sprites, lcdc, stat, static_cast<u32>(scx), static_cast<u32>(scy), static_cast<u32>(wx),
                 static_cast<u32>(wy), bgp, obp0, obp1, static_cast<u32>(window_line),
                 static_cast<u32>(window_triggered));
}

void gbrt_log_ppu_register_write(gb_context* ctx, u16 address, u8 old_value, u8 new_value, u8 ly, u32 mode) {
    if (!gbrt_ppu_trace_active(ctx)) return;
    std::fprintf(ctx->ppu_trace_file,
                 "[PPU-WRITE] frame=%" PRIu64 " cyc=%u ly=%u mode=%u addr=%04X old=%02X new=%02X pc=%04X bank=%u\n",
                 trace_frame(ctx), ctx->frame_cycles, static_cast<u32>(ly), mode, address, old_value, new_value,
                 ctx->pc, pc_bank(ctx));
}

void gbrt_log_oam_snapshot(gb_context* ctx, const char* reason) {
    if (!gbrt_ppu_trace_active(ctx)) return;
    // Read once, so the header and its 40 entries carry the same frame number.
    const u64 frame = trace_frame(ctx);
    std::fprintf(ctx->ppu_trace_file,
                 "[OAM-SNAPSHOT] frame=%" PRIu64 " cyc=%u pc=%04X bank=%u ly=%u mode=%u reason=%s\n", frame,
                 ctx->frame_cycles, ctx->pc, pc_bank(ctx), io_ly(ctx), io_mode(ctx), or_dash(reason));
    // 40 entries of 4 bytes, the last starting at byte 156. Without OAM the entries print as
    // zeros, so a snapshot still has its 40 lines.
    for (int i = 0; i < 40; ++i) {
        const u8* entry = ctx->oam ? ctx->oam + i * 4 : nullptr;
        std::fprintf(ctx->ppu_trace_file, "[OAM] frame=%" PRIu64 " idx=%02d y=%02X x=%02X tile=%02X flags=%02X\n",
                     frame, i, entry ? entry[0] : 0, entry ? entry[1] : 0, entry ? entry[2] : 0, entry ? entry[3] : 0);
    }
}

void gbrt_log_stat_irq_check(gb_context* ctx, const char* reason, u8 ly, u32 mode, u8 stat, u8 state, u8 enable,
                             u8 active, u8 previous_line, u8 new_line) {
    if (!gbrt_ppu_trace_active(ctx)) return;
    // IF and IE are read from the registers as they stand at the call, unlike in
    // gbrt_log_stat_irq_request, where the caller passes IF from before and after the request.
    std::fprintf(ctx->ppu_trace_file,
                 "[STAT-CHECK] frame=%" PRIu64 " cyc=%u pc=%04X bank=%u ly=%u mode=%u stat=%02X if=%02X ie=%02X "
                 "reason=%s state=%X enable=%X active=%X prev=%u line=%u\n",
                 trace_frame(ctx), ctx->frame_cycles, ctx->pc, pc_bank(ctx), static_cast<u32>(ly), mode, stat,
                 ctx->io ? ctx->io[IO_IF] : 0, ctx->io ? ctx->io[GB_IO_IE] : 0, or_dash(reason),
                 static_cast<u32>(state), static_cast<u32>(enable), static_cast<u32>(active),
                 static_cast<u32>(previous_line), static_cast<u32>(new_line));
}

void gbrt_log_stat_irq_request(gb_context* ctx, const char* reason, u8 ly, u32 mode, u8 stat, u8 active, u8 if_before,
                               u8 if_after) {
    if (!gbrt_ppu_trace_active(ctx)) return;
    std::fprintf(ctx->ppu_trace_file,
                 "[STAT-REQ] frame=%" PRIu64 " cyc=%u pc=%04X bank=%u ly=%u mode=%u stat=%02X reason=%s active=%X "
                 "if_before=%02X if_after=%02X\n",
                 trace_frame(ctx), ctx->frame_cycles, ctx->pc, pc_bank(ctx), static_cast<u32>(ly), mode, stat,
                 or_dash(reason), static_cast<u32>(active), if_before, if_after);
}

void gbrt_log_interrupt_service(gb_context* ctx, const char* name, u16 vector, u8 if_before, u8 ie, u8 bit, u16 pc,
                                u16 sp) {
    if (!gbrt_ppu_trace_active(ctx)) return;
    // The pc and sp come from the caller, and the bank is resolved for that pc. pc_bank would use
    // ctx->pc, which may differ from it.
    std::fprintf(ctx->ppu_trace_file,
                 "[IRQ-SVC] frame=%" PRIu64 " cyc=%u pc=%04X bank=%u sp=%04X vec=%04X name=%s bit=%02X if_before=%02X "
                 "ie=%02X\n",
                 trace_frame(ctx), ctx->frame_cycles, pc, static_cast<u32>(gb_resolve_rom_bank(ctx, pc)), sp, vector,
                 or_dash(name), bit, if_before, ie);
}

void gbrt_log_actor_write(gb_context* ctx, u16 address, u8 value) {
    // The order matters: the first test refuses a null context before ctx->pc is read for the
    // second.
    if (!gbrt_ppu_trace_active(ctx) || !actor_address(address, ctx->pc)) return;
    std::fprintf(ctx->ppu_trace_file,
                 "[ANIM-WRITE] frame=%" PRIu64 " pc=%04X bank=%u addr=%04X val=%02X hl=%04X de=%04X bc=%04X sp=%04X "
                 "wbank=%u source_bank=%u\n",
                 trace_frame(ctx), ctx->pc, pc_bank(ctx), address, value, ctx->hl, ctx->de, ctx->bc, ctx->sp,
                 static_cast<u32>(ctx->wram_bank), source_bank(ctx));
}

// Refused writes are logged as well, with accepted=0, and the reason tells them apart.
void gb_log_vram_write(gb_context* ctx, u16 address, u8 value, bool accepted, const char* reason) {
    if (!gbrt_ppu_trace_active(ctx)) return;
    std::fprintf(ctx->ppu_trace_file,
                 "[VRAM-WRITE] frame=%" PRIu64 " cyc=%u pc=%04X bank=%u ly=%u mode=%u addr=%04X val=%02X accepted=%u "
                 "reason=%s hl=%04X de=%04X bc=%04X vbk=%u source_bank=%u\n",
                 trace_frame(ctx), ctx->frame_cycles, ctx->pc, pc_bank(ctx), io_ly(ctx), io_mode(ctx), address, value,
                 accepted ? 1u : 0u, or_dash(reason), ctx->hl, ctx->de, ctx->bc, static_cast<u32>(ctx->vram_bank),
                 source_bank(ctx));
}

void gb_log_oam_write(gb_context* ctx, u16 address, u8 value, bool accepted, const char* reason) {
    if (!gbrt_ppu_trace_active(ctx)) return;
    std::fprintf(ctx->ppu_trace_file,
                 "[OAM-WRITE] frame=%" PRIu64 " cyc=%u pc=%04X bank=%u ly=%u mode=%u addr=%04X val=%02X accepted=%u "
                 "reason=%s\n",
                 trace_frame(ctx), ctx->frame_cycles, ctx->pc, pc_bank(ctx), io_ly(ctx), io_mode(ctx), address, value,
                 accepted ? 1u : 0u, or_dash(reason));
}

void gb_log_dma_start(gb_context* ctx, u8 value) {
    if (!gbrt_ppu_trace_active(ctx)) return;
    // The value is the high byte of the source address, so C1 prints as C100.
    std::fprintf(ctx->ppu_trace_file, "[DMA-START] frame=%" PRIu64 " cyc=%u pc=%04X bank=%u ly=%u mode=%u src=%02X00\n",
                 trace_frame(ctx), ctx->frame_cycles, ctx->pc, pc_bank(ctx), io_ly(ctx), io_mode(ctx), value);
}

// Writes the bank in decimal and the address in hex: bank 10 at 4A10 gives "10:4a10". The frame
// bounds do not apply to this trace.
void gbrt_log_trace(gb_context* ctx, u32 bank, u16 pc) {
    if (ctx && ctx->entry_trace_enabled == 1 && ctx->entry_trace_file) {
        std::fprintf(ctx->entry_trace_file, "%d:%04x\n", static_cast<int>(bank), pc);
    }
}

// Counts LCD switches and pairs each OFF with the next ON to measure the span between them. The
// OFF call stamps the start, the ON call takes the difference and clears lcd_off. The counters are
// kept even when logging is off.
void gbrt_note_lcd_transition(gb_context* ctx, bool on, u8 old_lcdc, u8 new_lcdc, u8 ly, u32 mode) {
    if (!ctx) return;
    ctx->frame_lcd_transitions += 1;
    ctx->lcd_transitions += 1;
    if (!on) {
        ctx->lcd_off = 1;
        ctx->lcd_off_at = ctx->cycles;
        ctx->lcd_off_frame_cycles = ctx->frame_cycles;
        if (gbrt_log_lcd_transitions == 1) {
            std::fprintf(stderr,
                         "[LCD] OFF cyc=%u frame_cycles=%u ly=%u mode=%s old=%02X new=%02X transition=%" PRIu64 "\n",
                         ctx->cycles, ctx->frame_cycles, static_cast<u32>(ly), lcd_mode_name(mode), old_lcdc, new_lcdc,
                         ctx->lcd_transitions);
        }
        return;
    }
    if (ctx->lcd_off) {
        // An OFF at cycle 1000 and an ON at 5560 give a span of 4560.
        ctx->last_span_cycles = ctx->cycles - ctx->lcd_off_at;
        ctx->lcd_off = 0;
        ctx->frame_lcd_spans += 1;
        ctx->lcd_spans += 1;
        if (gbrt_log_lcd_transitions == 1) {
            std::fprintf(stderr,
                         "[LCD] ON cyc=%u frame_cycles=%u ly=%u mode=%s old=%02X new=%02X span_cycles=%u "
                         "span_frame_cycles=%u frame_lcd_off_cycles=%u span_index=%" PRIu64 "\n",
                         ctx->cycles, ctx->frame_cycles, static_cast<u32>(ly), lcd_mode_name(mode), old_lcdc, new_lcdc,
                         ctx->last_span_cycles, ctx->frame_cycles - ctx->lcd_off_frame_cycles,
                         ctx->frame_lcd_off_cycles, ctx->lcd_spans);
        }
        return;
    }
    // An ON with no OFF before it, such as the first one in a context that starts with lcd_off
    // clear. It has counted as a transition above but not as a span, so the span fields print 0
    // and span_index keeps its last value.
    if (gbrt_log_lcd_transitions == 1) {
        std::fprintf(stderr,
                     "[LCD] ON cyc=%u frame_cycles=%u ly=%u mode=%s old=%02X new=%02X span_cycles=0 "
                     "span_frame_cycles=0 frame_lcd_off_cycles=%u span_index=%" PRIu64 "\n",
                     ctx->cycles, ctx->frame_cycles, static_cast<u32>(ly), lcd_mode_name(mode), old_lcdc, new_lcdc,
                     ctx->frame_lcd_off_cycles, ctx->lcd_spans);
    }
}
