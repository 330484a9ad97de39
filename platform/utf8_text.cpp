/*
 * Prepares text for display. AsUtf8 walks the bytes and copies each well-formed UTF-8 sequence
 * that Utf8SequenceLength finds. Each byte that starts no such sequence becomes its Windows-1252
 * character, which AppendCodePoint encodes as UTF-8.
 */
#include "platform/utf8_text.h"

#include <cstdint>

namespace strohvik {

size_t Utf8SequenceLength(const std::string& bytes, size_t at) {
  const auto byte = [&bytes](size_t index) { return static_cast<uint8_t>(bytes[index]); };
  const uint8_t lead = byte(at);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint8_t lowest = 0x80, highest = 0xbf;  // the range of the byte after the lead
  if (lead >= 0xc2 && lead <= 0xdf) length = 2;
  else if (lead >= 0xe0 && lead <= 0xef) length = 3;
  else if (lead >= 0xf0 && lead <= 0xf4) length = 4;
  else return 0;
  // No overlong forms, no surrogates, nothing above U+10FFFF.
  if (lead == 0xe0) lowest = 0xa0;
  if (lead == 0xed) highest = 0x9f;
  if (lead == 0xf0) lowest = 0x90;
  if (lead == 0xf4) highest = 0x8f;
  // A sequence cut off by the end of the text counts as invalid, so its lead byte is read as
  // Windows-1252.
  if (at + length > bytes.size()) return 0;
  if (byte(at + 1) < lowest || byte(at + 1) > highest) return 0;
  for (size_t next = 2; next < length; ++next) {
    if (byte(at + next) < 0x80 || byte(at + next) > 0xbf) return 0;
  }
  return length;
}

namespace {

// The characters of 0x80 to 0x9F; the five bytes Windows-1252 leaves free keep their
// Latin-1 control code, as Windows itself reads them.
constexpr uint16_t kWindows1252High[32] = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};

// Every code that arrives is at least 0x80 and below 0x10000, so two or three bytes always
// suffice. For 0xE9, which is below 0x800, the bytes are 0xC3 and 0xA9.
void AppendCodePoint(std::string& text, uint16_t code) {
  if (code < 0x800) {
    text += static_cast<char>(0xc0 | (code >> 6));
  } else {
    text += static_cast<char>(0xe0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
  }
  text += static_cast<char>(0x80 | (code & 0x3f));
}

void AppendWindows1252(std::string& text, uint8_t byte) {
  // Bytes from 0xA0 up are their own code point; only 0x80 to 0x9F go through the table, indexed
  // from 0.
  AppendCodePoint(text, byte < 0xa0 ? kWindows1252High[byte - 0x80] : byte);
}

}  // namespace

std::string AsUtf8(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size();) {
    const size_t length = Utf8SequenceLength(bytes, at);
    if (length == 0) {
      // An invalid byte advances by one only, so the bytes after it are each tried again as a
      // lead.
      AppendWindows1252(text, static_cast<uint8_t>(bytes[at]));
      ++at;
    } else {
      text.append(bytes, at, length);
      at += length;
    }
  }
  return text;
}

}  // namespace strohvik
