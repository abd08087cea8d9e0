# Fails unless the README's C example is byte for byte examples/host.c, so
# that the example a reader copies is the one the build compiles and tests.
# Run as: cmake -DREADME=... -DEXAMPLE=... -P CheckReadmeExample.cmake
file(READ "${README}" readme)
file(READ "${EXAMPLE}" example)
string(FIND "${readme}" "```c\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${README} has no C example")
endif()
math(EXPR start "${start} + 5")
string(SUBSTRING "${readme}" ${start} -1 rest)
string(FIND "${rest}" "```\n" end)
string(SUBSTRING "${rest}" 0 ${end} block)
if(NOT block STREQUAL example)
  message(FATAL_ERROR "the C example in ${README} differs from ${EXAMPLE}")
endif()
