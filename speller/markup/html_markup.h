// HTML and XML read a piece at a time, so that Markdown, which may hold
// HTML, reads its tags, comments and entities by the same rules as "-H".
#pragma once

#include <cstddef>
#include <string_view>

#include "markup_state.h"
#include "prose_line.h"

namespace stavkoll::markup {

// True when line[pos] opens a tag or comment: "<" before a name, "/", "!"
// or "?". "a < b" is text.
bool OpensTag(std::string_view line, std::size_t pos);

// True inside a tag, a comment or an element whose content is no text.
bool InsideMarkup(const HtmlState& state);

// Reads the piece at line[pos] (a character, a tag's opening, an entity)
// and gives the position after it; what is text goes to out, decoded, and
// the rest is blanked.
//   Skipped: tags and comments (also over several lines), the content of
//   script, style, code, pre, kbd and samp, the values of attributes other
//   than those that hold text (alt, title, placeholder, label, aria-label,
//   summary, and the content of a <meta> for a reader: description,
//   author, ...; these are decoded and checked), unknown entities.
std::size_t ReadHtmlPiece(std::string_view line, std::size_t pos, HtmlState& state,
                          ProseBuilder& out);

// A new line starts: inside a tag, a line break parts names as a blank does.
void NewLine(HtmlState& state);

// The whole line as HTML or XML.
void ReadHtmlLine(std::string_view line, HtmlState& state, ProseBuilder& out);

}  // namespace stavkoll::markup
