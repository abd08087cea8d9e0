// Reads a text as people have it on disk: UTF-8 with or without a
// byte-order mark, UTF-16 in either byte order when a byte-order mark says
// so (Windows Notepad's "Unicode") or where its NULs fall shows it, and
// lines that end in LF, CR LF or CR alone (old Mac text); and on Windows
// text in a console's code page.
#pragma once

#include <istream>
#include <memory>
#include <string>

#include "text_encoding.h"

namespace stavkoll::cli {

class LineReader {
 public:
  // encoding: of text without a byte-order mark (-i latin1, -i cp1252).
  explicit LineReader(std::istream& in, Encoding encoding = Encoding::kUtf8);

  // Text read as UTF-8 that turns out not to be is read in codePage (a
  // Windows code page, console_code_page.h) from the piece of the input
  // where that shows, to the end. 0 keeps such bytes as they are, for the
  // speller to refuse. Before the first Next.
  void FallBackTo(unsigned codePage) { fallback_ = codePage; }

  // The next line as UTF-8, without its end; false at the end of the input.
  // Time and memory are linear in the line's length.
  bool Next(std::string& line);

  // True when reading failed (not the end of the input).
  bool Failed() const { return in_.bad(); }

  // True when the input has no byte-order mark and its first bytes are
  // binary (see SniffUnmarked): it then gives no lines at all, since the
  // words of an executable are noise. UTF-16 without a mark is read.
  bool Binary() const { return binary_; }

 private:
  // Reads and decodes one more chunk into text_; false at the end.
  bool Fill();
  // Appends bytes read as UTF-8 or, once they are not, in fallback_; last
  // when nothing follows them.
  void AppendWithFallback(std::string_view bytes, bool last);

  std::istream& in_;
  std::string text_;       // decoded text not yet handed out
  std::size_t start_ = 0;  // where the next line starts in text_
  std::size_t scanned_ = 0;  // text_ before this holds no line end after start_
  bool started_ = false;
  bool ended_ = false;
  Encoding encoding_ = Encoding::kUtf8;
  unsigned fallback_ = 0;
  bool inFallback_ = false;  // the input showed it is not UTF-8
  std::string unfinished_;   // a UTF-8 character that the last read cut
  bool binary_ = false;
  std::unique_ptr<Utf16Decoder> utf16_;
};

}  // namespace stavkoll::cli
