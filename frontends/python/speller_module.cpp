// The native half of the Python package: the speller layer as a Python
// extension module. The pure-Python layer (stavkoll/__init__.py) checks the
// types and values of what callers pass before anything reaches this file,
// so here every word is a str already encoded as UTF-8 without NUL bytes.
//
// The library keeps one global state per process, so one speller may be open
// at a time, and every call holds one mutex: Python threads may share the
// speller, but they take turns. The GIL is released while a call runs, so
// that other Python threads are not held up by a suggestion request.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "dictionary_location.h"
#include "english_words.h"
#include "finland_swedish.h"
#include "markup.h"
#include "result_codes.h"
#include "running_text.h"
#include "speller.h"
#include "tokenizer.h"
#include "word_policy.h"
#include "written_apart_check.h"

namespace py = pybind11;

namespace stavkoll::python {
namespace {

using speller::Speller;

std::mutex& LibraryMutex() {
  static std::mutex mutex;
  return mutex;
}

// True while a speller is open: the library's state is the process's.
bool& SpellerOpen() {
  static bool open = false;
  return open;
}

// Code points in valid UTF-8: every byte that does not continue a sequence.
std::size_t CodePoints(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// An unknown word of a text: the word, and where it starts and ends in the
// text, in code points (Python's string indices).
using TextHit = std::tuple<std::string, std::size_t, std::size_t>;
// A finding of check_text: the words, their span, and for a compound
// written apart the joined form and whether the pair is only likely.
using TextFinding = std::tuple<std::string, std::size_t, std::size_t, std::string, int>;
constexpr int kUnknownWord = 0;
constexpr int kWrittenApart = 1;
constexpr int kLikelyWrittenApart = 2;

class NativeSpeller {
 public:
  // personal: the file the user named; without one, usersLists gives the
  // user's word lists that every front end shares, else none.
  NativeSpeller(const std::string& dictionary, const std::optional<std::string>& personal,
                bool usersLists, bool compounds, bool foreign, bool finlandSwedish)
      : compounds_(compounds) {
    const std::lock_guard<std::mutex> lock(LibraryMutex());
    if (SpellerOpen()) {
      throw std::runtime_error(
          "a stavkoll speller is open already in this process: the library keeps one state per "
          "process; close() the other one first");
    }
    auto speller = std::make_unique<Speller>();
    const ResultCode rc = speller->OpenDictionary(dictionary);
    if (rc != TRV_OK) {
      throw std::invalid_argument(dictionary + ": cannot open the dictionary: " +
                                  speller::DescribeResult(rc));
    }
    std::string error;
    if (compounds && !speller->UseCompoundDataBeside(dictionary, error)) {
      throw std::invalid_argument(error);
    }
    if (!speller->UseFrequenciesBeside(dictionary, error)) throw std::invalid_argument(error);
    if (finlandSwedish) {
      // What Finland-Swedish changes, beside the default dictionary.
      const std::string variant = speller::FinlandSwedishBeside(dictionary);
      const ResultCode vrc = speller->OpenDictionary(variant);
      if (vrc != TRV_OK) {
        throw std::invalid_argument(variant + ": cannot open the dictionary: " +
                                    speller::DescribeResult(vrc));
      }
      if (!speller->UseWithdrawnWords(speller::WithdrawnBeside(dictionary), error)) {
        throw std::invalid_argument(error);
      }
    }
    if (personal || usersLists) {
      const ResultCode prc =
          personal ? speller->UsePersonalDictionary(*personal) : speller->UseUsersWordLists();
      if (prc != TRV_OK) {
        throw std::invalid_argument(speller->PersonalDictionaryPath() +
                                    ": cannot use the personal dictionary: " +
                                    speller::DescribeResult(prc));
      }
    }
    // The English list beside the dictionary, read when a text first has
    // two unknown words in a row.
    std::vector<std::string> english = speller::EnglishWords::PartsBeside(dictionary);
    if (foreign && !english.empty()) {
      english_ = std::make_unique<speller::EnglishWords>(std::move(english));
    }
    speller_ = std::move(speller);
    SpellerOpen() = true;
  }

  ~NativeSpeller() { Close(); }
  NativeSpeller(const NativeSpeller&) = delete;
  NativeSpeller& operator=(const NativeSpeller&) = delete;

  void Close() {
    const std::lock_guard<std::mutex> lock(LibraryMutex());
    if (!speller_) return;
    english_.reset();
    speller_.reset();
    SpellerOpen() = false;
  }

  bool Closed() const { return !speller_; }
  bool Compounds() const { return compounds_; }
  bool Foreign() const { return english_ != nullptr; }

  // A word as the caller cut it, under the word policy: host is 0 for a
  // caller that cuts words (and maybe a final period), 1 for one that
  // hands over the punctuation that sticks to a word (a word processor).
  bool Check(const std::string& word, int host, bool digits, bool capitals,
             bool capitalization) {
    speller::WordPolicy policy = PolicyOf(host);
    policy.checkDigits = digits;
    policy.checkAllCapitals = capitals;
    policy.checkCapitalization = capitalization;
    const std::lock_guard<std::mutex> lock(LibraryMutex());
    return speller::IsCorrectWord(Open(), word, policy);
  }

  std::vector<std::string> Suggest(const std::string& word, int host) {
    const speller::WordPolicy policy = PolicyOf(host);
    const std::lock_guard<std::mutex> lock(LibraryMutex());
    return speller::SuggestForWord(Open(), word, policy);
  }

  std::vector<TextHit> CheckText(const std::string& text) { return ScanText(text).first; }

  // The unknown words of a text and, with pairs, its compounds written
  // apart, which stand in for the unknown words in them; in text order, as
  // running text is read (English passages, words broken at a line's end).
  std::vector<TextFinding> Findings(const std::string& text, bool pairs) {
    std::vector<TextFinding> out;
    ReadRunningText(
        text, pairs,
        [&](const std::string& word, std::size_t start, std::size_t end) {
          out.emplace_back(word, start, end, std::string(), kUnknownWord);
        },
        [&](const speller::WrittenApart& pair, std::size_t start) {
          out.emplace_back(pair.written, start, start + pair.charLength, pair.joined,
                           pair.kind == speller::SplitKind::kCertain ? kWrittenApart
                                                                      : kLikelyWrittenApart);
        });
    return out;
  }

  // The unknown words of a text, and how many words it has.
  std::pair<std::vector<TextHit>, std::size_t> ScanText(const std::string& text) {
    std::vector<TextHit> hits;
    const std::size_t words = ReadRunningText(
        text, false,
        [&](const std::string& word, std::size_t start, std::size_t end) {
          hits.emplace_back(word, start, end);
        },
        nullptr);
    return {std::move(hits), words};
  }

  // Saved at once, as the other front ends do: a program that ends
  // without save() keeps the word, and the others know it at their next
  // check.
  void Add(const std::string& word) {
    const std::lock_guard<std::mutex> lock(LibraryMutex());
    Raise(Open().AddWord(word), "cannot add \"" + word + "\"");
    SaveOpen();
  }

  // Saved at once too: the list is written anew without the word.
  void Remove(const std::string& word) {
    const std::lock_guard<std::mutex> lock(LibraryMutex());
    Raise(Open().RemoveWord(word), "cannot remove \"" + word + "\"");
    SaveOpen();
  }

  void AddToSession(const std::string& word) {
    const std::lock_guard<std::mutex> lock(LibraryMutex());
    Open().AcceptForSession(word);
  }

  void Save() {
    const std::lock_guard<std::mutex> lock(LibraryMutex());
    SaveOpen();
  }

  std::string Personal() {
    const std::lock_guard<std::mutex> lock(LibraryMutex());
    return Open().PersonalDictionaryPath();
  }

 private:
  // Reads text as running text, line by line: each unknown word with its
  // span in code points (a word broken at a line's end spans its hyphen and
  // line break), and, with pairs, each compound written apart with where it
  // starts. Gives the number of words the text has.
  std::size_t ReadRunningText(
      const std::string& text, bool pairs,
      const std::function<void(const std::string&, std::size_t, std::size_t)>& onWord,
      const std::function<void(const speller::WrittenApart&, std::size_t)>& onPair) {
    const std::lock_guard<std::mutex> lock(LibraryMutex());
    Speller& speller = Open();
    std::vector<std::size_t> lineStarts;  // code points
    // Where the words of each line's prose stand in the line: a soft hyphen
    // inside a word is read joined ("kom\u00ADmer"), and the span covers it.
    std::vector<markup::ProseMap> maps;
    markup::MarkupState plain;
    const auto at = [&](std::size_t line, std::size_t proseChar) {
      return lineStarts[line] + maps[line].SourceChar(proseChar);
    };
    speller::RunningText running(speller, english_.get(), [&](const speller::TextWord& word) {
      const std::size_t start = at(word.line, word.token.charOffset);
      const bool broken = word.partLength != word.token.text.size();
      const std::size_t end =
          broken ? at(word.line + 1, word.restEndChar)
                 : at(word.line, word.token.charOffset + CodePoints(word.token.text));
      onWord(word.token.text, start, end);
    });
    if (pairs) {
      running.ReportPairs(speller::SplitCompounds::kAll,
                          [&](std::size_t line, const speller::WrittenApart& pair) {
                            onPair(pair, at(line, pair.charOffset));
                          });
    }
    std::size_t lineStart = 0;    // bytes
    std::size_t lineStartCp = 0;  // code points
    while (lineStart <= text.size()) {
      std::size_t end = text.find('\n', lineStart);
      if (end == std::string::npos) end = text.size();
      const std::string_view line(text.data() + lineStart, end - lineStart);
      lineStarts.push_back(lineStartCp);
      markup::ProseLine prose = markup::ReadLine(markup::Format::kPlainText, plain, line);
      maps.push_back(std::move(prose.map));
      running.AddLine(prose.text);
      lineStartCp += CodePoints(line) + 1;
      lineStart = end + 1;
    }
    running.Finish();
    return running.Words();
  }

  // The default policy of the caller's kind of host.
  static speller::WordPolicy PolicyOf(int host) {
    speller::WordPolicy policy;
    policy.host = host == 1 ? speller::HostKind::kHandsPunctuation : speller::HostKind::kCutsWords;
    return policy;
  }

  Speller& Open() {
    if (!speller_) throw std::runtime_error("the speller is closed");
    return *speller_;
  }

  // Saves the words not saved yet; an error names the file and why (a
  // lock another program holds: the words stay, for the next save).
  void SaveOpen() {
    Speller& speller = Open();
    if (!speller.HasPersonalDictionary() || !speller.HasUnsavedWords()) return;
    const ResultCode rc = speller.SavePersonalDictionary();
    if (rc == TRV_OK) return;
    if (!speller.LastSaveError().empty()) throw std::runtime_error(speller.LastSaveError());
    Raise(rc, speller.PersonalDictionaryPath() + ": cannot save the personal dictionary");
  }

  static void Raise(ResultCode rc, const std::string& what) {
    if (rc == TRV_ERR_ARGUMENT) throw std::invalid_argument(what + ": " + speller::DescribeResult(rc));
    if (rc != TRV_OK) throw std::runtime_error(what + ": " + speller::DescribeResult(rc));
  }

  std::unique_ptr<Speller> speller_;
  std::unique_ptr<speller::EnglishWords> english_;  // null: passages are reported
  bool compounds_;
};

}  // namespace
}  // namespace stavkoll::python

PYBIND11_MODULE(_stavkoll, m) {
  using stavkoll::python::NativeSpeller;
  m.doc() = "The native half of the stavkoll package; use stavkoll.Speller.";
  m.def("default_dictionary", &stavkoll::speller::FindDefaultDictionary,
        "The default Swedish dictionary's file as the command-line checker finds it, or ''.");
  m.def("default_dictionary_candidates", &stavkoll::speller::DefaultDictionaryCandidates,
        "The places where the default dictionary is looked for, in order.");
  py::class_<NativeSpeller>(m, "NativeSpeller")
      .def(py::init<const std::string&, const std::optional<std::string>&, bool, bool, bool,
                    bool>(),
           py::arg("dictionary"), py::arg("personal"), py::arg("users_lists"), py::arg("compounds"),
           py::arg("foreign"), py::arg("finland_swedish"))
      .def("check", &NativeSpeller::Check, py::arg("word"), py::arg("host") = 0,
           py::arg("digits") = false, py::arg("capitals") = true,
           py::arg("capitalization") = true, py::call_guard<py::gil_scoped_release>())
      .def("suggest", &NativeSpeller::Suggest, py::arg("word"), py::arg("host") = 0,
           py::call_guard<py::gil_scoped_release>())
      .def("check_text", &NativeSpeller::CheckText, py::call_guard<py::gil_scoped_release>())
      .def("scan_text", &NativeSpeller::ScanText, py::call_guard<py::gil_scoped_release>())
      .def("findings", &NativeSpeller::Findings, py::call_guard<py::gil_scoped_release>())
      .def("add", &NativeSpeller::Add, py::call_guard<py::gil_scoped_release>())
      .def("remove", &NativeSpeller::Remove, py::call_guard<py::gil_scoped_release>())
      .def("add_to_session", &NativeSpeller::AddToSession,
           py::call_guard<py::gil_scoped_release>())
      .def("save", &NativeSpeller::Save, py::call_guard<py::gil_scoped_release>())
      .def_property_readonly("personal", &NativeSpeller::Personal)
      .def("close", &NativeSpeller::Close, py::call_guard<py::gil_scoped_release>())
      .def_property_readonly("closed", &NativeSpeller::Closed)
      .def_property_readonly("compounds", &NativeSpeller::Compounds)
      .def_property_readonly("foreign", &NativeSpeller::Foreign);
}
