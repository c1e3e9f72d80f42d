# The second wheel finder uses OpenCV's circle transform. Debian ships the
# CMake package file only with the full libopencv-dev, so fall back to the
# bare headers and libraries of libopencv-imgproc-dev when it is absent.
# The headers are marked SYSTEM: they do not build warning-free as C++20.
find_package(OpenCV QUIET COMPONENTS core imgproc)
if(OpenCV_FOUND)
  target_include_directories(korvane_detect SYSTEM PRIVATE ${OpenCV_INCLUDE_DIRS})
  target_link_libraries(korvane_detect PRIVATE opencv_core opencv_imgproc)
else()
  find_path(OPENCV_IMGPROC_INCLUDE_DIR opencv2/imgproc.hpp PATH_SUFFIXES opencv4 REQUIRED)
  find_library(OPENCV_CORE_LIBRARY NAMES opencv_core REQUIRED)
  find_library(OPENCV_IMGPROC_LIBRARY NAMES opencv_imgproc REQUIRED)
  target_include_directories(korvane_detect SYSTEM PRIVATE ${OPENCV_IMGPROC_INCLUDE_DIR})
  target_link_libraries(korvane_detect PRIVATE ${OPENCV_IMGPROC_LIBRARY} ${OPENCV_CORE_LIBRARY})
endif()
