// Nuspell with Debian's sv_SE dictionary (the same files as Hunspell's), in
// process, through libnuspell. Nuspell takes and gives UTF-8.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace nuspell {
inline namespace v5 {
class Dictionary;
}
}  // namespace nuspell

namespace bench::suggestions {

class NuspellChecker {
 public:
  NuspellChecker();
  ~NuspellChecker();
  NuspellChecker(const NuspellChecker&) = delete;
  NuspellChecker& operator=(const NuspellChecker&) = delete;

  // Loads aff and the .dic beside it (Nuspell finds it by name); false with
  // Nuspell's reason when either cannot be read.
  [[nodiscard]] bool Open(const std::string& aff, std::string& error);

  bool Check(const std::string& word) const;
  // The suggestions in Nuspell's order.
  std::vector<std::string> Suggest(const std::string& word) const;

 private:
  std::unique_ptr<nuspell::Dictionary> dictionary_;
};

}  // namespace bench::suggestions
