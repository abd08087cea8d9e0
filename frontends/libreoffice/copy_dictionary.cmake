# Copies the default dictionary and, when the build made it, its compound
# data from SOURCE_DIR to TARGET_DIR.
foreach(name sv_SE.dic sv_SE.compounds)
  if(EXISTS ${SOURCE_DIR}/${name})
    file(COPY ${SOURCE_DIR}/${name} DESTINATION ${TARGET_DIR})
  endif()
endforeach()
