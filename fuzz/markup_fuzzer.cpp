// Property: any text, read line by line in any format of the markup
// reader, gives prose whose words map back inside their line: every prose
// offset goes to a source offset within the line, in order, and a word's
// end never before its start; the state carried from line to line never
// makes a line's reading fail. The reading is linear in the text.
//
// Input: the first byte chooses the format (its value modulo five); the
// rest is the text, lines ending at '\n'.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "markup.h"
#include "tokenizer.h"

namespace {

using stavkoll::markup::Format;

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "markup_fuzzer: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr Format kFormats[] = {Format::kPlainText, Format::kTex, Format::kHtml,
                                 Format::kMarkdown, Format::kCommitMessage};
  const Format format = kFormats[data[0] % 5];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  stavkoll::markup::MarkupState state;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    const stavkoll::markup::ProseLine prose = stavkoll::markup::ReadLine(format, state, line);
    std::size_t last = 0;
    for (std::size_t i = 0; i <= prose.text.size(); ++i) {
      const std::size_t at = prose.map.SourceByte(i);
      Require(at <= line.size(), "a prose offset maps past its line");
      Require(at >= last, "prose offsets map out of order");
      last = at;
    }
    stavkoll::speller::Tokenizer::ForEach(prose.text, [&](const stavkoll::speller::Token& token) {
      const std::size_t from = prose.map.SourceByte(token.byteOffset);
      const std::size_t to = prose.map.SourceEndByte(token.byteOffset + token.text.size());
      Require(from <= to && to <= line.size(), "a word's range leaves its line");
      Require(prose.map.SourceChar(token.charOffset) <= from, "a column past the word's bytes");
    });
    start = end + 1;
  }
  return 0;
}
