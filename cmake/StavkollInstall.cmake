# `cmake --install`: the library, its header, a pkg-config file, a CMake
# package (find_package(stavkoll) gives the imported target stavkoll::stavkoll),
# in the usual GNU places. The programs and the default Swedish dictionary
# (share/stavkoll/sv_SE.dic) install themselves from dictgen/.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(STAVKOLL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/stavkoll)

install(TARGETS stavkoll EXPORT stavkollTargets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/stavkoll.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The speller's library (stavkoll::speller) and its header, where the speller
# layer is built.
if(TARGET stavkoll_speller_c)
  set_target_properties(stavkoll_speller_c PROPERTIES EXPORT_NAME speller)
  install(TARGETS stavkoll_speller_c EXPORT stavkollTargets
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/include/stavkoll_speller.h
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
endif()
# The example hosts' sources, for a host's author to start from.
install(FILES ${PROJECT_SOURCE_DIR}/examples/host.c DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
if(TARGET stavkoll_speller_c)
  install(FILES ${PROJECT_SOURCE_DIR}/examples/speller_host.c
                ${PROJECT_SOURCE_DIR}/examples/speller_loader.c
          DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
endif()
# Windows hosts built with other tools: the module definition files, and the
# import libraries in Microsoft's format that are made from them.
if(WIN32)
  install(FILES ${PROJECT_SOURCE_DIR}/src/stavkoll.def DESTINATION ${CMAKE_INSTALL_LIBDIR})
  if(TARGET stavkoll_speller_c)
    install(FILES ${PROJECT_SOURCE_DIR}/speller/c_interface/stavkoll-speller.def
            DESTINATION ${CMAKE_INSTALL_LIBDIR})
  endif()
  if(STAVKOLL_MSVC_IMPORT_LIBRARIES)
    install(FILES ${STAVKOLL_MSVC_IMPORT_LIBRARIES} DESTINATION ${CMAKE_INSTALL_LIBDIR})
  endif()
endif()
# The code's licence and the notice of the data's, beside everything else.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/NOTICE
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(EXPORT stavkollTargets NAMESPACE stavkoll:: DESTINATION ${STAVKOLL_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/stavkollConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/stavkollConfig.cmake
                              INSTALL_DESTINATION ${STAVKOLL_CMAKE_DIR}
                              PATH_VARS CMAKE_INSTALL_DATADIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/stavkollConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/stavkollConfig.cmake
              ${PROJECT_BINARY_DIR}/stavkollConfigVersion.cmake
        DESTINATION ${STAVKOLL_CMAKE_DIR})

# Paths relative to the file itself, so that an install under another
# prefix (cmake --install --prefix, DESTDIR) still describes itself rightly.
file(RELATIVE_PATH STAVKOLL_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" STAVKOLL_PC_TO_PREFIX "${STAVKOLL_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/stavkoll.pc.in ${PROJECT_BINARY_DIR}/stavkoll.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/stavkoll.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(TARGET stavkoll_speller_c)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/stavkoll-speller.pc.in
                 ${PROJECT_BINARY_DIR}/stavkoll-speller.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/stavkoll-speller.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()
