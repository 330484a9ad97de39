/*
 * Sorts an archive's entries into a modDesc.xml at the top, the first one lying in a folder, and
 * any inner zip archives. ContentProblems turns that into at most one placement problem. A
 * description at the top outranks everything else. Without one, inner archives mean a pack, then a
 * nested description, and otherwise there is no description at all. DamageProblem separately runs
 * the reader's check on every file entry.
 */
#include "modcheck/archive_contents.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/paths.h"
#include "platform/text.h"

namespace strohvik {
namespace {

constexpr std::string_view kDescriptionName = "modDesc.xml";

struct Contents {
  bool topDescription = false;
  std::string nestedDescription;           // the first one found in a folder
  std::vector<std::string> innerArchives;  // the zip archives found inside
};

Contents ContentsOf(const ZipReader& reader) {
  Contents contents;
  for (int index = 0; index < reader.getFileCount(); ++index) {
    const ZipEntryPtr entry = reader.getFileInfo(index);
    const std::string& name = entry->zipFileName;
    // Directories are skipped, so a folder named like a description or an archive never counts.
    if (entry->IsDirectory()) continue;
    // The comparison ignores ASCII case, so "MODDESC.XML" at the top counts. A nested entry such
    // as "a/modDesc.xml" matches through its file part.
    if (EqualsIgnoringAsciiCase(name, kDescriptionName)) {
      contents.topDescription = true;
    } else if (EqualsIgnoringAsciiCase(FilePart(name), kDescriptionName) && contents.nestedDescription.empty()) {
      contents.nestedDescription = name;
    } else if (EndsWithIgnoringAsciiCase(name, ".zip")) {
      contents.innerArchives.push_back(name);
    }
  }
  return contents;
}

}  // namespace

Problems ContentProblems(const ZipReader& reader) {
  const Contents contents = ContentsOf(reader);
  if (contents.topDescription) return {};
  // A pack outranks a nested description: an archive with both "a.zip" and "b/modDesc.xml" is
  // reported as a pack.
  if (!contents.innerArchives.empty()) {
    return {{"mod-pack",
             "Das ist ein Mod-Paket mit weiteren ZIP-Archiven (z. B. „" + contents.innerArchives.front() +
                 "“). Bitte erst entpacken und die einzelnen Mods in den Mods-Ordner legen.",
             {.innerArchives = contents.innerArchives}}};
  }
  if (!contents.nestedDescription.empty()) {
    return {{"nested",
             "Die modDesc.xml liegt in einem Unterordner („" + contents.nestedDescription +
                 "“). Das Spiel sucht sie ganz oben im Archiv: Bitte den Inhalt des Ordners neu packen.",
             {.nestedDescription = contents.nestedDescription}}};
  }
  return {{"no-moddesc", "Das Archiv enthält keine modDesc.xml. Ohne sie ist es kein Mod für das Spiel."}};
}

std::optional<Problem> DamageProblem(ZipReader& reader) {
  int damaged = 0;
  std::string first;
  for (int index = 0; index < reader.getFileCount(); ++index) {
    const ZipEntryPtr entry = reader.getFileInfo(index);
    if (entry->IsDirectory() || reader.CheckEntry(index)) continue;
    // Every failing entry is counted, but only the first in entry order is named. Three failures
    // read "3 Dateien sind".
    if (damaged++ == 0) first = entry->zipFileName;
  }
  if (damaged == 0) return std::nullopt;
  return Problem{"damaged", "Das Archiv ist beschädigt: " + std::to_string(damaged) +
                                (damaged == 1 ? " Datei ist" : " Dateien sind") + " nicht lesbar, zuerst „" + first +
                                "“. Bitte den Mod neu herunterladen."};
}

}  // namespace strohvik
