// The runtime's face towards the application shell: flat functions over one
// current machine, plus the game hooks that three instructions of the home
// bank call instead of doing their plain work.
#pragma once

#include "gb.h"

enum {
    DV_FRAME_HEADER_BYTES = 8,
    DV_FRAME_PICTURE_BYTES = GB_SCREEN_WIDTH * GB_SCREEN_HEIGHT * 4,          // 92,160
    DV_FRAME_SAMPLES_OFFSET = DV_FRAME_HEADER_BYTES + DV_FRAME_PICTURE_BYTES, // 92,168
    DV_MAX_SAMPLES = 4096,
    DV_FRAME_CAPACITY = DV_FRAME_SAMPLES_OFFSET + 4 * DV_MAX_SAMPLES, // 108,552
    DV_IMAGE_SIZE = 1048576,
    DV_MAX_SCENE = 30,
    DV_NO_SCENE_REQUEST = 255,
};

// dv_buttons: a set bit means pressed.
enum {
    DV_BUTTON_RIGHT = 0x01,
    DV_BUTTON_LEFT = 0x02,
    DV_BUTTON_UP = 0x04,
    DV_BUTTON_DOWN = 0x08,
    DV_BUTTON_A = 0x10,
    DV_BUTTON_B = 0x20,
    DV_BUTTON_SELECT = 0x40,
    DV_BUTTON_START = 0x80,
};

// Guest addresses that the host reads or writes directly.
enum {
    DORVEX_SCENE_NUMBER_ADDR = 0xFFE8,  // high RAM
    DORVEX_LIVES_WRAM1_OFFSET = 0x0F87, // WRAM bank 1, guest 0xDF87
};

// Sets the joypad lines from a dv_buttons byte and raises the joypad
// interrupt for every line that the guest's P1 selection shows going from
// released to pressed (dv_tick does it before each frame; the headless
// runner too, for machines it runs itself).
void dv_apply_buttons(gb_context* ctx, u8 buttons);

int dv_load(const u8* image, size_t length);
void dv_close();
size_t dv_tick(u8 buttons, u8* out, size_t capacity);
int dv_start_level(u8 scene);
int dv_save(const char* path);
int dv_validate(const char* path);
int dv_restore(const char* path);
void dv_apply_lives(u8 lives);

// Game hooks and their setters.
int dorvex_set_initial_lives(u8 lives);
u8 dorvex_initial_lives();
int dorvex_request_start_scene(u8 scene);
int dorvex_start_scene_pending();
u8 dorvex_apply_start_scene(gb_context* ctx, u8 scene);
u8 dorvex_scene_intro_previous(u8 value);

// The audio sink installed in every machine the host API creates.
void dv_audio_sink(gb_context* ctx, i16 left, i16 right);

// The current machine (tests and tools only; the shell never sees it).
gb_context* dv_current();
