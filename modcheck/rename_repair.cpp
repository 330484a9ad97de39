/*
 * Both planners come down to one rename inside the file's own folder, planned only when the new
 * name is non-empty and differs from the current one. The work checks again that the name is free,
 * renames without replacing, then flushes the folder.
 */
#include "modcheck/rename_repair.h"

#include "modcheck/archive_name.h"
#include "platform/file_system.h"
#include "platform/host_path.h"
#include "platform/paths.h"

namespace strohvik {
namespace {

// A rename only ever gives a free name: the file that has it stays as it is.
RepairOutcome Rename(const std::string& file, const std::string& newName) {
  const std::string folder = FolderPart(file);
  const std::string target = JoinPath(folder, newName);
  // An entry of any kind under the new name, file or folder, refuses the repair before anything is
  // touched.
  if (KindOf(target) != FileKind::None) return Refused(NameTaken(newName, folder));
  if (!RenameWithoutReplacing(file, target)) {
    return Refused("Fehler: " + Quoted(FilePart(file)) + " konnte nicht in " + Quoted(newName) + " umbenannt werden" +
                   kNothingChanged);
  }
  // The folder is flushed so that its changed entry is written out.
  FlushToDisk(folder);
  return Done(Quoted(FilePart(file)) + " heißt jetzt " + Quoted(newName) + ".");
}

std::optional<PlannedRepair> PlanRename(const std::string& file, const std::string& newName) {
  if (newName.empty() || newName == FilePart(file)) return std::nullopt;
  return PlannedRepair{RepairKind::Rename,
                       Quoted(FilePart(file)) + " wird in " + Quoted(newName) + " umbenannt (Ordner " +
                           ShownPath(FolderPart(file)) + "), damit das Spiel den Mod lädt.",
                       [file, newName] { return Rename(file, newName); }};
}

std::string Loadable(const std::string& name) {
  // A name the check finds no fault with is kept; otherwise the suggested loadable name is used,
  // and an empty suggestion leaves no plan.
  const auto problem = NameProblem(name);
  return problem ? problem->suggestion.loadableName : name;
}

}  // namespace

std::optional<PlannedRepair> PlanLoadableName(const RepairSubject& subject) {
  return PlanRename(subject.file, subject.problem.suggestion.loadableName);
}

std::optional<PlannedRepair> PlanCopyRename(const RepairSubject& subject) {
  const Suggestion& suggestion = subject.problem.suggestion;
  // With the original absent the copy takes the original's name; otherwise, with a different
  // original beside it, the copy keeps its own name, made loadable.
  const bool originalAbsent = suggestion.originalState == CopyOriginal::Absent;
  return PlanRename(subject.file, Loadable(originalAbsent ? suggestion.original : FilePart(subject.file)));
}

}  // namespace strohvik
