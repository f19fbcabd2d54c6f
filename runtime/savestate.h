// The savestate file: a 56-byte header, a 1256-byte body of CPU, clock, DMA,
// cartridge and statistics state, then the memories and both unit records.
// Little-endian throughout.
#pragma once

#include "gb.h"

enum {
    GB_SAVESTATE_VERSION = 9,
    GB_SAVESTATE_HEADER_SIZE = 56,
    GB_SAVESTATE_BODY_SIZE = 1256,
};

// 1 when the whole file was written, else 0 (and no file is left behind).
// The file is created new: a name already taken (a file, a link, anything)
// gives 0 and is left as it was.
int gb_context_save_state_file(gb_context* ctx, const char* path);
// 1 when the file was checked and applied; else 0 and the context is unchanged.
int gb_context_load_state_file(gb_context* ctx, const char* path);

// Body conversion. gb_serialize_state zero-fills the 1256 bytes first.
void gb_serialize_state(const gb_context* ctx, u8* body);
void gb_deserialize_state(gb_context* ctx, const u8* body);

// 64-bit FNV-1a of the context's whole image, from the runtime's start value.
u64 gb_savestate_image_hash(const gb_context* ctx);
