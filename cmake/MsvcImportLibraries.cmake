# Import libraries in the format of Microsoft's linker (link.exe, lld-link),
# made from the .def files: lib/stavkoll.lib and lib/stavkoll-speller.lib,
# beside MinGW's own libstavkoll.dll.a and libstavkoll-speller.dll.a.
# llvm-dlltool writes what Microsoft's lib /def writes (short import members,
# "_Name" symbols that import "Name"); without it GNU dlltool writes an
# archive of import objects, which link.exe reads as well.
find_program(STAVKOLL_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-16 llvm-dlltool-15
                                         llvm-dlltool-14)
find_program(STAVKOLL_GNU_DLLTOOL NAMES ${STAVKOLL_MINGW_TRIPLE}-dlltool i686-w64-mingw32-dlltool
                                        dlltool)

# stavkoll_msvc_import_library(def output): output made from def.
function(stavkoll_msvc_import_library def output)
  if(STAVKOLL_LLVM_DLLTOOL)
    set(command ${STAVKOLL_LLVM_DLLTOOL} -m i386 -d ${def} -l ${output})
  elseif(STAVKOLL_GNU_DLLTOOL)
    set(command ${STAVKOLL_GNU_DLLTOOL} -m i386 -d ${def} -l ${output})
  else()
    message(STATUS "No llvm-dlltool nor dlltool: no import library for Microsoft's linker")
    return()
  endif()
  add_custom_command(OUTPUT ${output} COMMAND ${command} DEPENDS ${def}
                     COMMENT "Import library for Microsoft's linker: ${output}")
  set_property(GLOBAL APPEND PROPERTY STAVKOLL_MSVC_IMPORT_LIBRARIES ${output})
endfunction()

set(msvc_lib_dir ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY})
if(NOT msvc_lib_dir)
  set(msvc_lib_dir ${PROJECT_BINARY_DIR})
endif()
stavkoll_msvc_import_library(${PROJECT_SOURCE_DIR}/src/stavkoll.def ${msvc_lib_dir}/stavkoll.lib)
if(TARGET stavkoll_speller_c)
  stavkoll_msvc_import_library(${PROJECT_SOURCE_DIR}/speller/c_interface/stavkoll-speller.def
                               ${msvc_lib_dir}/stavkoll-speller.lib)
endif()
get_property(STAVKOLL_MSVC_IMPORT_LIBRARIES GLOBAL PROPERTY STAVKOLL_MSVC_IMPORT_LIBRARIES)
if(STAVKOLL_MSVC_IMPORT_LIBRARIES)
  add_custom_target(stavkoll_msvc_import_libraries ALL DEPENDS ${STAVKOLL_MSVC_IMPORT_LIBRARIES})
endif()
