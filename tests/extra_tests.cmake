# The site tests redraw the catalogue to compare it with the committed pictures.
if(TARGET test_site)
  target_link_libraries(test_site PRIVATE korvane_catalogue)
endif()
