// stavkoll-mkcompounds: compiles the compound data text that the dictionary
// expander writes into the compact file that the speller layer loads.
//
//   stavkoll-mkcompounds INPUT.txt OUTPUT.compounds [WORDS.txt]
//
// WORDS.txt is the word list the dictionary beside the file is compiled
// from. When every word of it is a form of the data, the file says so, and
// the REP guard then asks the dictionaries only about words its form graph
// holds; otherwise the word that is missing is named on standard error and
// the file is written without that mark.
//
// Exit status 0 on success, 2 on a usage error or a bad input, which is
// named on standard error with the line at fault.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "compound_file_writer.h"
#include "compound_text.h"
#include "platform/file_replacement.h"

namespace {

constexpr int kFailure = 2;

int Fail(const std::string& message) {
  std::cerr << "stavkoll-mkcompounds: " << message << "\n";
  return kFailure;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace stavkoll::compounds;
  if (argc != 3 && argc != 4) {
    std::cerr << "Usage: stavkoll-mkcompounds INPUT.txt OUTPUT.compounds [WORDS.txt]\n";
    return kFailure;
  }
  const std::string input = argv[1];
  const std::string output = argv[2];
  std::ifstream in(input, std::ios::binary);
  if (!in) return Fail(input + ": cannot open the compound data text");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Fail(input + ": cannot read the compound data text");

  CompoundData data;
  std::string error;
  if (!ParseCompoundText(text, data, error)) return Fail(input + ": " + error);
  if (argc == 4) {
    const std::string listPath = argv[3];
    std::ifstream listIn(listPath, std::ios::binary);
    if (!listIn) return Fail(listPath + ": cannot open the word list");
    const std::string list((std::istreambuf_iterator<char>(listIn)),
                           std::istreambuf_iterator<char>());
    if (listIn.bad()) return Fail(listPath + ": cannot read the word list");
    std::string missing;
    data.options.holdsEveryWord = FormsHoldEveryWord(data, list, missing);
    if (!data.options.holdsEveryWord) {
      std::cerr << "stavkoll-mkcompounds: " << listPath << ": \"" << missing
                << "\" is no form of the compound data: the REP guard asks the dictionaries "
                   "about every candidate\n";
    }
  }
  const std::optional<std::string> bytes = EncodeCompoundFile(data, error);
  if (!bytes) return Fail(input + ": " + error);

  // Never half a file where the speller looks, nor a part of one beside it.
  const stavkoll::platform::ReplacementTarget target(output.c_str());
  if (stavkoll::platform::ReplaceFile(target, bytes->data(), bytes->size()) !=
      stavkoll::platform::ReplaceResult::Replaced) {
    return Fail(output + ": cannot write the compound data: " +
                stavkoll::platform::DescribeLastError());
  }
  return 0;
}
