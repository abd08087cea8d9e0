// wordfreq's frequency list of a language (large_sv.msgpack.gz): a gzip of
// a MessagePack array whose element 0 is the header {"format": "cB",
// "version": 1} and whose element i (1 to 800) lists the words, UTF-8 and
// lower-cased, that are written 10^(-i/100) of the time, rounded.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stavkoll::dictgen {

struct WordfreqWord {
  std::string utf8;
  int centibels;
};

// The words of a list in MessagePack, most frequent first. Fails, with
// error naming the byte at fault, on another header or on anything but
// arrays of strings after it.
std::optional<std::vector<WordfreqWord>> ParseWordfreqList(std::string_view messagePack,
                                                           std::string& error);

// The list in a gzip file; error names the file.
std::optional<std::vector<WordfreqWord>> ReadWordfreqList(const std::string& path,
                                                          std::string& error);

}  // namespace stavkoll::dictgen
