#include "html_markup.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "html_entities.h"
#include "windows1252.h"

namespace stavkoll::markup {
namespace {

constexpr std::array<std::string_view, 6> kTextAttributes = {
    "alt", "title", "placeholder", "label", "aria-label", "summary"};

// The <meta> names whose content a reader reads; the others hold data
// ("viewport": "width=device-width", "http-equiv": "text/html").
constexpr std::array<std::string_view, 10> kTextMetaNames = {
    "description", "keywords",       "author",      "copyright",           "title",
    "subject",     "og:description", "og:title",    "twitter:description", "twitter:title"};

bool ValueIsText(const HtmlState& state) {
  if (std::find(kTextAttributes.begin(), kTextAttributes.end(), state.attribute) !=
      kTextAttributes.end()) {
    return true;
  }
  return state.attribute == "content" && state.tagName == "meta" &&
         std::find(kTextMetaNames.begin(), kTextMetaNames.end(), state.metaName) !=
             kTextMetaNames.end();
}

// The value of a <meta>'s name (or property) starts.
bool NamesMeta(const HtmlState& state) {
  return state.tagName == "meta" && (state.attribute == "name" || state.attribute == "property");
}

// Elements that hold code, a program's output or keys to press.
constexpr std::array<std::string_view, 6> kSkippedElements = {"script", "style", "code",
                                                              "pre",    "kbd",   "samp"};

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == ':' || c == '_' ||
         c == '.';
}

// The end of the character at line[pos].
std::size_t NextCharacter(std::string_view line, std::size_t pos) {
  static_cast<void>(text::DecodeUtf8(line, pos));
  return pos;
}

// "</name" at line[pos], the name compared without case and ended there.
bool ClosesElement(std::string_view line, std::size_t pos, std::string_view name) {
  if (line.size() < pos + 2 + name.size() || line[pos] != '<' || line[pos + 1] != '/') {
    return false;
  }
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (Lower(line[pos + 2 + i]) != name[i]) return false;
  }
  const std::size_t after = pos + 2 + name.size();
  return after == line.size() || !IsNameCharacter(line[after]);
}

// An entity at line[pos] decoded into out; the position after what was read.
std::size_t ReadEntityAt(std::string_view line, std::size_t pos, ProseBuilder& out) {
  const std::optional<Entity> entity = ReadEntity(line.substr(pos));
  if (!entity) {
    out.Copy(pos, pos + 1);
    return pos + 1;
  }
  if (entity->character == 0) {
    out.Blank(pos, pos + entity->length);  // a name we do not know
  } else {
    out.Put(entity->character, pos, pos + entity->length);
  }
  return pos + entity->length;
}

void EndTag(HtmlState& state, bool selfClosing) {
  const bool skips = std::find(kSkippedElements.begin(), kSkippedElements.end(), state.tagName) !=
                     kSkippedElements.end();
  if (skips && !state.closing && !selfClosing) state.skippedElement = state.tagName;
  state.place = HtmlPlace::kText;
  state.unquotedValue = false;
}

std::size_t ReadInTag(std::string_view line, std::size_t pos, HtmlState& state,
                      ProseBuilder& out) {
  const char c = line[pos];
  if (state.quote != 0) {
    if (c == state.quote) {
      state.quote = 0;
      state.inMetaName = false;
      out.Blank(pos, pos + 1);
      return pos + 1;
    }
    if (state.inMetaName) state.metaName.push_back(Lower(c));
    if (state.valueIsText) {
      if (c == '&') return ReadEntityAt(line, pos, out);
      const std::size_t end = NextCharacter(line, pos);
      out.Copy(pos, end);
      return end;
    }
    const std::size_t end = NextCharacter(line, pos);
    out.Blank(pos, end);
    return end;
  }
  if (!state.tagNameDone) {
    if (IsNameCharacter(c)) {
      state.tagName.push_back(Lower(c));
      out.Blank(pos, pos + 1);
      return pos + 1;
    }
    state.tagNameDone = true;
  }
  if (c == '>') {
    EndTag(state, pos > 0 && line[pos - 1] == '/');
  } else if (c == '"' || c == '\'') {
    state.quote = c;
    state.valueIsText = state.afterEquals && ValueIsText(state);
    state.inMetaName = state.afterEquals && NamesMeta(state);
    if (state.inMetaName) state.metaName.clear();
    state.afterEquals = false;
    state.nameEnded = true;
  } else if (c == '=') {
    state.afterEquals = true;
  } else if (c == ' ' || c == '\t' || c == '/' || c == '\r') {
    state.nameEnded = true;  // between attributes, or the "/" of "<br/>"
    state.unquotedValue = false;
    state.inMetaName = false;
  } else if (state.afterEquals || state.unquotedValue) {
    // An unquoted value ("width=80"): not text.
    if (state.afterEquals && NamesMeta(state)) {
      state.inMetaName = true;
      state.metaName.clear();
    }
    if (state.inMetaName) state.metaName.push_back(Lower(c));
    state.afterEquals = false;
    state.unquotedValue = true;
  } else {
    if (state.nameEnded) state.attribute.clear();
    state.nameEnded = false;
    state.attribute.push_back(Lower(c));
  }
  const std::size_t end = NextCharacter(line, pos);
  out.Blank(pos, end);
  return end;
}

}  // namespace

bool OpensTag(std::string_view line, std::size_t pos) {
  if (pos + 1 >= line.size() || line[pos] != '<') return false;
  const char next = line[pos + 1];
  return std::isalpha(static_cast<unsigned char>(next)) != 0 || next == '/' || next == '!' ||
         next == '?';
}

bool InsideMarkup(const HtmlState& state) {
  return state.place != HtmlPlace::kText || !state.skippedElement.empty();
}

std::size_t ReadHtmlPiece(std::string_view line, std::size_t pos, HtmlState& state,
                          ProseBuilder& out) {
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
      if (line.substr(pos, 4) == "<!--") {
        state.place = HtmlPlace::kComment;
        out.Blank(pos, pos + 4);
        return pos + 4;
      }
      if (!state.skippedElement.empty() && !ClosesElement(line, pos, state.skippedElement)) break;
      if (OpensTag(line, pos)) {
        state.skippedElement.clear();
        state.place = HtmlPlace::kTag;
        state.closing = line[pos + 1] == '/';
        state.tagName.clear();
        state.tagNameDone = false;
        state.attribute.clear();
        state.metaName.clear();
        state.inMetaName = false;
        state.nameEnded = true;
        state.afterEquals = false;
        state.quote = 0;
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
  const std::size_t end = NextCharacter(line, pos);
  out.Blank(pos, end);
  return end;
}

void NewLine(HtmlState& state) {
  if (state.place != HtmlPlace::kTag || state.quote != 0) return;
  // The line break between "<span" and "title=..." parts them as a blank.
  state.tagNameDone = true;
  state.nameEnded = true;
  state.unquotedValue = false;
}

void ReadHtmlLine(std::string_view line, HtmlState& state, ProseBuilder& out) {
  NewLine(state);
  for (std::size_t pos = 0; pos < line.size();) pos = ReadHtmlPiece(line, pos, state, out);
}

}  // namespace stavkoll::markup
