// Character references of HTML and XML: "&auml;", "&#228;", "&#xE4;".
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace stavkoll::markup {

struct Entity {
  char32_t character = 0;
  std::size_t length = 0;  // the bytes of the reference, "&" to ";" included
};

// The reference that starts at text[0] (an '&'): a named one of HTML (the
// Latin-1 letters and signs, the typographic marks, XML's five), or a
// decimal or hexadecimal one, each ended by ';'. Nothing when text does not
// start with one ("a & b", "&nbsp" without ';'); a reference that names no
// character (an unknown name, "&#0;", a surrogate, past U+10FFFF) gives
// character 0 with its length, so that it can be left out.
std::optional<Entity> ReadEntity(std::string_view text);

}  // namespace stavkoll::markup
