/*
 * Decodes one MessagePack value at a time, with pos_ resting on the type byte of the next one. A
 * short length or value sits in the type byte itself; a longer one is fetched by ReadLength from
 * the bytes behind it. pos_ moves only after the checks have passed. Strings come back as views
 * into the reader's bytes, which must outlive them.
 */
#include "message_pack_reader.h"

namespace stavkoll::dictgen {
namespace {

unsigned char Byte(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}

}  // namespace

bool MessagePackReader::ReadLength(std::size_t width, std::uint64_t& value) const {
  // Callers have checked that pos_ is below the size, so the subtraction cannot wrap.
  if (bytes_.size() - pos_ < 1 + width) return false;
  value = 0;
  // Big-endian: the bytes 01 00 give 1, then 1 << 8 | 0 = 256.
  for (std::size_t i = 1; i <= width; ++i) value = value << 8 | Byte(bytes_, pos_ + i);
  return true;
}

// Returns false in every case, so a read can return its result directly.
bool MessagePackReader::Fail(const char* expected, std::string& error) const {
  error = std::string("byte ") + std::to_string(pos_) + ": " +
          (pos_ < bytes_.size() ? "expected " : "cut short, expected ") + expected;
  return false;
}

bool MessagePackReader::ReadArray(std::uint32_t& count, std::string& error) {
  if (pos_ >= bytes_.size()) return Fail("an array", error);
  const unsigned char type = Byte(bytes_, pos_);
  std::uint64_t n = 0;
  std::size_t width = 0;
  // The low four bits are the count: 0x93 is an array of three, with no length bytes, so width
  // stays 0.
  if ((type & 0xF0) == 0x90) {
    n = type & 0x0F;
  } else if (type == 0xDC || type == 0xDD) {
    width = type == 0xDC ? 2 : 4;
    if (!ReadLength(width, n)) return Fail("an array", error);
  } else {
    return Fail("an array", error);
  }
  // Steps over the header only; the caller then reads the count elements one by one.
  pos_ += 1 + width;
  count = static_cast<std::uint32_t>(n);
  return true;
}

bool MessagePackReader::ReadMap(std::uint32_t& count, std::string& error) {
  if (pos_ >= bytes_.size()) return Fail("a map", error);
  const unsigned char type = Byte(bytes_, pos_);
  std::uint64_t n = 0;
  std::size_t width = 0;
  if ((type & 0xF0) == 0x80) {
    n = type & 0x0F;
  } else if (type == 0xDE || type == 0xDF) {
    width = type == 0xDE ? 2 : 4;
    if (!ReadLength(width, n)) return Fail("a map", error);
  } else {
    return Fail("a map", error);
  }
  pos_ += 1 + width;
  count = static_cast<std::uint32_t>(n);
  return true;
}

bool MessagePackReader::ReadString(std::string_view& text, std::string& error) {
  if (pos_ >= bytes_.size()) return Fail("a string", error);
  const unsigned char type = Byte(bytes_, pos_);
  std::uint64_t n = 0;
  std::size_t width = 0;
  if ((type & 0xE0) == 0xA0) {
    n = type & 0x1F;
  } else if (type >= 0xD9 && type <= 0xDB) {
    // 0xD9, 0xDA and 0xDB give a length of 1, 2 and 4 bytes.
    width = std::size_t{1} << (type - 0xD9);
    if (!ReadLength(width, n)) return Fail("a string", error);
  } else {
    return Fail("a string", error);
  }
  // Compares n with the bytes left instead of adding it to pos_, so a huge claimed length cannot
  // overflow.
  if (bytes_.size() - pos_ - 1 - width < n) return Fail("a string", error);
  text = bytes_.substr(pos_ + 1 + width, static_cast<std::size_t>(n));
  pos_ += 1 + width + static_cast<std::size_t>(n);
  return true;
}

bool MessagePackReader::ReadUnsigned(std::uint64_t& value, std::string& error) {
  if (pos_ >= bytes_.size()) return Fail("an unsigned integer", error);
  const unsigned char type = Byte(bytes_, pos_);
  std::size_t width = 0;
  if (type <= 0x7F) {
    value = type;
  } else if (type >= 0xCC && type <= 0xCF) {
    // 0xCC to 0xCF give 1, 2, 4 and 8 bytes.
    width = std::size_t{1} << (type - 0xCC);
    if (!ReadLength(width, value)) return Fail("an unsigned integer", error);
  } else {
    return Fail("an unsigned integer", error);
  }
  pos_ += 1 + width;
  return true;
}

}  // namespace stavkoll::dictgen
