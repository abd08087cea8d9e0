/*
 * Reads, writes, checks and applies the pair tables that shorten word data. ReadPairTable fills in
 * the pairs only; CompleteNulPositions must then accept the table and add the NUL positions before
 * it serves a search. ExpandCode turns a code back into bytes with a stack in place of recursion,
 * while EncodeWord replaces pairs by their codes. A code whose first byte is itself counts as a
 * literal throughout.
 */
#include "dictionary/pair_table.h"

#include <algorithm>

namespace stavkoll::dictionary::pairs {

std::uint32_t ReadPairTable(const unsigned char* bytes, std::uint32_t limit,
                            unsigned char* table) {
  for (unsigned c = 0; c < 256; ++c) {
    table[2 * c] = static_cast<unsigned char>(c);
    table[2 * c + 1] = 0;
  }
  std::uint32_t read = 0;
  unsigned i = 0;
  while (i < 256) {
    if (read >= limit) return 0;
    const unsigned b = bytes[read++];
    // Group bytes from 128 up skip literals: 130 leaves 3 codes as they were set above.
    if (b > 127) {
      i += b - 127;
      if (i > 256) return 0;
      continue;
    }
    // Smaller bytes announce b + 1 described codes, so 0 means one. The test up front keeps 2 * i
    // + 1 inside the 512 pair bytes.
    if (i + b + 1 > 256) return 0;
    for (unsigned n = 0; n <= b; ++n, ++i) {
      if (read >= limit) return 0;
      const unsigned char c = bytes[read++];
      table[2 * i] = c;
      if (c != i) {
        if (read >= limit) return 0;
        table[2 * i + 1] = bytes[read++];
      }
    }
  }
  return read;
}

std::size_t WritePairDescription(const unsigned char* table, unsigned char* out) {
  std::size_t n = 0;
  unsigned i = 0;
  auto literalRun = [table](unsigned from) {
    unsigned r = 0;
    while (from + r < 256 && IsLiteral(table, static_cast<unsigned char>(from + r))) ++r;
    return r;
  };
  while (i < 256) {
    const unsigned run = literalRun(i);
    // A lone literal between pairs costs one byte inside a pair group as
    // well as in a group of its own; runs of two or more are skipped.
    if (run >= 2 || (run == 1 && i == 255)) {
      // One group byte can skip 128 codes at most, so a run of 200 literals is written as 255 and
      // then 199.
      const unsigned take = std::min(run, 128u);
      out[n++] = static_cast<unsigned char>(127 + take);
      i += take;
      continue;
    }
    const std::size_t header = n++;
    unsigned count = 0;
    while (i < 256 && count < 128) {
      if (count > 0 && literalRun(i) >= 2) break;
      const auto code = static_cast<unsigned char>(i);
      out[n++] = First(table, code);
      if (!IsLiteral(table, code)) out[n++] = Second(table, code);
      ++i;
      ++count;
    }
    out[header] = static_cast<unsigned char>(count - 1);
  }
  return n;
}

namespace {

// What the analysis knows of one code's expansion.
struct CodeFacts {
  std::uint32_t length = 0;  // saturates above kMaxExpansion
  std::uint32_t depth = 0;   // stack bytes its expansion needs
  std::uint32_t nul = 0;     // index of the first NUL, when nuls > 0
  std::uint32_t nuls = 0;    // 0, 1 or 2 (two or more)
};

enum class Mark : unsigned char { Unseen, Open, Done };

// Depth-first over the pairs; the recursion is at most 256 deep, since an
// open code met again is a cycle.
bool Analyse(const unsigned char* table, unsigned char code, CodeFacts* facts, Mark* marks) {
  if (marks[code] == Mark::Done) return true;
  if (marks[code] == Mark::Open) return false;
  CodeFacts& f = facts[code];
  if (IsLiteral(table, code)) {
    f.length = 1;
    f.depth = 1;
    f.nuls = code == 0 ? 1 : 0;
    f.nul = 0;
    marks[code] = Mark::Done;
    return true;
  }
  marks[code] = Mark::Open;
  const unsigned char a = First(table, code);
  const unsigned char b = Second(table, code);
  if (!Analyse(table, a, facts, marks) || !Analyse(table, b, facts, marks)) return false;
  const CodeFacts& fa = facts[a];
  const CodeFacts& fb = facts[b];
  f.length = std::min(fa.length + fb.length, kMaxExpansion + 1);
  // ExpandCode keeps the second code on the stack while it expands the first, which costs one more
  // byte; a pair of two literals needs max(1 + 1, 1) = 2.
  f.depth = std::min(std::max(fa.depth + 1, fb.depth), kStackSize + 1);
  f.nuls = std::min(fa.nuls + fb.nuls, 2u);
  // A NUL in the second part lies behind the whole first part: after 3 bytes, index 1 there
  // becomes 4. Without a NUL the value means nothing.
  f.nul = fa.nuls > 0 ? fa.nul : fa.length + fb.nul;
  marks[code] = Mark::Done;
  return true;
}

}  // namespace

bool CompleteNulPositions(unsigned char* table) {
  CodeFacts facts[256];
  Mark marks[256] = {};
  for (unsigned c = 0; c < 256; ++c) {
    const auto code = static_cast<unsigned char>(c);
    if (!Analyse(table, code, facts, marks)) return false;
    const CodeFacts& f = facts[c];
    if (f.length > kMaxExpansion || f.depth > kStackSize || f.nuls > 1) return false;
    if (f.nuls == 1 && f.nul >= kNoNul) return false;
    table[kNulPositions + c] = f.nuls == 1 ? static_cast<unsigned char>(f.nul) : kNoNul;
  }
  return true;
}

std::size_t ExpandCode(const unsigned char* table, unsigned char code, unsigned char* stack,
                       unsigned char* out, std::size_t size, std::size_t capacity) {
  std::size_t top = 0;
  stack[top++] = code;
  while (top > 0) {
    const unsigned char x = stack[--top];
    if (IsLiteral(table, x)) {
      if (size >= capacity) return size;
      out[size++] = x;
    } else {
      if (top + 2 > kStackSize) return size;
      // The second code goes in first so that the first one is popped, and written, before it.
      stack[top++] = Second(table, x);
      stack[top++] = First(table, x);
    }
  }
  return size;
}

std::size_t EncodeWord(const unsigned char* table, unsigned char* s, std::size_t n) {
  // Counting down lets a pair take in codes that the passes of higher-numbered pairs have just
  // written.
  for (int c = 255; c >= 0 && n >= 2; --c) {
    const auto code = static_cast<unsigned char>(c);
    if (IsLiteral(table, code)) continue;
    const unsigned char a = First(table, code);
    const unsigned char b = Second(table, code);
    std::size_t write = 0;
    std::size_t i = 0;
    while (i < n) {
      // Matches do not overlap: with the pair (a, a), three a's become the code and one a. write
      // never passes i, so no unread byte is overwritten.
      if (i + 1 < n && s[i] == a && s[i + 1] == b) {
        s[write++] = code;
        i += 2;
      } else {
        s[write++] = s[i++];
      }
    }
    n = write;
  }
  return n;
}

}  // namespace stavkoll::dictionary::pairs
