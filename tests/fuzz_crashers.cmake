# The fuzzers' findings that were fixed (fuzz/crashers/TARGET/FILE): each is
# an ordinary test that replays the file once through its target, built with
# the project's compiler (and the sanitizers in the sanitizer build).
function(korvane_fuzz_target name source)
  cmake_parse_arguments(PARSE_ARGV 2 target "" "" "LIBRARIES;DEFINITIONS")
  file(GLOB crashers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/crashers/${name}/*)
  if(NOT crashers)
    return()
  endif()
  add_executable(replay_${name} ${PROJECT_SOURCE_DIR}/fuzz/${source} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
  target_link_libraries(replay_${name} PRIVATE ${target_LIBRARIES})
  target_compile_definitions(replay_${name} PRIVATE ${target_DEFINITIONS})
  foreach(crasher IN LISTS crashers)
    get_filename_component(file ${crasher} NAME)
    add_test(NAME fuzz_crasher.${name}.${file} COMMAND replay_${name} ${crasher})
    # The fuzzers' own limits: an input may take a while, not thirty
    # seconds, and one allocation past 4 GB is a finding.
    set_tests_properties(fuzz_crasher.${name}.${file} PROPERTIES TIMEOUT 30
                         ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:max_allocation_size_mb=4096")
  endforeach()
endfunction()
include(${PROJECT_SOURCE_DIR}/fuzz/targets.cmake)
