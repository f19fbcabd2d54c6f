// The translated regions and their switch-off. Every region records the
// image bytes it was translated from; a region whose bytes differ from the
// image installed in a context is switched off for that context, and the
// page dispatchers then hand its addresses to the interpreter. Written by
// dorvex-translate; do not edit.
#pragma once
#include "gb.h"

// Number of translated regions (the length of gb_context::region_off).
u32 gbrt_region_count();
// Name of region `index` as its listing (or the image decoder) names it, or null.
const char* gbrt_region_name(u32 index);
// Allocates ctx->region_off when missing and sets each byte: 1 when the
// region's source bytes differ from ctx->rom (or lie beyond it), else 0.
// Call after every image installation. Returns the number switched off.
u32 gbrt_check_regions(gb_context* ctx);
// The switch-off bytes of ctx for the page dispatchers: checks the image
// first when no check has been made yet. Null only when out of memory,
// and then every region counts as switched off.
const u8* gbrt_region_flags(gb_context* ctx);
// Frees ctx->region_off.
void gbrt_release_regions(gb_context* ctx);
