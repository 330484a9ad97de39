/*
 * Edits single-element lines of an XML file as plain text. EditTaggedLines first refuses UTF-16
 * and null bytes, then splits the bytes into lines and tries every edit on each line. Any line
 * that holds a tag but not that element alone stops the whole edit. ValueRefusal and
 * WholeNumberRefusal check values before the caller builds the edits.
 */
#include "mods/line_edit.h"

#include <algorithm>

namespace strohvik {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool AllBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), IsBlank); }

// One byte per character; a line ends at a line feed, carriage returns are dropped.
std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : bytes) {
    if (c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  // A last line without a line feed is kept. A trailing line feed adds no empty line: "a\nb" gives
  // two lines, and so does "a\nb\n".
  if (!bytes.empty() && bytes.back() != '\n') lines.push_back(std::move(line));
  return lines;
}

std::string TextRefusal(std::string_view bytes, const std::string& fileName) {
  // Only a byte order mark is recognised here; UTF-16 without one is caught by the null-byte
  // check.
  const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  if (utf16) return "Fehler: " + fileName + " ist UTF-16-kodiert und wird nicht bearbeitet.";
  if (bytes.find('\0') != std::string_view::npos) {
    return "Fehler: " + fileName + " enthält Nullbytes und wird nicht bearbeitet.";
  }
  return "";
}

// Blanks, the opening tag, a text without markup, the closing tag, blanks.
bool HoldsOnlyTheElement(std::string_view line, const std::string& open, const std::string& close) {
  const size_t start = line.find(open);
  // Only the first opening tag counts, and only blanks may stand before it.
  if (start == std::string_view::npos || !AllBlank(line.substr(0, start))) return false;
  const size_t textStart = start + open.size();
  const size_t end = line.find(close, textStart);
  if (end == std::string_view::npos) return false;
  const std::string_view text = line.substr(textStart, end - textStart);
  // A '<' in the text refuses nested markup. Example: "  <price>5</price>" passes,
  // "<price>5</price> x" fails.
  return text.find('<') == std::string_view::npos && AllBlank(line.substr(end + close.size()));
}

// One tab, a blank for each character before the tag, then the element.
std::string TaggedLine(size_t indent, const std::string& open, const std::string& value, const std::string& close) {
  // Example: indent 2, "<price>" and "7" give a tab, two blanks and "<price>7</price>". A tab
  // before the tag counts as one blank.
  std::string line(1, '\t');
  line.append(indent, ' ');
  line += open;
  line += value;
  line += close;
  return line;
}

}  // namespace

LineEditResult EditTaggedLines(std::string_view bytes, const std::vector<TaggedLineEdit>& edits,
                               const std::string& fileName) {
  LineEditResult result;
  result.error = TextRefusal(bytes, fileName);
  if (!result.error.empty()) return result;
  result.replaced.assign(edits.size(), 0);

  std::string text;
  int number = 0;
  for (std::string& line : SplitLines(bytes)) {
    ++number;
    for (size_t i = 0; i < edits.size(); ++i) {
      const TaggedLineEdit& edit = edits[i];
      // Once rewritten, a firstOnly edit skips later lines entirely, even ones that would
      // otherwise be refused.
      if (edit.firstOnly && result.replaced[i] > 0) continue;
      const std::string open = "<" + edit.tag + ">";
      const std::string close = "</" + edit.tag + ">";
      const size_t at = line.find(open);
      // A line holding only the closing tag still counts and is refused by the next check.
      if (at == std::string::npos && line.find(close) == std::string::npos) continue;
      if (!HoldsOnlyTheElement(line, open, close)) {
        result.error = "Fehler: " + fileName + " Zeile " + std::to_string(number) + ": " + open +
                       " steht nicht allein auf der Zeile; nichts gespeichert.";
        result.replaced.clear();
        return result;
      }
      // The line is rewritten in place, so the following edits see the new line.
      line = TaggedLine(at, open, edit.value, close);
      ++result.replaced[i];
    }
    text += line + "\r\n";
  }
  // Every line ends in CR LF, and one more CR LF follows. An empty file gives just "\r\n".
  result.text = text + "\r\n";
  return result;
}

std::string ValueRefusal(std::string_view value, const std::string& what) {
  const bool unsafe = std::any_of(value.begin(), value.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Tab and every other byte below 0x20 count as control characters. Bytes from 0x80 up pass, so
    // 8-bit text is accepted.
    return byte < 0x20 || byte == 0x7F || c == '<' || c == '>' || c == '&' || c == '"' || c == '\'';
  });
  if (!unsafe) return "";
  return "Fehler: " + what + " darf keine Zeichen < > & \" ' und keine Steuerzeichen enthalten; nichts gespeichert.";
}

std::string WholeNumberRefusal(std::string_view value, const std::string& what) {
  // Nine digits still fit the game's 32-bit numbers.
  constexpr size_t kMostDigits = 9;
  const bool digits = std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
  // Empty is refused. Leading zeros pass, so "0042" is accepted; the largest value is 999999999.
  if (digits && !value.empty() && value.size() <= kMostDigits) return "";
  return "Fehler: " + what + " muss eine ganze Zahl sein, nur Ziffern wie 199000; nichts gespeichert.";
}

}  // namespace strohvik
