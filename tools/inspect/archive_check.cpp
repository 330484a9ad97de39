/*
 * Gathers one mod archive's problems as code and text pairs, with German texts for the player. A
 * file name problem comes first. It is followed by why the archive cannot be opened, or else its
 * content problems. Only when the contents have none come the modDesc.xml problems taken from the
 * inspection record. A damage problem found by reading every entry is added last when verify is
 * set.
 */
#include "tools/inspect/archive_check.h"

#include <memory>

#include "mods/mod_texts.h"
#include "mods/refused_archive.h"
#include "platform/host_path.h"
#include "tools/inspect/archive_contents.h"
#include "tools/inspect/archive_name.h"

namespace strohvik {
namespace {

// An unreadable description yields that single problem, carrying the record's status text; version
// and store picture are judged only otherwise.
Problems DescriptionProblems(const InspectionRecord& record) {
  if (!record.descriptionRead) {
    return {{"moddesc-unreadable", "Die modDesc.xml kann nicht gelesen werden: " + record.status}};
  }
  Problems problems;
  // A version of "0" counts the same as none.
  if (record.version.empty() || record.version == "0") {
    problems.push_back({"no-version", "In der modDesc.xml steht keine Version. Ohne sie lässt sich nicht "
                                      "erkennen, ob der Mod aktuell ist."});
  }
  if (record.status == kNoStorePicture) {
    problems.push_back({"no-store-picture", "Der Mod hat kein Store-Bild: Im Shop erscheint er ohne Bild."});
  } else if (record.status == kStorePictureUnreadable || record.status == kConverterMissing) {
    problems.push_back({"store-picture-unreadable", "Das Store-Bild „" + record.storePicture.value_or("") +
                                                        "“ ist beschädigt oder in einem Format, das nicht lesbar ist."});
  }
  return problems;
}

Problems UnopenedProblems(const std::string& file) {
  // Without a reason why the file is no zip archive, the failure is put down to access rights.
  const auto refusal = WhyNoZipArchive(SystemPath(file));
  if (!refusal) return {{"unreadable", "Die Datei lässt sich nicht öffnen. Bitte die Zugriffsrechte prüfen."}};
  return {{refusal->code, refusal->text}};
}

Problems ReadingProblems(const ModEnvironment& environment, const InspectionRecord& record, bool verify) {
  const std::shared_ptr<ZipReader> reader = environment.archive->Reader(SystemPath(record.file));
  if (!reader) return UnopenedProblems(record.file);
  Problems problems = ContentProblems(*reader);
  // Description problems replace the list only when the contents passed, so a broken archive is
  // not also blamed for its modDesc.xml.
  if (problems.empty()) problems = DescriptionProblems(record);
  // The damage problem is added even after content problems.
  if (verify) {
    if (auto damage = DamageProblem(*reader)) problems.push_back(std::move(*damage));
  }
  return problems;
}

}  // namespace

Problems CheckArchive(const ModEnvironment& environment, const InspectionRecord& record, bool verify) {
  Problems problems;
  if (auto name = NameProblem(FileNameOf(record.file))) problems.push_back(std::move(*name));
  for (Problem& problem : ReadingProblems(environment, record, verify)) problems.push_back(std::move(problem));
  return problems;
}

}  // namespace strohvik
