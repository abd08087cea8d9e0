#include "platform/file_replacement.h"

#include <chrono>

namespace stavkoll::platform {
namespace {

// Temporary names are the target's name, '~' and three characters of 0-9
// and a-z: four bytes, so that a path of 255 bytes still fits the 259 that
// Windows allows. Each is created only where no file stands, so two
// processes never share one; 64 names taken in a row mean something else
// is wrong.
constexpr int kTempNameTries = 64;
constexpr std::uint32_t kTempNames = 36 * 36 * 36;

// Where the names start: different in every process and call, so that
// processes saving at once rarely meet on a name at all.
std::uint32_t TempNameSeed() {
  static std::uint32_t calls = 0;
  const auto now = static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  const auto here = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&calls));
  const std::uint64_t mixed = (now ^ (here << 7) ^ (std::uint64_t{++calls} << 40)) *
                              0x9E3779B97F4A7C15ull;
  return static_cast<std::uint32_t>(mixed >> 32);
}

std::string TempName(const std::string& target, std::uint32_t n) {
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string name = target + "~";
  for (int i = 0; i < 3; ++i) {
    name += kDigits[n % 36];
    n /= 36;
  }
  return name;
}

// The handle of the file being written, closed on every way out.
class OpenFile {
 public:
  OpenFile() = default;
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { static_cast<void>(Close()); }

  void Take(FileHandle file) { file_ = file; }
  FileHandle Handle() const { return file_; }
  bool IsOpen() const { return file_ != kNoFile; }
  // The platform's result: some file systems report a failed write only
  // when the file is closed.
  [[nodiscard]] bool Close() {
    if (file_ == kNoFile) return true;
    const FileHandle file = file_;
    file_ = kNoFile;
    return CloseHandle(file);
  }

 private:
  FileHandle file_ = kNoFile;
};

// Gives the temporary file a name beside target that no file has, by
// creating a named file (file is not open) or naming the unnamed one (file
// is open); the name goes into *temp. False with the platform's reason.
bool NameTempFile(const std::string& target, PathCoding coding, FileMode mode, OpenFile& file,
                  std::string* temp) {
  const bool unnamed = file.IsOpen();
  const std::uint32_t seed = TempNameSeed();
  for (int i = 0; i < kTempNameTries; ++i) {
    *temp = TempName(target, (seed + static_cast<std::uint32_t>(i)) % kTempNames);
    if (unnamed) {
      if (NameFileA(file.Handle(), temp->c_str(), coding)) return true;
    } else {
      const FileHandle created = CreateFileA(temp->c_str(), mode, coding);
      if (created != kNoFile) {
        file.Take(created);
        return true;
      }
    }
    if (GetLastError() != FileError::Exists) break;
  }
  temp->clear();
  return false;
}

// Bytes in memory, in pieces that a 32-bit count can hold; a personal list
// or a dictionary is one piece.
class BytesContents : public FileContents {
 public:
  BytesContents(const void* bytes, std::size_t size)
      : bytes_(static_cast<const unsigned char*>(bytes)), size_(size) {}
  [[nodiscard]] bool WriteTo(NewFile& file) const override {
    constexpr std::size_t kPiece = std::size_t{1} << 30;
    const unsigned char* p = bytes_;
    for (std::size_t left = size_; left > 0;) {
      const std::size_t piece = left < kPiece ? left : kPiece;
      if (!file.Write(p, static_cast<std::uint32_t>(piece))) return false;
      p += piece;
      left -= piece;
    }
    return true;
  }

 private:
  const unsigned char* bytes_;
  std::size_t size_;
};

ReplaceResult Failure() {
  return GetLastError() == FileError::AccessDenied ? ReplaceResult::AccessDenied
                                                   : ReplaceResult::Failed;
}

}  // namespace

ReplacementTarget::ReplacementTarget(const char* path, PathCoding coding)
    : path_(ResolveFileLinks(path, coding)),
      coding_(coding),
      lock_(LockFolderOf(path_.c_str(), coding)) {}

ReplacementTarget::~ReplacementTarget() { UnlockFolder(lock_); }

bool NewFile::Write(const void* bytes, std::uint32_t count) {
  std::uint32_t done = 0;
  return WriteFile(file_, bytes, count, &done) && done == count;
}

ReplaceResult ReplaceFile(const ReplacementTarget& target, const FileContents& contents) {
  const std::string path = target.Path();
  const PathCoding coding = target.Coding();
  if (target.Busy()) return ReplaceResult::Failed;
  if (!MayWriteFile(path.c_str(), coding)) return Failure();

  // A copy that takes an existing file's mode is private until it has it.
  const FileMode mode =
      FileIsMissing(path.c_str(), coding) ? FileMode::CreateNew : FileMode::CreateNewPrivate;
  // Written without a name where the system allows, and named only once it
  // is complete: a process killed while it writes (an editor ending its
  // speller right after asking for a save) leaves no temporary file behind.
  OpenFile file;
  std::string temp;
  file.Take(CreateUnnamedFileA(path.c_str(), mode, coding));
  if (!file.IsOpen() &&
      (GetLastError() != FileError::Unsupported || !NameTempFile(path, coding, mode, file, &temp))) {
    return Failure();
  }
  bool ok = true;
  {
    NewFile out(file.Handle());
    ok = contents.WriteTo(out) && FlushFileBuffers(file.Handle());
  }
  ok = ok && (!temp.empty() || NameTempFile(path, coding, mode, file, &temp));
  ReplaceResult result = ok ? ReplaceResult::Replaced : Failure();
  if (!file.Close() && result == ReplaceResult::Replaced) result = Failure();
  if (result == ReplaceResult::Replaced &&
      (!CopyFileAttributes(path.c_str(), temp.c_str(), coding) ||
       !MoveFileExA(temp.c_str(), path.c_str(), coding))) {
    result = Failure();
  }
  // A delete that succeeds leaves the reason of the failure as it was.
  if (result != ReplaceResult::Replaced && !temp.empty()) {
    static_cast<void>(DeleteFileA(temp.c_str(), coding));
  }
  return result;
}

ReplaceResult ReplaceFile(const ReplacementTarget& target, const void* bytes, std::size_t size) {
  return ReplaceFile(target, BytesContents(bytes, size));
}

bool FileIsMissing(const char* path, PathCoding coding) {
  return LookForFile(path, coding) == FilePresence::Missing;
}

FilePresence LookForFile(const char* path, PathCoding coding) {
  const FileHandle file = CreateFileA(path, FileMode::OpenForReading, coding);
  if (file != kNoFile) {
    static_cast<void>(CloseHandle(file));
    return FilePresence::There;
  }
  return GetLastError() == FileError::NotFound ? FilePresence::Missing : FilePresence::Unknown;
}

}  // namespace stavkoll::platform
