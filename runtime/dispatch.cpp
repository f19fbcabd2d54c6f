// Dispatch: chooses how to run the code at the guest PC (a RAM-code executor,
// a translated region through its page dispatcher, or the interpreter) until
// the yield flag, HALT or the exit flag hands control back to the run loop.
#include <algorithm>
#include <cinttypes>
#include <cstdlib>
#include <cstring>

#include "banking.h"
#include "dispatchers.h"
#include "gb.h"
#include "trace.h"

static void dispatch_no_page(gb_context* ctx, u16 pc, u32 bank) {
    gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_NO_DISPATCHER, 0);
}

// Eight pages a row, as the page numbers run.
// clang-format off
#define PAGE_ROW(n) dorvex_dispatch_##n
static const dorvex_page_dispatcher page_table[256] = {
    PAGE_ROW(00), PAGE_ROW(01), PAGE_ROW(02), PAGE_ROW(03), PAGE_ROW(04), PAGE_ROW(05), PAGE_ROW(06), PAGE_ROW(07),
    PAGE_ROW(08), PAGE_ROW(09), PAGE_ROW(0a), PAGE_ROW(0b), PAGE_ROW(0c), PAGE_ROW(0d), PAGE_ROW(0e), PAGE_ROW(0f),
    PAGE_ROW(10), PAGE_ROW(11), PAGE_ROW(12), PAGE_ROW(13), PAGE_ROW(14), PAGE_ROW(15), PAGE_ROW(16), PAGE_ROW(17),
    PAGE_ROW(18), PAGE_ROW(19), PAGE_ROW(1a), PAGE_ROW(1b), PAGE_ROW(1c), PAGE_ROW(1d), PAGE_ROW(1e), PAGE_ROW(1f),
    PAGE_ROW(20), PAGE_ROW(21), PAGE_ROW(22), PAGE_ROW(23), PAGE_ROW(24), PAGE_ROW(25), PAGE_ROW(26), PAGE_ROW(27),
    PAGE_ROW(28), PAGE_ROW(29), PAGE_ROW(2a), PAGE_ROW(2b), PAGE_ROW(2c), PAGE_ROW(2d), PAGE_ROW(2e), PAGE_ROW(2f),
    PAGE_ROW(30), PAGE_ROW(31), PAGE_ROW(32), PAGE_ROW(33), PAGE_ROW(34), PAGE_ROW(35), PAGE_ROW(36), PAGE_ROW(37),
    PAGE_ROW(38), PAGE_ROW(39), PAGE_ROW(3a), PAGE_ROW(3b), PAGE_ROW(3c), PAGE_ROW(3d), PAGE_ROW(3e), PAGE_ROW(3f),
    PAGE_ROW(40), PAGE_ROW(41), PAGE_ROW(42), PAGE_ROW(43), PAGE_ROW(44), PAGE_ROW(45), PAGE_ROW(46), PAGE_ROW(47),
    PAGE_ROW(48), PAGE_ROW(49), PAGE_ROW(4a), PAGE_ROW(4b), PAGE_ROW(4c), PAGE_ROW(4d), PAGE_ROW(4e), PAGE_ROW(4f),
    PAGE_ROW(50), PAGE_ROW(51), PAGE_ROW(52), PAGE_ROW(53), PAGE_ROW(54), PAGE_ROW(55), PAGE_ROW(56), PAGE_ROW(57),
    PAGE_ROW(58), PAGE_ROW(59), PAGE_ROW(5a), PAGE_ROW(5b), PAGE_ROW(5c), PAGE_ROW(5d), PAGE_ROW(5e), PAGE_ROW(5f),
    PAGE_ROW(60), PAGE_ROW(61), PAGE_ROW(62), PAGE_ROW(63), PAGE_ROW(64), PAGE_ROW(65), PAGE_ROW(66), PAGE_ROW(67),
    PAGE_ROW(68), PAGE_ROW(69), PAGE_ROW(6a), PAGE_ROW(6b), PAGE_ROW(6c), PAGE_ROW(6d), PAGE_ROW(6e), PAGE_ROW(6f),
    PAGE_ROW(70), PAGE_ROW(71), PAGE_ROW(72), PAGE_ROW(73), PAGE_ROW(74), PAGE_ROW(75), PAGE_ROW(76), PAGE_ROW(77),
    PAGE_ROW(78), PAGE_ROW(79), PAGE_ROW(7a), PAGE_ROW(7b), PAGE_ROW(7c), PAGE_ROW(7d), PAGE_ROW(7e), PAGE_ROW(7f),
#define NO_PAGE_8 dispatch_no_page, dispatch_no_page, dispatch_no_page, dispatch_no_page, \
                  dispatch_no_page, dispatch_no_page, dispatch_no_page, dispatch_no_page
    // 0x80-0xFE: video RAM, cartridge RAM, work RAM, echo RAM, OAM.
    NO_PAGE_8, NO_PAGE_8, NO_PAGE_8, NO_PAGE_8, NO_PAGE_8, NO_PAGE_8, NO_PAGE_8, NO_PAGE_8,
    NO_PAGE_8, NO_PAGE_8, NO_PAGE_8, NO_PAGE_8, NO_PAGE_8, NO_PAGE_8, NO_PAGE_8,
    dispatch_no_page, dispatch_no_page, dispatch_no_page, dispatch_no_page, dispatch_no_page, dispatch_no_page,
    dispatch_no_page,
    PAGE_ROW(ff),
#undef NO_PAGE_8
};
#undef PAGE_ROW
// clang-format on

// The OAM-DMA routine as the game places it in high RAM, and the addresses of
// its instructions.
static const u8 oam_dma_routine[10] = {0x3E, 0xC0, 0xE0, 0x46, 0x3E, 0x28, 0x3D, 0x20, 0xFD, 0xC9};

static bool is_oam_dma_routine_address(u16 pc) {
    return pc == 0xFF80 || pc == 0xFF82 || pc == 0xFF84 || pc == 0xFF86 || pc == 0xFF87 || pc == 0xFF89;
}

static bool oam_dma_routine_in_place(gb_context* ctx) {
    for (int i = 0; i < 10; i++) {
        const u16 addr = static_cast<u16>(0xFF80 + i);
        const u8 byte = ctx->oam_dma_active ? gb_read8(ctx, addr) : ctx->hram[i];
        if (byte != oam_dma_routine[i]) return false;
    }
    return true;
}

// One dispatch pass at the context's pc.
static void dispatch_pass(gb_context* ctx) {
    const u16 pc = ctx->pc;
    const u32 bank = gb_rom_bank_of(ctx, pc);

    if (gbrt_instruction_limit != 0) {
        if (gbrt_instruction_count >= gbrt_instruction_limit) {
            std::fprintf(stderr, "[LIMIT] Reached instruction limit %" PRIu64 "\n", gbrt_instruction_limit);
            if (gbrt_instruction_limit_callback) gbrt_instruction_limit_callback();
            std::exit(0);
        }
        gbrt_instruction_count++;
    }
    if (ctx->entry_trace_enabled == 1) gbrt_log_trace(ctx, bank, pc);
    if (gbrt_trace_enabled == 1)
        std::fprintf(stderr, "[TRACE] Dispatch 0x%04X (Bank %d)\n", pc, static_cast<int>(bank));

    // The RAM-code executors take only addresses from C000 up.
    if (pc >= 0xC000) {
        if (gbrt_try_execute_hram_stub(ctx, pc)) return;
        if (gbrt_try_execute_highmem_stub(ctx, pc)) return;
        if (gbrt_try_execute_ram_stub(ctx, pc)) return;
    }

    if (pc >= 0xFF80 && pc <= 0xFF89) {
        if (is_oam_dma_routine_address(pc) && oam_dma_routine_in_place(ctx)) {
            dorvex_dispatch_ff(ctx, pc, bank);
        } else {
            gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_HRAM, 0);
        }
        return;
    }
    if (pc >= 0xFF8A && pc <= 0xFFFE) {
        gbrt_execute_dispatch_fallback(ctx, bank, pc, GB_FALLBACK_HRAM, 0);
        return;
    }
    page_table[pc >> 8](ctx, pc, bank);
}

void gb_dispatch(gb_context* ctx, u16 pc) {
    ctx->pc = pc;
    if (ctx->yield_flag) return;
    for (;;) {
        if (ctx->halted) return;
        dispatch_pass(ctx);
        if (ctx->exit_flag || ctx->yield_flag) return;
        // A HALT that hit the HALT bug: the doubled fetch belongs to the
        // instruction right after the HALT, so hand back to the run loop now,
        // which applies it there.
        if (ctx->halt_bug) return;
    }
}

void gbrt_execute_dispatch_fallback(gb_context* ctx, u32 bank, u16 pc, u32 reason, u32 candidates) {
    if (!ctx) return;
    if (gbrt_dispatch_fallback_tracking_enabled != 1) {
        gb_interpret(ctx, pc);
        return;
    }

    if (ctx->frame_fallbacks == 0) {
        ctx->frame_first_fallback_bank = static_cast<u16>(bank);
        ctx->frame_first_fallback_pc = pc;
    }
    const u64 instructions_before = ctx->interpreted_instructions;
    const u32 cycles_before = ctx->cycles;
    ctx->fallback_seen = 1;
    ctx->last_fallback_bank = static_cast<u16>(bank);
    ctx->last_fallback_pc = pc;
    ctx->frame_last_fallback_bank = static_cast<u16>(bank);
    ctx->frame_last_fallback_pc = pc;
    ctx->frame_fallbacks++;
    ctx->total_fallbacks++;

    gb_fallback_site* site = nullptr;
    for (u16 i = 0; i < ctx->fallback_site_count; i++) {
        gb_fallback_site& s = ctx->fallback_sites[i];
        if (s.bank == bank && s.pc == pc && s.reason == reason) {
            site = &s;
            break;
        }
    }
    if (!site) {
        if (ctx->fallback_site_count >= GB_FALLBACK_SITE_COUNT) {
            ctx->fallback_site_overflow++;
            gb_interpret(ctx, pc);
            return;
        }
        site = &ctx->fallback_sites[ctx->fallback_site_count++];
        std::memset(site, 0, sizeof *site);
        site->used = 1;
        site->reason = reason;
        site->bank = static_cast<u16>(bank);
        site->pc = pc;
        site->candidates = static_cast<u16>(candidates);
        site->first_frame = site->last_frame = ctx->frame_count + 1;
    }

    gb_interpret(ctx, pc);
    site->hits++;
    site->instructions += ctx->interpreted_instructions - instructions_before;
    site->cycles += static_cast<u32>(ctx->cycles - cycles_before);
    site->last_frame = ctx->frame_count + 1;
}

static_assert(offsetof(gb_interpreter_session, used) == 0, "used, bank and pc lead the record");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the record head is read as a little-endian word");

// Order of the session table: used records first, then by more cycles, more
// calls, more instructions, lower bank, lower PC.
[[gnu::always_inline]] static inline bool session_sorts_before(const gb_interpreter_session& x,
                                                               const gb_interpreter_session& y) {
    if (x.used != y.used) return x.used > y.used;
    if (!x.used) return false;
    if (x.cycles != y.cycles) return x.cycles > y.cycles;
    if (x.calls != y.calls) return x.calls > y.calls;
    if (x.instructions != y.instructions) return x.instructions > y.instructions;
    if (x.bank != y.bank) return x.bank < y.bank;
    return x.pc < y.pc;
}

void gbrt_note_interpreter_session(gb_context* ctx, u32 bank, u16 pc, u32 instructions, u32 cycles) {
    if (!ctx) return;
    ctx->interpreter_sessions++;
    ctx->interpreted_instructions += instructions;
    ctx->frame_interpreted_instructions += instructions;
    ctx->interpreted_cycles += cycles;
    ctx->frame_interpreted_cycles += cycles;

    // The table is sorted (see below): used records come first, so a used
    // final record means a full table, and the record that sorts last is the
    // final one. Bank and PC identify a used record, so the first record that
    // is unused or has them is the one. A record's first eight bytes hold
    // used, bank and pc, so one load tests it; a bank beyond 16 bits can
    // match no record.
    gb_interpreter_session* table = ctx->session_table;
    const u16 key_bank = static_cast<u16>(bank);
    const u64 key = bank <= 0xFFFF ? (static_cast<u64>(bank) | static_cast<u64>(pc) << 16) : ~0ull;
    int i = 0;
    if (table[GB_SESSION_TABLE_SIZE - 1].used) {
        // A full table (the common case once many stretches have run): only
        // a record with this bank and PC avoids an eviction.
#pragma GCC unroll 16
        for (; i < GB_SESSION_TABLE_SIZE; i++) {
            u32 bank_and_pc;
            std::memcpy(&bank_and_pc, reinterpret_cast<const u8*>(&table[i]) + offsetof(gb_interpreter_session, bank),
                        sizeof bank_and_pc);
            if (bank_and_pc == key) break;
        }
    } else {
        for (; i < GB_SESSION_TABLE_SIZE; i++) {
            u64 head;
            std::memcpy(&head, &table[i], sizeof head);
            if ((head & 0xFF) == 0 || ((head >> 16) & 0xFFFFFFFFu) == key) break;
        }
    }
    gb_interpreter_session* record;
    if (i < GB_SESSION_TABLE_SIZE) {
        record = &table[i];
        if (!record->used) {
            std::memset(record, 0, sizeof *record);
            record->used = 1;
            record->bank = key_bank;
            record->pc = pc;
        }
    } else {
        // Every record is in use: the one that sorts last gives way.
        i = GB_SESSION_TABLE_SIZE - 1;
        record = &table[i];
        std::memset(record, 0, sizeof *record);
        record->used = 1;
        record->bank = key_bank;
        record->pc = pc;
    }
    record->calls++;
    record->instructions += instructions;
    record->cycles += cycles;
    record->last_frame = ctx->frame_count + 1;

    // Keep the table sorted. It was sorted before this update and only this
    // record changed, so moving it into place gives the table a full stable
    // sort would (used records are ordered strictly: bank and PC are unique,
    // and unused records are all zero). The record only ever moves up: its
    // counts grew, a new record starts at the first unused one (everything
    // after it is unused), and an evicted one is the last. Fewer cycles than
    // the record above settle it at once.
    if (i == 0 || record->cycles < table[i - 1].cycles || !session_sorts_before(*record, table[i - 1])) return;
    const gb_interpreter_session moving = *record;
    do {
        table[i] = table[i - 1];
        i--;
    } while (i > 0 && session_sorts_before(moving, table[i - 1]));
    table[i] = moving;
}
