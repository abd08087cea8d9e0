// The text of a line that is left to check once its markup is taken out,
// and the way back from each place in it to the place in the line as
// written. Decoding an entity ("k&auml;nns" reads "känns") and joining a
// word at a soft hyphen ("in&shy;stal&shy;lerar" reads "installerar")
// change lengths, so an editor that underlines a word, or a report that
// names its column, asks the map where the word stands in the source.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace stavkoll::markup {

// Where prose and source line up: from this point on, each byte and
// character of prose stands for one of source, until the next anchor.
struct Anchor {
  std::size_t proseByte = 0;
  std::size_t sourceByte = 0;
  std::size_t proseChar = 0;
  std::size_t sourceChar = 0;
};

// Maps offsets of the prose back to the source. A line whose markup was only
// blanked out, one space for each character, needs few anchors or none.
class ProseMap {
 public:
  // Where the character at a prose offset starts in the source, in bytes
  // or in characters.
  std::size_t SourceByte(std::size_t proseByte) const;
  std::size_t SourceChar(std::size_t proseChar) const;
  // Where the prose before an offset ends in the source: for the end of a
  // word, so that its range covers the whole entity it ends with ("&auml;")
  // and not the markup left out behind it.
  std::size_t SourceEndByte(std::size_t proseByte) const;

  // True when every offset maps to itself (plain text without soft hyphens).
  bool Identity() const { return anchors_.empty(); }

 private:
  friend class ProseBuilder;
  std::vector<Anchor> anchors_;  // in order; none means the identity
};

struct ProseLine {
  std::string text;  // UTF-8, the words to check with blanks between them
  ProseMap map;
};

// Builds a ProseLine from left to right over a source line. Every call names
// the source bytes its output stands for; they must come in order, and
// source bytes that no call names are left out of the prose (the braces of
// TeX, which join what stands around them: "p{\aa}r" reads "pår").
//
// A soft hyphen (U+00AD) between two letters is dropped, so that the word is
// read whole ("kom\u00ADmer"); elsewhere it stays ("sam\u00AD" at a line's
// end, which the reader of running text joins with the next line).
class ProseBuilder {
 public:
  explicit ProseBuilder(std::string_view source) : source_(source) {}

  // source[from, to) as it is.
  void Copy(std::size_t from, std::size_t to);
  // One space for each character of source[from, to).
  void Blank(std::size_t from, std::size_t to);
  // The character cp, standing for source[from, to) ("&auml;" for ä).
  void Put(char32_t cp, std::size_t from, std::size_t to);
  // A thin space standing for source[from, to): nothing between a period
  // and a letter ("bl.\,a." is the abbreviation "bl.a."), else a space
  // ("10\,000").
  void ThinSpace(std::size_t from, std::size_t to);

  // The prose so far ends with this character (0 when none).
  char32_t Last() const { return last_; }
  std::size_t Size() const { return prose_.text.size(); }

  // Ends the line: what is still undecided is written out.
  ProseLine Finish() &&;

 private:
  enum class Pending { kNone, kSoftHyphen, kThinSpace };

  // Appends cp's bytes standing for source[from, to), after settling what
  // waited for this character.
  void Emit(char32_t cp, std::size_t from, std::size_t to);
  void Append(char32_t cp, std::size_t from, std::size_t to);
  // Appends source[from, to), which holds no soft hyphen, byte for byte.
  void AppendRun(std::size_t from, std::size_t to);
  // The number of characters of source before byte offset.
  std::size_t SourceCharAt(std::size_t offset);
  void SettlePending(char32_t next);

  std::string_view source_;
  ProseLine prose_;
  std::size_t proseChars_ = 0;
  // The source position counted in characters so far.
  std::size_t countedByte_ = 0;
  std::size_t countedChars_ = 0;
  // The offsets by which source runs ahead of the prose at its end.
  std::size_t byteShift_ = 0;
  std::size_t charShift_ = 0;
  char32_t last_ = 0;
  std::size_t lastEnd_ = 0;  // where the source of the last piece ended
  Pending pending_ = Pending::kNone;
  std::size_t pendingFrom_ = 0;
  std::size_t pendingTo_ = 0;
};

}  // namespace stavkoll::markup
