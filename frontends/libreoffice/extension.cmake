# stavkoll.oxt, the LibreOffice extension: the Python-UNO spell checker and
# proofreader of this folder, with the Python package (module, library and the default
# dictionary) in its pythonpath/ folder, which LibreOffice puts on the
# component's sys.path. Included from frontends/python/CMakeLists.txt, once the
# package's targets exist.
set(oxt_source ${PROJECT_SOURCE_DIR}/frontends/libreoffice)
set(oxt_stage ${PROJECT_BINARY_DIR}/libreoffice/stage)
set(oxt_file ${PROJECT_BINARY_DIR}/libreoffice/stavkoll.oxt)
configure_file(${oxt_source}/description.xml.in ${PROJECT_BINARY_DIR}/libreoffice/description.xml
               @ONLY)
# The licence shown before the extension is installed: the code's and the
# data's notices in one file.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE oxt_license)
file(READ ${PROJECT_SOURCE_DIR}/NOTICE oxt_notice)
file(WRITE ${PROJECT_BINARY_DIR}/libreoffice/license.txt "${oxt_license}\n${oxt_notice}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/NOTICE)
if(NOT TARGET stavkoll_default_dictionary)
  message(STATUS "No LibreOffice extension: there is no default dictionary to carry")
  return()
endif()
set(oxt_data ${PROJECT_BINARY_DIR}/share/stavkoll/sv_SE.dic)
set(oxt_data_dependencies stavkoll_default_dictionary)
foreach(data_target stavkoll_default_compounds stavkoll_default_frequencies
                    stavkoll_finland_swedish)
  if(TARGET ${data_target})
    list(APPEND oxt_data_dependencies ${data_target})
  endif()
endforeach()

add_custom_command(
  OUTPUT ${oxt_file}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${oxt_stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${oxt_stage}/META-INF
          ${oxt_stage}/pythonpath/stavkoll/data
  COMMAND ${CMAKE_COMMAND} -E copy ${oxt_source}/META-INF/manifest.xml ${oxt_stage}/META-INF/
  COMMAND ${CMAKE_COMMAND} -E copy ${oxt_source}/Linguistic.xcu
          ${oxt_source}/stavkoll_spellchecker.py ${oxt_source}/stavkoll_proofreader.py
          ${oxt_source}/ProofreaderSettings.xcs ${PROJECT_BINARY_DIR}/libreoffice/description.xml
          ${oxt_source}/description-en.txt ${oxt_source}/description-sv.txt
          ${oxt_source}/icon.png ${PROJECT_BINARY_DIR}/libreoffice/license.txt
          ${oxt_stage}/
  COMMAND ${CMAKE_COMMAND} -E copy ${oxt_source}/office_speller.py ${oxt_stage}/pythonpath/
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/frontends/python/stavkoll/__init__.py
          $<TARGET_FILE:stavkoll_python> ${oxt_stage}/pythonpath/stavkoll/
  # The module finds the library beside itself ($ORIGIN), by its soname.
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:stavkoll>
          ${oxt_stage}/pythonpath/stavkoll/$<TARGET_SONAME_FILE_NAME:stavkoll>
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_BINARY_DIR}/share/stavkoll
          -DTARGET_DIR=${oxt_stage}/pythonpath/stavkoll/data
          -P ${oxt_source}/copy_dictionary.cmake
  COMMAND ${CMAKE_COMMAND} -E chdir ${oxt_stage}
          ${CMAKE_COMMAND} -E tar cf ${oxt_file} --format=zip
          META-INF description.xml description-en.txt description-sv.txt icon.png license.txt
          Linguistic.xcu ProofreaderSettings.xcs stavkoll_spellchecker.py stavkoll_proofreader.py
          pythonpath
  DEPENDS ${oxt_source}/META-INF/manifest.xml ${oxt_source}/Linguistic.xcu
          ${oxt_source}/stavkoll_spellchecker.py ${oxt_source}/stavkoll_proofreader.py
          ${oxt_source}/office_speller.py ${oxt_source}/ProofreaderSettings.xcs
          ${oxt_source}/description.xml.in
          ${oxt_source}/description-en.txt ${oxt_source}/description-sv.txt ${oxt_source}/icon.png
          ${CMAKE_BINARY_DIR}/libreoffice/license.txt
          ${oxt_source}/copy_dictionary.cmake ${PROJECT_SOURCE_DIR}/frontends/python/stavkoll/__init__.py
          stavkoll_python stavkoll ${oxt_data_dependencies}
  COMMENT "Packing the LibreOffice extension stavkoll.oxt")
add_custom_target(stavkoll_oxt ALL DEPENDS ${oxt_file})
install(FILES ${oxt_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/stavkoll)
# The way to add it that says what is missing when the office has no Python.
install(PROGRAMS ${oxt_source}/install-extension.sh DESTINATION ${CMAKE_INSTALL_DATADIR}/stavkoll
        RENAME install-libreoffice-extension.sh)

if(BUILD_TESTING)
  find_program(STAVKOLL_SOFFICE soffice)
  find_program(STAVKOLL_UNOPKG unopkg)
  execute_process(COMMAND "${STAVKOLL_PYTHON}" -c "import uno"
                  RESULT_VARIABLE has_uno OUTPUT_QUIET ERROR_QUIET)
  if(STAVKOLL_SOFFICE AND STAVKOLL_UNOPKG AND has_uno EQUAL 0)
    add_test(NAME stavkoll_libreoffice
             COMMAND "${STAVKOLL_PYTHON}" ${oxt_source}/tests/headless_test.py ${oxt_file})
    set_tests_properties(stavkoll_libreoffice PROPERTIES TIMEOUT 300
      ENVIRONMENT "STAVKOLL_SOFFICE=${STAVKOLL_SOFFICE};STAVKOLL_UNOPKG=${STAVKOLL_UNOPKG}")
    stavkoll_scratch_user(stavkoll_libreoffice)
    stavkoll_slow_test(stavkoll_libreoffice)
    # A Writer window on a virtual screen, its wavy lines counted.
    add_test(NAME stavkoll_libreoffice_writer
             COMMAND "${STAVKOLL_PYTHON}" ${oxt_source}/tests/writer_screenshot_test.py ${oxt_file})
    set_tests_properties(stavkoll_libreoffice_writer PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77
      ENVIRONMENT "STAVKOLL_SOFFICE=${STAVKOLL_SOFFICE};STAVKOLL_UNOPKG=${STAVKOLL_UNOPKG}")
    stavkoll_slow_test(stavkoll_libreoffice_writer)
  else()
    message(STATUS "No LibreOffice test: it needs soffice, unopkg and python3-uno")
  endif()
  if(STAVKOLL_SOFFICE AND NOT has_uno EQUAL 0)
    message(STATUS "LibreOffice is here without its Python support (python3-uno): "
                   "stavkoll.oxt cannot be added to it until that is installed")
  endif()
endif()
