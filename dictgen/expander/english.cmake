# The English word list that tells passages of English from Swedish
# misspellings, share/stavkoll/english-1.dic to english-N.dic beside
# sv_SE.dic, installed with it. It is made from Debian's hunspell-en-us:
# stavkoll-expand expands the stems into wordlists/en_US.txt, the forms with
# a digit or an apostrophe are left out (the checker skips words with digits
# and looks possessives up by their stem), and stavkoll-mkdict compiles the
# rest in parts as plain lists without ending lists, the one kind whose
# words the library hands out. The speller reads one part at a time, so
# that a part's copies while it loads stay small (english_words.h).
#
# The target stavkoll_english_words exists when there are files.
set(english_parts 8)
set(english_forms ${PROJECT_BINARY_DIR}/wordlists/en_US.txt)
set(english_words ${PROJECT_BINARY_DIR}/wordlists/en_US.words)
set(STAVKOLL_HUNSPELL_EN_DIC "/usr/share/hunspell/en_US.dic" CACHE FILEPATH "Hunspell's English stems")
set(STAVKOLL_HUNSPELL_EN_AFF "/usr/share/hunspell/en_US.aff" CACHE FILEPATH "Hunspell's English affixes")
set(english "")
foreach(part RANGE 1 ${english_parts})
  list(APPEND english ${PROJECT_BINARY_DIR}/share/stavkoll/english-${part}.dic)
endforeach()

set(english_found "")
if(given)
  get_filename_component(given_folder ${given} DIRECTORY)
  if(EXISTS ${given_folder}/english-1.dic)
    set(copies "")
    foreach(part RANGE 1 ${english_parts})
      list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy ${given_folder}/english-${part}.dic
                                 ${PROJECT_BINARY_DIR}/share/stavkoll/english-${part}.dic)
    endforeach()
    add_custom_command(
      OUTPUT ${english}
      ${copies}
      DEPENDS ${given_folder}/english-1.dic
      COMMENT "Taking the English word list from ${given_folder}")
    set(english_found ${english})
  endif()
elseif(expanded AND EXISTS ${STAVKOLL_HUNSPELL_EN_DIC} AND EXISTS ${STAVKOLL_HUNSPELL_EN_AFF})
  add_custom_command(
    OUTPUT ${english_forms} ${PROJECT_BINARY_DIR}/wordlists/en_US.compound.txt
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/wordlists
    COMMAND stavkoll-expand --quiet ${STAVKOLL_HUNSPELL_EN_AFF} ${STAVKOLL_HUNSPELL_EN_DIC}
            ${english_forms} ${PROJECT_BINARY_DIR}/wordlists/en_US.compound.txt
    DEPENDS stavkoll-expand ${STAVKOLL_HUNSPELL_EN_AFF} ${STAVKOLL_HUNSPELL_EN_DIC}
    COMMENT "Expanding Hunspell's English dictionary to full forms")
  set(compiles "")
  foreach(part RANGE 1 ${english_parts})
    list(APPEND compiles COMMAND stavkoll-mkdict --quiet --plain --no-endings --label "English"
                                 ${english_words}-${part}.txt
                                 ${PROJECT_BINARY_DIR}/share/stavkoll/english-${part}.dic)
  endforeach()
  add_custom_command(
    OUTPUT ${english}
    COMMAND ${CMAKE_COMMAND} -DIN=${english_forms} -DOUT=${english_words} -DPARTS=${english_parts}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/english_words.cmake
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/share/stavkoll
    ${compiles}
    DEPENDS stavkoll-mkdict ${english_forms} ${CMAKE_CURRENT_SOURCE_DIR}/english_words.cmake
    COMMENT "Compiling the English word list")
  set(english_found ${english})
else()
  message(STATUS "No English word list (it needs ${STAVKOLL_HUNSPELL_EN_DIC}, hunspell-en-us): "
                 "English passages are reported like other unknown words")
endif()

if(english_found)
  add_custom_target(stavkoll_english_words ALL DEPENDS ${english})
  install(FILES ${english} DESTINATION ${CMAKE_INSTALL_DATADIR}/stavkoll)
endif()
