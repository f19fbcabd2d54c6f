// The guest variables the translated-code tests use most, under the names
// the listings' variables.inc gives them, each looked up once per process
// (kit::guest_addr). A test that needs another one names it through
// kit::guest_addr itself.
#pragma once

#include <cstdint>

#include "guest_names.h"

namespace guest {

// Each constant holds the address of a guest variable, not its contents: a test passes it to
// kit::ram, kit::set_ram or the bus functions together with a context. The lookups run as dynamic
// initialisers, normally before main, and the first one to run makes kit::guest_addr read the
// listings. A name that no variables.inc gives therefore throws during start-up, outside any
// test's reach, and ends the process, even if no test uses that constant. Being inline, each
// constant is one object shared by all the sources that include it.
inline const uint16_t actor_anchor = kit::guest_addr("actor_anchor");
inline const uint16_t actor_buffer_select = kit::guest_addr("actor_buffer_select");
inline const uint16_t actor_flip = kit::guest_addr("actor_flip");
inline const uint16_t actor_frame_state = kit::guest_addr("actor_frame_state");
inline const uint16_t area_inside_flag = kit::guest_addr("area_inside_flag");
inline const uint16_t button_code_stage = kit::guest_addr("button_code_stage");
inline const uint16_t camera_x = kit::guest_addr("camera_x");
inline const uint16_t camera_y = kit::guest_addr("camera_y");
// kit::map_rom_bank stores the bank number here before it writes the bank register. A plain
// kit::set_ram to this address changes only the byte and leaves the mapping at 0x4000 as it was;
// kit::mapped_rom_bank reports the mapping itself.
inline const uint16_t current_rom_bank = kit::guest_addr("current_rom_bank");
inline const uint16_t damage_cooldown = kit::guest_addr("damage_cooldown");
inline const uint16_t difficulty_level = kit::guest_addr("difficulty_level");
inline const uint16_t failure_flag = kit::guest_addr("failure_flag");
inline const uint16_t fall_test_guard = kit::guest_addr("fall_test_guard");
inline const uint16_t frame_counter = kit::guest_addr("frame_counter");
inline const uint16_t frame_ready_flag = kit::guest_addr("frame_ready_flag");
inline const uint16_t game_mode = kit::guest_addr("game_mode");
inline const uint16_t health = kit::guest_addr("health");
inline const uint16_t hud_row_buffer = kit::guest_addr("hud_row_buffer");
inline const uint16_t joypad_held = kit::guest_addr("joypad_held");
inline const uint16_t joypad_pressed = kit::guest_addr("joypad_pressed");
// This name and the one ending in _high are looked up separately; nothing here derives the second
// address as the first plus one, so both must stay in the listings.
inline const uint16_t last_sound_call = kit::guest_addr("last_sound_call");
inline const uint16_t last_sound_call_high = kit::guest_addr("last_sound_call_high");
inline const uint16_t lcd_enabled_flag = kit::guest_addr("lcd_enabled_flag");
inline const uint16_t lcdc_shadow = kit::guest_addr("lcdc_shadow");
inline const uint16_t lives_count = kit::guest_addr("lives_count");
inline const uint16_t mode4_anim_phase = kit::guest_addr("mode4_anim_phase");
inline const uint16_t mode4_anim_tick = kit::guest_addr("mode4_anim_tick");
inline const uint16_t mode4_distance = kit::guest_addr("mode4_distance");
inline const uint16_t mode4_distance_end = kit::guest_addr("mode4_distance_end");
inline const uint16_t mode4_end_flag = kit::guest_addr("mode4_end_flag");
inline const uint16_t mode4_subframe = kit::guest_addr("mode4_subframe");
inline const uint16_t oam_write_pointer = kit::guest_addr("oam_write_pointer");
inline const uint16_t object_area_bounds = kit::guest_addr("object_area_bounds");
inline const uint16_t object_number_counter = kit::guest_addr("object_number_counter");
inline const uint16_t object_records = kit::guest_addr("object_records");
inline const uint16_t object_scan_only_type = kit::guest_addr("object_scan_only_type");
inline const uint16_t object_scan_skip_type = kit::guest_addr("object_scan_skip_type");
inline const uint16_t object_spawn_slots = kit::guest_addr("object_spawn_slots");
inline const uint16_t object_x = kit::guest_addr("object_x");
inline const uint16_t object_y = kit::guest_addr("object_y");
inline const uint16_t palette_base_buffer = kit::guest_addr("palette_base_buffer");
inline const uint16_t palette_display_buffer = kit::guest_addr("palette_display_buffer");
inline const uint16_t pattern_load_end_high = kit::guest_addr("pattern_load_end_high");
inline const uint16_t player_state = kit::guest_addr("player_state");
inline const uint16_t player_x = kit::guest_addr("player_x");
inline const uint16_t player_y = kit::guest_addr("player_y");
inline const uint16_t player_y_copy = kit::guest_addr("player_y_copy");
inline const uint16_t previous_scene = kit::guest_addr("previous_scene");
inline const uint16_t random_state = kit::guest_addr("random_state");
inline const uint16_t scene_change_request = kit::guest_addr("scene_change_request");
inline const uint16_t scene_exit_byte = kit::guest_addr("scene_exit_byte");
// kit::ram and kit::bus_read fetch one byte at an address like this; a value stored as a word
// needs ram16 or bus_read16, which take the low byte from the address itself and the high byte
// from the next one.
inline const uint16_t scene_frame_handler = kit::guest_addr("scene_frame_handler");
inline const uint16_t scene_number = kit::guest_addr("scene_number");
inline const uint16_t script_step = kit::guest_addr("script_step");
inline const uint16_t scroll_published_scy = kit::guest_addr("scroll_published_scy");
inline const uint16_t sequence_address = kit::guest_addr("sequence_address");
inline const uint16_t sequence_match_index = kit::guest_addr("sequence_match_index");
inline const uint16_t sequence_pointer = kit::guest_addr("sequence_pointer");
inline const uint16_t shadow_oam = kit::guest_addr("shadow_oam");
// As with the last_sound_call pair, the address of the _high name comes from its own entry in the
// listings.
inline const uint16_t sound_call_address = kit::guest_addr("sound_call_address");
inline const uint16_t sound_call_address_high = kit::guest_addr("sound_call_address_high");
inline const uint16_t sound_call_request = kit::guest_addr("sound_call_request");
inline const uint16_t sound_driver_enabled = kit::guest_addr("sound_driver_enabled");
inline const uint16_t sound_effect_entries = kit::guest_addr("sound_effect_entries");
inline const uint16_t sound_effect_queue = kit::guest_addr("sound_effect_queue");
inline const uint16_t stack_top = kit::guest_addr("stack_top");
inline const uint16_t stat_jump_vector = kit::guest_addr("stat_jump_vector");
inline const uint16_t text_variant_index = kit::guest_addr("text_variant_index");
inline const uint16_t tile_map_buffer = kit::guest_addr("tile_map_buffer");
inline const uint16_t timer_digits = kit::guest_addr("timer_digits");
inline const uint16_t vblank_flag = kit::guest_addr("vblank_flag");
// kit::select_vram_bank stores here and then writes 0xFF4F. kit::vram takes its bank as an
// argument, so it consults neither this byte nor the register.
inline const uint16_t vram_bank_shadow = kit::guest_addr("vram_bank_shadow");
inline const uint16_t work_position = kit::guest_addr("work_position");
// kit::map_wram_bank stores here and then writes 0xFF70. The direct accessors ignore both: they
// use the bank passed to them, bank 1 by default, so a test can still reach this variable by its
// address while another bank is mapped at 0xD000.
inline const uint16_t wram_bank_shadow = kit::guest_addr("wram_bank_shadow");

}  // namespace guest
