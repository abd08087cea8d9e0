# Warnings, sanitizers and the helpers shared by every target.

# Warnings stop our own test command (scripts/test-all.sh turns this on), not
# a user's build: another compiler's false positive, such as GCC 12's
# -Wrestrict at -O3, must not stop anyone from installing.
option(STAVKOLL_WERROR "Treat compiler warnings as errors" OFF)

set(STAVKOLL_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(STAVKOLL_WERROR)
  list(APPEND STAVKOLL_WARNINGS -Werror)
endif()

if(STAVKOLL_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "STAVKOLL_BUILD_FUZZERS needs clang with libFuzzer: "
                        "configure with CC=clang CXX=clang++")
  endif()
  # The fuzzers see coverage of the whole library, not only of their own
  # source, and every finding of the sanitizers stops them.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(STAVKOLL_SANITIZE OR STAVKOLL_BUILD_FUZZERS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(WIN32)
  # A DLL and test programs that need only system DLLs.
  add_link_options(-static -static-libgcc -static-libstdc++)
endif()

# stavkoll_warnings(target): the project's warnings (errors with STAVKOLL_WERROR).
function(stavkoll_warnings target)
  target_compile_options(${target} PRIVATE ${STAVKOLL_WARNINGS})
endfunction()

# stavkoll_add_test(NAME name SOURCES ... LIBRARIES ...): a GoogleTest
# program registered with ctest; under a cross build ctest runs it through
# CMAKE_CROSSCOMPILING_EMULATOR (wine).
function(stavkoll_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  stavkoll_warnings(${T_NAME})
  target_compile_features(${T_NAME} PRIVATE cxx_std_20)
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBRARIES} GTest::gtest GTest::gtest_main)
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} --gtest_brief=1)
  stavkoll_test_properties(${T_NAME})
endfunction()

# stavkoll_test_properties(test): what every ctest test needs: the folder of
# generated test data and, under wine, a prefix set up before the first test
# (the wine_prefix fixture of tests/CMakeLists.txt).
function(stavkoll_test_properties name)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
                       "STAVKOLL_TEST_DATA=${PROJECT_BINARY_DIR}/testdata")
  stavkoll_scratch_user(${name})
  if(STAVKOLL_WINEPREFIX)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine_prefix)
  endif()
endfunction()

# stavkoll_scratch_user(test...): every front end reads and writes the
# user's personal word list (and Enchant's), so a test that adds a word
# would change the tester's own lists and what every later test accepts.
# Each test gets folders of its own in the build tree instead.
function(stavkoll_scratch_user)
  foreach(name ${ARGN})
    set(home ${PROJECT_BINARY_DIR}/test-users/${name})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
                 "XDG_DATA_HOME=${home}/data" "ENCHANT_CONFIG_DIR=${home}/enchant")
  endforeach()
endfunction()

# stavkoll_slow_test(test...): tests that take seconds, or that need the
# default dictionary (whose compilation is the slow part of a build): the pip
# build, the real dictionary's tests, the real clients. `ctest -LE slow` is
# the quick inner loop without them.
function(stavkoll_slow_test)
  set_property(TEST ${ARGN} APPEND PROPERTY LABELS slow)
endfunction()
