/*
 * Collects the problems of one archive: its name, whether it opens as a zip, where its description
 * lies, what the description check finds and, when asked, damaged entries. The name problem always
 * comes first. LoadingProblems stops at what keeps the game from loading the mod and does not
 * inspect a record.
 */
#include "modcheck/archive_check.h"

#include <memory>

#include "modcheck/archive_contents.h"
#include "modcheck/archive_name.h"
#include "modcheck/check_environment.h"
#include "modcheck/description_check.h"
#include "mods/mod_reading.h"
#include "mods/refused_archive.h"
#include "platform/host_path.h"

namespace strohvik {
namespace {

Problems UnopenedProblems(const std::string& file) {
  // When no reader opens, WhyNoZipArchive is asked for a reason. If it finds none, the file is
  // reported as unreadable, which points the user at access rights.
  const auto refusal = WhyNoZipArchive(SystemPath(file));
  if (!refusal) return {{"unreadable", "Die Datei lässt sich nicht öffnen. Bitte die Zugriffsrechte prüfen."}};
  return {{refusal->code, refusal->text}};
}

Problems ReadingProblems(const ModEnvironment& environment, const InspectionRecord& record, bool verify) {
  const std::shared_ptr<ZipReader> reader = environment.archive->Reader(SystemPath(record.file));
  if (!reader) return UnopenedProblems(record.file);
  Problems problems = ContentProblems(*reader);
  // The description is checked only when the entry layout raised nothing, so at most one of these
  // two kinds is reported.
  if (problems.empty()) problems = DescriptionProblems(record, *environment.Copies(), *reader);
  // Verification runs whatever was found before, and its damage problem is appended last.
  if (verify) {
    if (auto damage = DamageProblem(*reader)) problems.push_back(std::move(*damage));
  }
  return problems;
}

Problems WithNameProblem(const std::string& file, Problems reading) {
  Problems problems;
  if (auto name = NameProblem(FileNameOf(file))) problems.push_back(std::move(*name));
  for (Problem& problem : reading) problems.push_back(std::move(problem));
  return problems;
}

}  // namespace

Problems CheckArchive(const ModEnvironment& environment, const InspectionRecord& record, bool verify) {
  return WithNameProblem(record.file, ReadingProblems(environment, record, verify));
}

InspectionRecord ReadAndCheckArchive(const std::string& file, bool verify) {
  // Each call builds a fresh environment; nothing is shared between calls.
  const ModEnvironment environment = CheckEnvironment();
  InspectionRecord record = InspectArchive(environment, file);
  record.problems = CheckArchive(environment, record, verify);
  return record;
}

Problems LoadingProblems(const std::string& file) {
  const ModEnvironment environment = CheckEnvironment();
  const std::shared_ptr<ZipReader> reader = environment.archive->Reader(SystemPath(file));
  if (!reader) return WithNameProblem(file, UnopenedProblems(file));
  Problems problems = ContentProblems(*reader);
  if (problems.empty()) {
    // Only whether the description can be read counts here, not what it declares.
    if (auto status = WhyDescriptionUnread(environment, SystemPath(file))) problems.push_back(UnreadableDescriptionProblem(*status));
  }
  return WithNameProblem(file, std::move(problems));
}

}  // namespace strohvik
