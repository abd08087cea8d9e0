# Fails unless the first C example of a document is byte for byte
# examples/host.c, so that the example a reader copies is the one the build
# compiles and tests; with -DAFTER=<heading>, the first one after that text.
# Run as: cmake -DDOC=... -DEXAMPLE=... [-DAFTER=...] -P CheckDocExample.cmake
file(READ "${DOC}" doc)
file(READ "${EXAMPLE}" example)
if(AFTER)
  string(FIND "${doc}" "${AFTER}" after)
  if(after EQUAL -1)
    message(FATAL_ERROR "${DOC} has no \"${AFTER}\"")
  endif()
  string(SUBSTRING "${doc}" ${after} -1 doc)
endif()
string(FIND "${doc}" "```c\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${DOC} has no C example")
endif()
math(EXPR start "${start} + 5")
string(SUBSTRING "${doc}" ${start} -1 rest)
string(FIND "${rest}" "```\n" end)
string(SUBSTRING "${rest}" 0 ${end} block)
if(NOT block STREQUAL example)
  message(FATAL_ERROR "the C example in ${DOC} differs from ${EXAMPLE}")
endif()
