// Battery RAM and MBC3 clock persistence through the host's callback slots
// 4-7, the save name they are stored under, and the plug-in port teardown.
// The runtime never opens a file for these itself.
#pragma once

#include "gb.h"

enum { GB_RTC_RECORD_SIZE = 40, GB_RTC_RECORD_VERSION = 2, GB_SAVE_NAME_SIZE = 64 };

// A decoded clock record ("CTRG", version 1 or 2).
struct gb_rtc_state {
    u64 saved_time; // wall-clock seconds at the save
    u64 cycles;     // rtc_cycles as stored
    u8 live[5];     // S, M, H, DL, DH
    u8 latched[5];
    u8 latch_armed;
};

// ---------------------------------------------------------------------------
// The plug-in port. The runtime only ever tears one down.
// ---------------------------------------------------------------------------
typedef void (*gbrt_port_deactivate_fn)(void* user_data, void* area);
typedef void (*gbrt_port_log_fn)(void* user_data, int level, const char* name, const char* text);

enum { GBRT_PORT_MAX_EXTENSIONS = 16, GBRT_PORT_AREA_SIZE = 256 };

struct gbrt_port_module {
    const char* name;
    void* user_data;
    gbrt_port_deactivate_fn deactivate;
};

struct gbrt_port_extension {
    const char* name;
    void* user_data;
    gbrt_port_deactivate_fn deactivate;
};

struct gbrt_port_logger {
    void* user_data;
    gbrt_port_log_fn log;
};

// Allocated with malloc or calloc by whoever attaches it; the context frees
// it with free() when it detaches it.
struct gbrt_port {
    gbrt_port_module module;
    gbrt_port_logger logger;
    gbrt_port_extension extensions[GBRT_PORT_MAX_EXTENSIONS];
    u32 extension_count;
    u8 module_area[GBRT_PORT_AREA_SIZE];    // handed to the module's hook
    u8 extension_area[GBRT_PORT_AREA_SIZE]; // handed to the extensions' hooks
};

// ---------------------------------------------------------------------------
// Persistence
// ---------------------------------------------------------------------------
int gb_context_save_ram(gb_context* ctx);
int gb_context_save_battery_snapshot(gb_context* ctx, const u8* data, size_t length);
void gb_load_battery_ram(gb_context* ctx);
void gb_load_rtc(gb_context* ctx);
void gb_persistence_name(const gb_context* ctx, char out[GB_SAVE_NAME_SIZE]);
void gb_title_save_name(const gb_context* ctx, char out[17]);
int gb_title_name_differs(const gb_context* ctx, const char* name);
int gb_parse_rtc_record(const u8 record[GB_RTC_RECORD_SIZE], gb_rtc_state* out, u32* version);
void gb_rtc_advance_seconds(gb_context* ctx, u64 seconds);

// Builds a version-2 clock record from the context's clock state.
void gb_build_rtc_record(const gb_context* ctx, u64 wall_time, u8 out[GB_RTC_RECORD_SIZE]);
// The wall-clock seconds persistence uses (fixed time from the configuration,
// else the system clock, negative taken as 0).
u64 gb_persistence_wall_time(const gb_context* ctx);

void gbrt_port_detach(gb_context* ctx);
void gbrt_port_deactivate_extensions(gbrt_port* port);
