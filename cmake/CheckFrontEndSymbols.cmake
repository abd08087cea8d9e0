# Fails when a front end's binary holds code that is not a front end's: the
# build-time code of dictgen/ and of the compound data file's writer (their
# namespaces, EncodeCompoundFile, GraphBuilder, ParseCompoundText), or the
# library's internals, which a front end reaches only through the exports of
# libstavkoll.so. Each binary must also take the exports from the shared
# library rather than hold them itself.
#
# Run as: cmake -DNM=<nm> -DBINARIES=<file>|<file>... -P CheckFrontEndSymbols.cmake

cmake_minimum_required(VERSION 3.25)

# The library's internal namespaces (src/ and format/dictionary), and
# dictgen's; the speller layer's are stavkoll::speller, ::text, ::compounds.
# Of stavkoll::platform a front end may hold the file services alone
# (platform/file.h, file_lock.h, file_replacement.h: the one way every
# writer of files puts a file in place, compiled into the library and into
# stavkoll_files from the same sources); its memory blocks, letter case,
# string table and fault hooks are the library's.
set(forbidden
    "stavkoll::(dictionary|check|userdict|suggest|api|resources)::"
    "stavkoll::platform::(Allocate|CharLower|CharUpper|Global[A-Za-z]*|LoadStringA|LibraryModule|SetModuleHandle|ClearFaults|FailNthOperation|OperationsSeen|ShouldFail)\\("
    "stavkoll::(mkdict|expand)::"
    "EncodeCompoundFile|GraphBuilder|ParseCompoundText")

string(REPLACE "|" ";" binaries "${BINARIES}")
set(failures "")
foreach(binary IN LISTS binaries)
  execute_process(COMMAND "${NM}" -C --defined-only "${binary}"
                  OUTPUT_VARIABLE defined RESULT_VARIABLE rv ERROR_VARIABLE err)
  if(NOT rv EQUAL 0 OR defined STREQUAL "")
    # A stripped binary would pass every check below without a word.
    message(FATAL_ERROR "${NM} lists no symbols of ${binary}: ${err}")
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${defined}")
  set(found "")
  foreach(line IN LISTS lines)
    foreach(pattern IN LISTS forbidden)
      if(line MATCHES "${pattern}")
        list(APPEND found "${line}")
        break()
      endif()
    endforeach()
    # "address type TRVName": an export defined here is a copy of the library.
    if(line MATCHES "^[0-9a-fA-F]* [A-Za-z] TRV[A-Za-z0-9_]*$")
      list(APPEND found "${line}")
    endif()
  endforeach()
  execute_process(COMMAND "${NM}" -D --undefined-only "${binary}"
                  OUTPUT_VARIABLE undefined RESULT_VARIABLE rv)
  if(NOT rv EQUAL 0 OR NOT undefined MATCHES " U TRV[A-Za-z0-9_]*\n")
    list(APPEND found "(no export of libstavkoll.so taken from outside)")
  endif()
  get_filename_component(name "${binary}" NAME)
  list(LENGTH found count)
  if(count GREATER 0)
    list(SUBLIST found 0 20 shown)
    list(JOIN shown "\n    " shown)
    string(APPEND failures "\n  ${name}: ${count} symbols that are not a front end's, such as\n    ${shown}")
  else()
    message(STATUS "${name}: only its own code, the speller layer and the exports")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "front ends holding code that is not theirs:${failures}")
endif()
