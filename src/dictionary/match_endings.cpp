#include "dictionary/match_endings.h"

namespace stavkoll::dictionary {
namespace {

// A NUL-terminated entry as MatchEndingsOf reads it.
class PlainEntry {
 public:
  explicit PlainEntry(const unsigned char* e) : e_(e) {}
  unsigned char Byte() const { return *e_; }
  void Step() { ++e_; }

 private:
  const unsigned char* e_;
};

}  // namespace

int MatchEndings(const unsigned char* entry, const unsigned char* rest) {
  PlainEntry e(entry);
  return MatchEndingsOf(e, rest);
}

}  // namespace stavkoll::dictionary
