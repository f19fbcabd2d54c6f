// The host API: one current machine in a static, driven frame by frame by the
// shell, and the game hooks that the home bank's three hook sites call.
#include "host_api.h"

#include <cstdlib>
#include <cstring>

#include "apu.h"
#include "savestate.h"

// Loads, replaces, saves and ticks one emulated machine, and packs each tick's picture and sound
// into a caller's buffer. A replacement is built completely before the old machine is destroyed,
// so a failed load or restore leaves the running one in place. During a tick the sink collects
// samples in a static buffer, which dv_tick then copies out behind the picture. The start-scene
// request is shared between dv_start_level, which sets it and ticks until it is consumed, and the
// hooks, which the interpreter calls while those ticks run.
u8 g_joypad_dpad = 0xFF;
u8 g_joypad_buttons = 0xFF;

static gb_context* dv_current_context = nullptr;
static i16 dv_audio_buffer[DV_MAX_SAMPLES][2];
static u32 dv_audio_count = 0;
// Belongs to no machine: loading, restoring or closing one leaves the request and the lives
// setting as they are.
static u8 dorvex_start_scene_request = DV_NO_SCENE_REQUEST;
static u8 dorvex_initial_lives_setting = 0;

gb_context* dv_current() { return dv_current_context; }

// Every change of the current machine releases the buttons and drops any
// samples collected for the old one.
static void reset_host_inputs() {
    g_joypad_dpad = 0xFF;
    g_joypad_buttons = 0xFF;
    dv_audio_count = 0;
}

void dv_audio_sink(gb_context*, i16 left, i16 right) {
    // Samples past the 4096th of a tick are dropped, which also keeps the output within
    // DV_FRAME_CAPACITY.
    if (dv_audio_count <= DV_MAX_SAMPLES - 1) {
        dv_audio_buffer[dv_audio_count][0] = left;
        dv_audio_buffer[dv_audio_count][1] = right;
        dv_audio_count++;
    }
}

static void install_host_callbacks(gb_context* ctx) {
    gb_platform_callbacks table;
    std::memset(&table, 0, sizeof table);
    table.audio_sample = dv_audio_sink;
    gb_set_platform_callbacks(ctx, &table);
}

static bool has_both_units(const gb_context* ctx) { return ctx->ppu && ctx->apu; }

// A fresh machine running the image, or null. Nothing current is touched.
static gb_context* build_machine(const u8* image, size_t length) {
    gb_context* ctx = gb_context_create(dorvex_default_config());
    if (!ctx) return nullptr;
    if (!has_both_units(ctx) || !gb_context_load_rom(ctx, image, length)) {
        gb_context_destroy(ctx);
        return nullptr;
    }
    // Reading offset 0x147 relies on the length check in dv_load.
    ctx->cart_type = image[0x147];
    gb_context_reset(ctx, true);
    install_host_callbacks(ctx);
    return ctx;
}

static void make_current(gb_context* ctx) {
    gb_context_destroy(dv_current_context);
    dv_current_context = ctx;
    reset_host_inputs();
}

int dv_load(const u8* image, size_t length) {
    // Only an image of exactly 1,048,576 bytes is accepted; on any failure the current machine
    // keeps running.
    if (!image || length != DV_IMAGE_SIZE) return 0;
    gb_context* ctx = build_machine(image, length);
    if (!ctx) return 0;
    make_current(ctx);
    return 1;
}

void dv_close() {
    gb_context_destroy(dv_current_context);
    dv_current_context = nullptr;
    reset_host_inputs();
}

static void write_u32_le(u8* out, u32 value) {
    out[0] = static_cast<u8>(value);
    out[1] = static_cast<u8>(value >> 8);
    out[2] = static_cast<u8>(value >> 16);
    out[3] = static_cast<u8>(value >> 24);
}

void dv_apply_buttons(gb_context* ctx, u8 buttons) {
    // P1 is read before and after the change because it shows only the lines the guest has
    // selected; a bit going from 1 to 0 is a new press. Lines are active low: buttons 0x11 (Right
    // and A) makes both line bytes 0xFE.
    u8 before = gb_read8(ctx, 0xFF00);
    g_joypad_dpad = static_cast<u8>(~buttons | 0xF0);
    g_joypad_buttons = static_cast<u8>(~(buttons >> 4));
    u8 after = gb_read8(ctx, 0xFF00);
    if ((before & ~after) & 0x0F) ctx->io[IO_IF] |= INT_JOYPAD;
}

static void run_one_frame_of_cycles(gb_context* ctx) {
    u32 remaining = GB_CYCLES_PER_FRAME;
    // A run may end before the budget is used up, so the rest is run in further rounds. Zero
    // progress ends the loop instead of hanging, and an overshoot counts as 0 left, since the
    // unsigned subtraction would wrap.
    while (remaining > 0) {
        if (ctx->frame_ready) gb_reset_frame(ctx);
        u32 ran = gb_run_cycles(ctx, remaining);
        if (ran == 0) break;
        remaining = ran >= remaining ? 0 : remaining - ran;
    }
}

size_t dv_tick(u8 buttons, u8* out, size_t capacity) {
    gb_context* ctx = dv_current_context;
    if (capacity < DV_FRAME_CAPACITY || !out || !ctx) return 0;

    dv_audio_count = 0;
    dv_apply_buttons(ctx, buttons);
    run_one_frame_of_cycles(ctx);
    // Must come before the count is read, so that samples delivered by the sync still belong to
    // this tick.
    gbrt_audio_sync(ctx);

    const u32 samples = dv_audio_count;
    write_u32_le(out, samples);
    write_u32_le(out + 4, static_cast<u32>(ctx->frame_count));

    const u32* picture = gb_get_framebuffer(ctx);
    // By now the machine has already advanced, so this 0 does not mean that nothing ran.
    if (!picture) return 0;
    u8* pixel = out + DV_FRAME_HEADER_BYTES;
    for (int i = 0; i < GB_SCREEN_WIDTH * GB_SCREEN_HEIGHT; i++, pixel += 4) {
        // Reorders each pixel to R, G, B, A bytes with full opacity: 0x00123456 becomes 12 34 56
        // FF.
        const u32 p = picture[i];
        pixel[0] = static_cast<u8>(p >> 16);
        pixel[1] = static_cast<u8>(p >> 8);
        pixel[2] = static_cast<u8>(p);
        pixel[3] = 255;
    }
    u8* sample = out + DV_FRAME_SAMPLES_OFFSET;
    for (u32 i = 0; i < samples; i++, sample += 4) {
        const u16 left = static_cast<u16>(dv_audio_buffer[i][0]);
        const u16 right = static_cast<u16>(dv_audio_buffer[i][1]);
        sample[0] = static_cast<u8>(left);
        sample[1] = static_cast<u8>(left >> 8);
        sample[2] = static_cast<u8>(right);
        sample[3] = static_cast<u8>(right >> 8);
    }
    // Each stereo sample takes 4 bytes: 700 samples give 92,168 + 2,800 = 94,968 bytes used.
    return DV_FRAME_SAMPLES_OFFSET + 4u * samples;
}

// Button presses that walk the guest through its start-up screens while a
// level-start request is pending, keyed on the displayed frame count.
static u8 level_start_buttons(u64 frame) {
    // Each press lasts ten frames, with the buttons released in between: frame 1259 still holds A,
    // frame 1260 holds nothing.
    if ((frame >= 1250 && frame <= 1259) || (frame >= 2000 && frame <= 2009)) return DV_BUTTON_A;
    if ((frame >= 1600 && frame <= 1609) || (frame >= 2400 && frame <= 2409)) return DV_BUTTON_START;
    return 0;
}

enum { LEVEL_START_MAX_TICKS = 5000, LEVEL_START_SETTLED_TICKS = 180 };

int dv_start_level(u8 scene) {
    if (scene > DV_MAX_SCENE || !dv_current_context) return 0;

    gb_context* old = dv_current_context;
    // Detaching the old machine keeps dv_load from destroying it: its ROM is the source of the
    // copy, and it is the fallback if the start fails.
    dv_current_context = nullptr;
    if (!dv_load(old->rom, static_cast<size_t>(old->rom_size))) {
        dv_current_context = old;
        return 0;
    }

    dorvex_request_start_scene(scene);
    int result = 0;
    u8* scratch = static_cast<u8*>(std::malloc(DV_FRAME_CAPACITY));
    if (scratch) {
        u32 settled = 0;
        for (int tick = 0; tick < LEVEL_START_MAX_TICKS; tick++) {
            gb_context* ctx = dv_current_context;
            u8 buttons = dorvex_start_scene_pending() ? level_start_buttons(ctx->frame_count) : 0;
            if (dv_tick(buttons, scratch, DV_FRAME_CAPACITY) == 0) break;
            // Ticks count as settled only once the second hook has consumed the request. The scene
            // number is then checked 180 ticks later, so a guest that has moved on to another
            // scene counts as a failure.
            if (!dorvex_start_scene_pending() && ++settled == LEVEL_START_SETTLED_TICKS) {
                result = ctx->hram[DORVEX_SCENE_NUMBER_ADDR - 0xFF80] == scene ? 1 : 0;
                break;
            }
        }
    }
    std::free(scratch);
    // After a timeout the request may still be pending; left set, it would redirect the next new
    // game of the restored machine.
    dorvex_request_start_scene(DV_NO_SCENE_REQUEST);

    if (result) {
        gb_context_destroy(old);
    } else {
        gb_context_destroy(dv_current_context);
        dv_current_context = old;
    }
    // Drops the samples and button state left by the start-up ticks, whichever machine is now
    // current.
    reset_host_inputs();
    return result;
}

// A machine restored from a savestate over the current machine's image, or
// null. No reset: the savestate supplies the state.
static gb_context* load_state_context(const char* path) {
    // The ROM comes from the current machine, so without one no savestate can be loaded or
    // validated.
    gb_context* current = dv_current_context;
    if (!current) return nullptr;
    gb_context* ctx = gb_context_create(dorvex_default_config());
    if (!ctx) return nullptr;
    if (!has_both_units(ctx) || !gb_context_load_rom(ctx, current->rom, static_cast<size_t>(current->rom_size)) ||
        !gb_context_load_state_file(ctx, path)) {
        gb_context_destroy(ctx);
        return nullptr;
    }
    install_host_callbacks(ctx);
    return ctx;
}

int dv_validate(const char* path) {
    // Validation is a full load into a throwaway machine; the current one is only read.
    gb_context* ctx = load_state_context(path);
    if (!ctx) return 0;
    gb_context_destroy(ctx);
    return 1;
}

int dv_restore(const char* path) {
    gb_context* ctx = load_state_context(path);
    if (!ctx) return 0;
    make_current(ctx);
    return 1;
}

int dv_save(const char* path) {
    if (!dv_current_context) return 0;
    return gb_context_save_state_file(dv_current_context, path) ? 1 : 0;
}

void dv_apply_lives(u8 lives) {
    // Out-of-range values are ignored without a report. The write goes to wram index 0x1000 +
    // 0x0F87 = 0x1F87.
    if (lives < 1 || lives > 9 || !dv_current_context) return;
    // WRAM bank 1 holds the lives counter, whatever bank the guest has mapped.
    dv_current_context->wram[0x1000 + DORVEX_LIVES_WRAM1_OFFSET] = lives;
}

int dorvex_set_initial_lives(u8 lives) {
    // Zero is valid and means no override: the interpreter's hook then keeps the value the guest
    // read.
    if (lives > 9) return 0;
    dorvex_initial_lives_setting = lives;
    return 1;
}

u8 dorvex_initial_lives() { return dorvex_initial_lives_setting; }

int dorvex_request_start_scene(u8 scene) {
    // A refused scene, such as 31, leaves an earlier request standing.
    if (scene > DV_MAX_SCENE && scene != DV_NO_SCENE_REQUEST) return 0;
    dorvex_start_scene_request = scene;
    return 1;
}

int dorvex_start_scene_pending() { return dorvex_start_scene_request != DV_NO_SCENE_REQUEST ? 1 : 0; }

u8 dorvex_apply_start_scene(gb_context* ctx, u8 scene) {
    if (!dorvex_start_scene_pending()) return scene;
    // High RAM is changed as well as the returned value, so later guest reads agree with it. The
    // request stays pending for the second hook.
    ctx->hram[DORVEX_SCENE_NUMBER_ADDR - 0xFF80] = dorvex_start_scene_request;
    return dorvex_start_scene_request;
}

u8 dorvex_scene_intro_previous(u8 value) {
    if (!dorvex_start_scene_pending()) return value;
    u8 request = dorvex_start_scene_request;
    // Clearing the request here makes it work once, and tells dv_start_level that the guest has
    // reached the level start.
    dorvex_start_scene_request = DV_NO_SCENE_REQUEST;
    return request;
}
