/*
 * Compares a context's image with the bytes each span was translated from and keeps one byte per
 * span in the context, 1 for switched off. These bytes last until released, so a changed image
 * needs another gbrt_check_spans call. Index lookups past the table's end give null or 0.
 */
#include <cstdlib>
#include <cstring>

#include "regions.h"
#include "span_table.h"
#include "trace.h"

u32 gbrt_span_count() { return gbrt_span_record_count; }

const char* gbrt_span_name(u32 index) {
    return index < gbrt_span_record_count ? gbrt_span_records[index].name : nullptr;
}
const char* gbrt_span_region(u32 index) {
    return index < gbrt_span_record_count ? gbrt_span_records[index].region : nullptr;
}
const char* gbrt_span_provenance(u32 index) {
    return index < gbrt_span_record_count ? gbrt_span_records[index].provenance : nullptr;
}
u32 gbrt_span_bank(u32 index) { return index < gbrt_span_record_count ? gbrt_span_records[index].bank : 0; }
u16 gbrt_span_first(u32 index) { return index < gbrt_span_record_count ? gbrt_span_records[index].first : 0; }
u16 gbrt_span_last(u32 index) { return index < gbrt_span_record_count ? gbrt_span_records[index].last : 0; }

// The first record with an equal name wins; a null or unknown name gives -1.
int gbrt_span_index(const char* name) {
    for (u32 i = 0; name && i < gbrt_span_record_count; ++i)
        if (std::strcmp(gbrt_span_records[i].name, name) == 0) return static_cast<int>(i);
    return -1;
}

u32 gbrt_check_spans(gb_context* ctx) {
    if (!ctx) return 0;
    const u32 count = gbrt_span_record_count;
    if (!ctx->span_off) {
        // At least one byte is asked for, since calloc of zero may return null and pass for a
        // failure.
        ctx->span_off = static_cast<u8*>(std::calloc(count ? count : 1, 1));
        if (!ctx->span_off) return count;
    }
    u32 switched_off = 0;
    for (u32 i = 0; i < count; ++i) {
        u8 off = gbrt_force_spans_off == 1 ? 1 : 0;
        for (u32 s = 0; s < gbrt_span_records[i].run_count && !off; ++s) {
            const gbrt_byte_run& run = gbrt_byte_runs[gbrt_span_records[i].first_run + s];
            // The sum is 64-bit: offset 0xFFFFFFFF plus length 2 would wrap to 1 in 32 bits and
            // pass the bound.
            if (!ctx->rom || run.offset + static_cast<u64>(run.length) > ctx->rom_size ||
                std::memcmp(ctx->rom + run.offset, run.bytes, run.length) != 0)
                off = 1;
        }
        ctx->span_off[i] = off;
        switched_off += off;
    }
    return switched_off;
}

const u8* gbrt_span_flags_checked(gb_context* ctx) {
    if (!ctx->span_off) gbrt_check_spans(ctx);
    // After a failed allocation span_off stays null, so every span reads as off and the next call
    // tries again.
    return ctx->span_off ? ctx->span_off : gbrt_all_spans_off;
}

void gbrt_release_spans(gb_context* ctx) {
    if (!ctx) return;
    std::free(ctx->span_off);
    // Null makes the next check allocate afresh.
    ctx->span_off = nullptr;
}

u64 gbrt_native_count(u32 index) { return index < gbrt_span_record_count ? gbrt_native_counts[index] : 0; }

void gbrt_reset_native_counts() {
    std::memset(gbrt_native_counts, 0, sizeof(u64) * (gbrt_span_record_count ? gbrt_span_record_count : 1));
}
