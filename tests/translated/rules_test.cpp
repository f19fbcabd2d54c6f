// The translated-code tests catch what they are there to catch: run again
// with every routine forced off, each test about translated code fails; run
// over a translation whose template charges four cycles too many, the tests
// that exercise it fail. (That a stand-in over a listing is dropped, never
// merged, is the kit test's.) The other test executables are run as
// processes.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "romtools.h"

namespace {

// What one child process reported on its output. The caller must look at `ran` before the sets: an
// executable that could not start leaves all three empty, and an empty `failed` would otherwise
// read as a good run.
struct Results {
    // Stays false until the child prints googletest's closing line, so a child that is missing or
    // dies halfway counts as not run, even if some of its tests were already sorted into the sets.
    bool ran = false;
    // Full names as googletest prints them, with the parameter part where there is one, such as
    // `Routines/SwitchedOff.OnlyThatRoutineRunsInTheInterpreter/add_ten`. They are sets because a
    // failed or skipped test is printed twice, once when it ends and once in the closing list, and
    // must count once.
    std::set<std::string> passed, failed, skipped;
};

// Runs a test executable of this build with the environment given and sorts
// its tests by their outcome.
Results run_tests(const std::string& executable, const std::string& environment, const std::string& filter = "") {
    // Each early or incomplete end returns this object as far as it was filled, so `ran` is the
    // one sign that the reading got to the end.
    Results r;
    // The environment text goes unquoted in front of the quoted path, so the shell takes `NAME=1`
    // as an assignment for this one command and this process keeps its own environment. The child
    // still inherits everything set here: an empty string adds nothing, but it clears nothing
    // either.
    std::string cmd = environment + " \"" + std::string(DORVEX_BINARY_DIR) + "/tests/" + executable + "\"";
    // Single quotes keep the shell from expanding the `*` and `?` a googletest filter may hold.
    // Without a filter the option is left out altogether.
    if (!filter.empty()) cmd += " --gtest_filter='" + filter + "'";
    // The child's error output joins the pipe too, so the loop below reads it and drops what is
    // not a status line, and the many expected failures do not fill this test's own log.
    cmd += " 2>&1";
    // A null here means that the pipe or the shell process could not be made. A wrong executable
    // name still gives a valid pipe, which then holds only the shell's complaint, and shows up as
    // `ran` being false.
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    // A line longer than the buffer arrives in pieces. The marker and the test name stand at the
    // front of a status line, so the first piece is the one that matters.
    char buf[4096];
    // Cuts the test name out of a status line, starting after the marker. The name ends at a space
    // (`Suite.Test (3 ms)`), at a comma (`Suite.Test, where GetParam() = ...`) or at the line end.
    // If none of them is found, `end` is npos and the whole rest is taken.
    auto name_of = [](const std::string& line, size_t from) {
        std::string rest = line.substr(from);
        size_t end = rest.find_first_of(" ,\n");
        return rest.substr(0, end);
    };
    // Outcomes are read from the text alone, one line at a time, until the child closes its end of
    // the pipe.
    while (std::fgets(buf, sizeof buf, p)) {
        std::string line = buf;
        // `rfind(marker, 0) == 0` asks whether the line begins with the marker, without searching
        // further along. The three outcome markers are padded to the same width, 13 characters
        // with the trailing space, hence the 13 handed to `name_of` in each branch.
        if (line.rfind("[       OK ] ", 0) == 0) r.passed.insert(name_of(line, 13));
        else if (line.rfind("[  FAILED  ] ", 0) == 0 && line.find(" test") == std::string::npos) r.failed.insert(name_of(line, 13));
        else if (line.rfind("[  SKIPPED ] ", 0) == 0 && line.find(" test") == std::string::npos) r.skipped.insert(name_of(line, 13));
        else if (line.rfind("[==========] ", 0) == 0 && line.find("ran.") != std::string::npos) r.ran = true;
    }
    // Waits for the child to end, so runs do not overlap. The exit status is not used: a child
    // with failing tests exits with an error, and here that is often the wanted result.
    pclose(p);
    return r;
}

// Lists the names for a failure message, in the set's sorted order. Each name brings its own line
// break in front, so the list hangs below the message text, and an empty set adds nothing.
std::string names(const std::set<std::string>& s) {
    std::string out;
    for (const std::string& n : s) out += "\n  " + n;
    return out;
}

} // namespace

// Runs each executable twice, first as it is and then with the routines off. The first run is the
// control: only if nothing fails there can the failures of the second be put down to the missing
// translation.
TEST(Rules, EveryTestAboutTranslatedCodeFailsWithTheRoutinesForcedOff) {
    // Executables are looked up by these names under `tests/` in the build folder. The list is
    // kept by hand, so an executable that is not in it is not checked. Every test in a listed one
    // must depend on native code, because a single test that passes without it fails the check
    // below.
    std::vector<std::string> executables = {"translated_home_bank_boot_test",  "translated_home_bank_far_call_test",
                                            "translated_home_bank_vectors_test", "translated_routines_test",
                                            "translated_home_bank_vblank_test",  "translated_home_bank_sound_requests_test",
                                            "translated_deep_chain_test",      "translated_templates_test",
                                            "translated_home_bank_frame_services_test", "translated_home_bank_joypad_stat_test",
                                            "translated_home_bank_oam_dma_test", "translated_home_bank_lcd_switching_test",
                                            "translated_home_bank_scroll_state_test",
                                            "translated_home_bank_scene_loop_test",
                                            "translated_home_bank_object_records_test",
                                            "translated_home_bank_level_frame_test",
                                            "translated_home_bank_scene_setup_test",
                                            "translated_home_bank_player_checks_test",
                                            "translated_home_bank_level_setup_test",
                                            "translated_home_bank_actor_tiles_test",
                                            "translated_home_bank_status_bar_test",
                                            "translated_home_bank_hud_window_test",
                                            "translated_home_bank_data_unpacker_test",
                                            "translated_home_bank_arithmetic_test",
                                            "translated_home_bank_spawner_test",
                                            "translated_home_bank_objects_spawn_test",
                                            "translated_home_bank_screens_test",
                                            "translated_home_bank_graphics_loaders_test",
                                            "translated_home_bank_palettes_text_test",
                                            "translated_bank02_mode4_test",
                                            "translated_home_bank_sprites_test",
                                            "translated_home_bank_actor_test",
                                            "translated_bank02_hazard_test",
                                            "translated_bank02_lanes_view_test",
                                            "translated_home_bank_raster_test",
                                            "translated_bank02_level_events_test",
                                            "translated_bank02_mode4_frames_test",
                                            "translated_bank01_metasprite_writers_test",
                                            "translated_bank01_jump_motion_test",
                                            "translated_bank01_pause_test",
                                            "translated_bank01_vertical_shifts_test",
                                            "translated_bank01_pushed_object_test",
                                            "translated_bank02_horizontal_momentum_test",
                                            "translated_bank01_player_resets_test",
                                            "translated_bank01_object_sprites_test",
                                            "translated_bank01_events_test",
                                            "translated_bank01_area_bounds_test",
                                            "translated_bank06_data_area_test",
                                            "translated_bank06_scroll_engine_test",
                                            "translated_bank06_palettes_test",
                                            "translated_bank06_double_speed_test",
                                            "translated_bank06_map_attributes_test",
                                            "translated_bank06_screen_maps_test",
                                            "translated_bank06_player_test",
                                            "translated_bank06_password_display_test",
                                            "translated_bank06_non_color_screen_test",
                                            "translated_bank06_window_panel_test",
                                            "translated_bank0f_frame_tick_test",
                                            "translated_bank0f_channel_step_test",
                                            "translated_bank0f_silencing_test",
                                            "translated_bank0f_sequence_reader_test",
                                            "translated_bank0f_song_starts_test",
                                            "translated_bank0f_sequence_commands_test",
                                            "translated_bank0f_effect_starters_test",
                                            "translated_bank0f_fades_tone_test",
                                            "translated_bank0f_scenario_test",
                                            "translated_bank0f_noise_player_test",
                                            "translated_bank02_oam_tail_hide_test",
                                            "translated_bank02_forced_run_test",
                                            "translated_bank02_scroll_target_test",
                                            "translated_bank03_spawn_search_test",
                                            "translated_bank03_block_patch_test",
                                            "translated_bank03_actor_anim_pick_test",
                                            "translated_bank03_anim_primitives_test",
                                            "translated_bank03_ground_poses_test",
                                            "translated_bank03_vertical_phase_test",
                                            "translated_bank03_mono_fades_test",
                                            "translated_bank03_player_sprite_frame_test",
                                            "translated_bank03_window_tests_test",
                                            "translated_bank03_object_frames_test",
                                            "translated_bank03_touch_handlers_test",
                                            "translated_bank03_object_routines_test",
                                            "translated_bank04_passage_triggers_test",
                                            "translated_bank04_top_cell_stop_test",
                                            "translated_bank04_carryable_update_test",
                                            "translated_bank04_platform_wanderer_timed_test",
                                            "translated_bank04_runner_test",
                                            "translated_bank04_spawner_scene_flags_test",
                                            "translated_bank04_player_rise_test",
                                            "translated_bank04_block_spawn_entry_test",
                                            "translated_bank03_actor_logic_test",
                                            "translated_bank03_lives_display_test",
                                            "translated_bank03_solid_handlers_test",
                                            "translated_bank02_bg_map_streamer_test",
                                            "translated_bank02_run_speed_step_test",
                                            "translated_bank02_free_movement_test",
                                            "translated_bank02_puzzle_board_test",
                                            "translated_bank02_puzzle_grid_cursor_test",
                                            "translated_bank02_puzzle_moves_test",
                                            "translated_bank02_puzzle_sprites_test",
                                            "translated_bank02_puzzle_shuffle_test",
                                            "translated_bank02_puzzle_frame_test",
                                            "translated_bank02_puzzle_setup_test",
                                            "translated_bank02_puzzle_scene_test",
                                            "translated_bank02_puzzle_vblank_test",
                                            "translated_bank02_puzzle_glide_test",
                                            "translated_bank02_course_rows_test",
                                            "translated_bank02_course_setup_test",
                                            "translated_bank02_course_frame_step_test",
                                            "translated_bank02_course_speed_test",
                                            "translated_bank02_course_digits_test",
                                            "translated_bank02_course_scene_test",
                                            "translated_bank02_course_objects_test",
                                            "translated_bank02_course_drift_test",
                                            "translated_bank02_course_sprites_test",
                                            "translated_bank01_input_scripts_test",
                                            "translated_bank01_player_damage_test",
                                            "translated_bank01_player_input_test",
                                            "translated_bank01_player_state_test",
                                            "translated_bank01_scene_entries_test",
                                            "translated_bank02_course_builder_test",
                                            "translated_bank02_game_mode_vblanks_test",
                                            "translated_bank02_mode3_layers_timer_test",
                                            "translated_bank01_door_entry_test",
                                            "translated_bank01_door_lookup_test",
                                            "translated_bank01_walking_test",
                                            "translated_bank01_position_triggers_test",
                                            "translated_bank01_level_setups_test",
                                            "translated_bank01_frame_handlers_test",
                                            "translated_bank01_animated_tiles_test",
                                            "translated_bank04_boot_screen_test",
                                            "translated_bank01_climbing_test",
                                            "translated_bank04_object_record_copy_test",
                                            "translated_bank04_object_support_test",
                                            "translated_bank04_object_distance_speed_test",
                                            "translated_bank04_object_behaviours_test",
                                            "translated_bank04_timed_encounter_objects_test",
                                            "translated_bank04_title_button_codes_test",
                                            "translated_bank04_plain_walker_handlers_test",
                                            "translated_bank04_rise_drop_behaviours_test",
                                            "translated_bank04_patrol_trail_placement_test",
                                            "translated_bank04_byte_copies_test",
                                            "translated_bank04_patrol_object_handler_test",
                                            "translated_bank04_patrol_speed_height_test",
                                            "translated_bank04_patrol_movement_test",
                                            "translated_bank04_left_runner_test"};
    // The translated public test ROMs, where they are here to be translated.
    if (!romtools::testroms_dir(DORVEX_DEFAULT_TESTROMS).empty())
        for (const char* t : {"translated_cpu_instrs_translated_test", "translated_instr_timing_translated_test",
                              "translated_mem_timing_translated_test"})
            executables.push_back(t);
    // The expectations let the loop go on to the next executable, so one run can report several
    // offenders. The two assertions on `ran` leave the whole test instead, and the executables
    // after that one are not tried.
    for (const std::string& e : executables) {
        // Adds the executable's name to each failure reported in this pass. The messages below
        // give test names at most, which would not say where to look.
        SCOPED_TRACE(e);
        // No variable is added, so this run uses the translation as built, provided the variable
        // of the second run is not already set in this process's own environment.
        Results normal = run_tests(e, "");
        // Has to come before the look at `failed`, which is also empty when the executable did not
        // start.
        ASSERT_TRUE(normal.ran);
        // Skipped tests are accepted in this run; only the forced run below insists that there are
        // none.
        EXPECT_TRUE(normal.failed.empty()) << "fails even with the translation:" << names(normal.failed);
        // The same executable without a filter, so the forced run covers the same tests as the
        // control.
        Results forced = run_tests(e, "DORVEX_FORCE_SPANS_OFF=1");
        ASSERT_TRUE(forced.ran);
        // The two checks that follow would also hold for an executable that ran no tests at all.
        // This one demands at least one real failure. Together they mean that with six tests the
        // forced run must give six failed, none passed and none skipped.
        EXPECT_FALSE(forced.failed.empty());
        // A test named here gets its result without any native code, so it would not notice if the
        // translation stopped being used.
        EXPECT_TRUE(forced.passed.empty()) << "still passes with every routine off:" << names(forced.passed);
        // A skipped test is neither passed nor failed, so without this check it would slip through
        // the two above.
        EXPECT_TRUE(forced.skipped.empty()) << "skips with every routine off:" << names(forced.skipped);
    }
}

// Here the translation does run but counts wrongly, which the forced-off runs cannot show. RST 18
// is an example: it takes 36 cycles in the interpreter, and with four too many on its one LD H,A
// the translated run comes to 40, a difference the comparison has to report.
TEST(Rules, ATemplateChargingFourCyclesTooManyIsCaught) {
    // ADD A,n in the routines fixture: every run that executes it natively
    // fails; the one that switches its routine off does not run it.
    Results routines = run_tests("translated_routines_skewed", "");
    // Without a completed run both sets could be empty or partial, and the comparisons below would
    // blame the tests and not the start of the executable.
    ASSERT_TRUE(routines.ran);
    // The whole set is compared, so a second passing test is an error just as a failing `add_ten`
    // is. The name is put together from the suite's instantiation prefix, the fixture, the test
    // and the routine name its parameter gives, so renaming any of these in the routines test
    // means changing it here.
    EXPECT_EQ(routines.passed, (std::set<std::string>{"Routines/SwitchedOff.OnlyThatRoutineRunsInTheInterpreter/add_ten"}))
        << "passed:" << names(routines.passed);
    // The routines test has six tests: one for the whole path and five for the switched-off
    // routines. Take away `add_ten` and five remain. A new row in its table of cases changes this
    // number.
    EXPECT_EQ(routines.failed.size(), 5u) << names(routines.failed);
    // LD H,A in the home bank (RST 18's last step before its return): the
    // restart services' comparison with the interpreter catches it.
    Results home = run_tests("translated_home_bank_skewed", "", "HomeBankFarCall.RestartServicesDoTheirWork");
    // A filter that matches nothing still lets googletest finish and print its closing line, so
    // this alone does not show that the chosen test ran. The next check does.
    ASSERT_TRUE(home.ran);
    // Exactly the filtered test must have failed. If it were renamed, the filter would select
    // nothing, `failed` would be empty and this would fail, so the check cannot pass for lack of a
    // test.
    EXPECT_EQ(home.failed, (std::set<std::string>{"HomeBankFarCall.RestartServicesDoTheirWork"})) << "passed:" << names(home.passed);
}
