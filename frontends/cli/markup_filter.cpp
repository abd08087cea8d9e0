/*
 * Blanks out HTML or TeX markup line by line, leaving the words for the speller with their
 * character offsets unchanged. Apply picks the scanner; each scanner walks the line once, copies
 * text byte by byte and puts spaces for the rest. Open comments, tags, quotes, braces and maths
 * are kept in members that are not reset between calls, so one filter must be given the lines of
 * one text in order.
 */
#include "markup_filter.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace stavkoll::cli {
namespace {

// Attributes whose quoted values are checked as text. They are compared with a lower-cased name,
// so entries must be in lower case.
constexpr std::array<std::string_view, 7> kTextAttributes = {
    "alt", "title", "placeholder", "label", "aria-label", "summary", "content"};

// Commands whose first braced argument is blanked with them. The whole name must match, case
// included; the argument of any other command, as in \textbf{ord}, stays text.
constexpr std::array<std::string_view, 24> kNameCommands = {
    "begin",      "end",          "label",         "ref",       "eqref",     "pageref",
    "cite",       "citep",        "citet",         "nocite",    "usepackage", "documentclass",
    "includegraphics", "input",   "include",       "url",       "href",      "bibliography",
    "bibliographystyle", "newcommand", "renewcommand", "hyperref", "autoref", "cref"};

bool IsAsciiLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// A character's bytes become one space: offsets count characters.
void Blank(std::string_view line, std::size_t& i, std::string& out) {
  const auto lead = static_cast<unsigned char>(line[i]);
  std::size_t length = 1;
  if (lead >= 0xF0) {
    length = 4;
  } else if (lead >= 0xE0) {
    length = 3;
  } else if (lead >= 0xC0) {
    length = 2;
  }
  std::size_t end = i + 1;
  // Stops at the first byte that is not a continuation, so a character cut short does not swallow
  // its neighbour. "å" (C3 A5) moves i by two and gives one space.
  while (end < line.size() && end < i + length &&
         (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) {
    ++end;
  }
  out.push_back(' ');
  i = end;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return out;
}

}  // namespace

std::string MarkupFilter::Apply(std::string_view line) {
  switch (markup_) {
    case Markup::kHtml:
      return ApplyHtml(line);
    case Markup::kTex:
      return ApplyTex(line);
    case Markup::kNone:
      break;
  }
  return std::string(line);
}

std::string MarkupFilter::ApplyHtml(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size();) {
    const char c = line[i];
    // The order of these tests matters: a comment hides quotes and tags, and an open quote hides
    // ">", so title="a > b" does not end the tag early.
    if (inComment_) {
      if (line.substr(i, 3) == "-->") {
        inComment_ = false;
        out.append(3, ' ');
        i += 3;
      } else {
        Blank(line, i, out);
      }
    } else if (quote_ != 0) {
      if (c == quote_) {
        quote_ = 0;
        out.push_back(' ');
        ++i;
      } else if (valueIsText_) {
        out.push_back(c);
        ++i;
      } else {
        Blank(line, i, out);
      }
    } else if (inTag_) {
      if (c == '>') {
        inTag_ = false;
        unquotedValue_ = false;
      } else if (c == '"' || c == '\'') {
        quote_ = c;
        // Only a quote right after "=" can open a text value. attribute_ still holds the name here
        // even for alt = "x", as it is cleared when the next name begins, not when this one ends.
        valueIsText_ = afterEquals_ && std::find(kTextAttributes.begin(), kTextAttributes.end(),
                                                 Lower(attribute_)) != kTextAttributes.end();
        afterEquals_ = false;
        nameEnded_ = true;
      } else if (c == '=') {
        afterEquals_ = true;
      } else if (c == ' ' || c == '\t' || c == '/') {
        nameEnded_ = true;  // between attributes, or the "/" of "<br/>"
        unquotedValue_ = false;
      } else if (afterEquals_ || unquotedValue_) {
        // The first character of the value uses up afterEquals_; unquotedValue_ then keeps the
        // rest out of attribute_ until a space, "/" or ">".
        afterEquals_ = false;  // an unquoted value ("width=80"): not text
        unquotedValue_ = true;
      } else {
        if (nameEnded_) attribute_.clear();
        nameEnded_ = false;
        attribute_.push_back(c);
      }
      Blank(line, i, out);
    } else if (line.substr(i, 4) == "<!--") {
      inComment_ = true;
      out.append(4, ' ');
      i += 4;
    } else if (c == '<' && i + 1 < line.size() &&
               (IsAsciiLetter(line[i + 1]) || line[i + 1] == '/' || line[i + 1] == '!' ||
                line[i + 1] == '?')) {
      // "a < b" is text; a tag starts with a name, "</", "<!" or "<?".
      inTag_ = true;
      attribute_.clear();
      nameEnded_ = true;
      afterEquals_ = false;
      Blank(line, i, out);
    } else if (c == '&') {
      // An entity is "&", 1 to 11 letters, digits or "#", and ";". "&amp;" becomes five spaces,
      // while the "&" of "R&D" finds no ";" and stays.
      std::size_t end = i + 1;
      while (end < line.size() && end - i < 12 &&
             (std::isalnum(static_cast<unsigned char>(line[end])) != 0 || line[end] == '#')) {
        ++end;
      }
      if (end < line.size() && line[end] == ';' && end > i + 1) {
        out.append(end + 1 - i, ' ');
        i = end + 1;
      } else {
        out.push_back(c);
        ++i;
      }
    } else {
      out.push_back(c);
      ++i;
    }
  }
  return out;
}

std::string MarkupFilter::ApplyTex(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  bool skipNextArgument = false;
  for (std::size_t i = 0; i < line.size();) {
    const char c = line[i];
    // Counts nested braces, so that {a{b}c} goes 1, 2, 1, 0 and ends at its own brace. As this
    // comes first, "%", "$" and "\" mean nothing inside a skipped argument.
    if (skippedBraces_ > 0) {
      if (c == '{') ++skippedBraces_;
      if (c == '}') --skippedBraces_;
      Blank(line, i, out);
      continue;
    }
    if (c == '\\') {
      std::size_t end = i + 1;
      while (end < line.size() && IsAsciiLetter(line[end])) ++end;
      // A command without letters takes the one byte after the backslash, so \% starts no comment
      // and \$ does not switch maths.
      if (end == i + 1 && end < line.size()) ++end;  // \% \$ \\ and the like
      const std::string_view name = line.substr(i + 1, end - i - 1);
      skipNextArgument =
          std::find(kNameCommands.begin(), kNameCommands.end(), name) != kNameCommands.end();
      out.append(end - i, ' ');
      i = end;
      if (skipNextArgument) {
        // Optional arguments and stars belong to the command: \cite[p.~3]{x}.
        while (i < line.size() && (line[i] == '*' || line[i] == ' ')) {
          out.push_back(' ');
          ++i;
        }
        if (i < line.size() && line[i] == '[') {
          while (i < line.size() && line[i] != ']') Blank(line, i, out);
          if (i < line.size()) {
            out.push_back(' ');
            ++i;
          }
        }
        // Only this one group is skipped: \href{a}{ord} loses "a" and keeps "ord". The count is
        // left for the loop to run down, on later lines too if the brace closes there.
        if (i < line.size() && line[i] == '{') {
          skippedBraces_ = 1;
          out.push_back(' ');
          ++i;
        }
        skipNextArgument = false;
      }
      continue;
    }
    if (c == '%') {
      while (i < line.size()) Blank(line, i, out);
      break;
    }
    if (c == '$') {
      // Each "$" switches maths on or off, and what lies between is blanked, also across lines.
      inMath_ = !inMath_;
      out.push_back(' ');
      ++i;
      continue;
    }
    // Braces go but the words in them stay; "~" parts two words as a space does.
    if (inMath_ || c == '{' || c == '}' || c == '~') {
      if (c == '~' && !inMath_) {
        out.push_back(' ');
        ++i;
      } else {
        Blank(line, i, out);
      }
      continue;
    }
    out.push_back(c);
    ++i;
  }
  return out;
}

}  // namespace stavkoll::cli
