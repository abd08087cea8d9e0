# Cross build for 32-bit Windows with Debian's mingw-w64 (i686-w64-mingw32),
# with wine as the emulator so that ctest runs the test programs:
#
#   cmake -S . -B build/mingw -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-mingw.cmake
#   cmake --build build/mingw -j8 && ctest --test-dir build/mingw
#
# The posix thread model: GoogleTest needs std::mutex, which GCC 12 has only
# there; winpthread is linked statically like the other runtimes (-static in
# StavkollHelpers.cmake), so no program needs its DLL.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(STAVKOLL_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER ${STAVKOLL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${STAVKOLL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${STAVKOLL_MINGW_TRIPLE}-windres)
set(CMAKE_OBJDUMP ${STAVKOLL_MINGW_TRIPLE}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${STAVKOLL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# wine with a private prefix inside the build tree (created on first use; the
# wine_prefix test fixture initialises it before the other tests run), no
# debug chatter, no Mono or Gecko installer, and a locale whose ANSI code page
# is Windows-1252, as on a Swedish or English Windows. wine takes the code
# page from the Unix locale; C.UTF-8 exists on every Debian machine and wine
# maps it to English (United States), code page 1252.
set(STAVKOLL_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${STAVKOLL_WINEPREFIX} WINEDEBUG=-all WINEARCH=win32
        WINEDLLOVERRIDES=mscoree,mshtml= LC_ALL=C.UTF-8 wine)
