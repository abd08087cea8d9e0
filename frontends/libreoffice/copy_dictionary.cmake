# Copies the default dictionary and, when the build made them, its compound
# data, its word frequencies (with their licence notice) and what
# Finland-Swedish changes from SOURCE_DIR to TARGET_DIR.
foreach(name sv_SE.dic sv_SE.compounds sv_SE.freq wordfreq-NOTICE.md sv_FI.dic sv_FI.withdrawn)
  if(EXISTS ${SOURCE_DIR}/${name})
    file(COPY ${SOURCE_DIR}/${name} DESTINATION ${TARGET_DIR})
  endif()
endforeach()
