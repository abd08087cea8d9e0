# Links tests/hosts/msvc_linked_host.c the way Microsoft's tools do (clang for
# the MSVC ABI, lld-link, the import libraries in Microsoft's format, no C
# runtime) and runs it: the import libraries are what link.exe needs.
# Run as: cmake -DCLANG=... -DLLD_LINK=... -DSOURCE=... -DINCLUDE=... -DLIBS=a.lib|b.lib
#               -DOUTPUT=<exe> -DEMULATOR=<wine command, |-separated> -P MsvcLinkCheck.cmake
string(REPLACE "|" ";" libs "${LIBS}")
string(REPLACE "|" ";" emulator "${EMULATOR}")
get_filename_component(dir "${OUTPUT}" DIRECTORY)
set(object "${dir}/msvc_linked_host.obj")
execute_process(COMMAND "${CLANG}" --target=i686-pc-windows-msvc -ffreestanding -O1 -c "${SOURCE}"
                        "-I${INCLUDE}" -o "${object}" RESULT_VARIABLE rv)
if(NOT rv EQUAL 0)
  message(FATAL_ERROR "clang could not compile ${SOURCE} for the MSVC ABI")
endif()
execute_process(COMMAND "${LLD_LINK}" /nologo /machine:x86 /subsystem:console /nodefaultlib
                        /entry:HostMain "/out:${OUTPUT}" "${object}" ${libs}
                RESULT_VARIABLE rv OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rv EQUAL 0)
  message(FATAL_ERROR "lld-link refused the import libraries:\n${out}${err}")
endif()
execute_process(COMMAND ${emulator} "${OUTPUT}" RESULT_VARIABLE rv)
if(NOT rv EQUAL 0)
  message(FATAL_ERROR "the host linked by lld-link ended with ${rv} (see msvc_linked_host.c)")
endif()
message(STATUS "linked by lld-link against ${LIBS}; it ran and found what it should")
