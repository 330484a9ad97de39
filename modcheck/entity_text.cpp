/*
 * Replaces XML character entities in one left-to-right pass. At each "&", the text up to the next
 * ";" is tried as one of five named entities or as a numeric reference, and only a recognized one
 * is replaced. Numeric references are written out as UTF-8.
 */
#include "modcheck/entity_text.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace strohvik {
namespace {

// "&#x10FFFF;" is the longest entity.
constexpr size_t kLongestEntity = 10;

constexpr std::pair<std::string_view, char> kNamed[] = {
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
};

void AppendUtf8(std::string& text, uint32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
    return;
  }
  // Counts the bytes after the lead byte. For example, U+00E4 (228) is below 0x800, so it takes
  // one continuation byte.
  int continuation = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  constexpr uint8_t kLead[] = {0, 0xc0, 0xe0, 0xf0};
  // The lead byte carries the bits above the continuation bytes. For 0xE4 this gives 0xC0 | 0x03 =
  // 0xC3, and the loop then adds 0x80 | 0x24 = 0xA4.
  text += static_cast<char>(kLead[continuation] | (code >> (6 * continuation)));
  while (continuation-- > 0) text += static_cast<char>(0x80 | ((code >> (6 * continuation)) & 0x3f));
}

// The character a numeric reference's digits stand for; none for anything no character
// can be (zero, a surrogate, beyond U+10FFFF).
std::optional<uint32_t> NumericCode(std::string_view digits) {
  const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
  if (hex) digits.remove_prefix(1);
  // Seven digits are enough for "10FFFF" and for decimal "1114111"; longer input is refused before
  // the loop could overflow 32 bits.
  if (digits.empty() || digits.size() > 7) return std::nullopt;
  uint32_t code = 0;
  for (const char c : digits) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (hex && c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F') value = c - 'A' + 10;
    if (value < 0) return std::nullopt;
    code = code * (hex ? 16 : 10) + static_cast<uint32_t>(value);
  }
  if (code == 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return std::nullopt;
  return code;
}

// What the entity named between "&" and ";" stands for; none when it is no entity.
std::optional<std::string> Replacement(std::string_view name) {
  for (const auto& [entity, character] : kNamed) {
    if (name == entity) return std::string(1, character);
  }
  if (name.empty() || name[0] != '#') return std::nullopt;
  const auto code = NumericCode(name.substr(1));
  if (!code) return std::nullopt;
  std::string text;
  AppendUtf8(text, *code);
  return text;
}

}  // namespace

std::string WithoutEntities(const std::string& text) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    const size_t end = text[at] == '&' ? text.find(';', at) : std::string::npos;
    // If an "&" has no ";" after it, or the ";" lies further on than kLongestEntity, the "&" is
    // kept as a plain character and scanning goes on after it.
    const bool entity = end != std::string::npos && end - at <= kLongestEntity;
    const auto replacement = entity ? Replacement(std::string_view(text).substr(at + 1, end - at - 1)) : std::nullopt;
    if (!replacement) {
      plain += text[at];
      continue;
    }
    plain += *replacement;
    // Jumping to the ";" lets the loop's increment resume after the entity, so the replaced text
    // is never scanned again.
    at = end;
  }
  return plain;
}

}  // namespace strohvik
