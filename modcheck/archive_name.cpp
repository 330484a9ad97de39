/*
 * Judges an archive's file name by the rule the game applies to mod names, builds a name that
 * would load, and recognises the marks that copies and repeated downloads add. Names are walked
 * one character at a time, taking a whole UTF-8 sequence at once, so each foreign character
 * becomes a single underscore. NameBeforeCopy strips a trailing number, then copy suffixes, then
 * copy prefixes.
 */
#include "modcheck/archive_name.h"

#include <algorithm>
#include <string_view>

#include "platform/host_path.h"
#include "platform/text.h"
#include "platform/utf8_text.h"

namespace strohvik {
namespace {

constexpr std::string_view kZip = ".zip";
// A valid name gets this in front of a leading digit.
constexpr char kDigitPrefix[] = "Mod_";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAllowed(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

std::string Stem(const std::string& fileName) {
  // Only a ".zip" ending, in any letter case, is dropped. Any other name stays whole.
  return EndsWithIgnoringAsciiCase(fileName, kZip) ? fileName.substr(0, fileName.size() - kZip.size()) : fileName;
}

// The bytes of one character: a whole UTF-8 sequence, or a single byte of any other text.
size_t CharacterLength(const std::string& text, size_t at) { return std::max<size_t>(Utf8SequenceLength(text, at), 1); }

std::string Describe(std::string_view character) {
  const auto byte = static_cast<unsigned char>(character[0]);
  // Control bytes are shown by their code because they would not print.
  if (character.size() == 1 && (byte < 0x20 || byte == 0x7f)) {
    return "ein Steuerzeichen (Code " + std::to_string(byte) + ")";
  }
  if (character == " ") return "ein Leerzeichen";
  return "das Zeichen „" + std::string(character) + "“";
}

std::string ValidName(const std::string& stem) {
  // An empty stem or one that starts with a digit gets the prefix: "1tractor" becomes
  // "Mod_1tractor.zip" and "" becomes "Mod_.zip".
  std::string valid = stem.empty() || IsDigit(stem[0]) ? kDigitPrefix : "";
  // A character of several bytes gives one underscore: "Mäher" becomes "M_her".
  for (size_t at = 0; at < stem.size(); at += CharacterLength(stem, at)) valid += IsAllowed(stem[at]) ? stem[at] : '_';
  return valid + ".zip";
}

std::optional<std::string> FirstInvalidCharacter(const std::string& stem) {
  for (size_t at = 0; at < stem.size(); at += CharacterLength(stem, at)) {
    if (!IsAllowed(stem[at])) return stem.substr(at, CharacterLength(stem, at));
  }
  return std::nullopt;
}

bool RemoveSuffix(std::string& text, std::string_view suffix) {
  // A suffix that makes up the whole text is kept, so no name is emptied.
  if (!text.ends_with(suffix) || text.size() == suffix.size()) return false;
  text.resize(text.size() - suffix.size());
  return true;
}

// " (2)" or "(2)" at the end, as browsers and Windows number a second file of one name.
bool RemoveNumber(std::string& stem) {
  if (!stem.ends_with(')')) return false;
  const size_t open = stem.rfind('(');
  // This refuses "()" with no digits, and a "(" at the very start, which would leave no name.
  if (open == std::string::npos || open == 0 || open + 2 == stem.size()) return false;
  for (size_t at = open + 1; at + 1 < stem.size(); ++at) {
    if (!IsDigit(stem[at])) return false;
  }
  // One space before the parenthesis goes too: "Tractor (2)" becomes "Tractor".
  stem.resize(open > 0 && stem[open - 1] == ' ' ? open - 1 : open);
  return !stem.empty();
}

}  // namespace

std::string FileNameOf(const std::string& hostPath) { return Utf8Text(HostFilePath(hostPath).filename()); }

std::optional<Problem> NameProblem(const std::string& fileName) {
  const std::string stem = Stem(fileName);
  const auto invalid = FirstInvalidCharacter(stem);
  std::string why;
  if (invalid) {
    // An invalid character is reported ahead of a leading digit, though the suggestion fixes both.
    why = "Der Name „" + stem + "“ enthält " + Describe(*invalid) + ".";
  } else if (stem.empty() || IsDigit(stem[0])) {
    why = stem.empty() ? "Der Name ist leer." : "Der Name „" + stem + "“ beginnt mit einer Ziffer.";
  } else {
    return std::nullopt;
  }
  const std::string loadable = ValidName(stem);
  return Problem{"name-invalid",
                 why + " Das Spiel lädt nur Mods, deren Name aus Buchstaben (A-Z), Ziffern und „_“ besteht und nicht "
                       "mit einer Ziffer beginnt. Vorschlag: " + loadable,
                 {.loadableName = loadable}};
}

std::optional<std::string> NameBeforeCopy(const std::string& fileName) {
  const std::string stem = Stem(fileName);
  const std::string extension = fileName.substr(stem.size());
  std::string original = stem;
  bool marked = RemoveNumber(original);
  // RemoveSuffix comes first in the || so it always runs, even when marked is already true.
  // "Tractor - Kopie (2)" gives "Tractor".
  for (const std::string_view suffix : {" - Kopie", " - Copy"}) marked = RemoveSuffix(original, suffix) || marked;
  for (const std::string_view prefix : {"Kopie von ", "Copy of "}) {
    // A prefix is removed only when something follows it.
    if (original.starts_with(prefix) && original.size() > prefix.size()) {
      original.erase(0, prefix.size());
      marked = true;
    }
  }
  if (!marked) return std::nullopt;
  // The extension is kept as it was written, for example ".ZIP".
  return original + extension;
}

}  // namespace strohvik
