// The provider module as Enchant sees it: loaded with dlopen, driven only
// through init_enchant_provider and the function pointers it fills in, with
// the raw words a host may pass, which Enchant's own checks do not all stop.
#include <dlfcn.h>
#include <enchant-provider.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "stavkoll.h"

namespace {

using InitFunction = EnchantProvider* (*)();

// How many dictionaries the library has open.
int OpenDictionaries() {
  int count = 0;
  DictionaryInfo info;
  while (TRVGetDictionaryInfo(static_cast<uint32_t>(count), &info) == TRV_OK) ++count;
  return count;
}

std::vector<std::string> Strings(char** list, size_t count) {
  std::vector<std::string> out;
  for (size_t i = 0; i < count; ++i) out.emplace_back(list[i]);
  if (list != nullptr) {
    EXPECT_EQ(list[count], nullptr) << "the list ends with NULL";
  }
  g_strfreev(list);
  return out;
}

class EnchantModule : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    module_ = dlopen(STAVKOLL_ENCHANT_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module_, nullptr) << dlerror();
  }

  void SetUp() override {
    ASSERT_NE(module_, nullptr);
    auto init = reinterpret_cast<InitFunction>(dlsym(module_, "init_enchant_provider"));
    ASSERT_NE(init, nullptr);
    provider_ = init();
    ASSERT_NE(provider_, nullptr);
    ASSERT_EQ(OpenDictionaries(), 0);
  }

  void TearDown() override {
    if (provider_ != nullptr) provider_->dispose(provider_);
  }

  bool HasDefaultDictionary() { return provider_->dictionary_exists(provider_, "sv_SE") != 0; }

  EnchantDict* Request(const char* tag) {
    EnchantDict* dict = provider_->request_dict(provider_, tag);
    EXPECT_NE(dict, nullptr) << tag;
    return dict;
  }

  static int Check(EnchantDict* dict, std::string_view word) {
    return dict->check(dict, word.data(), word.size());
  }

  static std::vector<std::string> Suggest(EnchantDict* dict, std::string_view word) {
    size_t count = 99;
    char** list = dict->suggest(dict, word.data(), word.size(), &count);
    EXPECT_EQ(list == nullptr, count == 0) << word;
    return Strings(list, count);
  }

  static void* module_;
  EnchantProvider* provider_ = nullptr;
};

void* EnchantModule::module_ = nullptr;

#define REQUIRE_DEFAULT_DICTIONARY() \
  if (!HasDefaultDictionary()) GTEST_SKIP() << "the build has no default dictionary"

TEST_F(EnchantModule, IdentifiesItselfAndOffersSwedishOnly) {
  EXPECT_STREQ(provider_->identify(provider_), "stavkoll");
  EXPECT_NE(std::string(provider_->describe(provider_)), "");
  REQUIRE_DEFAULT_DICTIONARY();
  size_t count = 0;
  char** tags = provider_->list_dicts(provider_, &count);
  // Finland-Swedish when the build made it beside the default dictionary.
  const bool finland = provider_->dictionary_exists(provider_, "sv_FI") != 0;
  EXPECT_EQ(Strings(tags, count), finland ? (std::vector<std::string>{"sv_SE", "sv_FI", "sv"})
                                          : (std::vector<std::string>{"sv_SE", "sv"}));
  for (const char* tag : {"sv_SE", "sv"})
    EXPECT_EQ(provider_->dictionary_exists(provider_, tag), 1);
  for (const char* tag : {"en_US", "sv_AX", "sv_SE_x", "", "SV_se", "sv_fi"}) {
    EXPECT_EQ(provider_->dictionary_exists(provider_, tag), 0) << tag;
    EXPECT_EQ(provider_->request_dict(provider_, tag), nullptr) << tag;
  }
}

// One library state a process: one variant at a time, each with its own
// words.
TEST_F(EnchantModule, ServesFinlandSwedishOrSwedenSwedishAtATime) {
  REQUIRE_DEFAULT_DICTIONARY();
  if (provider_->dictionary_exists(provider_, "sv_FI") == 0) GTEST_SKIP() << "no sv_FI built";
  EnchantDict* finland = Request("sv_FI");
  ASSERT_NE(finland, nullptr);
  for (std::string_view word : {"Esbo", "Ekenäs", "Alko", "hus", "datanätverk"}) {
    EXPECT_EQ(Check(finland, word), 0) << word;
  }
  EXPECT_EQ(provider_->request_dict(provider_, "sv_SE"), nullptr);
  EnchantDict* second = Request("sv_FI");
  ASSERT_NE(second, nullptr);
  provider_->dispose_dict(provider_, second);
  provider_->dispose_dict(provider_, finland);
  EnchantDict* sweden = Request("sv_SE");
  ASSERT_NE(sweden, nullptr);
  EXPECT_EQ(Check(sweden, "Esbo"), 1);
  EXPECT_EQ(Check(sweden, "hus"), 0);
  provider_->dispose_dict(provider_, sweden);
}

TEST_F(EnchantModule, ChecksAsTheCommandLineCheckerDoes) {
  REQUIRE_DEFAULT_DICTIONARY();
  EnchantDict* dict = Request("sv_SE");
  ASSERT_NE(dict, nullptr);
  struct Case {
    std::string_view word;
    int misspelled;
  } const kCases[] = {
      {"hus", 0},
      {"Hus", 0},
      {"HUS", 0},
      {"hUS", 1},
      {"Stockholm", 0},
      {"STOCKHOLM", 0},
      {"stockholm", 1},
      {"TV-soffa", 0},
      {"e-post", 0},
      {"blåbärssylt", 0},
      {"ÅSNA", 0},
      {"komer", 1},
      {"vakert", 1},
      {"mp3", 0},
      {"1800-talet", 0},
      {"bl.a.", 0},
      // Hosts cut the final period of an abbreviation; a sentence's
      // period may be left on.
      {"osv", 0},
      {"dvs", 0},
      {"t.ex", 0},
      {"bl.a", 0},
      {"s.k", 0},
      {"m.m", 0},
      {"fr.o.m", 0},
      {"kundtjänst.", 0},
      {"hus\u00ADbil", 0},  // a soft hyphen joins the halves
      {"osv hus", 1},       // inside the text no period was cut
      {"covid-19", 0},
      // A host that splits text itself may leave punctuation on.
      {"hus,", 0},
      {"(hus)", 0},
      {"komer,", 1},
      {"hus--hus", 0},
      {"hus--komer", 1},
  };
  for (const Case& c : kCases) EXPECT_EQ(Check(dict, c.word), c.misspelled) << c.word;
  EXPECT_EQ(Suggest(dict, "komer").at(0), "kommer");
  EXPECT_EQ(Suggest(dict, "stockholm").at(0), "Stockholm");
  EXPECT_EQ(Suggest(dict, "komer.").at(0), "kommer.");
  provider_->dispose_dict(provider_, dict);
}

// Closed compounds that no dictionary lists, through the compound data
// beside the default dictionary.
TEST_F(EnchantModule, ChecksCompoundsWithTheDefaultDictionarysData) {
  REQUIRE_DEFAULT_DICTIONARY();
  const std::filesystem::path compounds =
      std::filesystem::path(STAVKOLL_ENCHANT_MODULE).parent_path().parent_path() / "share" /
      "stavkoll" / "sv_SE.compounds";
  if (!std::filesystem::exists(compounds)) GTEST_SKIP() << "the build has no compound data";
  EnchantDict* dict = Request("sv_SE");
  ASSERT_NE(dict, nullptr);
  for (std::string_view word : {"datanätverk", "Husbåtsägaren", "HUSBÅTSÄGARE"}) {
    EXPECT_EQ(Check(dict, word), 0) << word;
  }
  EXPECT_EQ(Check(dict, "husbåtsägarn"), 1);
  provider_->dispose_dict(provider_, dict);
}

// None of these may be cut short, read past its length or crash: each is
// misspelled and has no suggestions.
TEST_F(EnchantModule, BadWordsAreMisspelledWithoutSuggestions) {
  REQUIRE_DEFAULT_DICTIONARY();
  EnchantDict* dict = Request("sv_SE");
  ASSERT_NE(dict, nullptr);
  using namespace std::string_literals;
  const std::string kBadWords[] = {
      "hus\0hus"s,               // NUL inside the length: never "hus"
      "\0"s,                     //
      "hus\xff"s,                // not UTF-8
      "h\xc3"s,                  // cut inside a character
      "\xc3\xa5\xed\xa0\x80"s,   // a surrogate
      "\xc0\xae"s,               // overlong
      std::string(100000, 'a'),  // longer than any word
      [] {
        std::string s;
        for (int i = 0; i < 25000; ++i) s += "hus-";
        return s + "hus";
      }(),
      "Łódź"s,
      "日本語"s,
      "Wałęsa"s,  // characters Windows-1252 lacks
  };
  for (const std::string& word : kBadWords) {
    const std::string shown = word.substr(0, 20);
    EXPECT_EQ(Check(dict, word), 1) << shown;
    EXPECT_EQ(Suggest(dict, word), std::vector<std::string>{}) << shown;
  }
  // Only the given length counts, not a NUL or bytes behind it.
  EXPECT_EQ(dict->check(dict, "huskomer", 3), 0);
  EXPECT_EQ(dict->check(dict, "", 0), 1);
  provider_->dispose_dict(provider_, dict);
}

// Every suggestion is a word the provider accepts, also where the speller
// mends a word right at the longest one a letter longer (found by the
// fuzzer: "hus-" 255 times and "sofa", 1024 bytes).
TEST_F(EnchantModule, SuggestsOnlyWordsItAccepts) {
  REQUIRE_DEFAULT_DICTIONARY();
  EnchantDict* dict = Request("sv_SE");
  ASSERT_NE(dict, nullptr);
  std::string chain;
  for (int i = 0; i < 255; ++i) chain += "hus-";
  for (const std::string& word : {chain + "sofa", chain.substr(4) + "sofa", std::string("komer"),
                                  std::string("tv-sofa"), std::string("stockholm")}) {
    const std::vector<std::string> suggestions = Suggest(dict, word);
    for (const std::string& s : suggestions) {
      EXPECT_EQ(Check(dict, s), 0) << word.size() << " bytes: " << s.substr(0, 40);
    }
    if (word.size() < 1024) {
      EXPECT_FALSE(suggestions.empty()) << word.substr(0, 20);
    }
  }
  provider_->dispose_dict(provider_, dict);
}

TEST_F(EnchantModule, OpensTheLibraryWhileADictionaryIsHandedOut) {
  REQUIRE_DEFAULT_DICTIONARY();
  EnchantDict* swedish = Request("sv_SE");
  EnchantDict* language = Request("sv");
  ASSERT_NE(swedish, nullptr);
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(OpenDictionaries(), 1);
  provider_->dispose_dict(provider_, swedish);
  EXPECT_EQ(OpenDictionaries(), 1);
  EXPECT_EQ(Check(language, "hus"), 0);
  provider_->dispose_dict(provider_, language);
  EXPECT_EQ(OpenDictionaries(), 0);
  EnchantDict* again = Request("sv_SE");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Check(again, "hus"), 0);
  provider_->dispose_dict(provider_, again);
  EXPECT_EQ(OpenDictionaries(), 0);
}

TEST_F(EnchantModule, AcceptedWordsCountForTheWordsTheyArePartOf) {
  REQUIRE_DEFAULT_DICTIONARY();
  EnchantDict* dict = Request("sv_SE");
  ASSERT_NE(dict, nullptr);
  EXPECT_EQ(Check(dict, "blorfnik-regler"), 1);
  dict->add_to_session(dict, "blorfnik", 8);
  dict->add_to_personal(dict, "gnurfel\0x", 9);  // refused: not a word
  for (std::string_view word : {"blorfnik", "Blorfnik", "BLORFNIK", "blorfnik-regler"}) {
    EXPECT_EQ(Check(dict, word), 0) << word;
  }
  EXPECT_EQ(Check(dict, "gnurfel"), 1);
  provider_->dispose_dict(provider_, dict);
  // Gone with the last dictionary, as Enchant's session is.
  dict = Request("sv_SE");
  ASSERT_NE(dict, nullptr);
  EXPECT_EQ(Check(dict, "blorfnik"), 1);
  provider_->dispose_dict(provider_, dict);
}

// Enchant answers the words of its personal list itself, but not the
// hyphenated words they are part of: those need the list read when the
// next process asks for the dictionary.
TEST_F(EnchantModule, ReadsThePersonalListEnchantKeeps) {
  REQUIRE_DEFAULT_DICTIONARY();
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("stavkoll-enchant-config-" + std::to_string(getpid()));
  std::filesystem::create_directories(config);
  std::ofstream(config / "sv_SE.dic") << "\xEF\xBB\xBFplogga\r\n# a comment\nsnurfen\n";
  const char* before = std::getenv("ENCHANT_CONFIG_DIR");
  const std::string saved = before != nullptr ? before : "";
  setenv("ENCHANT_CONFIG_DIR", config.string().c_str(), 1);
  EnchantDict* dict = Request("sv_SE");
  ASSERT_NE(dict, nullptr);
  for (std::string_view word : {"plogga-rundan", "snurfen-vägen", "Plogga"}) {
    EXPECT_EQ(Check(dict, word), 0) << word;
  }
  EXPECT_EQ(Check(dict, "comment"), 1);
  provider_->dispose_dict(provider_, dict);
  if (before != nullptr) {
    setenv("ENCHANT_CONFIG_DIR", saved.c_str(), 1);
  } else {
    unsetenv("ENCHANT_CONFIG_DIR");
  }
  std::filesystem::remove_all(config);
}

TEST_F(EnchantModule, SerialisesCallsFromSeveralThreads) {
  REQUIRE_DEFAULT_DICTIONARY();
  EnchantDict* dicts[] = {Request("sv_SE"), Request("sv")};
  ASSERT_NE(dicts[0], nullptr);
  ASSERT_NE(dicts[1], nullptr);
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      EnchantDict* dict = dicts[t % 2];
      for (int i = 0; i < 50; ++i) {
        if (Check(dict, "hus") != 0 || Check(dict, "komer") != 1) ++wrong[t];
        if (t == 0) dict->add_to_session(dict, "trådord", 9);
        if (Suggest(dict, "vakert").empty()) ++wrong[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
  for (EnchantDict* dict : dicts) provider_->dispose_dict(provider_, dict);
  EXPECT_EQ(OpenDictionaries(), 0);
}

// Sets STAVKOLL_DICTIONARY for one test.
class DictionaryVariable {
 public:
  explicit DictionaryVariable(const std::string& path) {
    setenv("STAVKOLL_DICTIONARY", path.c_str(), 1);
  }
  ~DictionaryVariable() { unsetenv("STAVKOLL_DICTIONARY"); }
};

TEST_F(EnchantModule, ADictionaryThatCannotBeOpenedIsAnError) {
  {
    const DictionaryVariable missing("/nonexistent/sv_SE.dic");
    EXPECT_EQ(provider_->dictionary_exists(provider_, "sv_SE"), 0);
    size_t count = 7;
    EXPECT_EQ(provider_->list_dicts(provider_, &count), nullptr);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(provider_->request_dict(provider_, "sv_SE"), nullptr);
  }
  const std::filesystem::path damaged =
      std::filesystem::temp_directory_path() / ("stavkoll-enchant-" + std::to_string(getpid()));
  std::ofstream(damaged) << "not a dictionary";
  const DictionaryVariable variable(damaged.string());
  EnchantBroker* broker = enchant_broker_init();  // only to receive the error
  provider_->owner = broker;
  EXPECT_EQ(provider_->dictionary_exists(provider_, "sv_SE"), 1);
  EXPECT_EQ(provider_->request_dict(provider_, "sv_SE"), nullptr);
  const char* error = enchant_broker_get_error(broker);
  ASSERT_NE(error, nullptr);
  EXPECT_NE(std::string(error).find(damaged.string() + ": cannot open the dictionary: TRV_ERR_"),
            std::string::npos)
      << error;
  EXPECT_EQ(OpenDictionaries(), 0);
  provider_->owner = nullptr;
  enchant_broker_free(broker);
  std::filesystem::remove(damaged);
}

// A damaged compound data file beside a good dictionary is a broken
// installation: the dictionary is refused, as the checker refuses it.
TEST_F(EnchantModule, DamagedCompoundDataIsAnError) {
  REQUIRE_DEFAULT_DICTIONARY();
  const std::filesystem::path dictionary =
      std::filesystem::path(STAVKOLL_ENCHANT_MODULE).parent_path().parent_path() / "share" /
      "stavkoll" / "sv_SE.dic";
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("stavkoll-enchant-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(dictionary, folder / "sv_SE.dic",
                             std::filesystem::copy_options::overwrite_existing);
  std::ofstream(folder / "sv_SE.compounds") << "not compound data";
  const DictionaryVariable variable((folder / "sv_SE.dic").string());
  EnchantBroker* broker = enchant_broker_init();
  provider_->owner = broker;
  EXPECT_EQ(provider_->request_dict(provider_, "sv_SE"), nullptr);
  const char* error = enchant_broker_get_error(broker);
  ASSERT_NE(error, nullptr);
  EXPECT_NE(std::string(error).find("sv_SE.compounds"), std::string::npos) << error;
  EXPECT_EQ(OpenDictionaries(), 0);
  provider_->owner = nullptr;
  enchant_broker_free(broker);
  std::filesystem::remove_all(folder);
}

}  // namespace
