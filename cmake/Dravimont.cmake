# Shared helpers for the project's CMake files.

# dv_library(NAME [PROGRAMS file ...] [SOURCES generated ...] LIBS ...): one static library per
# folder, made of every .cpp of the folder, so a new file joins without an edit; PROGRAMS names
# the folder's files that are programs of their own, SOURCES adds generated files. Programs (tests,
# benchmarks, tools) list their files. The repository root is the include root, so headers are
# included as "platform/gdiplus/graphics.h", "draw/shapes.h", ...
# Folders join in the order of the floor plan, so a library of ours that does not exist yet is on a
# floor above: linking it is refused here (includes are checked by tests/floor_plan).
function(dv_library name)
  cmake_parse_arguments(A "" "" "PROGRAMS;SOURCES;LIBS" ${ARGN})
  foreach(lib IN LISTS A_LIBS)
    if(lib MATCHES "^dv_" AND NOT TARGET ${lib})
      message(FATAL_ERROR "${name} links ${lib}, which is not on a floor below it (see DV_FOLDERS)")
    endif()
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(program IN LISTS A_PROGRAMS)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${program})
  endforeach()
  add_library(${name} STATIC ${sources} ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${A_LIBS})
endfunction()

# dv_test(NAME SOURCES ... LIBS ...): a GoogleTest program registered with CTest.
function(dv_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gmock GTest::gtest_main dv_testsupport)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "DV_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

# dv_bench(NAME SOURCES ... LIBS ...): a Google Benchmark program; the shared main adds the
# reference figure (bench/common).
function(dv_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} dv_bench_main)
endfunction()
