// Markdown as CommonMark and the common extensions write it.
#pragma once

#include <string_view>

#include "markup_state.h"
#include "prose_line.h"

namespace stavkoll::markup {

// Reads line in state into out, and leaves state for the next line.
//   Skipped: front matter (YAML between "---" lines opening the file, TOML
//   between "+++" lines), fenced and indented code, code spans, math ("$x$",
//   "$$x$$", also over lines, never over a paragraph's end), link
//   targets and reference labels ("[text](target)", "[text][ref]"), link
//   reference definitions, footnote marks ("[^1]"), HTML as "-H" reads it.
//   Checked: the text of a footnote ("[^1]: text"); entities are decoded.
void ReadMarkdownLine(std::string_view line, MarkupState& state, ProseBuilder& out);

}  // namespace stavkoll::markup
