// The table of check spans that every translation's regions.cpp defines
// (written by dorvex-translate) and that span_table.cpp reads to answer the
// functions declared in regions.h: each span's routine, region, bank and
// address range, and the image bytes it was translated from as runs of
// consecutive bytes.
#pragma once

#include "gb.h"

struct gbrt_byte_run {
    u32 offset; // in the image
    u32 length;
    const u8* bytes;
};

struct gbrt_span_record {
    const char* name;
    const char* region;
    const char* provenance;
    u32 bank;
    u16 first, last;
    u32 first_run; // index into gbrt_byte_runs
    u32 run_count;
};

extern const u32 gbrt_span_record_count;
extern const gbrt_span_record gbrt_span_records[];
extern const gbrt_byte_run gbrt_byte_runs[];
// gbrt_span_record_count ones (at least one): every span switched off, for a
// context whose own switch-off bytes could not be had.
extern const u8 gbrt_all_spans_off[];
// Translated instructions run per span (at least one entry), counted by the
// translated units of a counting runtime library (translated_unit.h).
extern u64 gbrt_native_counts[];
