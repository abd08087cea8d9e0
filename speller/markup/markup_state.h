// How the lines before a line left the markup it is read in: inside a tag or
// comment, a math environment, a code fence. Two lines with the same text
// read in the same state give the same prose, which lets the language
// server check again only the lines an edit touched.
#pragma once

#include <cstddef>
#include <string>

namespace stavkoll::markup {

// Where HTML or XML is between its characters.
enum class HtmlPlace : unsigned char {
  kText,
  kTag,      // between "<" and ">"
  kComment,  // between "<!--" and "-->"
};

struct HtmlState {
  HtmlPlace place = HtmlPlace::kText;
  char quote = 0;               // inside an attribute value quoted so
  bool valueIsText = false;     // that value is checked
  bool afterEquals = false;     // a value may follow
  bool nameEnded = true;        // the next name character starts a new name
  bool unquotedValue = false;   // inside a value written without quotes
  bool closing = false;         // the tag is "</...>"
  bool tagNameDone = false;     // the tag's name is read whole
  std::string tagName;          // the tag's name, lower case
  std::string attribute;        // the attribute name seen last in the tag
  // The name of a <meta> ("description", "author"): whether its content is
  // text or data ("viewport", "Content-Type").
  std::string metaName;
  bool inMetaName = false;      // inside the value of that name
  // The element whose content is no text ("script", "style", "code",
  // "pre") while inside it: everything up to its closing tag is skipped.
  std::string skippedElement;

  bool operator==(const HtmlState&) const = default;
};

// Which delimiter opened the math TeX is in.
enum class TexMath : unsigned char { kNone, kDollar, kDoubleDollar, kParenthesis, kBracket };

struct TexState {
  int skippedBraces = 0;  // depth inside an argument that is not text
  TexMath math = TexMath::kNone;
  // Inside a math or verbatim environment ("equation*", "verbatim"): skipped
  // up to "\end{" its name "}".
  std::string skippedEnvironment;

  bool operator==(const TexState&) const = default;
};

struct MarkdownState {
  char fenceCharacter = 0;      // '`' or '~' inside a fenced block, else 0
  std::size_t fenceLength = 0;  // the opening fence's length
  bool previousBlank = true;    // the line before was blank (or none)
  bool inIndentedCode = false;  // the line before was indented code
  bool firstLine = true;        // no line came before: front matter may open
  bool inFrontMatter = false;   // between the "---" lines that open a file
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
