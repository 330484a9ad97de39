/*
 * Turns report values into JSON strings and CSV cells. Bytes are first converted with AsUtf8, and
 * lists are built as JSON arrays or as one "|"-joined CSV cell.
 */
#include "tools/inspect/report_values.h"

#include <cstdio>

#include "platform/utf8_text.h"

namespace strohvik {

std::string JsonString(const std::string& bytes) {
  std::string quoted = "\"";
  for (const char c : AsUtf8(bytes)) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      // Eight bytes hold the six characters of the escape and the terminating zero.
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string JsonList(const std::vector<std::string>& texts) {
  std::string array = "[";
  for (size_t index = 0; index < texts.size(); ++index) {
    if (index > 0) array += ", ";
    array += JsonString(texts[index]);
  }
  return array + "]";
}

std::string JsonProblems(const Problems& problems) {
  std::string array = "[";
  for (size_t index = 0; index < problems.size(); ++index) {
    array += (index > 0 ? ", {" : "{") + JsonString("code") + ": " + JsonString(problems[index].code) + ", " +
             JsonString("text") + ": " + JsonString(problems[index].text) + "}";
  }
  return array + "]";
}

std::string CsvCell(const std::string& bytes) {
  const std::string text = AsUtf8(bytes);
  // A cell is quoted only if it holds a comma, quote, CR or LF; inside, quotes are doubled, so a"b
  // becomes "a""b".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvList(const std::vector<std::string>& texts) {
  std::string joined;
  // Items are joined before quoting, so {"a", "b,c"} becomes the single cell "a|b,c" in quotes.
  for (size_t index = 0; index < texts.size(); ++index) joined += (index > 0 ? "|" : "") + texts[index];
  return CsvCell(joined);
}

// part selects which member to collect, for example &Problem::code.
std::vector<std::string> ProblemParts(const Problems& problems, std::string Problem::*part) {
  std::vector<std::string> parts;
  for (const Problem& problem : problems) parts.push_back(problem.*part);
  return parts;
}

}  // namespace strohvik
