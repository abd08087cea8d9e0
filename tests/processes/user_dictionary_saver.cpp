// A host that saves a user dictionary, for the tests in which several
// processes save one file at once (ConcurrentSaves.cmake) or a process ends
// abruptly after a save. It calls the library as any host does.
//
//   user_dictionary_saver add FILE ID ROUNDS   each round adds ordIDxROUND, saves
//   user_dictionary_saver report FILE ID ROUNDS   as add, and prints each word
//                                              once its save has returned
//   user_dictionary_saver idle FILE ROUNDS     saves ROUNDS times, adding nothing
//   user_dictionary_saver kill FILE WORD       adds WORD, saves, and ends at once,
//                                              without any of the library's teardown
//   user_dictionary_saver check FILE [WORD...] FILE loads and holds every WORD
//
// Exit status 0 when every call gave what it must; 1 with a message otherwise.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "stavkoll.h"

namespace {

bool Expect(ResultCode r, const char* what, const std::string& detail = "") {
  if (r == TRV_OK) return true;
  std::fprintf(stderr, "user_dictionary_saver: %s %s gave %u\n", what, detail.c_str(),
               static_cast<unsigned>(r));
  return false;
}

bool OpenUser(const char* path) {
  return Expect(TRVInitEditableDictionary(path, "egen ordlista"), "TRVInitEditableDictionary",
                path) &&
         Expect(TRVOpenDictionary(path), "TRVOpenDictionary", path);
}

// A little waiting between rounds, different for every session, so that the
// sessions' saves interleave in ever other ways.
void Pause(int id, int round) {
  std::this_thread::sleep_for(std::chrono::milliseconds((id * 7 + round * 3) % 5));
}

enum class Report { Quiet, SavedWords };

int Add(const char* path, int id, int rounds, Report report) {
  if (!OpenUser(path)) return 1;
  for (int round = 0; round < rounds; ++round) {
    const std::string word = "ord" + std::to_string(id) + "x" + std::to_string(round);
    if (!Expect(TRVAddWord(word.c_str()), "TRVAddWord", word)) return 1;
    if (!Expect(TRVSaveEditableDictionary(), "TRVSaveEditableDictionary", word)) return 1;
    if (report == Report::SavedWords) {
      std::printf("%s\n", word.c_str());
      std::fflush(stdout);
    }
    Pause(id, round);
  }
  return 0;
}

int Idle(const char* path, int rounds) {
  if (!OpenUser(path)) return 1;
  for (int round = 0; round < rounds; ++round) {
    if (!Expect(TRVSaveEditableDictionary(), "TRVSaveEditableDictionary", "(no word)")) return 1;
    Pause(0, round);
  }
  return 0;
}

int Kill(const char* path, const char* word) {
  if (!OpenUser(path)) return 1;
  if (!Expect(TRVAddWord(word), "TRVAddWord", word)) return 1;
  if (!Expect(TRVSaveEditableDictionary(), "TRVSaveEditableDictionary", word)) return 1;
  // As a killed process ends: no destructor, no flush, no unload.
  std::_Exit(0);
}

int Check(const char* path, int count, char** words) {
  if (!Expect(TRVOpenDictionary(path), "TRVOpenDictionary", path)) return 1;
  int missing = 0;
  for (int i = 0; i < count; ++i) {
    uint32_t found = 0;
    if (TRVFindWord(words[i], &found) != TRV_OK || found == 0) {
      std::fprintf(stderr, "user_dictionary_saver: %s lost %s\n", path, words[i]);
      ++missing;
    }
  }
  return missing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  if ((mode == "add" || mode == "report") && argc == 5) {
    return Add(argv[2], std::atoi(argv[3]), std::atoi(argv[4]),
               mode == "add" ? Report::Quiet : Report::SavedWords);
  }
  if (mode == "idle" && argc == 4) return Idle(argv[2], std::atoi(argv[3]));
  if (mode == "kill" && argc == 4) return Kill(argv[2], argv[3]);
  if (mode == "check" && argc >= 3) return Check(argv[2], argc - 3, argv + 3);
  std::fprintf(stderr, "usage: user_dictionary_saver add|report|idle|kill|check FILE ...\n");
  return 2;
}
