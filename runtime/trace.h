// Diagnostics: the PPU trace file and its line writers, the LCD on/off
// statistics, the entry trace, and the exported debug switches.
//
// Only the PPU trace can be switched on in this program, from outside, through
// GBRT_PPU_TRACE (the file) and GBRT_PPU_TRACE_FRAMES ("N", "A-B" or "-B").
#pragma once

#include "gb.h"

// ---------------------------------------------------------------------------
// Process-wide trace settings, read once by the first gb_context_create.
// ---------------------------------------------------------------------------
extern char* gbrt_ppu_trace_path;      // copy of GBRT_PPU_TRACE, or null
extern u64 gbrt_ppu_trace_first_frame; // both 0: every frame
extern u64 gbrt_ppu_trace_last_frame;
extern char* gbrt_entry_trace_path; // never set in this program

// Reads the environment on the first call of the process; later calls do
// nothing.
void gbrt_trace_read_environment();
// Opens the entry trace and the PPU trace for a new context, when configured,
// and reports them on standard error.
void gbrt_trace_open_files(gb_context* ctx);
// Closes the context's trace files.
void gbrt_trace_close_files(gb_context* ctx);
// True when the PPU trace is open and the current frame is in the traced range.
bool gbrt_ppu_trace_active(const gb_context* ctx);

// Parses a GBRT_PPU_TRACE_FRAMES value into the two bounds.
void gbrt_parse_trace_frames(const char* text, u64* first, u64* last);

// ---------------------------------------------------------------------------
// Exported debug switches and limits, kept for debugging by hand (set them
// from a debugger or a scratch build). Where each acts, and who sets it:
//   gbrt_trace_enabled          [TRACE] lines from dispatch, the interpreter,
//                               gb_tick and OAM DMA; it also sends every tick
//                               down the clock's full step. Dormant: nothing
//                               sets it.
//   gbrt_force_scalar_timer     the clock steps the divider and TIMA one cycle
//                               at a time instead of in spans. Dormant.
//   gbrt_force_eager_audio      the sound unit is stepped on every tick
//                               instead of lazily. Dormant.
//   gbrt_force_full_tick        every tick takes the clock's full step; set by
//                               the quiet-span conformance test.
//   gbrt_force_spans_off        the image check switches every translated
//                               routine off; set by the translated tests'
//                               forced-off runs.
//   gbrt_benchmark_fast_tick_enabled
//                               a coarser, inexact clock for benchmarks: the
//                               full clock step counts quiet 4-cycle ticks
//                               only, a halted CPU waiting for VBlank jumps to
//                               it, and the translated units' fixed code
//                               (translated_unit.h, so every generated unit
//                               reads it) takes LCD registers and DIV straight
//                               from the record. Set only by the clock test
//                               that runs the clock both ways.
//   gbrt_log_lcd_transitions    [LCD] lines; set by the trace test.
//   gbrt_instruction_limit, gbrt_instruction_count,
//   gbrt_instruction_limit_callback
//                               dispatch counts instructions and calls the
//                               callback at the limit; set by the translated
//                               routines test.
//   gbrt_dispatch_fallback_tracking_enabled
//                               dispatch records the addresses that fell back
//                               to the interpreter; set by the coverage tool
//                               and the dispatch tests.
//   gbrt_test_breakpoint_enabled
//                               LD B,B yields (interpreter, RAM executor and
//                               translated code); set by the rom tools and
//                               the harness tests.
// (gbrt_trace_enabled, the instruction limit, the fallback tracking, the test
// breakpoint and the fast tick are declared in gb.h.)
// ---------------------------------------------------------------------------
extern u8 gbrt_rgb_framebuffer_enabled; // 1: finished frames are converted to RGB
extern u8 gbrt_log_lcd_transitions;     // 1: [LCD] lines on standard error
extern u8 gbrt_force_scalar_timer;      // 1: the timer steps cycle by cycle
extern u8 gbrt_force_eager_audio;       // 1: the sound unit is stepped every tick
extern u8 gbrt_force_full_tick;         // 1: every tick takes the clock's full step
extern u8 gbrt_force_spans_off;         // 1: the image check switches every translated routine off

// ---------------------------------------------------------------------------
// PPU trace writers. Each writes nothing unless the trace is active.
// ---------------------------------------------------------------------------
void gbrt_log_ppu_scanline(gb_context* ctx, u8 ly, u32 mode, u8 lcdc, u8 stat, u8 scx, u8 scy, u8 wx, u8 wy, u8 bgp,
                           u8 obp0, u8 obp1, u8 window_line, u8 window_triggered);
void gbrt_log_ppu_register_write(gb_context* ctx, u16 address, u8 old_value, u8 new_value, u8 ly, u32 mode);
void gbrt_log_oam_snapshot(gb_context* ctx, const char* reason);
void gbrt_log_stat_irq_check(gb_context* ctx, const char* reason, u8 ly, u32 mode, u8 stat, u8 state, u8 enable,
                             u8 active, u8 previous_line, u8 new_line);
void gbrt_log_stat_irq_request(gb_context* ctx, const char* reason, u8 ly, u32 mode, u8 stat, u8 active, u8 if_before,
                               u8 if_after);
void gbrt_log_interrupt_service(gb_context* ctx, const char* name, u16 vector, u8 if_before, u8 ie, u8 bit, u16 pc,
                                u16 sp);
void gbrt_log_actor_write(gb_context* ctx, u16 address, u8 value);
void gb_log_vram_write(gb_context* ctx, u16 address, u8 value, bool accepted, const char* reason);
void gb_log_oam_write(gb_context* ctx, u16 address, u8 value, bool accepted, const char* reason);
void gb_log_dma_start(gb_context* ctx, u8 value);

// Entry trace: "bank:pc" lines while entry_trace_enabled and the file is open.
void gbrt_log_trace(gb_context* ctx, u32 bank, u16 pc);

// LCD on/off bookkeeping, called by the picture unit on an LCDC write that
// switches the LCD off or on.
void gbrt_note_lcd_transition(gb_context* ctx, bool on, u8 old_lcdc, u8 new_lcdc, u8 ly, u32 mode);
