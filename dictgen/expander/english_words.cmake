# cmake -DIN=FORMS -DOUT=PREFIX -DPARTS=N -P english_words.cmake: keeps the
# forms of IN without a digit or an apostrophe, in their order, and writes
# them in N parts of about equal length, PREFIX-1.txt to PREFIX-N.txt.
file(STRINGS ${IN} forms ENCODING UTF-8 REGEX "^[^0-9']+$")
list(LENGTH forms count)
math(EXPR per_part "(${count} + ${PARTS} - 1) / ${PARTS}")
foreach(part RANGE 1 ${PARTS})
  math(EXPR first "(${part} - 1) * ${per_part}")
  set(words "")
  if(first LESS count)
    list(SUBLIST forms ${first} ${per_part} words)
  endif()
  list(JOIN words "\n" text)
  file(WRITE ${OUT}-${part}.txt "${text}\n")
endforeach()
