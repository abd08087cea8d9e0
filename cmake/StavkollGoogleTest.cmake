# GoogleTest for the suites: an installed GoogleTest (find_package) when
# there is one for the target being built, else its sources (Debian's
# googletest package), built with the project's toolchain, which is what the
# Windows cross build uses. Included from the top folder, before the front ends,
# whose folders link GTest::gtest too.
find_package(GTest QUIET)
if(GTest_FOUND AND TARGET GTest::gtest AND TARGET GTest::gtest_main)
  message(STATUS "GoogleTest: installed (${GTest_DIR}${GTEST_LIBRARY})")
  return()
endif()

set(STAVKOLL_GTEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest sources")
if(NOT EXISTS ${STAVKOLL_GTEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR
    "The tests need GoogleTest, and neither an installed GoogleTest (find_package(GTest)) "
    "nor its sources in STAVKOLL_GTEST_SOURCE_DIR (${STAVKOLL_GTEST_SOURCE_DIR}) were found. "
    "On Debian: apt-get install googletest libgtest-dev (scripts/setup-debian.sh does); "
    "elsewhere point -DSTAVKOLL_GTEST_SOURCE_DIR at a GoogleTest source tree, "
    "or configure with -DBUILD_TESTING=OFF.")
endif()
message(STATUS "GoogleTest: built from ${STAVKOLL_GTEST_SOURCE_DIR}")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
if(WIN32)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
endif()
add_subdirectory(${STAVKOLL_GTEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
if(NOT TARGET GTest::gtest)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
endif()
