// The C interface as a host sees it: through the shared library and its
// header alone.
#include "stavkoll_speller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "stavkoll.h"
#include "support/default_dictionary.h"
#include "support/fixture_files.h"

namespace {

using stavkoll::testing::LibraryFileBytes;
using stavkoll::testing::PlainWordData;
using stavkoll::testing::ReadFileBytes;
using stavkoll::testing::TempDir;

// Takes a cut message as well: when the text does not fit, the result is
// STAVKOLL_ERR_BUFFER_TOO_SMALL but the buffer still holds a terminated beginning of it. Only an
// argument error fails the test here.
std::string LastError() {
  char buffer[1024];
  EXPECT_NE(StavkollSpellerLastError(buffer, sizeof buffer), STAVKOLL_ERR_ARGUMENT);
  return buffer;
}

// The words of a NUL-separated list closed by an empty string.
std::vector<std::string> ListWords(const char* list) {
  std::vector<std::string> words;
  // Each step jumps past a word and its NUL, so "hus\0bil\0\0" gives two words and a lone NUL
  // gives none. The list must have its closing empty string, or the walk runs past the buffer.
  for (const char* p = list; *p != '\0'; p += std::strlen(p) + 1) words.emplace_back(p);
  return words;
}

// A small dictionary with the forms the word policy is about: a name, an
// abbreviation with its period, words for a hyphenated compound.
class CSpellerTest : public ::testing::Test {
 protected:
  // Opens the one speller the process may have. A test that needs another must close speller_
  // first and store the new one there.
  void SetUp() override {
    const std::vector<std::string> words = {"Stockholm", "TV",     "bil",   "bl.a.",
                                            "hus",       "kommer", "soffa"};
    dictionary_ = dir_.Write("ord.dic", LibraryFileBytes(PlainWordData(words), "ord"));
    // If this fails, speller_ is null, and closing null in TearDown is still STAVKOLL_OK, so only
    // the failed open is reported.
    ASSERT_EQ(StavkollSpellerOpen(dictionary_.c_str(), nullptr, &speller_), STAVKOLL_OK)
        << LastError();
  }
  // Closes whatever speller_ holds by then. A test that closes it must open again into speller_,
  // because closing the same pointer twice gives STAVKOLL_ERR_ARGUMENT and would fail here.
  void TearDown() override { EXPECT_EQ(StavkollSpellerClose(speller_), STAVKOLL_OK); }

  int32_t Correct(const char* word) {
    // Neither answer is -1, so a call that returns without writing its result cannot pass for a 0
    // or a 1.
    int32_t correct = -1;
    EXPECT_EQ(StavkollSpellerCheck(speller_, word, &correct), STAVKOLL_OK) << word;
    return correct;
  }

  TempDir dir_;
  std::string dictionary_;
  StavkollSpeller* speller_ = nullptr;
};

TEST_F(CSpellerTest, ChecksWordsAsTheCheckerDoes) {
  const struct {
    const char* word;
    int32_t correct;
  } kCases[] = {
      {"hus", 1},
      {"Hus", 1},          // a sentence's first word
      {"HUS", 1},
      {"hUS", 0},          // no capitals a word may have
      {"STOCKHOLM", 1},
      {"stockholm", 0},    // a name keeps its capital
      {"bl.a.", 1},        // an abbreviation with its period
      {"bl.a", 0},         // and not without it
      {"TV-soffa", 1},     // each part known
      {"TV-sofa", 0},
      {"hus bil", 1},      // text: each word is right
      {"hus bli", 0},
      {"1800", 1},         // no word in it at all
      {"Łódź", 0},         // characters the dictionaries cannot hold
      {"komer", 0},
  };
  for (const auto& c : kCases) EXPECT_EQ(Correct(c.word), c.correct) << c.word;
  // One byte over kLongestWord (1024). Such a word is answered with 0 and STAVKOLL_OK; it is not
  // an argument error.
  const std::string blob(1025, 'a');
  EXPECT_EQ(Correct(blob.c_str()), 0);
}

TEST_F(CSpellerTest, SuggestsIntoTheHostsBufferOrAListItFrees) {
  size_t needed = 0;
  // A null buffer is allowed only with size 0, and then asks for the size. The same null with size
  // 4 is refused as an argument error in a later test.
  ASSERT_EQ(StavkollSpellerSuggest(speller_, "komer", nullptr, 0, &needed),
            STAVKOLL_ERR_BUFFER_TOO_SMALL);
  // The size counts a NUL for each word and one more to close the list: "kommer" alone takes 6 + 1
  // + 1 = 8. Anything above 2 therefore has room for at least one word of one letter.
  ASSERT_GT(needed, 2u);
  std::vector<char> buffer(needed);
  // Exactly the size reported must be enough, and the size output may be null when the host does
  // not want it.
  ASSERT_EQ(StavkollSpellerSuggest(speller_, "komer", buffer.data(), buffer.size(), nullptr),
            STAVKOLL_OK);
  const std::vector<std::string> words = ListWords(buffer.data());
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(words.front(), "kommer");

  // One byte short: nothing but the empty list, and the size it needs.
  std::vector<char> short_(needed - 1, 'x');
  size_t again = 0;
  EXPECT_EQ(StavkollSpellerSuggest(speller_, "komer", short_.data(), short_.size(), &again),
            STAVKOLL_ERR_BUFFER_TOO_SMALL);
  EXPECT_EQ(again, needed);
  // The buffer was filled with 'x', so it reads as empty only if the failing call wrote the
  // closing NUL at its start.
  EXPECT_TRUE(ListWords(short_.data()).empty());

  char** list = nullptr;
  size_t count = 0;
  ASSERT_EQ(StavkollSpellerSuggestList(speller_, "komer", &list, &count), STAVKOLL_OK);
  ASSERT_NE(list, nullptr);
  // Copies the strings, so listed owns its words and does not depend on the array that is freed
  // below.
  std::vector<std::string> listed(list, list + count);
  // The array has count + 1 entries, the last one null, so a host can walk it without the count.
  EXPECT_EQ(list[count], nullptr);
  EXPECT_EQ(listed, words);
  EXPECT_EQ(StavkollSpellerFreeList(list), STAVKOLL_OK);
}

TEST_F(CSpellerTest, AWordWithoutSuggestionsGivesTheEmptyList) {
  // A word that is already right, one with nothing near it in the dictionary, and a single letter.
  for (const char* word : {"hus", "qzxqzxqzx", "x"}) {
    char buffer[2] = {'x', 'x'};
    size_t needed = 0;
    EXPECT_EQ(StavkollSpellerSuggest(speller_, word, buffer, sizeof buffer, &needed), STAVKOLL_OK)
        << word;
    // The empty list is its closing NUL alone, so one byte is needed and the two-byte buffer is
    // large enough.
    EXPECT_EQ(needed, 1u) << word;
    EXPECT_EQ(buffer[0], '\0') << word;
    char** list = nullptr;
    // Starts at a value that is not the answer, to show that the call sets it to 0.
    size_t count = 9;
    ASSERT_EQ(StavkollSpellerSuggestList(speller_, word, &list, &count), STAVKOLL_OK) << word;
    EXPECT_EQ(count, 0u);
    // An empty list is still an array, holding just the null end. Null is thus kept apart from "no
    // suggestions", and the host frees both kinds of list in the same way.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0], nullptr);
    EXPECT_EQ(StavkollSpellerFreeList(list), STAVKOLL_OK);
  }
}

TEST_F(CSpellerTest, RefusesBadArgumentsWithoutTouchingTheSpeller) {
  int32_t correct = -1;
  char buffer[16];
  // A pointer that is not null, so that finding null at the end proves a refused call cleared it.
  // It is never followed or freed.
  char** list = reinterpret_cast<char**>(buffer);
  size_t count = 7;
  // Points at plain characters in this test's frame, where no speller has ever been.
  StavkollSpeller* stranger = reinterpret_cast<StavkollSpeller*>(buffer);
  // The calls run while this table is built, in the order written, and the loop below only
  // compares their results. The outputs they share therefore hold what the last call to write them
  // left.
  const struct {
    const char* what;
    StavkollResult result;
  } kCases[] = {
      {"check, null word", StavkollSpellerCheck(speller_, nullptr, &correct)},
      {"check, null out", StavkollSpellerCheck(speller_, "hus", nullptr)},
      {"check, null speller", StavkollSpellerCheck(nullptr, "hus", &correct)},
      {"check, not a speller", StavkollSpellerCheck(stranger, "hus", &correct)},
      {"check, not UTF-8", StavkollSpellerCheck(speller_, "h\xFFs", &correct)},
      {"check, empty", StavkollSpellerCheck(speller_, "", &correct)},
      {"suggest, null buffer with a size", StavkollSpellerSuggest(speller_, "komer", nullptr, 4, nullptr)},
      {"suggest, not UTF-8", StavkollSpellerSuggest(speller_, "k\xC3", buffer, sizeof buffer, nullptr)},
      {"list, null out", StavkollSpellerSuggestList(speller_, "komer", nullptr, &count)},
      {"list, null count", StavkollSpellerSuggestList(speller_, "komer", &list, nullptr)},
      {"list, null word", StavkollSpellerSuggestList(speller_, nullptr, &list, &count)},
      {"add, null word", StavkollSpellerAddWord(speller_, nullptr)},
      {"add, blank inside", StavkollSpellerAddWord(speller_, "hus bil")},
      {"add, empty", StavkollSpellerAddWord(speller_, "  ")},
      {"add, null speller", StavkollSpellerAddWord(nullptr, "hus")},
      {"open, null out", StavkollSpellerOpen(nullptr, nullptr, nullptr)},
      {"last error, no buffer", StavkollSpellerLastError(nullptr, 4)},
      {"last error, no room", StavkollSpellerLastError(buffer, 0)},
      {"close, not a speller", StavkollSpellerClose(stranger)},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.result, STAVKOLL_ERR_ARGUMENT) << c.what;
  // It began as -1: a refused check sets its output to 0, so a host that ignores the result code
  // reads "not correct".
  EXPECT_EQ(correct, 0);
  // Refused before the one open speller is looked for.
  StavkollSpeller* other = nullptr;
  // speller_ is open, so a path that passed the argument checks would give STAVKOLL_ERR_BUSY
  // instead. Each bad path, empty or not UTF-8, is tried as the dictionary and then as the
  // personal list.
  for (const char* path : {"", "ord\xFF.dic"}) {
    EXPECT_EQ(StavkollSpellerOpen(path, nullptr, &other), STAVKOLL_ERR_ARGUMENT) << path;
    EXPECT_EQ(StavkollSpellerOpen(dictionary_.c_str(), path, &other), STAVKOLL_ERR_ARGUMENT)
        << path;
  }
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(Correct("hus"), 1);
  // Null is accepted by both calls that release something, as free() accepts it, so a host can
  // clean up without testing first.
  EXPECT_EQ(StavkollSpellerClose(nullptr), STAVKOLL_OK);
  EXPECT_EQ(StavkollSpellerFreeList(nullptr), STAVKOLL_OK);
}

// The library holds no lock; the interface takes the calls one at a time,
// so hosts with several threads (a mail program checking as the user types)
// get the same answers as one thread.
TEST_F(CSpellerTest, CallsFromSeveralThreadsGetTheAnswersOfOne) {
  // Counted here and compared once after the joins, so a fault repeated in 200 rounds gives one
  // failure.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 50; ++i) {
        // Both outputs start at the opposite of the expected answer, so one left unwritten counts
        // as wrong.
        int32_t known = 0;
        int32_t unknown = 1;
        char** list = nullptr;
        size_t count = 0;
        // The order matters: list[0] is read only once the call has succeeded and count is above
        // 0.
        if (StavkollSpellerCheck(speller_, "Hus", &known) != STAVKOLL_OK || known != 1 ||
            StavkollSpellerCheck(speller_, "komer", &unknown) != STAVKOLL_OK || unknown != 0 ||
            StavkollSpellerSuggestList(speller_, "komer", &list, &count) != STAVKOLL_OK ||
            count == 0 || std::string(list[0]) != "kommer") {
          ++wrong;
        }
        // Runs after a wrong round too; list is still null if an earlier check ended the
        // condition, and freeing null is allowed.
        StavkollSpellerFreeList(list);
      }
    });
  }
  // The threads hold references to this frame and use speller_, so they must end before the test
  // returns and TearDown closes it.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

TEST_F(CSpellerTest, OneSpellerAtATimeAndAClosedOneIsGone) {
  // Its own address serves as a value that is not null, so the check below shows that a refused
  // open clears its output.
  StavkollSpeller* second = reinterpret_cast<StavkollSpeller*>(&second);
  EXPECT_EQ(StavkollSpellerOpen(dictionary_.c_str(), nullptr, &second), STAVKOLL_ERR_BUSY);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(Correct("hus"), 1);

  // The stale pointer is tried before anything is opened again, since a new speller might be given
  // the same address and then be accepted.
  StavkollSpeller* closed = speller_;
  ASSERT_EQ(StavkollSpellerClose(speller_), STAVKOLL_OK);
  int32_t correct = -1;
  EXPECT_EQ(StavkollSpellerCheck(closed, "hus", &correct), STAVKOLL_ERR_ARGUMENT);
  EXPECT_EQ(StavkollSpellerClose(closed), STAVKOLL_ERR_ARGUMENT);
  // Shows that closing ended the busy state, and gives TearDown an open speller to close.
  ASSERT_EQ(StavkollSpellerOpen(dictionary_.c_str(), nullptr, &speller_), STAVKOLL_OK);
}

TEST_F(CSpellerTest, AddedWordsAreKnownAndKeptInThePersonalList) {
  // Without a personal list, until the speller is closed.
  ASSERT_EQ(StavkollSpellerAddWord(speller_, "  gurkmeja "), STAVKOLL_OK);
  // The blanks around the added word were dropped; a blank inside one is refused, as the argument
  // test shows.
  EXPECT_EQ(Correct("gurkmeja"), 1);
  // An added word follows the case rules of the dictionary's words: one in small letters may also
  // begin a sentence.
  EXPECT_EQ(Correct("Gurkmeja"), 1);
  ASSERT_EQ(StavkollSpellerClose(speller_), STAVKOLL_OK);

  const std::string personal = dir_.Write("egna.txt", "stavkoll\n");
  ASSERT_EQ(StavkollSpellerOpen(dictionary_.c_str(), personal.c_str(), &speller_), STAVKOLL_OK)
      << LastError();
  // The word added before was held only by the speller that was closed, so neither the dictionary
  // nor this list knows it.
  EXPECT_EQ(Correct("gurkmeja"), 0);
  EXPECT_EQ(Correct("stavkoll"), 1);
  ASSERT_EQ(StavkollSpellerAddWord(speller_, "smörgåstårta-ish"), STAVKOLL_OK) << LastError();
  // Already in the list: the call succeeds, but the file compared below has the word once.
  ASSERT_EQ(StavkollSpellerAddWord(speller_, "stavkoll"), STAVKOLL_OK);
  // Saved at once: another process reading the file sees it now.
  EXPECT_EQ(ReadFileBytes(personal), "stavkoll\nsmörgåstårta-ish\n");
  ASSERT_EQ(StavkollSpellerClose(speller_), STAVKOLL_OK);
  // A new speller has to read the word back from the file, so the answer cannot come from what the
  // old one held in memory.
  ASSERT_EQ(StavkollSpellerOpen(dictionary_.c_str(), personal.c_str(), &speller_), STAVKOLL_OK);
  EXPECT_EQ(Correct("smörgåstårta-ish"), 1);
}

TEST_F(CSpellerTest, APersonalListThatCannotBeWrittenKeepsTheWordForNow) {
  ASSERT_EQ(StavkollSpellerClose(speller_), STAVKOLL_OK);
  // The folder does not exist. Opening still succeeds, so a personal list that is absent is no
  // error until a word has to be saved.
  const std::string personal = dir_.PathOf("no-such-folder/egna.txt");
  ASSERT_EQ(StavkollSpellerOpen(dictionary_.c_str(), personal.c_str(), &speller_), STAVKOLL_OK)
      << LastError();
  // The result reports the failed save, not a refused word: the speller goes on accepting it until
  // closed, as the last check shows.
  EXPECT_EQ(StavkollSpellerAddWord(speller_, "gurkmeja"), STAVKOLL_ERR_PERSONAL);
  EXPECT_NE(LastError().find("no-such-folder"), std::string::npos) << LastError();
  EXPECT_EQ(Correct("gurkmeja"), 1);
}

TEST(CSpellerOpen, NamesTheFileThatIsMissingOrDamaged) {
  const TempDir dir;
  const std::string missing = dir.PathOf("saknas.dic");
  const std::string damaged = dir.Write("trasig.dic", "WP\0\0 not a dictionary");
  const std::string dictionary =
      dir.Write("ord.dic", LibraryFileBytes(PlainWordData({"hus"}), "ord"));
  // The frequencies that lie beside a dictionary are a part of it.
  const TempDir other;
  // This dictionary is sound and has a folder of its own, so the bad frequencies written next to
  // it do not reach the ord.dic that must open at the end.
  const std::string withBadFrequencies =
      other.Write("ord.dic", LibraryFileBytes(PlainWordData({"hus"}), "ord"));
  // The length is given because the bytes are not text; 12 takes in the literal's closing NUL.
  const std::string badFrequencies =
      other.Write("sv_SE.freq", std::string("\x01\x02no table\xff", 12));
  const struct {
    const char* what;
    std::string dictionary;
    StavkollResult result;
    std::string named;
  } kCases[] = {
      {"a missing dictionary", missing, STAVKOLL_ERR_NO_DICTIONARY, missing},
      {"a damaged dictionary", damaged, STAVKOLL_ERR_DAMAGED, damaged},
      {"damaged frequencies", withBadFrequencies, STAVKOLL_ERR_DAMAGED, badFrequencies},
  };
  for (const auto& c : kCases) {
    StavkollSpeller* speller = reinterpret_cast<StavkollSpeller*>(&speller);
    EXPECT_EQ(StavkollSpellerOpen(c.dictionary.c_str(), nullptr, &speller), c.result) << c.what;
    EXPECT_EQ(speller, nullptr) << c.what;
    // For the damaged frequencies the message must name that file, although the host passed only
    // the dictionary's path.
    EXPECT_NE(LastError().find(c.named), std::string::npos) << c.what << ": " << LastError();
  }
  // Nothing is left open by a failed open.
  StavkollSpeller* speller = nullptr;
  // An open speller left behind by one of the failures would make this STAVKOLL_ERR_BUSY.
  ASSERT_EQ(StavkollSpellerOpen(dictionary.c_str(), nullptr, &speller), STAVKOLL_OK) << LastError();
  EXPECT_EQ(StavkollSpellerClose(speller), STAVKOLL_OK);
}

// The speller reaches the library through its exports: a host that calls
// both has one library state.
TEST(CSpellerSharedState, AHostOfTheLibraryAndTheSpellerSeeTheSameDictionaries) {
  const TempDir dir;
  const std::string dictionary =
      dir.Write("ord.dic", LibraryFileBytes(PlainWordData({"hus"}), "ord"));
  // The host opens the file through the library first, so the speller then opens a dictionary that
  // is already open.
  ASSERT_EQ(TRVOpenDictionary(dictionary.c_str()), TRV_OK);
  StavkollSpeller* speller = nullptr;
  ASSERT_EQ(StavkollSpellerOpen(dictionary.c_str(), nullptr, &speller), STAVKOLL_OK)
      << LastError();
  int32_t correct = 0;
  EXPECT_EQ(StavkollSpellerCheck(speller, "Hus", &correct), STAVKOLL_OK);
  EXPECT_EQ(correct, 1);
  ASSERT_EQ(StavkollSpellerClose(speller), STAVKOLL_OK);
  // Starts at 9 so that both lookups must write their answer. After the host's own close the word
  // is gone as well, which shows that the speller kept nothing open.
  uint32_t found = 9;
  EXPECT_EQ(TRVFindWord("hus", &found), TRV_OK);
  EXPECT_EQ(found, 1u) << "the host's own dictionary stays open";
  ASSERT_EQ(TRVCloseDictionary(dictionary.c_str()), TRV_OK);
  EXPECT_EQ(TRVFindWord("hus", &found), TRV_OK);
  EXPECT_EQ(found, 0u);
}

TEST(CSpellerLastError, CutsAtACharacterNeverInsideOne) {
  StavkollSpeller* speller = nullptr;
  const TempDir dir;
  // UTF-8 whatever the system's narrow paths are in.
  const std::string missing = dir.PathOf("saknas-") + "\xC3\xB6.dic";
  // A failed open is the means of getting a message with a two-byte character in it, as the
  // message names the path.
  ASSERT_EQ(StavkollSpellerOpen(missing.c_str(), nullptr, &speller), STAVKOLL_ERR_NO_DICTIONARY);
  const std::string whole = LastError();
  const std::size_t at = whole.find("ö");
  ASSERT_NE(at, std::string::npos);
  std::vector<char> buffer(at + 2, 'x');  // room for the first byte of "ö" and the NUL
  // The copy can hold at + 1 bytes before its NUL, which would end between the two bytes of "ö".
  // It steps back one byte, to at, and the result says that it was cut.
  EXPECT_EQ(StavkollSpellerLastError(buffer.data(), buffer.size()), STAVKOLL_ERR_BUFFER_TOO_SMALL);
  EXPECT_EQ(std::string(buffer.data()), whole.substr(0, at));
}

// The default dictionary with its compound data, found beside the library.
TEST(CSpellerDefault, KnowsCompoundsAndRanksTheIntendedWordFirst) {
  if (stavkoll::testing::DefaultDictionaryPath().empty()) {
    // The dictionary is a built file, so a tree without it skips this test and does not fail it.
    GTEST_SKIP() << "the default dictionary share/stavkoll/sv_SE.dic is not built";
  }
  StavkollSpeller* speller = nullptr;
  // A null path asks for the default dictionary.
  ASSERT_EQ(StavkollSpellerOpen(nullptr, nullptr, &speller), STAVKOLL_OK) << LastError();
  for (const char* word : {"datanätverk", "Datanätverk", "DATANÄTVERK", "barnvagnsparkering"}) {
    int32_t correct = -1;
    EXPECT_EQ(StavkollSpellerCheck(speller, word, &correct), STAVKOLL_OK);
    EXPECT_EQ(correct, 1) << word;
  }
  const struct {
    const char* typed;
    const char* intended;
    // Counted from one, while the position found below counts from zero: rank 1 asks for index 0.
    std::size_t rank;  // at most
  } kCases[] = {
      {"datanätvrek", "datanätverk", 1},
      {"komer", "kommer", 1},
      {"Göteborj", "Göteborg", 1},
  };
  for (const auto& c : kCases) {
    char** list = nullptr;
    size_t count = 0;
    ASSERT_EQ(StavkollSpellerSuggestList(speller, c.typed, &list, &count), STAVKOLL_OK);
    // The value is a std::string, so the entries are compared by their text and not by their
    // addresses.
    const auto at = std::find(list, list + count, std::string(c.intended));
    EXPECT_LT(static_cast<std::size_t>(at - list), c.rank) << c.typed;
    EXPECT_EQ(StavkollSpellerFreeList(list), STAVKOLL_OK);
  }
  EXPECT_EQ(StavkollSpellerClose(speller), STAVKOLL_OK);
}

}  // namespace
