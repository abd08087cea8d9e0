/*
 * stavkoll's speller: what the command-line checker knows about words,
 * for any host program. Where stavkoll.h gives the dictionaries as they are
 * (Windows-1252 words, listed forms only), this interface checks compounds
 * ("datanätverk"), the capitals of a sentence's first word and of names,
 * abbreviations with their period, and ranks its suggestions by how often
 * words are written.
 *
 * Rules of this interface:
 *  - Every string (path, word, suggestion, message) is NUL-terminated UTF-8.
 *  - Every function returns a StavkollResult; no failure escapes in any
 *    other way. Out-parameters are cleared before anything can fail.
 *  - Memory handed out (StavkollSpellerSuggestList) is given back through
 *    StavkollSpellerFreeList, never through the host's own free(). Nothing
 *    the host passes in is kept after the call returns.
 *  - One speller is open at a time in a process: the library behind it keeps
 *    one state a process, which a host of stavkoll.h in the same process
 *    shares. Calls may come from any thread; they are taken one at a time.
 *  - All functions use the cdecl calling convention and undecorated names.
 */
#ifndef STAVKOLL_SPELLER_H
#define STAVKOLL_SPELLER_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#  if defined(STAVKOLL_BUILDING_SPELLER)
#    define STAVKOLL_SPELLER_API __declspec(dllexport)
#  else
#    define STAVKOLL_SPELLER_API __declspec(dllimport)
#  endif
#  define STAVKOLL_SPELLER_CALL __cdecl
#else
#  if defined(STAVKOLL_BUILDING_SPELLER)
#    define STAVKOLL_SPELLER_API __attribute__((visibility("default")))
#  else
#    define STAVKOLL_SPELLER_API
#  endif
#  define STAVKOLL_SPELLER_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The result of every function. The values are fixed forever. */
typedef uint32_t StavkollResult;
enum {
  STAVKOLL_OK = 0,
  STAVKOLL_ERR_NO_MEMORY = 1,        /* memory could not be had */
  STAVKOLL_ERR_FAILED = 2,           /* an unexpected failure */
  STAVKOLL_ERR_ARGUMENT = 3,         /* a null pointer, a word that is not UTF-8,
                                        empty, or (to add) has a blank inside */
  STAVKOLL_ERR_NO_DICTIONARY = 4,    /* the dictionary is missing or unreadable */
  STAVKOLL_ERR_DAMAGED = 5,          /* a dictionary or a file beside it is damaged */
  STAVKOLL_ERR_BUSY = 6,             /* a speller is open already in this process */
  STAVKOLL_ERR_BUFFER_TOO_SMALL = 7, /* the answer does not fit the host's buffer */
  STAVKOLL_ERR_PERSONAL = 8          /* the personal list cannot be read or written */
};

/* An open speller; its insides are the library's. */
typedef struct StavkollSpeller StavkollSpeller;

/* Opens a speller on the dictionary file at dictionary, or on the default
 * Swedish dictionary for a null one (found beside this library, at
 * ../share/stavkoll/sv_SE.dic, or where STAVKOLL_DICTIONARY names it), with
 * the compound data and word frequencies that lie beside the dictionary.
 * personal, when not null, is the user's personal list: a plain-text file,
 * one word a line, as Hunspell's and Enchant's, or a dictionary in the
 * library's own format; a missing file is made when the first word is added.
 * *speller is null unless the result is 0. 3 for a null speller, or a path
 * that is empty or not UTF-8; 6 when another speller is open; 4, 5 for the
 * dictionary; 8 for the personal list; StavkollSpellerLastError then says
 * which file and why. */
STAVKOLL_SPELLER_API StavkollResult STAVKOLL_SPELLER_CALL StavkollSpellerOpen(
    const char* dictionary, const char* personal, StavkollSpeller** speller);

/* Closes the speller and the dictionaries it opened; a host's own
 * TRVOpenDictionary ones stay open, as do those of any other user of the
 * library in the process. A null speller is no error. Words added were
 * saved when they were added. */
STAVKOLL_SPELLER_API StavkollResult STAVKOLL_SPELLER_CALL StavkollSpellerClose(
    StavkollSpeller* speller);

/* Writes 1 into *correct when word is spelled right as a word of running
 * text, 0 when not. A word is what a host cuts from text: "Datanätverk"
 * at a sentence's start, "STOCKHOLM", "bl.a." with its period and
 * "TV-soffa" are right; "bIL" is not. Text holding several words ("hus
 * bil") is right when each is. A word that is very long (over 1024 bytes)
 * or has characters the dictionaries cannot hold is not right. 3 for a null
 * pointer, a speller that is not open, or a word that is empty or not UTF-8;
 * *correct is 0 then. */
STAVKOLL_SPELLER_API StavkollResult STAVKOLL_SPELLER_CALL StavkollSpellerCheck(
    StavkollSpeller* speller, const char* word, int32_t* correct);

/* Writes the suggestions for word into buffer, best first: each followed by
 * a NUL, and one more NUL at the end ("hus", NUL, "bus", NUL, NUL); a word
 * without suggestions gives the empty list (one NUL). *needed, when needed
 * is not null, is the size that the whole list takes, NULs included. 7 when
 * size is below that: buffer then holds the empty list when size is not 0.
 * 3 for a null speller or word, a null buffer with a size above 0, or a
 * word that is not UTF-8. */
STAVKOLL_SPELLER_API StavkollResult STAVKOLL_SPELLER_CALL StavkollSpellerSuggest(
    StavkollSpeller* speller, const char* word, char* buffer, size_t size, size_t* needed);

/* The suggestions for word, best first, as an array of *count strings
 * closed by a null pointer; give it back with StavkollSpellerFreeList. A
 * word without suggestions gives an array holding the null pointer alone.
 * *list is null unless the result is 0. 3 for a null pointer or a word that
 * is not UTF-8. */
STAVKOLL_SPELLER_API StavkollResult STAVKOLL_SPELLER_CALL StavkollSpellerSuggestList(
    StavkollSpeller* speller, const char* word, char*** list, size_t* count);

/* Gives back a list of StavkollSpellerSuggestList; a null list is no error. */
STAVKOLL_SPELLER_API StavkollResult STAVKOLL_SPELLER_CALL StavkollSpellerFreeList(char** list);

/* Adds word to the personal list and saves the list, so that it is kept
 * when the host ends; without a personal list the word is known until the
 * speller is closed. Blanks around the word are dropped. A word the list
 * holds already is no error. 3 for a null pointer, a word that is empty,
 * not UTF-8 or has a blank inside; 8 when the list cannot be saved (the
 * word is known all the same, and StavkollSpellerLastError says why). */
STAVKOLL_SPELLER_API StavkollResult STAVKOLL_SPELLER_CALL StavkollSpellerAddWord(
    StavkollSpeller* speller, const char* word);

/* Copies the message of the last call in this process that failed (which
 * file, and what is wrong with it) into buffer, cut at a character to fit;
 * the empty string when none has failed. 3 for a null buffer or a size of
 * 0; 7 when the message was cut. */
STAVKOLL_SPELLER_API StavkollResult STAVKOLL_SPELLER_CALL StavkollSpellerLastError(char* buffer,
                                                                               size_t size);

#ifdef __cplusplus
}
#endif

#endif /* STAVKOLL_SPELLER_H */
