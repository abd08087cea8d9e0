// The filters of ispell's -t (TeX and LaTeX) and -H (HTML and XML): markup
// is blanked out so that only the text is checked. Every character of
// markup becomes one space, so the words keep the offsets they have in the
// line as received.
#pragma once

#include <string>
#include <string_view>

namespace stavkoll::cli {

enum class Markup { kNone, kTex, kHtml };

// Keeps its state from line to line: a tag or a comment may go on over
// several lines, as may a TeX argument such as \cite{a,\nb}.
class MarkupFilter {
 public:
  explicit MarkupFilter(Markup markup) : markup_(markup) {}

  // The line with its markup blanked.
  //   HTML: tags ("<p class=x>"), comments, entities ("&amp;") and the
  //   values of attributes other than the ones that hold text (alt, title,
  //   placeholder, label, aria-label, summary, content) are blanked.
  //   TeX: commands ("\emph"), comments ("% ..."), math ("$x$"), and the
  //   arguments of commands that take names rather than text (\begin,
  //   \end, \label, \ref, \cite, \usepackage, \includegraphics, \url, ...).
  std::string Apply(std::string_view line);

 private:
  std::string ApplyHtml(std::string_view line);
  std::string ApplyTex(std::string_view line);

  Markup markup_;
  // HTML
  bool inComment_ = false;
  bool inTag_ = false;
  char quote_ = 0;            // inside an attribute value quoted so
  bool valueIsText_ = false;  // that value is checked
  std::string attribute_;     // the attribute name seen last in the tag
  bool afterEquals_ = false;
  bool nameEnded_ = true;     // the next name character starts a new name
  bool unquotedValue_ = false;  // inside a value written without quotes
  // TeX
  int skippedBraces_ = 0;  // depth inside an argument that is not text
  bool inMath_ = false;
};

}  // namespace stavkoll::cli
