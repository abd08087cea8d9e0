# stavkoll_data_folder_from(TARGET INSTALLED_IN DIR BUILT_IN DIR): TARGET, a
# program or module linked with the speller layer, finds the data folder
# (share/stavkoll) from its own folder: DIR is where the binary is installed
# (relative to the prefix, or absolute) and where it is built. The ways are
# relative, so that a tree installed with cmake --install --prefix, or moved
# afterwards, finds its own data; see speller/binary_layout.h.
# DATA_INSTALLED_IN DIR names another installed data folder than
# <datadir>/stavkoll (a package that carries its own copy).
include(GNUInstallDirs)

function(stavkoll_data_folder_from target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "INSTALLED_IN;BUILT_IN;DATA_INSTALLED_IN" "")
  if(NOT arg_INSTALLED_IN OR NOT arg_BUILT_IN)
    message(FATAL_ERROR "stavkoll_data_folder_from(${target}) needs INSTALLED_IN and BUILT_IN")
  endif()
  set(data "${CMAKE_INSTALL_FULL_DATADIR}/stavkoll")
  if(arg_DATA_INSTALLED_IN)
    set(data "${arg_DATA_INSTALLED_IN}")
  endif()
  set(installed "${arg_INSTALLED_IN}")
  foreach(var installed data)
    if(NOT IS_ABSOLUTE "${${var}}")
      set(${var} "${CMAKE_INSTALL_PREFIX}/${${var}}")
    endif()
  endforeach()
  file(RELATIVE_PATH from_installed "${installed}" "${data}")
  file(RELATIVE_PATH from_built "${arg_BUILT_IN}" "${PROJECT_BINARY_DIR}/share/stavkoll")
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/speller/binary_layout.cpp)
  target_compile_definitions(${target} PRIVATE STAVKOLL_DATA_FROM_INSTALLED="${from_installed}"
                                               STAVKOLL_DATA_FROM_BUILT="${from_built}")
endfunction()
