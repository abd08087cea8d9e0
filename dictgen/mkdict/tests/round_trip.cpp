/*
 * Builds a dictionary from a word list, writes it to disk and checks that different readers agree
 * on its content: the library's loader, the exported functions and the dump. For compressed files
 * a second list, made straight from the same bytes with Speedups::None, must give the same answers
 * as the loaded one. NonWordsNear makes the close misses that the lookups have to reject. An
 * ASSERT that fails ends CheckRoundTrip at once, so later stages can rely on what earlier ones set
 * up.
 */
#include "round_trip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>

#include "check/word_lookup.h"
#include "dictionary/compressed_word_list.h"
#include "dictionary/dictionary_loader.h"
#include "dictionary/dictionary_record.h"
#include "dictionary/file_format.h"
#include "platform/memory_block.h"
#include "dictionary_dump.h"
#include "stavkoll.h"

namespace stavkoll::mkdict::testing {
namespace {

constexpr int kMaxReports = 5;

std::string Describe(const DictionaryOptions& o) {
  std::string s = o.compressed ? (o.coding == Coding::Word ? "word-coded" : "stream-coded") : "plain";
  s += o.charset == TextCharset::MacRoman ? " WB" : " WP";
  s += o.withEndings ? " with endings" : "";
  return s + " blocks of " + std::to_string(o.blockSize);
}

// The file's compressed word list as the format describes it, without what
// the library keeps for speed, in a record like the loader's: the
// reference that the loaded list must answer as.
dictionary::DictionaryRecord ReferenceRecord(const std::string& bytes) {
  // wordList is set only after Load has succeeded, so every early return leaves it null, which the
  // caller's ASSERT_NE reports.
  dictionary::DictionaryRecord ref;
  // CheckHeader is handed a writable pointer, so it works on a copy and the caller's bytes stay as
  // they were written.
  std::string header = bytes.substr(0, dictionary::format::kHeaderLength);
  auto* h = reinterpret_cast<unsigned char*>(header.data());
  bool swapped = false;
  if (!dictionary::format::CheckHeader(h, &swapped)) return ref;
  const std::uint32_t offset = dictionary::format::Field(h, dictionary::format::kWordDataOffset);
  const std::uint32_t length = dictionary::format::Field(h, dictionary::format::kWordDataLength);
  // The offset is tested first, since the unsigned subtraction would wrap for an offset beyond the
  // end: 100 - 120 becomes a huge number that any length passes.
  if (offset > bytes.size() || length > bytes.size() - offset) return ref;
  auto list = std::make_unique<dictionary::CompressedWordList>(
      h[dictionary::format::kWordCoded], h[dictionary::format::kWithEndings],
      dictionary::Speedups::None);
  platform::MemoryBlock block(platform::GlobalAlloc(length + 16));
  {
    // The inner scope releases the lock before the block is moved into Load. The NUL put behind
    // the data lies in the 16 spare bytes and is not counted in length.
    const platform::BlockLock data(block.Get());
    std::memcpy(data.Bytes(), bytes.data() + offset, length);
    data.Bytes()[length] = 0;
  }
  if (list->Load(std::move(block), length, swapped) != dictionary::LoadResult::Built) return ref;
  ref.wordList = std::move(list);
  ref.macRoman = swapped ? 1 : 0;
  return ref;
}

}  // namespace

void CheckRoundTrip(const std::vector<std::string>& words, const std::vector<std::string>& nonWords,
                    const DictionaryOptions& options, const std::string& path,
                    std::size_t exportStep) {
  SCOPED_TRACE(Describe(options));
  std::vector<std::string> stored;
  for (const std::string& w : words) {
    std::optional<std::string> text = ToDictionaryText(w, options.charset);
    ASSERT_TRUE(text.has_value()) << w;
    stored.push_back(*text);
  }
  // Sorting has to follow the conversion, because the character sets order letters differently: à
  // and á are 0xE0 and 0xE1 in Windows-1252, but 0x88 and 0x87 in Mac Roman. The dump is later
  // compared in this order too.
  std::sort(stored.begin(), stored.end());
  const std::string bytes = BuildDictionary(stored, options);
  {
    // The stream's scope ends before LoadDictionary runs, so the file is flushed and closed by
    // then.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  dictionary::DictionaryRecord rec;
  std::strncpy(rec.path, path.c_str(), sizeof rec.path - 1);
  ASSERT_EQ(dictionary::LoadDictionary(rec, nullptr), TRV_OK);
  ASSERT_NE(rec.wordList, nullptr);
  EXPECT_EQ(rec.compressed != 0, options.compressed);
  EXPECT_EQ(rec.macRoman != 0, options.charset == TextCharset::MacRoman);
  int missing = 0;
  for (const std::string& w : words) {
    // The counter goes up for absent words only, and goes on when the reports stop: of 12 missing
    // words five are named, and the EXPECT_EQ behind the loop shows 12.
    if (!check::DictionaryContains(rec, w.c_str()) && ++missing <= kMaxReports) {
      ADD_FAILURE() << "not found: " << w;
    }
  }
  EXPECT_EQ(missing, 0) << "words not found";
  int extra = 0;
  for (const std::string& w : nonWords) {
    if (check::DictionaryContains(rec, w.c_str()) && ++extra <= kMaxReports) {
      ADD_FAILURE() << "found though never given: " << w;
    }
  }
  EXPECT_EQ(extra, 0) << "non-words found";

  // Every answer as the bisection alone gives it.
  if (options.compressed) {
    const dictionary::DictionaryRecord ref = ReferenceRecord(bytes);
    ASSERT_NE(ref.wordList, nullptr);
    int differ = 0;
    for (const auto* list : {&words, &nonWords}) {
      for (const std::string& w : *list) {
        // If the two loops above found nothing wrong, rec is right on every word here, so a
        // difference points to the reference list's answer.
        if (check::DictionaryContains(rec, w.c_str()) != check::DictionaryContains(ref, w.c_str()) &&
            ++differ <= kMaxReports) {
          ADD_FAILURE() << "answer differs from the bisection's: " << w;
        }
      }
    }
    EXPECT_EQ(differ, 0) << "answers that differ from the bisection's";
  }

  // The export, as a host calls it.
  ASSERT_EQ(TRVOpenDictionary(path.c_str()), TRV_OK);
  int exportMissing = 0;
  // A step of 0 counts as 1, else the loop would never end; a step of 3 tries words 0, 3, 6 and so
  // on.
  for (std::size_t i = 0; i < words.size(); i += std::max<std::size_t>(exportStep, 1)) {
    // Starts at 0 for each word, so a call that stores nothing counts as a miss.
    std::uint32_t found = 0;
    EXPECT_EQ(TRVFindWord(words[i].c_str(), &found), TRV_OK);
    if ((found & TRV_FOUND_AS_WRITTEN) == 0 && ++exportMissing <= kMaxReports) {
      ADD_FAILURE() << "TRVFindWord does not know " << words[i];
    }
  }
  EXPECT_EQ(TRVCloseDictionary(path.c_str()), TRV_OK);

  DumpedWords dumped;
  std::string error;
  ASSERT_TRUE(ReadDictionaryWords(bytes, dumped, error)) << error;
  // Order counts as well as content. Equal sizes in the message mean that a word's text or its
  // place differs.
  EXPECT_TRUE(dumped.words == stored) << "the dump gives " << dumped.words.size() << " words for "
                                      << stored.size();
}

std::vector<std::string> NonWordsNear(const std::vector<std::string>& words, std::size_t every) {
  const std::set<std::string> known(words.begin(), words.end());
  std::vector<std::string> out;
  for (std::size_t i = 0; i < words.size(); i += std::max<std::size_t>(every, 1)) {
    const std::string& w = words[i];
    // Needs a non-empty w because of back(). "bil" gives "bilq", "bilå" and "bill" here, then "bi"
    // and "ibl" below.
    std::vector<std::string> candidates = {w + "q", w + "\xE5", w + w.back()};
    // A single letter has no second one to swap, and dropping it would leave an empty word.
    if (w.size() > 1) {
      candidates.push_back(w.substr(0, w.size() - 1));
      std::string swapped = w;
      std::swap(swapped[0], swapped[1]);
      candidates.push_back(swapped);
    }
    for (std::string& c : candidates) {
      // Drops changes that hit a real word, also a swap of two equal letters, which gives back w
      // itself. The same non-word can still come out twice: "ko" doubled and "koor" shortened both
      // give "koo".
      if (known.count(c) == 0) out.push_back(std::move(c));
    }
  }
  return out;
}

}  // namespace stavkoll::mkdict::testing
