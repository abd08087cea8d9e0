// A program that shares a plain-text personal list with copies of itself,
// for PlainListSharing.cmake: several processes appending words to one list
// at once while another rewrites it, and a process that holds the list's
// lock for long. It saves as every front end does, through PlainWordFile.
//
//   plain_list_sharer add LIST ID ROUNDS     each round adds wIDxROUND and saves (an append)
//   plain_list_sharer churn LIST ROUNDS      each round adds a word and saves, then
//                                            removes it and saves (a rewrite)
//   plain_list_sharer hold LIST MARKER SECONDS   takes the list's lock, creates
//                                            MARKER, and keeps the lock SECONDS
//   plain_list_sharer busy LIST MARKER       once MARKER stands, an append and a
//                                            removal of "hus" must both give up on
//                                            the held lock, and leave LIST readable
//                                            and as it was
//   plain_list_sharer check LIST WORD...     LIST holds exactly the WORDs, a whole
//                                            line each, each once
//
// Exit status 0 when everything went as it must; 1 with a message otherwise.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "plain_word_file.h"
#include "shared_list_lock.h"
#include "text_file_replacement.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

using stavkoll::speller::PlainWordFile;

// The word of the held list that the busy session tries to remove.
const std::string kHeldWord = "hus";

int Fail(const std::string& what) {
  std::fprintf(stderr, "plain_list_sharer: %s\n", what.c_str());
  return 1;
}

std::string OnDisk(const std::string& path) {
  std::string error;
  return stavkoll::speller::ReadTextFile(path, error).value_or(std::string());
}

int Add(const std::string& path, const std::string& id, int rounds) {
  PlainWordFile list(path, OnDisk(path));
  for (int round = 0; round < rounds; ++round) {
    const std::string word = "w" + id + "x" + std::to_string(round);
    list.Add(word);
    if (const std::string error = list.Save(); !error.empty()) return Fail(word + ": " + error);
  }
  return 0;
}

int Churn(const std::string& path, int rounds) {
  PlainWordFile list(path, OnDisk(path));
  for (int round = 0; round < rounds; ++round) {
    const std::string word = "byt" + std::to_string(round);
    list.Add(word);
    if (const std::string error = list.Save(); !error.empty()) return Fail("adding " + error);
    list.Remove(word);
    if (const std::string error = list.Save(); !error.empty()) return Fail("removing " + error);
  }
  return 0;
}

int OpenList(const std::string& path) {
#if defined(_WIN32)
  return ::_open(path.c_str(), _O_RDONLY | _O_BINARY);
#else
  return ::open(path.c_str(), O_RDONLY);
#endif
}

int Hold(const std::string& path, const std::string& marker, int seconds) {
  const int fd = OpenList(path);
  if (fd < 0) return Fail("cannot open " + path);
  if (stavkoll::speller::LockSharedList(fd) != stavkoll::speller::LockOutcome::kLocked) {
    return Fail("cannot lock " + path);
  }
  std::FILE* flag = std::fopen(marker.c_str(), "wb");
  if (flag == nullptr) return Fail("cannot create " + marker);
  std::fclose(flag);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  // Exits holding the lock: the system gives it back with the process.
  return 0;
}

int Busy(const std::string& path, const std::string& marker) {
  // Starting a process takes seconds under wine.
  for (int tenths = 0;; ++tenths) {
    if (std::FILE* flag = std::fopen(marker.c_str(), "rb")) {
      std::fclose(flag);
      break;
    }
    if (tenths == 600) return Fail("no holder took the lock");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const std::string before = OnDisk(path);
  if (before.empty()) return Fail(path + " cannot be read while another program holds its lock");
  PlainWordFile list(path, before);
  const auto start = std::chrono::steady_clock::now();
  list.Add("ordlast");
  const std::string appending = list.Save();
  const auto waited = std::chrono::steady_clock::now() - start;
  PlainWordFile other(path, before);
  if (!other.Remove(kHeldWord)) return Fail(path + " lacks " + kHeldWord);
  const std::string removing = other.Save();
  for (const std::string* error : {&appending, &removing}) {
    const auto has = [&](const char* part) { return error->find(part) != std::string::npos; };
    if (!has(path.c_str()) || !has("another program holds") || !has("kept")) {
      return Fail("a save beside the held lock did not give up naming the list and the lock: \"" +
                  *error + "\"");
    }
  }
  if (waited < std::chrono::seconds(2)) {
    return Fail("the append gave up without waiting: " + appending);
  }
  if (OnDisk(path) != before) return Fail(path + " changed under the held lock");
  return 0;
}

int Check(const std::string& path, std::vector<std::string> expected) {
  const std::string contents = OnDisk(path);
  if (!contents.empty() && contents.back() != '\n') return Fail(path + " ends in a torn line");
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < contents.size();) {
    const std::size_t end = contents.find('\n', at);
    lines.push_back(contents.substr(at, end - at));
    at = end + 1;
  }
  std::sort(lines.begin(), lines.end());
  std::sort(expected.begin(), expected.end());
  if (lines == expected) return 0;
  std::string diff;
  for (const std::string& word : expected) {
    if (!std::binary_search(lines.begin(), lines.end(), word)) diff += " -" + word;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!std::binary_search(expected.begin(), expected.end(), lines[i]) ||
        (i > 0 && lines[i] == lines[i - 1])) {
      diff += " +\"" + lines[i] + "\"";
    }
  }
  return Fail(path + " differs from what was saved (-lost, +extra):" + diff);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto number = [&](std::size_t i) { return std::atoi(args[i].c_str()); };
  if (args.size() == 4 && args[0] == "add") return Add(args[1], args[2], number(3));
  if (args.size() == 3 && args[0] == "churn") return Churn(args[1], number(2));
  if (args.size() == 4 && args[0] == "hold") return Hold(args[1], args[2], number(3));
  if (args.size() == 3 && args[0] == "busy") return Busy(args[1], args[2]);
  if (args.size() >= 2 && args[0] == "check") {
    return Check(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
  }
  return Fail("usage: add LIST ID ROUNDS | churn LIST ROUNDS | hold LIST MARKER SECONDS |"
              " busy LIST MARKER | check LIST WORD...");
}
