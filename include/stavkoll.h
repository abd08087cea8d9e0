/*
 * stavkoll: a spell-checking engine for Swedish text.
 *
 * Rules of this interface:
 *  - Every string (path, label, word, suggestion) is NUL-terminated 8-bit
 *    text in Windows-1252.
 *  - Every export returns a ResultCode; no export lets a failure escape: an
 *    allocation that fails unexpectedly gives TRV_ERR_NO_MEMORY, any other
 *    unexpected failure TRV_ERR_FAILED.
 *  - Out-parameters are cleared before the checks that can fail after them.
 *  - Memory handed out (suggestion lists, data blocks) belongs to the host
 *    until it is given back through TRVFreeSuggestions or
 *    TRVDeleteDictionaryData; the host never frees it itself. Nothing the host
 *    passes in is kept after the call returns.
 *  - The library holds no lock: call it from one thread at a time.
 *  - All exports use the cdecl calling convention and undecorated names.
 */
#ifndef STAVKOLL_H
#define STAVKOLL_H

#include <stdint.h>

#if defined(_WIN32)
#  if defined(STAVKOLL_BUILDING_LIBRARY)
#    define STAVKOLL_API __declspec(dllexport)
#  elif defined(STAVKOLL_STATIC)
#    define STAVKOLL_API
#  else
#    define STAVKOLL_API __declspec(dllimport)
#  endif
#  define STAVKOLL_CALL __cdecl
#else
#  if defined(STAVKOLL_BUILDING_LIBRARY)
#    define STAVKOLL_API __attribute__((visibility("default")))
#  else
#    define STAVKOLL_API
#  endif
#  define STAVKOLL_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The result of every export. The values are fixed forever. */
typedef uint32_t ResultCode;
enum {
  TRV_OK = 0,
  TRV_ERR_NO_MEMORY = 1,      /* memory could not be had */
  TRV_ERR_FAILED = 2,         /* failed or refused; damaged file; unknown word */
  TRV_ERR_NOT_REGISTERED = 3, /* no dictionary is open under that path */
  TRV_ERR_TOO_MANY = 4,       /* 255 dictionaries are open already */
  TRV_ERR_CANNOT_OPEN = 5,    /* the file cannot be opened for reading */
  TRV_ERR_ALREADY_OPEN = 6,   /* a dictionary with this path is open */
  TRV_ERR_CANNOT_CREATE = 7,  /* a dictionary file cannot be created */
  TRV_ERR_STATE = 8,          /* the user dictionary is in the wrong state */
  TRV_ERR_ARGUMENT = 9,       /* a null pointer, no match, or not editable */
  TRV_ERR_ACCESS_DENIED = 10  /* the platform denied access for writing */
};

/* Found flags written by TRVFindWord. */
enum {
  TRV_FOUND_AS_WRITTEN = 1, /* the word is known exactly as written */
  TRV_FOUND_LOWER_CASED = 2 /* the word has capitals and its lower case is known */
};

/* Suggestion status written by the suggestion exports. */
enum {
  TRV_SUGGEST_FOUND = 1,     /* suggestions were found */
  TRV_SUGGEST_NONE = 2,      /* the word is unknown and nothing was found */
  TRV_SUGGEST_BAD_LENGTH = 3,/* shorter than 3 or longer than 30 bytes */
  TRV_SUGGEST_KNOWN = 4      /* the word itself is known */
};

#define TRV_PATH_SIZE 256
#define TRV_LABEL_SIZE 64

/* A dictionary's description, shared byte for byte with the host (332 bytes).
 * path and label are NUL-padded; a label of 64 characters has no NUL. */
typedef struct DictionaryInfo {
  char path[TRV_PATH_SIZE];
  char label[TRV_LABEL_SIZE];
  uint32_t caseSensitive; /* words are stored with their capitals */
  uint32_t compressed;    /* 0 for a plain word list */
  uint32_t withEndings;   /* entries carry ending lists */
} DictionaryInfo;

#if defined(__cplusplus)
static_assert(sizeof(DictionaryInfo) == 332, "DictionaryInfo is 332 bytes");
#else
_Static_assert(sizeof(DictionaryInfo) == 332, "DictionaryInfo is 332 bytes");
#endif

/* A host's word check for TRVGetSuggestionsCB: nonzero when word is known.
 * asWritten is 1 when word must be known exactly as written (with its
 * capitals), 0 when word is a lower-case candidate. */
typedef int32_t(STAVKOLL_CALL* CheckCallback)(const char* word, int32_t asWritten);

/* ---- Dictionaries ---------------------------------------------------- */

/* Opens a dictionary file. 3 for a null path, 6 when open already, 4 at 255
 * open dictionaries, 5 when the file cannot be read (also for a path of more
 * than 255 bytes, which is never cut), 2 for a damaged file, 1 when memory
 * runs out; 8 for the user dictionary when it is open already. */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVOpenDictionary(const char* path);

/* Closes the dictionary opened under path, or every dictionary for null.
 * 3 when path is not open; 8 for the user dictionary when it is not open. */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVCloseDictionary(const char* path);

/* Describes the index-th open dictionary (0 first, in opening order).
 * 9 when there is no such dictionary or info is null; info is then untouched. */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVGetDictionaryInfo(int32_t index, DictionaryInfo* info);

/* Describes the dictionary opened under path (byte for byte). 9 when none. */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVGetDictionaryInfoByPath(const char* path,
                                                                DictionaryInfo* info);

/* Describes the first dictionary whose label equals label, ignoring the case
 * of A to Z only. 9 when none. */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVGetDictionaryInfoByLabel(const char* label,
                                                                 DictionaryInfo* info);

/* ---- Word checking --------------------------------------------------- */

/* Checks word in every open dictionary, then in the user's added words, and
 * writes the found flags: TRV_FOUND_AS_WRITTEN when the word is known exactly
 * as written, TRV_FOUND_LOWER_CASED when it has capitals and its lower-cased
 * form is known; 0 when neither. found is cleared first. 9 for a null
 * pointer, 1 when a word of more than 255 bytes cannot be copied. */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVFindWord(const char* word, uint32_t* found);

/* ---- The user dictionary ---------------------------------------------- */

/* The user dictionary is an editable (plain) dictionary file that takes the
 * host's own words. Set it up with TRVInitEditableDictionary, open it with
 * TRVOpenDictionary on the same path, add and remove words (lookups see them
 * at once), save them with TRVSaveEditableDictionary. Closing it or unloading
 * the library does not save. A save never leaves the file half written: the
 * new file is written beside the old one under a name of its own and takes
 * its place only when it is complete and on the device; when a save fails,
 * the old file is as it was and the added words stay for the next save.
 *
 * Several processes may save one user dictionary: a save waits for any other
 * process's save of a file in the same folder, and when the file has changed
 * on disk since it was loaded, its words are merged too, so no process's
 * word is lost. A save keeps the file's mode (and its owner where the process
 * may set it), writes through a symbolic link to the file it names, and
 * splits a hard link (the name gets the new file). A file the process may not
 * write is left alone with 10, even where its folder would allow replacing
 * it. A plain "WB" (Mac Roman) file is editable too: the first save writes it
 * as a "WP" file with its words in Windows-1252. */

/* Makes path the user dictionary, saving an open user dictionary first (that
 * save's result is not reported). A missing file is created as an empty
 * dictionary. label, when not null, becomes the user dictionary's label, cut
 * to 63 bytes; at first it is "egen ordlista". When path is already open it
 * becomes the open user dictionary at once; otherwise open it with
 * TRVOpenDictionary(path). 0; 9 for a null path; 7 for a path of more than
 * 255 bytes, when a missing file cannot be created, or when the file cannot
 * be examined (it is then left alone); 2 when the file is not editable or
 * cannot be loaded; 1 when memory runs out. */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVInitEditableDictionary(const char* path,
                                                               const char* label);

/* Merges the added words with the words of the user dictionary's file, writes
 * the file anew in byte order (a word the file holds twice stays twice) and
 * loads it again. 0; 8 when the user dictionary is not set up or not open;
 * 2 when it cannot be read or merged (also when its file failed to load, or
 * when another process left a file there that does not load: the file is
 * then left alone; and when a "WB" word holds a character that Windows-1252
 * lacks); 1 when memory runs out; 7, or 10 when access is denied (a
 * read-only file, a folder the process may not write), when the file cannot
 * be written; else the result of loading the new file. Once it has returned,
 * the words are on the device: a process killed right after keeps them. */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVSaveEditableDictionary(void);

/* Creates an empty dictionary file (127 bytes) at info->path with the label
 * info->label (at most 64 bytes); nothing else of info is read, and the file
 * is not opened. A file already there is replaced only once the new one is
 * complete. 0; 9 for a null info; 6 when a dictionary is open under the path;
 * 8 when one with that label (ignoring the case of A to Z) is open; 7 when the
 * file cannot be written, also when info->path has no NUL within its 256
 * bytes; 10 when access is denied. */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVCreateDictionary(const DictionaryInfo* info);

/* Adds a copy of word, exactly as written, to the user's words. 0, also when
 * the word is held already; 8 when the user dictionary is not set up or not
 * open; 9 for a null word; 2 for the empty word, when the user dictionary's
 * file is not open (it failed to load) or holds the word already, or when
 * memory runs out. */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVAddWord(const char* word);

/* Removes word from the words added since the last save. 0; 8 when the user
 * dictionary is not set up or not open; 9 for a null word; 2 when the word
 * was not added (a word that stands only in the file is changed through the
 * data blocks). */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVRemoveWord(const char* word);

/* ---- Word data blocks -------------------------------------------------- */

/* A data block is the word data of a plain dictionary: its words, each
 * followed by a NUL, in byte order. The Get exports hand out a copy of size + 1
 * bytes (the size counts every byte but the added last NUL; a dictionary
 * loaded from a file begins with a NUL: "apa\0bil\0" comes out as the nine
 * bytes "\0apa\0bil\0" with size 8). A compressed dictionary gives the one
 * NUL byte with size 0. The words of a "WB" (Mac Roman) dictionary come out
 * in Windows-1252, like all text of this interface, so that a block handed
 * out can be given back to a Set export unchanged. Give every handed-out
 * block back with TRVDeleteDictionaryData. The Set exports copy the host's
 * bytes. */

/* A copy of the word data of the dictionary open under path. *size is written
 * first, then *data. 0; 9 when data or size is null (nothing is written);
 * 8 when no dictionary is open under path; 1 when the copy cannot be
 * allocated, 2 when a "WB" dictionary holds a character that Windows-1252
 * lacks (*data is then null and *size is not to be used). */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVGetDictionaryDataByPath(const char* path, char** data,
                                                                uint32_t* size);

/* A copy of the user dictionary's word data, after saving it, so that the
 * words added since the last save are in it. 0; 9 when data or size is null;
 * 8 when the user dictionary is not set up or not open; 7 when its file is
 * not open (it failed to load); the save's result when the save fails
 * (nothing is handed out); 1 when the copy cannot be allocated. */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVGetEditableDictionaryData(char** data, uint32_t* size);

/* Replaces the words of the user dictionary by the words of the size bytes at
 * data (runs of non-NUL bytes, in any order; a block from a Get export can be
 * passed back with its size) and saves them at once, sorted, repeats kept.
 * Words added and not yet saved are saved first. 0; 9 for null data; 8 when
 * the user dictionary is not set up or not open; 7 when its file is not open;
 * 2 when its word list refuses the data; else the result of a failed save
 * (the file is then as it was). */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVSetEditableDictionaryData(const char* data,
                                                                  uint32_t size);

/* Makes the size bytes at data the word data of the editable dictionary open
 * under path and writes its file anew, byte for byte (a NUL is added behind
 * data that does not end with one). The words are found only when they are
 * in byte order, each followed by a NUL. The file gets a "WP" header with
 * the dictionary's label, also when it was a "WB" file: the bytes are taken
 * as Windows-1252, as given. 0, also when loading the new file fails (the
 * dictionary then holds no words until it is opened again); 9 for null data
 * or a dictionary that is not editable (its file is unchanged); 3 when no
 * dictionary is open under path; 2 when the word list refuses the data; 1
 * when memory runs out; 7, or 10 when access is denied, when the file cannot
 * be written (it is then as it was, and the dictionary keeps its words). */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVSetDictionaryDataByPath(const char* path,
                                                                const char* data, uint32_t size);

/* Gives back a block from TRVGetDictionaryDataByPath or
 * TRVGetEditableDictionaryData. 0; 2 for null. */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVDeleteDictionaryData(char* data);

/* ---- Suggestions ------------------------------------------------------- */

/* Suggestions for a misspelled word, checked with the library's own word
 * lookup. Checks in this order: list null: 9; *list is then set to null;
 * word null: 9; status null: 9; no dictionary opened or closed yet: 2 with
 * status untouched. Otherwise status is written (TRV_SUGGEST_...):
 *  - TRV_SUGGEST_KNOWN, _BAD_LENGTH (shorter than 3 or longer than 30 bytes)
 *    or _NONE: result 0 and *list stays null;
 *  - TRV_SUGGEST_FOUND: *list holds the suggestions in rank order, each
 *    followed by a NUL, then one more NUL ("apa\0bil\0\0", 9 bytes): 0.
 * 1 when memory runs out (status is then TRV_SUGGEST_FOUND when only the
 * list could not be had, TRV_SUGGEST_NONE when the request itself ran out);
 * nothing is handed out and the next request works as usual. A list handed
 * out is given back with TRVFreeSuggestions. */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVGetSuggestions(const char* word, uint32_t* status,
                                                       char** list);

/* As TRVGetSuggestions, with two differences:
 *  - callback, when not null, answers every word check of this request
 *    (also the check of word itself, asked with asWritten 1) instead of the
 *    library's lookup;
 *  - capitals nonzero also tries every candidate with capitalised word
 *    starts (position 0 and behind each space, line feed or hyphen) as
 *    written before its lower-case form, beginning with the word itself:
 *    "stockholm" offers "Stockholm", the candidate "new york" is checked as
 *    "New york", "new York", "New York", then "new york". Only the first 2
 *    word starts of a candidate are capitalised, since each start doubles
 *    the checks: "a-b-c" is tried as "A-b-c", "a-B-c", "A-B-c", "a-b-c".
 * The list is one string, every suggestion followed by '#': "apa#bil#".
 * The callback runs on the caller's thread inside the request; it may check
 * words but must not ask for suggestions nor open or close dictionaries. */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVGetSuggestionsCB(const char* word, uint32_t* status,
                                                         char** list, CheckCallback callback,
                                                         int32_t capitals);

/* Gives back a list of either suggestion export and sets *list to null; a
 * null *list is allowed. 9 when list is null. */
STAVKOLL_API ResultCode STAVKOLL_CALL TRVFreeSuggestions(char** list);

#ifdef __cplusplus
}
#endif

#endif /* STAVKOLL_H */
