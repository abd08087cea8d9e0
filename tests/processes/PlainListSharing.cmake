# Programs sharing one plain-text personal list, as the checker, the language
# server and LibreOffice do:
# - several processes append words to it at once while another adds and
#   removes a word of its own, each removal a rewrite of the whole list:
#   every appended word must be in the list afterwards, once and on a whole
#   line, and the removed ones gone;
# - a process holds the list's lock for longer than a save waits: an append
#   and a removal beside it give up after the wait, naming the list and the
#   lock, the list stays readable and as it was, and once the holder is gone
#   the next save goes through.
#
#   cmake -DSHARER=<plain_list_sharer> -DFOLDER=<scratch folder> -DSESSIONS=4
#         -DROUNDS=8 [-DEMULATOR=wine|...] -P PlainListSharing.cmake
string(REPLACE "|" ";" emulator "${EMULATOR}")
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
set(list "${FOLDER}/egen.txt")
file(WRITE "${list}" "hus\nbil\n")

set(commands)
set(expected hus bil)
math(EXPR last "${ROUNDS} - 1")
foreach(id RANGE 1 ${SESSIONS})
  list(APPEND commands COMMAND ${emulator} ${SHARER} add ${list} ${id} ${ROUNDS})
  foreach(round RANGE 0 ${last})
    list(APPEND expected "w${id}x${round}")
  endforeach()
endforeach()
list(APPEND commands COMMAND ${emulator} ${SHARER} churn ${list} ${ROUNDS})

# One pipeline of execute_process starts all of them together.
execute_process(${commands} RESULTS_VARIABLE results ERROR_VARIABLE errors)
foreach(result IN LISTS results)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "a sharing session failed (exit codes: ${results}):\n${errors}")
  endif()
endforeach()
execute_process(COMMAND ${emulator} ${SHARER} check ${list} ${expected}
                RESULT_VARIABLE checked ERROR_VARIABLE errors)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "appends and rewrites at once:\n${errors}")
endif()
file(GLOB left RELATIVE "${FOLDER}" "${FOLDER}/*")
if(NOT left STREQUAL "egen.txt")
  message(FATAL_ERROR "the folder holds more than the list: ${left}")
endif()

# The holder keeps the lock well beyond a save's wait (3 s), so that a save
# which did not give up would outlast it and succeed, and fail the test.
set(marker "${FOLDER}/held")
execute_process(COMMAND ${emulator} ${SHARER} hold ${list} ${marker} 8
                COMMAND ${emulator} ${SHARER} busy ${list} ${marker}
                RESULTS_VARIABLE results ERROR_VARIABLE errors)
foreach(result IN LISTS results)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "a held lock (exit codes: ${results}):\n${errors}")
  endif()
endforeach()
execute_process(COMMAND ${emulator} ${SHARER} add ${list} after 1
                RESULT_VARIABLE added ERROR_VARIABLE errors)
if(NOT added EQUAL 0)
  message(FATAL_ERROR "the save after the holder was gone:\n${errors}")
endif()
execute_process(COMMAND ${emulator} ${SHARER} check ${list} ${expected} wafterx0
                RESULT_VARIABLE checked ERROR_VARIABLE errors)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "after the held lock:\n${errors}")
endif()
list(LENGTH expected words)
message(STATUS "${SESSIONS} appending sessions and a rewriting one: all ${words} words kept")
