// stavkoll-mkcompounds: compiles the compound data text that the dictionary
// expander writes into the compact file that the speller layer loads.
//
//   stavkoll-mkcompounds INPUT.txt OUTPUT.compounds
//
// Exit status 0 on success, 2 on a usage error or a bad input, which is
// named on standard error with the line at fault.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "compound_file_writer.h"
#include "compound_text.h"

namespace {

constexpr int kFailure = 2;

int Fail(const std::string& message) {
  std::cerr << "stavkoll-mkcompounds: " << message << "\n";
  return kFailure;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace stavkoll::compounds;
  if (argc != 3) {
    std::cerr << "Usage: stavkoll-mkcompounds INPUT.txt OUTPUT.compounds\n";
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
  const std::optional<std::string> bytes = EncodeCompoundFile(data, error);
  if (!bytes) return Fail(input + ": " + error);

  // Written beside the target and renamed over it, so that a failed run
  // never leaves half a file where the speller looks.
  const std::string partial = output + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    if (!out.flush()) return Fail(partial + ": cannot write the compound data");
  }
  std::error_code ec;
  std::filesystem::rename(partial, output, ec);
  if (ec) return Fail(output + ": cannot replace the file: " + ec.message());
  return 0;
}
