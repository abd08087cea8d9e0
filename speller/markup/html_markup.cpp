/*
 * Turns HTML or XML lines into prose by copying text, decoding entities and blanking the rest,
 * with whatever outlives a line kept in HtmlState. ReadHtmlLine calls NewLine, then ReadHtmlPiece
 * until the line is used up; the Markdown reader calls these two itself, between its own
 * constructs. ReadHtmlPiece goes by state.place: an opening "<" resets the tag's fields and hands
 * the next pieces to ReadInTag, until EndTag returns to text and may start skipping an element's
 * content. The loops end because each piece moves the position forward.
 */
#include "html_markup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "html_entities.h"
#include "windows1252.h"

namespace stavkoll::markup {
namespace {

// Entries are in lower case because AttributeNamed lowers the name it looks up, not these.
constexpr std::array<std::string_view, 6> kTextAttributes = {
    "alt", "title", "placeholder", "label", "aria-label", "summary"};

// The <meta> names whose content a reader reads; the others hold data
// ("viewport": "width=device-width", "http-equiv": "text/html").
constexpr std::array<std::string_view, 10> kTextMetaNames = {
    "description", "keywords",       "author",      "copyright",           "title",
    "subject",     "og:description", "og:title",    "twitter:description", "twitter:title"};

// A row of a table searched both ways: by name when a tag is read, by element when its closing tag
// is looked for.
struct NamedElement {
  std::string_view name;
  HtmlElement element;
};

// Elements that hold code, a program's output or keys to press, whose
// content is skipped; and <meta>.
constexpr std::array<NamedElement, 7> kElements = {{
    {"script", HtmlElement::kScript},
    {"style", HtmlElement::kStyle},
    {"code", HtmlElement::kCode},
    {"pre", HtmlElement::kPre},
    {"kbd", HtmlElement::kKbd},
    {"samp", HtmlElement::kSamp},
    {"meta", HtmlElement::kMeta},
}};

// The cast matters where char is signed: a byte of "å" would be negative, which std::tolower does
// not accept.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string Lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), Lower);
  return out;
}

bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == ':' || c == '_' ||
         c == '.';
}

// The end of the run of name characters at line[pos].
std::size_t NameEnd(std::string_view line, std::size_t pos) {
  while (pos < line.size() && IsNameCharacter(line[pos])) ++pos;
  return pos;
}

// The end of the character at line[pos].
std::size_t NextCharacter(std::string_view line, std::size_t pos) {
  // DecodeUtf8 moves pos itself; the character it returns is not needed here.
  static_cast<void>(text::DecodeUtf8(line, pos));
  return pos;
}

HtmlElement ElementNamed(std::string_view name) {
  const std::string lower = Lowered(name);
  const auto it = std::find_if(kElements.begin(), kElements.end(),
                               [&](const NamedElement& e) { return e.name == lower; });
  return it != kElements.end() ? it->element : HtmlElement::kOther;
}

std::string_view NameOf(HtmlElement element) {
  const auto it = std::find_if(kElements.begin(), kElements.end(),
                               [&](const NamedElement& e) { return e.element == element; });
  return it != kElements.end() ? it->name : std::string_view();
}

HtmlAttribute AttributeNamed(std::string_view name, HtmlElement tag) {
  const std::string lower = Lowered(name);
  if (std::find(kTextAttributes.begin(), kTextAttributes.end(), lower) != kTextAttributes.end()) {
    return HtmlAttribute::kText;
  }
  if (tag == HtmlElement::kMeta && lower == "content") return HtmlAttribute::kMetaContent;
  if (tag == HtmlElement::kMeta && (lower == "name" || lower == "property")) {
    return HtmlAttribute::kMetaName;
  }
  return HtmlAttribute::kOther;
}

bool IsTextMetaName(std::string_view value) {
  const std::string lower = Lowered(value);
  return std::find(kTextMetaNames.begin(), kTextMetaNames.end(), lower) != kTextMetaNames.end();
}

// "</name" at line[pos], the name compared without case and ended there.
bool ClosesElement(std::string_view line, std::size_t pos, HtmlElement element) {
  // The element must be one of kElements: another has an empty name, and a bare "</" would then
  // match.
  const std::string_view name = NameOf(element);
  if (line.size() < pos + 2 + name.size() || line[pos] != '<' || line[pos + 1] != '/') {
    return false;
  }
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (Lower(line[pos + 2 + i]) != name[i]) return false;
  }
  const std::size_t after = pos + 2 + name.size();
  // "</pre>" ends the name at ">", while "</pretty>" goes on with "t" and is not taken for it.
  return after == line.size() || !IsNameCharacter(line[after]);
}

// An entity at line[pos] decoded into out; the position after what was read.
std::size_t ReadEntityAt(std::string_view line, std::size_t pos, ProseBuilder& out) {
  const std::optional<Entity> entity = ReadEntity(line.substr(pos));
  if (!entity) {
    // No entity starts here, so the "&" is text itself. Callers come here at "&", one byte, so pos
    // + 1 starts a character.
    out.Copy(pos, pos + 1);
    return pos + 1;
  }
  if (entity->character == 0) {
    out.Blank(pos, pos + entity->length);  // a name we do not know
  } else {
    // Put ties the one decoded character to the entity's whole stretch of source, so a word
    // holding it is still found at its place in the line.
    out.Put(entity->character, pos, pos + entity->length);
  }
  return pos + entity->length;
}

void EndTag(HtmlState& state, bool selfClosing) {
  const bool skips = state.tag != HtmlElement::kNone && state.tag != HtmlElement::kOther &&
                     state.tag != HtmlElement::kMeta;
  // "<code>" starts skipping here; "</code>" does not, nor does "<script/>". Nothing is cleared
  // for a closing tag, as ReadHtmlPiece did that at its "</".
  if (skips && !state.closing && !selfClosing) state.skipped = state.tag;
  state.place = HtmlPlace::kText;
  state.unquotedValue = false;
}

std::size_t ReadInTag(std::string_view line, std::size_t pos, HtmlState& state,
                      ProseBuilder& out) {
  const char c = line[pos];
  const auto skipTo = [&](std::size_t end) {
    out.Blank(pos, end);
    return end;
  };
  // Quotes come before all other checks, so the ">" in title="a > b" does not end the tag, and the
  // "'" in title="it's" does not end the value.
  if (state.quote != 0) {
    if (c == state.quote) {
      state.quote = 0;
      return skipTo(pos + 1);
    }
    if (!state.valueIsText) return skipTo(NextCharacter(line, pos));
    if (c == '&') return ReadEntityAt(line, pos, out);
    const std::size_t end = NextCharacter(line, pos);
    out.Copy(pos, end);
    return end;
  }
  if (!state.tagNameDone) {
    state.tagNameDone = true;
    const std::size_t end = NameEnd(line, pos);
    state.tag = ElementNamed(line.substr(pos, end - pos));
    // "<!DOCTYPE" has no name character behind the "<": the tag becomes kOther and the "!" is read
    // further down.
    if (end > pos) return skipTo(end);
  }
  if (c == '>') {
    EndTag(state, pos > 0 && line[pos - 1] == '/');
    return skipTo(pos + 1);
  }
  if (c == '"' || c == '\'') {
    state.quote = c;
    // A quote with no "=" before it, as in a DOCTYPE, opens no attribute's value, and what it
    // holds is blanked.
    const bool value = state.afterEquals;
    state.afterEquals = false;
    state.valueIsText =
        value && (state.attribute == HtmlAttribute::kText ||
                  (state.attribute == HtmlAttribute::kMetaContent && state.metaIsText));
    if (value && state.attribute == HtmlAttribute::kMetaName) {
      // A name is one word on the line: "description".
      const std::size_t close = line.find(c, pos + 1);
      // This looks ahead without moving on: the name's own characters are blanked by the following
      // calls. Without a closing quote on this line the name counts as no text name.
      state.metaIsText =
          close != std::string_view::npos && IsTextMetaName(line.substr(pos + 1, close - pos - 1));
    }
    return skipTo(pos + 1);
  }
  if (c == '=') {
    state.afterEquals = true;
    return skipTo(pos + 1);
  }
  if (c == ' ' || c == '\t' || c == '/' || c == '\r') {
    // afterEquals stays set over blanks, so the value in title = "x" still belongs to title.
    state.unquotedValue = false;  // between attributes, or the "/" of "<br/>"
    return skipTo(pos + 1);
  }
  if (state.afterEquals || state.unquotedValue) {
    // A value without quotes ("width=80", "name=author"): no text.
    if (state.afterEquals && state.attribute == HtmlAttribute::kMetaName) {
      std::size_t end = pos;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '>') ++end;
      state.metaIsText = IsTextMetaName(line.substr(pos, end - pos));
    }
    // The first character of the value moves afterEquals over to unquotedValue, so the characters
    // after it come here again without another look at the <meta> name.
    state.afterEquals = false;
    state.unquotedValue = true;
    return skipTo(NextCharacter(line, pos));
  }
  // NameEnd stays at pos for a character such as "!", and NextCharacter then makes sure that the
  // reading moves on.
  const std::size_t end = std::max(NameEnd(line, pos), NextCharacter(line, pos));
  state.attribute = AttributeNamed(line.substr(pos, end - pos), state.tag);
  return skipTo(end);
}

}  // namespace

bool OpensTag(std::string_view line, std::size_t pos) {
  // A "<" that ends the line is text, and so is the one in "<3".
  if (pos + 1 >= line.size() || line[pos] != '<') return false;
  const char next = line[pos + 1];
  return std::isalpha(static_cast<unsigned char>(next)) != 0 || next == '/' || next == '!' ||
         next == '?';
}

bool InsideMarkup(const HtmlState& state) {
  return state.place != HtmlPlace::kText || state.skipped != HtmlElement::kNone;
}

std::size_t ReadHtmlPiece(std::string_view line, std::size_t pos, HtmlState& state,
                          ProseBuilder& out) {
  // pos must lie inside the line, since line[pos] is read without a check.
  switch (state.place) {
    case HtmlPlace::kComment:
      if (line.substr(pos, 3) == "-->") {
        state.place = HtmlPlace::kText;
        out.Blank(pos, pos + 3);
        return pos + 3;
      }
      break;
    case HtmlPlace::kTag:
      return ReadInTag(line, pos, state, out);
    case HtmlPlace::kText:
      // This stands before OpensTag, which would also take "<!" for a tag. state.skipped is left
      // alone, so a comment inside <pre> returns to skipping at its "-->".
      if (line.substr(pos, 4) == "<!--") {
        state.place = HtmlPlace::kComment;
        out.Blank(pos, pos + 4);
        return pos + 4;
      }
      // Inside a skipped element just its own closing tag gets past here; the "<b" in a script's
      // "a <b" is blanked with the rest.
      if (state.skipped != HtmlElement::kNone && !ClosesElement(line, pos, state.skipped)) break;
      if (OpensTag(line, pos)) {
        state.skipped = HtmlElement::kNone;
        state.place = HtmlPlace::kTag;
        state.closing = line[pos + 1] == '/';
        state.tag = HtmlElement::kNone;
        state.tagNameDone = false;
        state.attribute = HtmlAttribute::kOther;
        // Left set, this would let one <meta> name decide over the content of the next <meta>.
        state.metaIsText = false;
        state.afterEquals = false;
        state.unquotedValue = false;
        state.quote = 0;
        // The "/" is passed over so that the next piece starts at the name, where ReadInTag looks
        // for it.
        const std::size_t end = pos + (state.closing ? 2 : 1);
        out.Blank(pos, end);
        return end;
      }
      if (line[pos] == '&') return ReadEntityAt(line, pos, out);
      {
        const std::size_t end = NextCharacter(line, pos);
        out.Copy(pos, end);
        return end;
      }
  }
  // Comments and skipped content end up here and are blanked a character at a time.
  const std::size_t end = NextCharacter(line, pos);
  out.Blank(pos, end);
  return end;
}

void NewLine(HtmlState& state) {
  // A quoted value runs on over the line break, so its state is left as it is.
  if (state.place != HtmlPlace::kTag || state.quote != 0) return;
  // The line break between "<span" and "title=..." parts them as a blank.
  state.tagNameDone = true;
  state.unquotedValue = false;
}

void ReadHtmlLine(std::string_view line, HtmlState& state, ProseBuilder& out) {
  // This must come before the first piece, which would else be read as the rest of the last line's
  // name or value.
  NewLine(state);
  for (std::size_t pos = 0; pos < line.size();) pos = ReadHtmlPiece(line, pos, state, out);
}

}  // namespace stavkoll::markup
