// One suggestion request to the library with the speller's word check: the
// library calls back into a plain function with no context, so the running
// request's state is the one global of the speller layer (there is one
// speller a program, as the library's state is one). The callbacks answer
// 0 rather than let an exception into the library's frames.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compound_checker.h"
#include "misspelling_walks.h"
#include "stavkoll.h"

namespace stavkoll::speller {

// Sets up request for the life of one suggestion request.
class RequestScope {
 public:
  // A request about one part of a compound: its candidates are the forms
  // with the role partRole (CheckPartRole).
  RequestScope(const compounds::CompoundChecker* checker, std::uint8_t partRole) {
    Begin(checker, partRole, nullptr);
  }
  // A request about word (Windows-1252) whose candidates are checked as
  // compounds with the walks along it, and along it capitalised, as the
  // engine asks about its candidates too.
  RequestScope(const compounds::CompoundChecker& checker, compounds::MisspellingWalks& walks,
               std::string_view word);
  ~RequestScope();
  RequestScope(const RequestScope&) = delete;
  RequestScope& operator=(const RequestScope&) = delete;

 private:
  static void Begin(const compounds::CompoundChecker* checker, std::uint8_t partRole,
                    const compounds::MisspellingWalks* walks);
  compounds::MisspellingWalks* walks_ = nullptr;
};

// The word check of a request about a whole word: the library's lookup,
// then the compound check (see the .cpp for how the capitals are asked).
int32_t STAVKOLL_CALL CheckWithCompounds(const char* word, int32_t asWritten) noexcept;
// The word check of a request about one part of a compound: forms that
// have the part's role.
int32_t STAVKOLL_CALL CheckPartRole(const char* word, int32_t asWritten) noexcept;

// The suggestions of one request, in the library's order, in Windows-1252;
// status and rc are the library's. The library's list is freed on every path.
std::vector<std::string> RequestSuggestions(const std::string& bytes, CheckCallback callback,
                                            int32_t capitals, uint32_t& status, ResultCode& rc);

}  // namespace stavkoll::speller
