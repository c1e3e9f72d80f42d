# The window's tests, built only with the window: the picture conversions
# need no display; the end-to-end run starts its own X server.
if(TARGET korvane_window)
  # The window driven by a script: the product's window with the test's
  # questions and log, a program of the tests only.
  file(GLOB driver_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/driver/*.cpp)
  add_executable(korvane-test-window ${driver_sources})
  target_link_libraries(korvane-test-window PRIVATE korvane_window)
  # Another program to drag files from onto the window.
  add_executable(korvane-test-drag-source ${CMAKE_CURRENT_LIST_DIR}/drag_source/drag_source_main.cpp)
  target_link_libraries(korvane-test-drag-source PRIVATE korvane_window)
  target_compile_definitions(korvane-test-window PRIVATE
    KORVANE_TEST_DRAG_SOURCE="$<TARGET_FILE:korvane-test-drag-source>")
  add_dependencies(korvane-test-window korvane-test-drag-source)

  file(GLOB window_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
  add_executable(test_window ${window_test_sources})
  target_link_libraries(test_window PRIVATE korvane_window korvane_test_support korvane_server GTest::gtest_main)
  target_compile_definitions(test_window PRIVATE KORVANE_TEST_WINDOW_PROGRAM="$<TARGET_FILE:korvane-test-window>")
  add_dependencies(test_window korvane-test-window korvane)
  target_compile_definitions(test_window PRIVATE KORVANE_WINDOW_EXECUTABLE="$<TARGET_FILE:korvane>")
  if(TARGET korvane-batch)
    add_dependencies(test_window korvane-batch)
    target_compile_definitions(test_window PRIVATE KORVANE_BATCH_PROGRAM="$<TARGET_FILE:korvane-batch>")
  endif()
  gtest_discover_tests(test_window DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endif()
