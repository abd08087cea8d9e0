#include "message_text.h"

#include <fstream>
#include <string_view>

#include "text_encoding.h"

namespace bench {
namespace {

// The text of one quoted PO string ("..." with C escapes), unescaped. Escapes
// that stand for control characters become a space: they separate words.
std::string Unquote(std::string_view line) {
  std::string out;
  const std::size_t open = line.find('"');
  if (open == std::string_view::npos) return out;
  const std::size_t close = line.rfind('"');
  if (close <= open) return out;
  const std::string_view body = line.substr(open + 1, close - open - 1);
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\\' || i + 1 == body.size()) {
      out.push_back(body[i]);
      continue;
    }
    const char e = body[++i];
    if (e == '"' || e == '\\') out.push_back(e);
    else out.push_back(' ');
  }
  return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool MessageText::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  words_.clear();
  messages_ = 0;
  dropped_ = 0;

  // A PO entry: msgctxt?, msgid with continuation lines, msgid_plural?,
  // msgstr or msgstr[n] with continuation lines. The header is the entry whose
  // msgid is empty: one line msgid "" with no continuation.
  enum class In { Nothing, MsgId, MsgStr } part = In::Nothing;
  bool headerCandidate = false;  // msgid "" so far, nothing more
  bool headerEntry = false;
  std::string message;
  auto finish = [&] {
    if (part == In::MsgStr && !headerEntry) {
      ++messages_;
      AddWords(message);
    }
    message.clear();
  };

  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (StartsWith(line, "msgctxt ")) {
      finish();
      part = In::Nothing;
    } else if (StartsWith(line, "msgid ")) {
      finish();
      part = In::MsgId;
      headerCandidate = line == "msgid \"\"";
    } else if (StartsWith(line, "msgid_plural ")) {
      part = In::Nothing;
      headerCandidate = false;
    } else if (StartsWith(line, "msgstr")) {
      // msgstr[1] and later belong to the entry of msgstr[0].
      if (part != In::MsgStr) headerEntry = headerCandidate;
      finish();
      part = In::MsgStr;
      message = Unquote(line);
    } else if (StartsWith(line, "\"")) {
      if (part == In::MsgId) headerCandidate = false;
      else if (part == In::MsgStr) message += Unquote(line);
    } else {
      finish();
      part = In::Nothing;
    }
  }
  finish();
  if (words_.empty()) {
    *error = path + " holds no word";
    return false;
  }
  return true;
}

void MessageText::AddWords(const std::string& message) {
  const std::u32string text = DecodeUtf8(message);
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsWordLetter(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && IsWordLetter(text[end])) ++end;
    const std::u32string_view word(text.data() + i, end - i);
    if (std::optional<std::string> cp1252 = ToWindows1252(word)) {
      words_.push_back(BenchWord{EncodeUtf8(word), std::move(*cp1252)});
    } else {
      ++dropped_;
    }
    i = end;
  }
}

}  // namespace bench
