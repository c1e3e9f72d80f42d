# The site tests redraw the catalogue to compare it with the committed pictures.
if(TARGET test_site)
  target_link_libraries(test_site PRIVATE korvane_catalogue)
endif()
# GCC 12 reports a false "may be used uninitialized" inside <regex>, which
# the page tests use to read attributes.
if(TARGET test_site AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(test_site PRIVATE -Wno-maybe-uninitialized)
endif()
