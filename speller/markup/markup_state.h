// How the lines before a line left the markup it is read in: inside a tag or
// comment, a math environment, a code fence. Two lines with the same text
// read in the same state give the same prose, which lets the language
// server check again only the lines an edit touched.
#pragma once

#include <cstddef>

namespace stavkoll::markup {

// Where HTML or XML is between its characters.
enum class HtmlPlace : unsigned char {
  kText,
  kTag,      // between "<" and ">"
  kComment,  // between "<!--" and "-->"
};

// The elements the reader tells apart: those whose content is no text, and
// <meta>, whose content attribute may be.
enum class HtmlElement : unsigned char { kNone, kOther, kScript, kStyle, kCode, kPre, kKbd, kSamp, kMeta };

// What the attribute being read holds.
enum class HtmlAttribute : unsigned char {
  kOther,        // data: class, href, width
  kText,         // alt, title and the others a reader reads
  kMetaContent,  // a <meta>'s content
  kMetaName      // a <meta>'s name or property
};

// Names are read whole within a line (a line break ends a name), so the
// state holds what they are, not their letters: the language server keeps
// a state for every line of a document.
struct HtmlState {
  HtmlPlace place = HtmlPlace::kText;
  char quote = 0;               // inside an attribute value quoted so
  bool valueIsText = false;     // that value is checked
  bool afterEquals = false;     // a value may follow
  bool unquotedValue = false;   // inside a value written without quotes
  bool tagNameDone = false;     // the tag's name is read whole
  bool metaIsText = false;      // the <meta>'s name says its content is text
  HtmlElement tag = HtmlElement::kNone;             // the tag being read
  HtmlAttribute attribute = HtmlAttribute::kOther;  // the attribute seen last
  bool closing = false;         // the tag is "</...>"
  // The element whose content is no text while inside it: everything up to
  // its closing tag is skipped.
  HtmlElement skipped = HtmlElement::kNone;

  bool operator==(const HtmlState&) const = default;
};

// Which delimiter opened the math TeX is in.
enum class TexMath : unsigned char { kNone, kDollar, kDoubleDollar, kParenthesis, kBracket };

struct TexState {
  int skippedBraces = 0;  // depth inside an argument that is not text
  TexMath math = TexMath::kNone;
  // Inside a math or verbatim environment ("equation*", "verbatim"): skipped
  // up to "\end{" its name "}". The environment's number in the reader's
  // list, from 1; 0 outside one.
  unsigned char skippedEnvironment = 0;

  bool operator==(const TexState&) const = default;
};

struct MarkdownState {
  char fenceCharacter = 0;      // '`' or '~' inside a fenced block, else 0
  std::size_t fenceLength = 0;  // the opening fence's length
  bool previousBlank = true;    // the line before was blank (or none)
  bool inIndentedCode = false;  // the line before was indented code
  bool firstLine = true;        // no line came before: front matter may open
  char inFrontMatter = 0;       // '-' or '+' between the "---" or "+++" lines opening a file
  bool inDisplayMath = false;   // between "$$" and "$$"

  bool operator==(const MarkdownState&) const = default;
};

struct MarkupState {
  HtmlState html;  // HTML and XML, and the HTML inside Markdown
  TexState tex;
  MarkdownState markdown;
  bool pastScissors = false;  // a commit message's diff follows

  bool operator==(const MarkupState&) const = default;
};

}  // namespace stavkoll::markup
