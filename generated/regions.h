// The translated code's check spans, their switch-off and the count of
// translated instructions. Every routine's listing is a check span that
// records the image bytes it was translated from; a span whose bytes differ
// from the image installed in a context is switched off for that context,
// and its addresses go to the interpreter while the rest of its region
// stays native. Written by dorvex-translate; do not edit.
#pragma once
#include "gb.h"

// Number of check spans (the length of gb_context::span_off).
u32 gbrt_span_count();
// What span `index` is: its routine's name, its region function, ROM bank,
// first and last byte, and its listing's provenance ("exact",
// "reconstructed" or "unstated"). Null or 0 past the last span.
const char* gbrt_span_name(u32 index);
const char* gbrt_span_region(u32 index);
u32 gbrt_span_bank(u32 index);
u16 gbrt_span_first(u32 index);
u16 gbrt_span_last(u32 index);
const char* gbrt_span_provenance(u32 index);
// Index of the span with this routine name, or -1.
int gbrt_span_index(const char* name);
// Allocates ctx->span_off when missing and sets each byte: 1 when the
// span's source bytes differ from ctx->rom (or lie beyond it), else 0.
// Call after every image installation. Returns the number switched off.
u32 gbrt_check_spans(gb_context* ctx);
// The switch-off bytes of ctx, checking the image first when no check has
// been made yet. Never null: without memory for them every span is off.
const u8* gbrt_span_flags_checked(gb_context* ctx);
static inline const u8* gbrt_span_flags(gb_context* ctx) {
    return ctx->span_off ? ctx->span_off : gbrt_span_flags_checked(ctx);
}
// Frees ctx->span_off.
void gbrt_release_spans(gb_context* ctx);

// Translated instructions run per span, counted only in programs that link
// the counting runtime gbrt_counted (tests and tools); elsewhere the count
// stays 0. 1 when this program counts.
u8 gbrt_native_count_enabled();
u64 gbrt_native_count(u32 index);
void gbrt_reset_native_counts();
