# Copies the default dictionary and, when the build made them, its compound
# data and word frequencies (with their licence notice) from SOURCE_DIR to
# TARGET_DIR.
foreach(name sv_SE.dic sv_SE.compounds sv_SE.freq wordfreq-NOTICE.md)
  if(EXISTS ${SOURCE_DIR}/${name})
    file(COPY ${SOURCE_DIR}/${name} DESTINATION ${TARGET_DIR})
  endif()
endforeach()
