// The lexicon of a fuzzer's own compound data text, as the speller loads
// it: parsed, written as the compact file and read back. A text that does
// not compile is a fault of the fuzzer itself, so it aborts.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "compound_file_reader.h"
#include "compound_file_writer.h"
#include "compound_text.h"

namespace stavkoll::fuzzing {

inline compounds::CompoundLexicon CompiledLexicon(std::string_view text,
                                                  compounds::CompoundData& data) {
  std::string error;
  if (!compounds::ParseCompoundText(text, data, error)) std::abort();
  const std::optional<std::string> bytes = compounds::EncodeCompoundFile(data, error);
  if (!bytes) std::abort();
  std::optional<compounds::CompoundLexicon> lexicon = compounds::DecodeCompoundFile(*bytes, error);
  if (!lexicon) std::abort();
  return std::move(*lexicon);
}

}  // namespace stavkoll::fuzzing
