# Finland-Swedish, share/stavkoll/sv_FI.dic and sv_FI.withdrawn beside
# sv_SE.dic, installed with it. Debian's hunspell-sv has it as a list of its
# own (sv_FI.dic with an .aff that differs from sv_SE's in MAXCPDSUGS only),
# which shares all but about a thousand stems with sv_SE. So the variant
# is kept as what it changes: stavkoll-expand expands it like sv_SE,
# stavkoll-variant compares the two, the forms only sv_FI has become
# sv_FI.dic (compiled by stavkoll-mkdict, opened beside sv_SE.dic) and the
# forms only sv_SE has become sv_FI.withdrawn (one a line, UTF-8), which the
# speller refuses. Compounds use sv_SE.compounds.
#
# The target stavkoll_finland_swedish exists when there are files.
set(fi_dictionary ${PROJECT_BINARY_DIR}/share/stavkoll/sv_FI.dic)
set(fi_withdrawn ${PROJECT_BINARY_DIR}/share/stavkoll/sv_FI.withdrawn)
set(fi_forms ${PROJECT_BINARY_DIR}/wordlists/sv_FI.txt)
set(fi_added ${PROJECT_BINARY_DIR}/wordlists/sv_FI.added.txt)
set(STAVKOLL_HUNSPELL_FI_DIC "/usr/share/hunspell/sv_FI.dic" CACHE FILEPATH "Hunspell's Finland-Swedish stems")
set(STAVKOLL_HUNSPELL_FI_AFF "/usr/share/hunspell/sv_FI.aff" CACHE FILEPATH "Hunspell's Finland-Swedish affixes")

set(fi_found "")
if(given)
  get_filename_component(given_folder ${given} DIRECTORY)
  if(EXISTS ${given_folder}/sv_FI.dic AND EXISTS ${given_folder}/sv_FI.withdrawn)
    add_custom_command(
      OUTPUT ${fi_dictionary} ${fi_withdrawn}
      COMMAND ${CMAKE_COMMAND} -E copy ${given_folder}/sv_FI.dic ${fi_dictionary}
      COMMAND ${CMAKE_COMMAND} -E copy ${given_folder}/sv_FI.withdrawn ${fi_withdrawn}
      DEPENDS ${given_folder}/sv_FI.dic ${given_folder}/sv_FI.withdrawn
      COMMENT "Taking the Finland-Swedish dictionary from ${given_folder}")
    set(fi_found ${fi_dictionary})
  endif()
elseif(expanded AND EXISTS ${STAVKOLL_HUNSPELL_FI_DIC} AND EXISTS ${STAVKOLL_HUNSPELL_FI_AFF})
  add_custom_command(
    OUTPUT ${fi_forms} ${PROJECT_BINARY_DIR}/wordlists/sv_FI.compound.txt
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/wordlists
    COMMAND stavkoll-expand --quiet --rule-only-forms ${STAVKOLL_HUNSPELL_FI_AFF} ${STAVKOLL_HUNSPELL_FI_DIC}
            ${fi_forms} ${PROJECT_BINARY_DIR}/wordlists/sv_FI.compound.txt
    DEPENDS stavkoll-expand ${STAVKOLL_HUNSPELL_FI_AFF} ${STAVKOLL_HUNSPELL_FI_DIC}
    COMMENT "Expanding Hunspell's Finland-Swedish dictionary to full forms")
  add_custom_command(
    OUTPUT ${fi_dictionary} ${fi_withdrawn}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/share/stavkoll
    COMMAND stavkoll-variant ${word_list} ${fi_forms} ${fi_added} ${fi_withdrawn}
    COMMAND stavkoll-mkdict --quiet --label "Svenska (Finland)" ${fi_added} ${fi_dictionary}
    DEPENDS stavkoll-variant stavkoll-mkdict ${word_list} ${fi_forms}
    COMMENT "Compiling what Finland-Swedish changes"
    VERBATIM)
  set(fi_found ${fi_dictionary})
else()
  message(STATUS "No Finland-Swedish dictionary (it needs ${STAVKOLL_HUNSPELL_FI_DIC}, hunspell-sv)")
endif()

if(fi_found)
  add_custom_target(stavkoll_finland_swedish ALL DEPENDS ${fi_dictionary} ${fi_withdrawn})
  if(expanded)
    add_dependencies(stavkoll_finland_swedish stavkoll_swedish_word_lists)
  endif()
  install(FILES ${fi_dictionary} ${fi_withdrawn} DESTINATION ${CMAKE_INSTALL_DATADIR}/stavkoll)
endif()
