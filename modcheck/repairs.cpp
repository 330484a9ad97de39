/*
 * PlanRepair and CarryOutRepair both go through Planned, which looks the problem's code up in
 * kPlanners and calls that planner with system paths. PlanRepair keeps only the kind and question
 * for asking the player, while CarryOutRepair plans again at the moment of the repair and runs the
 * plan's work. A code without a planner gets no repair.
 */
#include "modcheck/repairs.h"

#include <map>

#include "modcheck/backup_repair.h"
#include "modcheck/nested_repack.h"
#include "modcheck/planned_repair.h"
#include "modcheck/rename_repair.h"
#include "modcheck/unpack_repair.h"
#include "platform/file_system.h"
#include "platform/host_path.h"
#include "platform/paths.h"
#include "settings/folder_value.h"

namespace strohvik {
namespace {

std::optional<PlannedRepair> PlanForCopy(const RepairSubject& subject) {
  // A copy whose bytes equal the original beside it is surplus and goes to the backup; otherwise
  // it is renamed.
  if (subject.problem.suggestion.originalState == CopyOriginal::Equal) return PlanCopyToBackup(subject);
  return PlanCopyRename(subject);
}

const std::map<std::string, RepairPlanner> kPlanners = {
    {"name-invalid", PlanLoadableName}, {"probable-copy", PlanForCopy}, {"duplicate", PlanDuplicateToBackup},
    {"same-mod", PlanOlderToBackup},    {"mod-pack", PlanUnpack},       {"nested", PlanNestedRepack},
    {"foreign-file", PlanPutAway},      {"not-zip", PlanPutAway},
};

std::optional<PlannedRepair> Planned(const std::string& file, const Problem& problem, const RepairFolders& folders) {
  const auto planner = kPlanners.find(problem.code);
  if (planner == kPlanners.end()) return std::nullopt;
  // An unset backup folder reaches the planners as an empty string.
  const std::string backup = IsFolderSet(folders.backup) ? SystemPath(folders.backup) : "";
  return planner->second({SystemPath(file), problem, backup});
}

}  // namespace

const char* RepairButtonText(RepairKind kind) {
  static const std::map<RepairKind, const char*> kTexts = {
      {RepairKind::Rename, "Umbenennen"}, {RepairKind::ToBackup, "Ins Backup"}, {RepairKind::Unpack, "Auspacken"},
      {RepairKind::Repack, "Neu packen"}, {RepairKind::PutAway, "Wegräumen"},
  };
  // at throws std::out_of_range for a kind missing from the table; all five kinds are in it.
  return kTexts.at(kind);
}

std::optional<RepairPlan> PlanRepair(const std::string& file, const Problem& problem, const RepairFolders& folders) {
  const auto planned = Planned(file, problem, folders);
  if (!planned) return std::nullopt;
  return RepairPlan{planned->kind, planned->question};
}

// Planned afresh: the folder may have changed since the player was asked.
RepairOutcome CarryOutRepair(const std::string& file, const Problem& problem, const RepairFolders& folders) {
  // A file gone since the question is refused with its own message before any planner runs.
  if (KindOf(SystemPath(file)) == FileKind::None) {
    return Refused("Fehler: " + Quoted(FilePart(SystemPath(file))) + " gibt es nicht mehr" + kNothingChanged);
  }
  const auto planned = Planned(file, problem, folders);
  if (!planned) {
    return Refused("Fehler: Für " + Quoted(FilePart(SystemPath(file))) + " passt keine Reparatur" + kNothingChanged);
  }
  return planned->carryOut();
}

}  // namespace strohvik
