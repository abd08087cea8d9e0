/*
 * Cuts the sorted entries into runs and codes each run with a pair table made from that run alone,
 * so that blocks can be coded in any order and on any thread. SplitIntoBlocks gives index ranges
 * with an exclusive end, and EncodeBlocks hands them to workers that call EncodeBlock. Each result
 * goes to its block's own index, so the output keeps the order of the entries.
 */
#include "block_builder.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <mutex>
#include <stdexcept>
#if defined(_GLIBCXX_HAS_GTHREADS) || !defined(__GLIBCXX__)
#include <thread>
// The test stands after the standard headers because they define the library macros it asks for;
// libstdc++ built without thread support has no std::thread.
#define STAVKOLL_MKDICT_THREADS 1
#endif

#include "pair_coder.h"

namespace stavkoll::mkdict {
namespace {

namespace pairs = dictionary::pairs;

std::vector<unsigned char> UnusedBytes(const std::vector<std::string>& entries, std::size_t begin,
                                       std::size_t end) {
  bool used[256] = {};
  // NUL ends every entry, so it is never free to stand for a pair.
  used[0] = true;
  for (std::size_t i = begin; i < end; ++i) {
    for (char c : entries[i]) used[static_cast<unsigned char>(c)] = true;
  }
  std::vector<unsigned char> unused;
  for (unsigned b = 1; b < 256; ++b) {
    if (!used[b]) unused.push_back(static_cast<unsigned char>(b));
  }
  return unused;
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> SplitIntoBlocks(
    const std::vector<std::string>& entries, std::size_t blockSize) {
  std::vector<std::pair<std::size_t, std::size_t>> blocks;
  std::size_t begin = 0;
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The one is for the entry's NUL. The entry that reaches blockSize still joins the block: with
    // size 10, entries of 3, 4 and 5 bytes add up to 4, 9 and 15 and form one block.
    bytes += entries[i].size() + 1;
    if (bytes >= blockSize || i + 1 == entries.size()) {
      blocks.emplace_back(begin, i + 1);
      begin = i + 1;
      bytes = 0;
    }
  }
  return blocks;
}

EncodedBlock EncodeBlock(const std::vector<std::string>& entries, std::size_t begin,
                         std::size_t end, Coding coding) {
  const std::vector<unsigned char> unused = UnusedBytes(entries, begin, end);
  EncodedBlock block;
  if (coding == Coding::Stream) {
    std::string stream(1, '\0');
    for (std::size_t i = begin; i < end; ++i) {
      stream += entries[i];
      stream.push_back('\0');
    }
    PairCoding coded = CodePairs({stream}, SequenceKind::Stream, unused);
    std::memcpy(block.table, coded.table, sizeof block.table);
    block.codes = std::move(coded.coded.front());
    return block;
  }

  block.firstWord = entries[begin];
  std::vector<std::string> words;
  for (std::size_t i = begin + 1; i < end; ++i) words.push_back(entries[i] + '\0');
  PairCoding coded = CodePairs(words, SequenceKind::Separate, unused);
  std::memcpy(block.table, coded.table, sizeof block.table);
  // The search codes the word with the library's own EncodeWord; the forms
  // written must be exactly what it makes.
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string check = words[i];
    auto* bytes = reinterpret_cast<unsigned char*>(check.data());
    check.resize(pairs::EncodeWord(block.table, bytes, check.size()));
    if (check != coded.coded[i] || check.size() < 2) {
      throw std::logic_error("coded form differs from what the library's search makes");
    }
  }
  // Sorting waits until here because the check above pairs each form with its word by index.
  std::sort(coded.coded.begin(), coded.coded.end());
  for (const std::string& form : coded.coded) block.codes += form;
  return block;
}

std::vector<EncodedBlock> EncodeBlocks(
    const std::vector<std::string>& entries,
    const std::vector<std::pair<std::size_t, std::size_t>>& blocks, Coding coding,
    const std::function<void(std::size_t)>& progress) {
  // The vector has its full size before any worker starts, so workers write separate elements
  // without a lock.
  std::vector<EncodedBlock> result(blocks.size());
  std::atomic<std::size_t> nextBlock{0};
  std::atomic<std::size_t> done{0};
  std::mutex reportLock;
  std::exception_ptr failure;
  auto work = [&]() {
    for (;;) {
      const std::size_t i = nextBlock++;
      if (i >= blocks.size()) return;
      try {
        result[i] = EncodeBlock(entries, blocks[i].first, blocks[i].second, coding);
      } catch (...) {
        std::lock_guard<std::mutex> lock(reportLock);
        failure = std::current_exception();
        // No index is left to take, so the other workers stop after their present block.
        nextBlock = blocks.size();
        return;
      }
      const std::size_t finished = ++done;
      if (progress) {
        // Calls to progress do not overlap, but the count is taken before the lock, so a higher
        // one may arrive first.
        std::lock_guard<std::mutex> lock(reportLock);
        progress(finished);
      }
    }
  };
#ifdef STAVKOLL_MKDICT_THREADS
  // hardware_concurrency may return 0 when the number is unknown. The calling thread works too, so
  // the pool has one thread fewer.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
#else
  work();
#endif
  // An exception cannot leave a worker thread, so it is thrown again here, after all have been
  // joined.
  if (failure) std::rethrow_exception(failure);
  return result;
}

}  // namespace stavkoll::mkdict
