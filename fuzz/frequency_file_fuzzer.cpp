// Property: any bytes loaded as a word frequency file are refused with a
// reason or give a table whose every lookup ends and agrees with a model:
// the table's entries, decoded one by one, are in increasing key order and
// of the table's size, every entry's key is found with its centibels, and
// the keys next to them, not stored, are not found. The same bytes read as
// a word list ("word TAB byte" lines, the byte a frequency) encode into a
// file that loads again, with each word's highest frequency under its key.
//
// Input: the bytes of a file (or of a list); the words looked up are the
// input's own lines, besides a few fixed ones.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frequency_file.h"

namespace {

using stavkoll::format::FrequencyEntry;
using stavkoll::format::FrequencyTable;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "frequency_file: %s\n", what);
  std::abort();
}

std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines = {"", "\xE4r", "och"};
  std::size_t start = 0;
  for (std::size_t i = 0; i <= bytes.size() && lines.size() < 256; ++i) {
    if (i == bytes.size() || bytes[i] == '\n') {
      lines.push_back(bytes.substr(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}

bool ValidCentibels(int centibels) {
  return centibels >= stavkoll::format::kMostFrequentCentibels && centibels <= 800 &&
         (centibels - stavkoll::format::kMostFrequentCentibels) %
                 stavkoll::format::kCentibelsPerLevel ==
             0;
}

void CheckTable(const FrequencyTable& table, const std::vector<std::string_view>& words) {
  const std::vector<std::pair<std::uint32_t, int>> entries = table.Entries();
  if (entries.size() != table.Size()) Fail("entries and size differ");
  std::map<std::uint32_t, int> model;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0 && entries[i].first <= entries[i - 1].first) Fail("entries out of order");
    if (!ValidCentibels(entries[i].second)) Fail("centibels of no level");
    model.emplace(entries[i]);
  }
  // Every stored key and its neighbours: a block's first and last keys
  // and the keys just beside them are where a search goes wrong.
  const auto expect = [&](std::uint32_t key) {
    const auto it = model.find(key);
    if (table.CentibelsOfKey(key) != (it == model.end() ? 0 : it->second))
      Fail("lookup differs from the model");
  };
  for (const auto& [key, centibels] : entries) {
    expect(key);
    if (key > 0) expect(key - 1);
    if (key < 0xFFFFFFFFu) expect(key + 1);
  }
  for (const std::string_view word : words) expect(stavkoll::format::FrequencyKey(word));
  expect(0);
  expect(0xFFFFFFFFu);
}

void CheckList(const std::vector<std::string_view>& lines) {
  std::vector<FrequencyEntry> entries;
  std::map<std::uint32_t, int> model;
  for (const std::string_view line : lines) {
    const std::size_t tab = line.find('\t');
    const std::string word(line.substr(0, tab));
    const int centibels = tab != std::string_view::npos && tab + 1 < line.size()
                              ? static_cast<unsigned char>(line[tab + 1]) * 4
                              : 500;
    entries.push_back({word, centibels});
    const int stored = stavkoll::format::StoredCentibels(centibels);
    const auto [it, added] = model.emplace(stavkoll::format::FrequencyKey(word), stored);
    if (!added && stored < it->second) it->second = stored;
  }
  std::string error;
  const std::optional<std::string> bytes = stavkoll::format::EncodeFrequencyFile(entries, error);
  if (!bytes) Fail("a small list did not encode");
  const std::optional<FrequencyTable> table = FrequencyTable::Decode(*bytes, error);
  if (!table) Fail("an encoded list did not load");
  if (table->Size() != model.size()) Fail("the list lost or gained keys");
  for (const auto& [key, centibels] : model) {
    if (table->CentibelsOfKey(key) != centibels) Fail("a listed word's frequency differs");
  }
  CheckTable(*table, lines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> lines = Lines(bytes);
  std::string error;
  const std::optional<FrequencyTable> table = FrequencyTable::Decode(bytes, error);
  if (table) {
    CheckTable(*table, lines);
  } else if (error.empty()) {
    Fail("refused without a reason");
  }
  CheckList(lines);
  return 0;
}
