/*
 * Gathers stream output in a fixed buffer and hands it to a descriptor with plain write calls.
 * Characters arrive through overflow and xsputn, Drain empties the buffer and WriteAll repeats
 * WriteSome until everything is out. The first error stays in failure_ and stops all later
 * writing. Finish must be called to learn of it, since the destructor drains too but has nobody to
 * tell.
 */
#include "descriptor_output.h"

#include <cerrno>
#include <cstring>

#if defined(_WIN32)
#include <windows.h>

#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace stavkoll::cli {
namespace {

long WriteSome(int fd, const char* data, std::size_t size) {
#if defined(_WIN32)
  // _write returns an int, so a larger count could not be reported back; WriteAll's loop sends the
  // rest.
  const unsigned chunk = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
  return _write(fd, data, chunk);
#else
  return static_cast<long>(write(fd, data, size));
#endif
}

}  // namespace

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorBuffer::~DescriptorBuffer() { Drain(); }

bool DescriptorBuffer::WriteAll(const char* data, std::size_t size) {
  // Nothing follows a failed write, so the output has no gap in its middle and the first reason is
  // kept.
  if (!failure_.empty()) return false;
  while (size > 0) {
    const long written = WriteSome(fd_, data, size);
    // A signal came before any byte was written; the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      failure_ = written < 0 ? std::strerror(errno) : "nothing could be written";
      return false;
    }
    // A write may be partial: if 4096 of 10000 bytes went out, the next round sends the other
    // 5904.
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool DescriptorBuffer::Drain() {
  // Counted before setp, which moves pptr back to the start. The buffer counts as empty even if
  // the write then fails, so no byte is sent twice.
  const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return WriteAll(buffer_.data(), pending);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type ch) {
  if (!Drain()) return traits_type::eof();
  // An eof argument asks for a flush alone; not_eof turns it into a value that does not read as
  // failure.
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  *pptr() = traits_type::to_char_type(ch);
  pbump(1);
  return ch;
}

int DescriptorBuffer::sync() { return Drain() ? 0 : -1; }

std::streamsize DescriptorBuffer::xsputn(const char* data, std::streamsize size) {
  const auto room = static_cast<std::streamsize>(epptr() - pptr());
  if (size <= room) {
    std::memcpy(pptr(), data, static_cast<std::size_t>(size));
    pbump(static_cast<int>(size));
    return size;
  }
  // What is buffered goes first to keep the order; the block itself is then written without
  // passing through the buffer.
  if (!Drain() || !WriteAll(data, static_cast<std::size_t>(size))) return 0;
  return size;
}

bool SameStream(int a, int b) {
#if defined(_WIN32)
  const auto handleA = reinterpret_cast<HANDLE>(_get_osfhandle(a));
  const auto handleB = reinterpret_cast<HANDLE>(_get_osfhandle(b));
  if (handleA == INVALID_HANDLE_VALUE || handleB == INVALID_HANDLE_VALUE) return false;
  const DWORD typeA = GetFileType(handleA);
  if (typeA != GetFileType(handleB)) return false;
  if (typeA == FILE_TYPE_PIPE) return true;
  BY_HANDLE_FILE_INFORMATION infoA{};
  BY_HANDLE_FILE_INFORMATION infoB{};
  return GetFileInformationByHandle(handleA, &infoA) &&
         GetFileInformationByHandle(handleB, &infoB) &&
         infoA.dwVolumeSerialNumber == infoB.dwVolumeSerialNumber &&
         infoA.nFileIndexHigh == infoB.nFileIndexHigh && infoA.nFileIndexLow == infoB.nFileIndexLow;
#else
  struct stat statA {};
  struct stat statB {};
  return fstat(a, &statA) == 0 && fstat(b, &statB) == 0 && statA.st_dev == statB.st_dev &&
         statA.st_ino == statB.st_ino;
#endif
}

std::string DescriptorOutput::Finish() {
  stream_.flush();
  return buffer_.Failure();
}

}  // namespace stavkoll::cli
