/*
 * Plans repairs that move a duplicate, an older copy or a stray entry out of the mods folder into
 * a backup category instead of deleting it. Each plan carries a text for the user and a closure
 * that is run later. The closure first asks a condition captured at planning time, and only when
 * that condition returns nothing does it call MoveIntoBackup. The duplicate and older-copy plans
 * are not offered when the suggestion names no other archive to keep.
 */
#include "modcheck/backup_repair.h"

#include <functional>
#include <utility>

#include "modcheck/mod_age.h"
#include "platform/file_system.h"
#include "platform/host_path.h"
#include "platform/paths.h"

namespace strohvik {
namespace {

// What must still hold when the move starts: "" or why the move is refused.
using StillTrue = std::function<std::string()>;

RepairOutcome Move(const std::string& file, const std::string& backup, const char* category,
                   const StillTrue& stillTrue) {
  // The condition is asked when the move runs, not when it is planned, so changes to the files in
  // between refuse the move.
  const std::string refusal = stillTrue();
  if (!refusal.empty()) return Refused(refusal);
  std::string kept;
  // A non-empty failure text refuses the move. On success, kept holds the path shown as the file's
  // new place.
  const std::string failure = MoveIntoBackup(file, backup, category, kept);
  if (!failure.empty()) return Refused(failure);
  return Done(Quoted(FilePart(file)) + " liegt jetzt in " + ShownPath(kept) + ".");
}

PlannedRepair Planned(RepairKind kind, const RepairSubject& subject, const char* category, const std::string& why,
                      StillTrue stillTrue) {
  return {kind,
          why + " " + Quoted(FilePart(subject.file)) + " wird nach " + BackupCategoryShown(subject.backup, category) +
              " verschoben, nicht gelöscht.",
          [file = subject.file, backup = subject.backup, category, stillTrue = std::move(stillTrue)] {
            return Move(file, backup, category, stillTrue);
          }};
}

// The other file must still be there with the same bytes: else this one may be the
// last copy of the mod.
StillTrue StillEqualTo(const std::string& file, const std::string& other) {
  return [file, other]() -> std::string {
    // The move is refused when the other file is gone, is the same file under another path, or
    // differs in content. Moving either of two paths to one file would remove the only copy.
    if (IsFile(other) && !SameFile(file, other) && SameContent(file, other)) return "";
    return "Fehler: " + Quoted(FilePart(other)) + " ist nicht mehr gleich" + kNothingChanged;
  };
}

}  // namespace

std::optional<PlannedRepair> PlanDuplicateToBackup(const RepairSubject& subject) {
  const std::string other = SystemPath(subject.problem.suggestion.otherArchive);
  // No plan is offered without another archive to keep.
  if (other.empty()) return std::nullopt;
  return Planned(RepairKind::ToBackup, subject, kDoubleCategory,
                 "Der Inhalt ist derselbe wie in " + Quoted(FilePart(other)) + ", das im Mods Ordner bleibt.",
                 StillEqualTo(subject.file, other));
}

std::optional<PlannedRepair> PlanCopyToBackup(const RepairSubject& subject) {
  // The original's name is joined to the copy's folder, so only an original in the same folder is
  // compared.
  const std::string original = JoinPath(FolderPart(subject.file), subject.problem.suggestion.original);
  return Planned(RepairKind::ToBackup, subject, kDoubleCategory,
                 "Das Original " + Quoted(FilePart(original)) + " ist gleich und bleibt im Mods Ordner.",
                 StillEqualTo(subject.file, original));
}

std::optional<PlannedRepair> PlanOlderToBackup(const RepairSubject& subject) {
  const std::string other = SystemPath(subject.problem.suggestion.otherArchive);
  // An other archive that no longer exists gets no plan.
  if (other.empty() || !IsFile(other)) return std::nullopt;
  const ModAge mine = AgeOf(subject.file);
  const ModAge theirs = AgeOf(other);
  const auto order = CompareAges(mine, theirs);
  // There is no plan when the ages cannot be compared or when this file is not the older one.
  if (!order || !order->firstIsOlder) return std::nullopt;
  // When versions decided the order, both versions are named. Otherwise only the file's age is
  // mentioned.
  const std::string why = order->byVersion
                              ? "Version " + mine.version + " ist älter als Version " + theirs.version + " in " +
                                    Quoted(FilePart(other)) + ", das im Mods Ordner bleibt."
                              : "Die Datei ist älter als " + Quoted(FilePart(other)) + ", das im Mods Ordner bleibt.";
  // At run time, only the other file's presence is checked again, not that it is still newer.
  return Planned(RepairKind::ToBackup, subject, kDoubleCategory, why, [other]() -> std::string {
    if (IsFile(other)) return "";
    return "Fehler: " + Quoted(FilePart(other)) + " gibt es nicht mehr" + kNothingChanged;
  });
}

std::optional<PlannedRepair> PlanPutAway(const RepairSubject& subject) {
  // A "not-zip" problem is put away only when it is a folder. Any other problem code is put away
  // for files and folders alike.
  if (subject.problem.code == "not-zip" && !IsFolder(subject.file)) return std::nullopt;
  const std::string why = IsFolder(subject.file) ? "Der Ordner gehört nicht in den Mods Ordner."
                                                 : "Die Datei gehört nicht in den Mods Ordner.";
  // Putting something away checks nothing when it runs.
  return Planned(RepairKind::PutAway, subject, kPutAwayCategory, why, [] { return std::string(); });
}

}  // namespace strohvik
