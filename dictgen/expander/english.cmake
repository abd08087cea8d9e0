# The English word list that tells passages of English from Swedish
# misspellings, share/stavkoll/english.dic beside sv_SE.dic, installed with
# it. It is made from Debian's hunspell-en-us: stavkoll-expand expands the
# stems into wordlists/en_US.txt, the forms with a digit or an apostrophe
# are left out (the checker skips words with digits and looks possessives
# up by their stem), and stavkoll-mkdict compiles the rest as a plain list
# without ending lists, the one kind whose words the library hands out.
#
# Other CMake code finds the file through the global property
# STAVKOLL_ENGLISH_WORDS, empty when there is none.
set(english ${CMAKE_BINARY_DIR}/share/stavkoll/english.dic)
set(english_forms ${CMAKE_BINARY_DIR}/wordlists/en_US.txt)
set(english_words ${CMAKE_BINARY_DIR}/wordlists/en_US.words.txt)
set(STAVKOLL_HUNSPELL_EN_DIC "/usr/share/hunspell/en_US.dic" CACHE FILEPATH "Hunspell's English stems")
set(STAVKOLL_HUNSPELL_EN_AFF "/usr/share/hunspell/en_US.aff" CACHE FILEPATH "Hunspell's English affixes")

set(english_found "")
if(given)
  get_filename_component(given_folder ${given} DIRECTORY)
  if(EXISTS ${given_folder}/english.dic)
    add_custom_command(
      OUTPUT ${english}
      COMMAND ${CMAKE_COMMAND} -E copy ${given_folder}/english.dic ${english}
      DEPENDS ${given_folder}/english.dic
      COMMENT "Taking the English word list from ${given_folder}")
    set(english_found ${english})
  endif()
elseif(expanded AND EXISTS ${STAVKOLL_HUNSPELL_EN_DIC} AND EXISTS ${STAVKOLL_HUNSPELL_EN_AFF})
  add_custom_command(
    OUTPUT ${english_forms} ${CMAKE_BINARY_DIR}/wordlists/en_US.compound.txt
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/wordlists
    COMMAND stavkoll-expand --quiet ${STAVKOLL_HUNSPELL_EN_AFF} ${STAVKOLL_HUNSPELL_EN_DIC}
            ${english_forms} ${CMAKE_BINARY_DIR}/wordlists/en_US.compound.txt
    DEPENDS stavkoll-expand ${STAVKOLL_HUNSPELL_EN_AFF} ${STAVKOLL_HUNSPELL_EN_DIC}
    COMMENT "Expanding Hunspell's English dictionary to full forms")
  add_custom_command(
    OUTPUT ${english}
    COMMAND ${CMAKE_COMMAND} -DIN=${english_forms} -DOUT=${english_words}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/english_words.cmake
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/share/stavkoll
    COMMAND stavkoll-mkdict --quiet --plain --no-endings --label "English" ${english_words} ${english}
    DEPENDS stavkoll-mkdict ${english_forms} ${CMAKE_CURRENT_SOURCE_DIR}/english_words.cmake
    COMMENT "Compiling the English word list")
  set(english_found ${english})
else()
  message(STATUS "No English word list (it needs ${STAVKOLL_HUNSPELL_EN_DIC}, hunspell-en-us): "
                 "English passages are reported like other unknown words")
endif()

set_property(GLOBAL PROPERTY STAVKOLL_ENGLISH_WORDS "${english_found}")
if(english_found)
  add_custom_target(stavkoll_english_words ALL DEPENDS ${english})
  install(FILES ${english} DESTINATION ${CMAKE_INSTALL_DATADIR}/stavkoll)
endif()
