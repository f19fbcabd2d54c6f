# Test-only translations, built into the build tree (never into generated/):
# public test ROMs translated from their images, and listing fixtures of the
# translated-code tests. Each becomes an object library that is linked into
# the test of the same name once the tests exist (deferred to the end of the
# top-level directory, which adds the tests after the tools).

set(DORVEX_TRANSLATIONS_DIR ${CMAKE_CURRENT_BINARY_DIR}/translations)
set(DORVEX_TESTROMS_DIR "${CMAKE_SOURCE_DIR}/../shared/testroms")
if(DEFINED ENV{DORVEX_TESTROMS})
  set(DORVEX_TESTROMS_DIR "$ENV{DORVEX_TESTROMS}")
endif()

# Translation of a cartridge image: units image_bank00.cpp ... one per bank.
function(dorvex_image_translation name rom test)
  if(NOT EXISTS ${rom})
    message(STATUS "dorvex-translate: ${rom} missing; ${test} runs without its translation")
    return()
  endif()
  file(SIZE ${rom} size)
  math(EXPR banks "${size} / 16384")
  set(out ${DORVEX_TRANSLATIONS_DIR}/${name})
  set(outputs ${out}/dispatchers.cpp ${out}/regions.cpp)
  math(EXPR last "${banks} - 1")
  foreach(b RANGE 0 ${last})
    math(EXPR hex "${b}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${hex}" 2 -1 digits)
    string(TOLOWER "${digits}" digits)
    string(LENGTH "${digits}" len)
    if(len LESS 2)
      set(digits "0${digits}")
    endif()
    list(APPEND outputs ${out}/image_bank${digits}.cpp)
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND dorvex-translate --image ${rom} ${ARGN} --out ${out}
    DEPENDS dorvex-translate ${rom}
    COMMENT "Translating ${name}" VERBATIM)
  dorvex_translation_library(${name} "${test}" ${out} "${outputs}" ${outputs})
endfunction()

# Translation of listing files (test fixtures), with their sparse image:
# dorvex_listing_translation(name TESTS test... FILES listing... [OPTIONS arg...]
# [DEPENDS file...] [ONLY unit...]): OPTIONS passed on to the translator,
# DEPENDS the files the listings include. ONLY compiles just those units of
# the translation; the test takes everything else (the other units, the
# dispatchers, the span table) from the runtime library, which must then hold
# the same translation of them.
function(dorvex_listing_translation name)
  cmake_parse_arguments(ARG "" "" "TESTS;FILES;OPTIONS;DEPENDS;ONLY" ${ARGN})
  set(out ${DORVEX_TRANSLATIONS_DIR}/${name})
  set(units)
  set(sources)
  foreach(f ${ARG_FILES})
    list(APPEND sources ${f})
    file(STRINGS ${f} lines REGEX "^[ \t]*\\.unit[ \t]+")
    foreach(l ${lines})
      string(REGEX REPLACE "^[ \t]*\\.unit[ \t]+([A-Za-z0-9_]+).*" "\\1" u "${l}")
      list(APPEND units ${out}/${u}.cpp)
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES units)
  set(listing_args)
  foreach(f ${sources})
    list(APPEND listing_args --listing ${f})
  endforeach()
  set(outputs ${out}/dispatchers.cpp ${out}/regions.cpp ${units})
  add_custom_command(OUTPUT ${outputs} ${out}/image.txt
    COMMAND dorvex-translate ${listing_args} ${ARG_OPTIONS} --out ${out} --sparse-image ${out}/image.txt
    DEPENDS dorvex-translate ${sources} ${ARG_DEPENDS}
    COMMENT "Translating listing ${name}" VERBATIM)
  set(compiled ${outputs})
  if(ARG_ONLY)
    list(TRANSFORM ARG_ONLY REPLACE "(.+)" "${out}/\\1.cpp" OUTPUT_VARIABLE compiled)
  endif()
  dorvex_translation_library(${name} "${ARG_TESTS}" ${out} "${compiled}" ${outputs} ${out}/image.txt)
endfunction()

# dorvex_translation_library(name tests out compiled output...): an object
# library of the .cpp files among `compiled`, made with the outputs.
function(dorvex_translation_library name tests out compiled)
  set(files ${compiled})
  list(FILTER files INCLUDE REGEX "\\.cpp$")
  # Built only for a test or benchmark that links it.
  add_library(dorvex_tx_${name} OBJECT EXCLUDE_FROM_ALL ${files})
  target_include_directories(dorvex_tx_${name} BEFORE PRIVATE ${out})
  target_include_directories(dorvex_tx_${name} PRIVATE ${CMAKE_SOURCE_DIR}/runtime)
  target_compile_options(dorvex_tx_${name} PRIVATE -O2)
  # Translations that tests use count their instructions, as gbrt_counted does.
  if(tests)
    target_compile_definitions(dorvex_tx_${name} PRIVATE DORVEX_NATIVE_COUNT=1)
  endif()
  add_custom_target(dorvex_tx_${name}_files DEPENDS ${ARGN})
  foreach(test ${tests})
    set_property(GLOBAL APPEND PROPERTY DORVEX_TRANSLATION_LINKS "${test}|dorvex_tx_${name}|${out}")
  endforeach()
endfunction()

# Links every translation into its test (called once the tests exist). The
# test kit, compiled once for all tests, learns at link time that its test
# carries a translation of its own: from the marker linked in here.
file(CONFIGURE OUTPUT ${DORVEX_TRANSLATIONS_DIR}/translation_linked.cpp CONTENT
  "// This test binary carries a translation of its own (translations.cmake).\nextern \"C\" const char dorvex_translation_linked = 1;\n")
set_property(GLOBAL PROPERTY DORVEX_TRANSLATION_MARKER ${DORVEX_TRANSLATIONS_DIR}/translation_linked.cpp)
function(dorvex_link_translations)
  get_property(links GLOBAL PROPERTY DORVEX_TRANSLATION_LINKS)
  get_property(marker GLOBAL PROPERTY DORVEX_TRANSLATION_MARKER)
  foreach(entry ${links})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 test)
    list(GET parts 1 lib)
    list(GET parts 2 out)
    if(TARGET ${test})
      target_link_libraries(${test} PRIVATE ${lib})
      target_compile_definitions(${test} PRIVATE DORVEX_TRANSLATION_DIR="${out}")
      target_sources(${test} PRIVATE ${marker})
    endif()
  endforeach()
  if(TARGET translated_regenerate_test)
    add_dependencies(translated_regenerate_test dorvex-translate)
    target_compile_definitions(translated_regenerate_test PRIVATE
      DORVEX_TRANSLATE_EXE="$<TARGET_FILE:dorvex-translate>")
  endif()
  # The translated-code benchmark: bench/ builds translated_bench with the
  # Back to Color translation; a second binary carries cpu_instrs's.
  get_property(bench_links GLOBAL PROPERTY DORVEX_BENCH_TRANSLATIONS)
  if(TARGET translated_bench)
    find_package(benchmark QUIET)
  endif()
  foreach(entry ${bench_links})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 target)
    list(GET parts 1 lib)
    list(GET parts 2 rom)
    if(NOT TARGET ${target} AND TARGET translated_bench AND TARGET benchmark::benchmark)
      add_executable(${target} ${CMAKE_SOURCE_DIR}/bench/translated_bench.cpp)
      target_link_libraries(${target} PRIVATE dorvex_romtools gbrt benchmark::benchmark benchmark::benchmark_main)
      target_compile_definitions(${target} PRIVATE DORVEX_DEFAULT_TESTROMS="${CMAKE_SOURCE_DIR}/../shared/testroms")
    endif()
    if(TARGET ${target} AND TARGET ${lib})
      target_link_libraries(${target} PRIVATE ${lib})
      target_compile_definitions(${target} PRIVATE DORVEX_BENCH_ROM="${rom}")
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL dorvex_link_translations)

function(dorvex_bench_translation target name rom)
  set_property(GLOBAL APPEND PROPERTY DORVEX_BENCH_TRANSLATIONS "${target}|dorvex_tx_${name}|${rom}")
endfunction()

set(BLARGG ${DORVEX_TESTROMS_DIR}/blargg)
dorvex_image_translation(cpu_instrs ${BLARGG}/cpu_instrs/cpu_instrs.gb translated_cpu_instrs_translated_test)
dorvex_image_translation(instr_timing ${BLARGG}/instr_timing/instr_timing.gb translated_instr_timing_translated_test)
dorvex_image_translation(mem_timing ${BLARGG}/mem_timing/mem_timing.gb translated_mem_timing_translated_test)
set(FIXTURES ${CMAKE_SOURCE_DIR}/tests/translated/fixtures)
dorvex_listing_translation(fixtures
  TESTS translated_deep_chain_test translated_templates_test
  FILES ${FIXTURES}/deep_chain.sm83 ${FIXTURES}/every_form.sm83 ${FIXTURES}/hook_sites.sm83)
dorvex_listing_translation(routines TESTS translated_routines_test FILES ${FIXTURES}/routines.sm83)

# Translations with a planted fault (a template charging 4 cycles too many),
# for the copies of tests that must catch it (tests/CMakeLists.txt): ADD A,n
# in the routines fixture, LD H,A (RST 18's 0x001C) in the home bank. Of the
# home bank's translation only the unit holding RST 18 is compiled: the
# fault's copy replaces the runtime's, the other units stay as committed.
dorvex_listing_translation(routines_skewed TESTS translated_routines_skewed FILES ${FIXTURES}/routines.sm83
  OPTIONS --skew-cycles C6=4)
file(GLOB_RECURSE GUEST_LISTINGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/guest/*.sm83)
file(GLOB_RECURSE GUEST_INCLUDES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/guest/*.inc)
dorvex_listing_translation(home_skewed TESTS translated_home_bank_skewed FILES ${GUEST_LISTINGS}
  OPTIONS --skew-cycles 67=4 DEPENDS ${GUEST_INCLUDES} ONLY bank00_main)

# Back to Color reaches most of its code through jump tables and computed
# jumps; these entry points (routine starts it enters that way) let the
# translation cover its frame loop.
dorvex_image_translation(back_to_color ${DORVEX_TESTROMS_DIR}/homebrew/back-to-color/back-to-color.gbc ""
  --entry 00:023a --entry 00:0293 --entry 00:02c5 --entry 00:0a77 --entry 00:0ac2 --entry 00:0d20
  --entry 00:0d2f --entry 00:0d4b --entry 00:0d52 --entry 00:0e74 --entry 01:7358 --entry 01:73a7
  --entry 01:7419 --entry 01:7438 --entry 01:7446 --entry 01:744e --entry 01:747e --entry 01:75c5
  --entry 01:75cd --entry 05:7156 --entry 05:7199 --entry 05:71ad --entry 05:726e --entry 05:72a2
  --entry 05:72d6 --entry 05:730a --entry 05:752a --entry 05:76b1)
dorvex_bench_translation(translated_bench back_to_color homebrew/back-to-color/back-to-color.gbc)
dorvex_bench_translation(translated_bench_cpu_instrs cpu_instrs blargg/cpu_instrs/cpu_instrs.gb)
