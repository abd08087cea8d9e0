#include "running_text.h"

#include <algorithm>
#include <array>

#include "windows1252.h"

namespace stavkoll::speller {
namespace {

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f'; });
}

// What ends a passage: the end of a sentence, a colon or semicolon, a
// quotation mark or a bracket. A passage inside quotation marks is taken
// on its own ("Han sa \"I love you\" och gick"), not with the words around
// it. An apostrophe is no boundary: it is as often part of a word.
// The bytes of a gap that may end a passage: the ASCII marks below, and
// every byte of a longer character, which is decoded to tell.
constexpr std::array<bool, 256> kMayEndPassage = [] {
  std::array<bool, 256> may{};
  for (const char c : std::string_view(".!?:;\"()[]{}")) may[static_cast<unsigned char>(c)] = true;
  for (std::size_t b = 0x80; b < may.size(); ++b) may[b] = true;
  return may;
}();

bool EndsPassage(std::string_view between) {
  for (std::size_t pos = 0; pos < between.size();) {
    // Nearly every gap is a blank or a comma: ASCII, told by the table.
    if (!kMayEndPassage[static_cast<unsigned char>(between[pos])]) {
      ++pos;
      continue;
    }
    switch (text::DecodeUtf8(between, pos)) {
      case U'.': case U'!': case U'?': case U':': case U';':
      case U'"': case U'«': case U'»': case U'“': case U'”': case U'„':
      case U'(': case U')': case U'[': case U']': case U'{': case U'}':
        return true;
      default:
        break;
    }
  }
  return false;
}

// The bytes of the hyphen that ends a line right behind a word ("sam-",
// "sam\u00AD"), or 0 when the line does not end so.
std::size_t BreakingHyphen(std::string_view after) {
  for (std::string_view hyphen : {"-", "\u2010", "\u00AD"}) {
    if (after.starts_with(hyphen) && IsBlank(after.substr(hyphen.size()))) return hyphen.size();
  }
  return 0;
}

}  // namespace

void RunningText::AddLine(std::string_view line) {
  const std::size_t number = line_++;
  // The line's last word so far, not yet checked, when hasLast: assigned
  // anew for each word, so that its text keeps its room.
  Token last;
  bool hasLast = false;
  std::size_t gapStart = 0;   // where the text after the last word begins
  bool first = true;
  const std::vector<WrittenApart> pairs = split_ == SplitCompounds::kNone
                                              ? std::vector<WrittenApart>()
                                              : FindWrittenApart(speller_, line,
                                                                 split_ == SplitCompounds::kAll
                                                                     ? LikelyPairs::kReport
                                                                     : LikelyPairs::kLeaveOut);
  auto pair = pairs.begin();  // the pairs come in the line's order
  Tokenizer::ForEach(line, [&](const Token& token) {
    if (!token.skipped) ++words_;
    const std::string_view before = line.substr(gapStart, token.byteOffset - gapStart);
    while (pair != pairs.end() && pair->byteOffset + pair->byteLength <= token.byteOffset) ++pair;
    if (first) {
      first = false;
      if (broken_) {
        const BrokenPart part = std::move(*broken_);
        broken_.reset();
        if (IsBlank(before) && !token.skipped) {
          --words_;  // the rest of a word counted already
          CheckBroken(part, token);
          gapStart = token.byteOffset + token.text.size();
          // The rest of a broken word pairs with nothing.
          if (pair != pairs.end() && pair->byteOffset == token.byteOffset) ++pair;
          return;
        }
        CheckWord(part.line, part.token, part.token.text.size());
      }
    }
    if (hasLast) CheckWord(number, last, last.text.size());
    hasLast = false;
    Gap(before);
    gapStart = token.byteOffset + token.text.size();
    if (pair != pairs.end() && token.byteOffset >= pair->byteOffset) {
      // A word of a pair: the pair stands in for it, after what came before.
      if (token.byteOffset == pair->byteOffset) {
        passages_.Boundary();
        pairReport_(number, *pair);
      }
      return;
    }
    if (token.skipped) return;  // numbers and addresses neither start nor end a passage
    // Only the word that a breaking hyphen ends the line behind may go on
    // at the next line's start ("sam-"): that one is held for the line's
    // end, with no word behind it; any other is checked now, in the same
    // order, without a copy.
    const std::string_view rest = line.substr(gapStart);
    // Each hyphen begins with one of these bytes: most words are followed
    // by none, and are not asked about.
    if (!rest.empty() && (rest[0] == '-' || rest[0] == '\xE2' || rest[0] == '\xC2') &&
        BreakingHyphen(rest) > 0) {
      last = token;
      hasLast = true;
      return;
    }
    CheckWord(number, token, token.text.size());
  });
  if (first && broken_) {
    // No word on this line: an empty line ends a paragraph, and a word is
    // never joined across one.
    CheckWord(broken_->line, broken_->token, broken_->token.text.size());
    broken_.reset();
  }
  const std::string_view after = line.substr(std::min(gapStart, line.size()));
  if (hasLast) {
    // "sam-" at the very end: a word that may go on at the next line's start.
    if (const std::size_t hyphen = BreakingHyphen(after); hyphen > 0) {
      // A soft hyphen only marks where the word was broken: "sam\u00AD"
      // and "manhanget" are never "sam-manhanget".
      const bool soft = after.starts_with("\u00AD");
      broken_ = BrokenPart{number, std::move(last), hyphen, soft};
      return;
    }
    CheckWord(number, last, last.text.size());
  }
  Gap(after);
  if (first) passages_.Boundary();
}

void RunningText::Finish() {
  if (broken_) {
    CheckWord(broken_->line, broken_->token, broken_->token.text.size());
    broken_.reset();
  }
  passages_.Boundary();
}

void RunningText::CheckWord(std::size_t line, const Token& token, std::size_t partLength,
                            std::size_t restEndChar) {
  CheckResult result = speller_.CheckToken(token);
  if (IsKnown(result.verdict)) {
    passages_.Known(token.text);
    return;
  }
  passages_.Rejected(TextWord{line, token, partLength, restEndChar, std::move(result)});
}

void RunningText::CheckBroken(const BrokenPart& first, const Token& rest) {
  Token word = first.token;
  word.followedByPeriod = rest.followedByPeriod;
  if (!first.soft) {
    word.text = first.token.text + "-" + rest.text;
    if (IsKnown(speller_.CheckToken(word).verdict)) {
      passages_.Known(word.text);
      return;
    }
  }
  word.text = first.token.text + rest.text;
  std::size_t restChars = 0;
  for (std::size_t pos = 0; pos < rest.text.size(); ++restChars) {
    static_cast<void>(text::DecodeUtf8(rest.text, pos));
  }
  CheckWord(first.line, word, first.token.text.size() + first.hyphenBytes, rest.charOffset + restChars);
}

void RunningText::Gap(std::string_view between) {
  if (EndsPassage(between)) passages_.Boundary();
}

}  // namespace stavkoll::speller
