# Several processes save one user dictionary at once, round after round; every
# word each of them saved must be in the file afterwards, and no temporary
# file may be left beside it. One more session saves without adding anything,
# which must not wipe what the others saved. Then a process that ends at once
# after a save, without any teardown, must have its word in the file.
#
#   cmake -DSAVER=<program> -DFOLDER=<scratch folder> -DSESSIONS=4 -DROUNDS=8
#         [-DEMULATOR=wine|...] -P ConcurrentSaves.cmake
#
# The sessions run as one pipeline of execute_process, which starts all of
# them together on every platform (each writes nothing to its stdout).
string(REPLACE "|" ";" emulator "${EMULATOR}")
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
set(dictionary "${FOLDER}/egen.dic")

set(commands)
set(expected)
foreach(id RANGE 1 ${SESSIONS})
  list(APPEND commands COMMAND ${emulator} ${SAVER} add ${dictionary} ${id} ${ROUNDS})
  math(EXPR last "${ROUNDS} - 1")
  foreach(round RANGE 0 ${last})
    list(APPEND expected "ord${id}x${round}")
  endforeach()
endforeach()
list(APPEND commands COMMAND ${emulator} ${SAVER} idle ${dictionary} ${ROUNDS})

execute_process(${commands} RESULTS_VARIABLE results ERROR_VARIABLE errors)
foreach(result IN LISTS results)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "a saving session failed (exit codes: ${results}):\n${errors}")
  endif()
endforeach()

execute_process(COMMAND ${emulator} ${SAVER} check ${dictionary} ${expected}
                RESULT_VARIABLE checked ERROR_VARIABLE errors)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "words were lost:\n${errors}")
endif()

file(GLOB left RELATIVE "${FOLDER}" "${FOLDER}/*")
if(NOT left STREQUAL "egen.dic")
  message(FATAL_ERROR "the folder holds more than the dictionary: ${left}")
endif()

execute_process(COMMAND ${emulator} ${SAVER} kill ${dictionary} "sist"
                RESULT_VARIABLE killed ERROR_VARIABLE errors)
if(NOT killed EQUAL 0)
  message(FATAL_ERROR "the save before the abrupt end failed:\n${errors}")
endif()
execute_process(COMMAND ${emulator} ${SAVER} check ${dictionary} sist ${expected}
                RESULT_VARIABLE checked ERROR_VARIABLE errors)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the word saved right before the abrupt end is not in the file:\n${errors}")
endif()
list(LENGTH expected words)
message(STATUS "${SESSIONS} sessions of ${ROUNDS} rounds: all ${words} words and the last one kept")
