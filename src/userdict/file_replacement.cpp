#include "userdict/file_replacement.h"

#include <chrono>
#include <cstdint>

#include "dictionary/dictionary_file.h"
#include "dictionary/file_format.h"
#include "platform/file.h"
#include "userdict/dictionary_writer.h"

namespace stavkoll::userdict {
namespace {

// The one mapping of a failed create, write, flush, close or rename to a
// result: 10 when the platform denied access, else 7.
ResultCode FileFailure() {
  return platform::GetLastError() == platform::FileError::AccessDenied ? TRV_ERR_ACCESS_DENIED
                                                                        : TRV_ERR_CANNOT_CREATE;
}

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

// Gives the temporary file a name beside target that no file has, by
// creating a named file (file is not open) or naming the unnamed one (file
// is open); the name goes into *temp. False with the platform's reason.
bool NameTempFile(const std::string& target, platform::FileMode mode,
                  dictionary::DictionaryFile& file, std::string* temp) {
  const bool unnamed = file.IsOpen();
  const std::uint32_t seed = TempNameSeed();
  for (int i = 0; i < kTempNameTries; ++i) {
    *temp = TempName(target, (seed + static_cast<std::uint32_t>(i)) % kTempNames);
    if (unnamed ? file.Name(temp->c_str()) : file.CreateNew(temp->c_str(), mode)) return true;
    if (platform::GetLastError() != platform::FileError::Exists) break;
  }
  temp->clear();
  return false;
}

}  // namespace

ReplacementTarget::ReplacementTarget(const char* path)
    : path_(platform::ResolveFileLinks(path)), lock_(platform::LockFolderOf(path_.c_str())) {}

ReplacementTarget::~ReplacementTarget() { platform::UnlockFolder(lock_); }

ResultCode ReplaceDictionaryFile(const ReplacementTarget& target, const unsigned char* data,
                                 std::uint32_t length, const char* label) {
  const std::string path = target.Path();
  if (!platform::MayWriteFile(path.c_str())) return FileFailure();

  const dictionary::format::Alphabet alphabet = dictionary::format::CollectAlphabet(data, length);
  // A copy that takes an existing file's mode is private until it has it.
  const platform::FileMode mode = FileIsMissing(path.c_str())
                                      ? platform::FileMode::CreateNew
                                      : platform::FileMode::CreateNewPrivate;
  // Written without a name where the system allows, and named only once it
  // is complete: a process killed while it writes (an editor ending its
  // speller right after asking for a save) leaves no temporary file behind.
  dictionary::DictionaryFile file;
  std::string temp;
  if (!file.CreateUnnamed(path.c_str(), mode) &&
      (platform::GetLastError() != platform::FileError::Unsupported ||
       !NameTempFile(path, mode, file, &temp))) {
    return FileFailure();
  }
  ResultCode r = TRV_OK;
  if (!WriteDictionaryFile(data, length, file, label, alphabet.length, alphabet.bytes) ||
      !file.Flush()) {
    r = FileFailure();
  }
  if (r == TRV_OK && temp.empty() && !NameTempFile(path, mode, file, &temp)) r = FileFailure();
  // Some file systems report a failed write only when the file is closed.
  if (!file.Close() && r == TRV_OK) r = FileFailure();
  if (r == TRV_OK && !platform::CopyFileAttributes(path.c_str(), temp.c_str())) r = FileFailure();
  if (r == TRV_OK && !platform::MoveFileExA(temp.c_str(), path.c_str())) r = FileFailure();
  if (r != TRV_OK && !temp.empty()) platform::DeleteFileA(temp.c_str());
  return r;
}

ResultCode WriteEmptyDictionary(const char* path, const char* label, ExistingFile existing) {
  static constexpr unsigned char kNoWords[1] = {0};
  const ReplacementTarget target(path);
  // Asked again under the lock: the caller's look may be old by now.
  if (existing == ExistingFile::Keep && !FileIsMissing(target.Path())) return TRV_OK;
  return ReplaceDictionaryFile(target, kNoWords, sizeof kNoWords, label);
}

}  // namespace stavkoll::userdict
