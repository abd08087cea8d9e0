// Reads a text as people have it on disk: UTF-8 with or without a
// byte-order mark, UTF-16 in either byte order when a byte-order mark says
// so (Windows Notepad's "Unicode") or where its NULs fall shows it, and
// lines that end in LF, CR LF or CR alone (old Mac text).
#pragma once

#include <istream>
#include <memory>
#include <string>

#include "text_encoding.h"

namespace stavkoll::cli {

class LineReader {
 public:
  // latin1: text without a byte-order mark is ISO-8859-1 rather than UTF-8
  // (-i latin1).
  explicit LineReader(std::istream& in, bool latin1 = false);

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

  std::istream& in_;
  std::string text_;       // decoded text not yet handed out
  std::size_t start_ = 0;  // where the next line starts in text_
  std::size_t scanned_ = 0;  // text_ before this holds no line end after start_
  bool started_ = false;
  bool ended_ = false;
  bool latin1_ = false;
  bool binary_ = false;
  std::unique_ptr<Utf16Decoder> utf16_;
};

}  // namespace stavkoll::cli
