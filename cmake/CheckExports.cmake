# Checks that the shared library exports exactly the TRV functions that
# include/stavkoll.h declares, nothing more and nothing less, with
# undecorated names; for a Windows build also that the DLL and every program
# beside it (PROGRAM_DIR) import only DLLs that every Windows has.
#
# The same for the speller's library with -DMACRO=STAVKOLL_SPELLER
# -DPREFIX=StavkollSpeller; with -DDEF=<file.def> also that the module
# definition file names the same functions.
#
# Run as: cmake -DHEADER=stavkoll.h -DLIBRARY=<.so or .dll> -DKIND=ELF|PE
#               -DTOOL=<nm or objdump> [-DPROGRAM_DIR=<folder>] [-DDEF=<file>]
#               [-DMACRO=<macro prefix>] [-DPREFIX=<name prefix>] -P CheckExports.cmake

cmake_minimum_required(VERSION 3.25)
if(NOT MACRO)
  set(MACRO STAVKOLL)
endif()
if(NOT PREFIX)
  set(PREFIX TRV)
endif()

# The exports the header declares: "STAVKOLL_API <type> STAVKOLL_CALL TRVName(".
file(READ "${HEADER}" header)
string(REGEX MATCHALL "${MACRO}_API[^;(]*${MACRO}_CALL[ \t\r\n]+${PREFIX}[A-Za-z0-9_]*[ \t\r\n]*\\("
       declarations "${header}")
set(declared "")
foreach(d IN LISTS declarations)
  string(REGEX REPLACE ".*${MACRO}_CALL[ \t\r\n]+(${PREFIX}[A-Za-z0-9_]*).*" "\\1" name "${d}")
  list(APPEND declared "${name}")
endforeach()
list(SORT declared)
list(LENGTH declared declaredCount)
if(declaredCount EQUAL 0)
  message(FATAL_ERROR "no exports found in ${HEADER}")
endif()

# The library's exported names.
if(KIND STREQUAL "ELF")
  execute_process(COMMAND "${TOOL}" -D --defined-only --format=posix "${LIBRARY}"
                  OUTPUT_VARIABLE listing RESULT_VARIABLE rv)
  if(NOT rv EQUAL 0)
    message(FATAL_ERROR "${TOOL} failed on ${LIBRARY}")
  endif()
  # "name type value size", one symbol a line.
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  set(exported "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE " .*" "" name "${line}")
    list(APPEND exported "${name}")
  endforeach()
elseif(KIND STREQUAL "PE")
  execute_process(COMMAND "${TOOL}" -p "${LIBRARY}" OUTPUT_VARIABLE listing RESULT_VARIABLE rv)
  if(NOT rv EQUAL 0)
    message(FATAL_ERROR "${TOOL} failed on ${LIBRARY}")
  endif()
  # The name pointer table: "\t[   3] TRVFindWord".
  string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n(\t\\[ *[0-9]+\\] [^\n]*\n)*" table "${listing}")
  string(REGEX MATCHALL "\t\\[ *[0-9]+\\] [^\n]*" entries "${table}")
  set(exported "")
  foreach(e IN LISTS entries)
    string(REGEX REPLACE "\t\\[ *[0-9]+\\] " "" name "${e}")
    list(APPEND exported "${name}")
  endforeach()
else()
  message(FATAL_ERROR "KIND must be ELF or PE")
endif()
list(SORT exported)
list(LENGTH exported exportedCount)

set(missing ${declared})
list(REMOVE_ITEM missing ${exported})
set(extra ${exported})
list(REMOVE_ITEM extra ${declared})
if(missing OR extra)
  message(FATAL_ERROR "exports of ${LIBRARY} differ from ${HEADER}\n"
                      "  declared but not exported: ${missing}\n"
                      "  exported but not declared: ${extra}")
endif()
message(STATUS "${exportedCount} exports, as declared: ${exported}")

# The module definition file: "EXPORTS" and then one name a line.
if(DEF)
  file(STRINGS "${DEF}" defLines)
  set(defined "")
  set(inExports FALSE)
  foreach(line IN LISTS defLines)
    string(REGEX REPLACE ";.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "EXPORTS")
      set(inExports TRUE)
    elseif(inExports AND line MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
      list(APPEND defined "${line}")
    endif()
  endforeach()
  list(SORT defined)
  if(NOT defined STREQUAL declared)
    message(FATAL_ERROR "${DEF} names other exports than ${HEADER}\n"
                        "  in the header: ${declared}\n  in the file:   ${defined}")
  endif()
  message(STATUS "${DEF} names the same ${declaredCount} exports")
endif()

# Windows programs: nothing but system DLLs (the C and C++ runtimes and
# winpthread are linked in statically). shell32 gives the checker its
# UTF-16 command line (CommandLineToArgvW).
if(KIND STREQUAL "PE")
  set(programs "")
  if(PROGRAM_DIR)
    file(GLOB programs "${PROGRAM_DIR}/*.exe" "${PROGRAM_DIR}/*.dll")
  endif()
  set(systemDlls kernel32.dll user32.dll msvcrt.dll advapi32.dll ntdll.dll shell32.dll)
  list(PREPEND programs "${LIBRARY}")
  list(REMOVE_DUPLICATES programs)
  foreach(program IN LISTS programs)
    execute_process(COMMAND "${TOOL}" -p "${program}" OUTPUT_VARIABLE listing RESULT_VARIABLE rv)
    if(NOT rv EQUAL 0)
      message(FATAL_ERROR "${TOOL} failed on ${program}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${listing}")
    set(names "")
    foreach(i IN LISTS imports)
      string(REGEX REPLACE "DLL Name: " "" dll "${i}")
      string(STRIP "${dll}" dll)
      string(TOLOWER "${dll}" lower)
      list(APPEND names "${dll}")
      # The library itself is what the test programs of the exports load.
      # The speller's DLL is a host of the library's, and the example hosts
      # load the speller's.
      if(NOT lower IN_LIST systemDlls AND NOT lower STREQUAL "stavkoll.dll" AND
         NOT lower STREQUAL "stavkoll-speller.dll")
        message(FATAL_ERROR "${program} needs ${dll}, which is not a system DLL")
      endif()
    endforeach()
    get_filename_component(shortName "${program}" NAME)
    message(STATUS "${shortName} imports ${names}")
  endforeach()
endif()
