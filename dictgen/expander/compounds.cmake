# The compound data of the default dictionary, share/stavkoll/sv_SE.compounds
# beside sv_SE.dic, installed with it. stavkoll-mkcompounds compiles it from
# the expander's compound data text; a build that takes its dictionary from
# another build and has no text of its own (a cross build) takes the
# sv_SE.compounds beside that dictionary too. Included from CMakeLists.txt,
# whose variables it reads.
#
# Other CMake code asks for the target stavkoll_default_compounds, which
# exists when there is a file (at its property STAVKOLL_FILE).
set(compounds ${PROJECT_BINARY_DIR}/share/stavkoll/sv_SE.compounds)
set(compounds_found "")
if(given)
  get_filename_component(given_folder ${given} DIRECTORY)
  set(given_compounds ${given_folder}/sv_SE.compounds)
endif()

if(expanded AND TARGET stavkoll-mkcompounds)
  # The word list only when sv_SE.dic is compiled from it here: the file
  # then tells that its form graph holds every word of that dictionary.
  set(covered_list "")
  if(compiled)
    set(covered_list ${word_list})
  endif()
  add_custom_command(
    OUTPUT ${compounds}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/share/stavkoll
    COMMAND stavkoll-mkcompounds ${compound_text} ${compounds} ${covered_list}
    DEPENDS stavkoll-mkcompounds ${compound_text} ${covered_list}
    COMMENT "Compiling the compound data of the default Swedish dictionary")
  set(compounds_found ${compounds})
elseif(given AND EXISTS ${given_compounds})
  add_custom_command(
    OUTPUT ${compounds}
    COMMAND ${CMAKE_COMMAND} -E copy ${given_compounds} ${compounds}
    DEPENDS ${given_compounds}
    COMMENT "Taking the compound data from ${given_compounds}")
  set(compounds_found ${compounds})
else()
  message(STATUS "No compound data for the default dictionary: compounds are not checked")
endif()

if(compounds_found)
  add_custom_target(stavkoll_default_compounds ALL DEPENDS ${compounds})
  set_target_properties(stavkoll_default_compounds PROPERTIES STAVKOLL_FILE ${compounds})
  if(TARGET stavkoll_swedish_word_lists)
    add_dependencies(stavkoll_default_compounds stavkoll_swedish_word_lists)
  endif()
  install(FILES ${compounds} DESTINATION ${CMAKE_INSTALL_DATADIR}/stavkoll)
endif()
