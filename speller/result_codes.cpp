/*
 * Turns a result code into text by searching one constant table, which both public functions reach
 * through Find; a code without a row there is given by its number.
 */
#include "result_codes.h"

#include <array>

namespace stavkoll::speller {
namespace {

struct Entry {
  ResultCode code;
  const char* name;
  const char* meaning;
};

// The values come from the header, so a renumbering there cannot make a
// message lie.
constexpr std::array<Entry, 11> kEntries = {{
    {TRV_OK, "TRV_OK", "success"},
    {TRV_ERR_NO_MEMORY, "TRV_ERR_NO_MEMORY", "out of memory"},
    {TRV_ERR_FAILED, "TRV_ERR_FAILED", "the file is damaged, not editable or was refused"},
    {TRV_ERR_NOT_REGISTERED, "TRV_ERR_NOT_REGISTERED", "no dictionary is open under that path"},
    {TRV_ERR_TOO_MANY, "TRV_ERR_TOO_MANY", "too many dictionaries are open"},
    {TRV_ERR_CANNOT_OPEN, "TRV_ERR_CANNOT_OPEN", "the file cannot be opened for reading"},
    {TRV_ERR_ALREADY_OPEN, "TRV_ERR_ALREADY_OPEN", "this dictionary is open already"},
    {TRV_ERR_CANNOT_CREATE, "TRV_ERR_CANNOT_CREATE", "the file cannot be created or written"},
    {TRV_ERR_STATE, "TRV_ERR_STATE", "the personal dictionary is not set up or not open"},
    {TRV_ERR_ARGUMENT, "TRV_ERR_ARGUMENT", "invalid argument or not editable"},
    {TRV_ERR_ACCESS_DENIED, "TRV_ERR_ACCESS_DENIED", "access to the file was denied"},
}};

// The pointer leads into the constant table, so it stays valid and nobody frees it; null means the
// code has no row, which callers must test.
const Entry* Find(ResultCode code) {
  for (const Entry& e : kEntries) {
    if (e.code == code) return &e;
  }
  return nullptr;
}

}  // namespace

std::string ResultCodeName(ResultCode code) {
  const Entry* e = Find(code);
  return e ? e->name : "result code " + std::to_string(code);
}

std::string DescribeResult(ResultCode code) {
  const Entry* e = Find(code);
  // The first name is made a std::string because two character pointers cannot be joined with +.
  // Without a row, 42 gives just "result code 42", with no parentheses.
  return e ? std::string(e->name) + " (" + e->meaning + ")" : ResultCodeName(code);
}

}  // namespace stavkoll::speller
