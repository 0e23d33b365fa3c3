# Shared build helpers: warnings, library and test targets.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

set(ZV_WARNINGS -Wall -Wextra -Wpedantic)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports these inside libstdc++ at -O2 for correct code (vector inserts, memmove);
  # the asan preset checks bounds for real.
  list(APPEND ZV_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-restrict)
endif()
if(ZV_WERROR)
  list(APPEND ZV_WARNINGS -Werror)
endif()

# Adds each listed folder that has a CMakeLists.txt.
macro(zv_subdirs)
  foreach(dir ${ARGN})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endmacro()

# zv_library(NAME [FOLDERS folder...] [DEPS targets...] [PRIVATE_DEPS targets...])
# A static library of every .cpp in the calling folder (and its subfolders when RECURSE is
# given), or in the listed folders of the source tree.
function(zv_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "FOLDERS;DEPS;PRIVATE_DEPS" ${ARGN})
  if(ARG_FOLDERS)
    set(sources "")
    foreach(folder ${ARG_FOLDERS})
      file(GLOB found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
      list(APPEND sources ${found})
    endforeach()
  elseif(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  else()
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  if(NOT sources)
    # Header-only so far: the glob re-runs when the first source file appears.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${ZV_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# zv_test(NAME LABELS label... DEPS targets...)
# A GoogleTest program of every .cpp in the calling folder, its cases registered with CTest.
# Window cases (Window*) are left to the program's Xvfb entry (zv_xvfb_test): registered here
# they would only skip without a display.
function(zv_test name)
  cmake_parse_arguments(ARG "" "" "LABELS;DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()  # no cases yet; the glob re-runs when the first one appears
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${ZV_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock zv_test_main)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-Window*"
                       PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# zv_xvfb_test(TARGET): runs the window cases (Window*) of a test program again under Xvfb with
# SDL's software renderer, so they really run in CI (without a display they skip).
# "xvfb-run -a" can pick the same display twice when started together: a lock runs them one at a
# time. Under AddressSanitizer, D-Bus, X11 and Mesa leak from libraries they unload, which no
# suppression can name, so these runs keep leak checks off.
function(zv_xvfb_test target)
  find_program(XVFB_RUN xvfb-run)
  if(NOT XVFB_RUN OR NOT TARGET ${target})
    return()
  endif()
  add_test(NAME ${target}.xvfb
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${target}>
                   --gtest_filter=Window*)
  # One entry runs every window case of its program, one after another: more than the default
  # five minutes, and the pop-up program takes over ten on a loaded machine.
  set_tests_properties(${target}.xvfb PROPERTIES LABELS ui RESOURCE_LOCK xvfb TIMEOUT 1800
                       ENVIRONMENT "SDL_RENDER_DRIVER=software;ASAN_OPTIONS=detect_leaks=0")
endfunction()

# zv_bench(NAME DEPS targets...): a Google Benchmark program of the listed sources.
function(zv_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ZV_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
