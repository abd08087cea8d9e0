# cmake -DIN=FORMS -DOUT=WORDS -P english_words.cmake: keeps the forms of IN
# without a digit or an apostrophe, in their order.
file(STRINGS ${IN} forms ENCODING UTF-8 REGEX "^[^0-9']+$")
list(JOIN forms "\n" text)
file(WRITE ${OUT} "${text}\n")
