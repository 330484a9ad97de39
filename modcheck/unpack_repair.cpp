/*
 * Plans and carries out unpacking a pack archive. PlanUnpack turns a problem's list of inner
 * archives into a repair with a text and a deferred action, and Unpack performs that action in
 * steps, each of which may refuse. First the targets are chosen and checked, and the pack is
 * copied into the backup folder. Each inner archive is then written to its partial name and
 * checked as a whole zip. After that all of them are renamed to their targets, and only then is
 * the pack removed. UnpackedMods and BackupCopy undo the written files and the backup copy unless
 * the whole sequence succeeded.
 */
#include "modcheck/unpack_repair.h"

#include <set>
#include <vector>

#include "platform/file_system.h"
#include "platform/host_path.h"
#include "platform/owned_files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "zip/entry_destination.h"
#include "zip/zip_reader.h"

namespace strohvik {
namespace {

struct InnerMod {
  std::string entry;    // its name in the pack
  std::string target;   // where it becomes a mod
  std::string partial;  // where it is written first
  // Set once the rename to target succeeds; it tells the cleanup which of the two paths holds the
  // file.
  bool placed = false;
};

// The inner mods written so far; what a failed unpack wrote goes again.
class UnpackedMods {
 public:
  explicit UnpackedMods(std::vector<InnerMod> mods) : mods_(std::move(mods)) {}
  ~UnpackedMods() {
    if (kept_) return;
    // A placed mod is deleted at its target and an unplaced one at its partial name.
    for (const InnerMod& mod : mods_) DeleteFile(mod.placed ? mod.target : mod.partial);
  }
  UnpackedMods(const UnpackedMods&) = delete;
  UnpackedMods& operator=(const UnpackedMods&) = delete;

  // Returned by reference, so FailedPlacing sets placed on the same entries the destructor reads.
  std::vector<InnerMod>& Mods() { return mods_; }
  void Keep() { kept_ = true; }

 private:
  std::vector<InnerMod> mods_;
  bool kept_ = false;
};

std::string Names(const std::vector<std::string>& entries) {
  std::string names;
  // Entry names lose their folder part and are joined with ", "; for example "a/Kipper.zip" and
  // "Lader.zip" give the two file names, each quoted.
  for (const std::string& entry : entries) names += (names.empty() ? "" : ", ") + Quoted(FilePart(entry));
  return names;
}

// Where each inner archive goes: beside the pack under its own name, which nothing may
// have yet, and no two alike in any letter case.
std::string FailedTargets(const std::string& folder, const std::vector<std::string>& entries,
                          std::vector<InnerMod>& mods) {
  std::set<std::string> taken;
  for (const std::string& entry : entries) {
    const std::string name = FilePart(entry);
    const std::string target = EntryDestination(folder, name);
    // An empty destination means the name cannot be used in this folder, so the unpack is refused
    // before anything is written.
    if (target.empty()) {
      return "Fehler: Das Paket nennt " + Quoted(entry) + " mit einem unzulässigen Namen" + kNothingChanged;
    }
    // Refused when the target already exists in any form, or when another entry has the same name
    // in other ASCII letter case, such as "Kipper.zip" and "KIPPER.zip".
    if (KindOf(target) != FileKind::None || !taken.insert(AsciiLower(name)).second) return NameTaken(name, folder);
    // Each partial path is fixed here, before any writing, so the cleanup knows every file it may
    // have to remove.
    mods.push_back({entry, target, OwnedTemporaryName(target)});
  }
  return "";
}

// Every entry of the archive reads to its end.
bool IsWholeArchive(const std::string& file) {
  ZipReader reader;
  // A zip with no entries does not count as whole.
  if (reader.OpenZip(file) != 1 || reader.getFileCount() == 0) return false;
  for (int index = 0; index < reader.getFileCount(); ++index) {
    // Folder entries hold no data and are not checked.
    if (!reader.getFileInfo(index)->IsDirectory() && !reader.CheckEntry(index)) return false;
  }
  return true;
}

std::string FailedWriting(ZipReader& pack, const InnerMod& mod) {
  const std::string name = Quoted(FilePart(mod.target));
  // The extracted file is flushed before it is checked and renamed.
  if (pack.ExtractFileToDisk(mod.entry, mod.partial, 1, "") != 1 || !FlushToDisk(mod.partial)) {
    return "Fehler: " + name + " konnte nicht aus dem Paket geschrieben werden (beschädigt oder kein Platz)" +
           kNothingChanged;
  }
  // The check runs at the partial name, so an inner archive that fails it never appears under its
  // target name.
  if (!IsWholeArchive(mod.partial)) return "Fehler: " + name + " im Paket ist kein ganzes Zip-Archiv" + kNothingChanged;
  return "";
}

std::string FailedWritingAll(const std::string& file, const std::vector<InnerMod>& mods) {
  ZipReader pack;
  if (pack.OpenZip(file) != 1) return NotOpened(file);
  for (const InnerMod& mod : mods) {
    std::string failure = FailedWriting(pack, mod);
    // Stops at the first failure; the mods written so far are then removed by UnpackedMods.
    if (!failure.empty()) return failure;
  }
  return "";
}

std::string FailedPlacing(const std::string& folder, std::vector<InnerMod>& mods) {
  for (InnerMod& mod : mods) {
    // Never replaces. A file that appeared at the target since FailedTargets checked makes this
    // step fail instead.
    mod.placed = RenameWithoutReplacing(mod.partial, mod.target);
    if (!mod.placed) return NameTaken(FilePart(mod.target), folder);
  }
  // Flushes the folder so the renames are on disk before the pack is removed.
  FlushToDisk(folder);
  return "";
}

// The pack is kept in the backup folder before its first mod is written, so that the
// pack's removal at the end is the only step left.
RepairOutcome Unpack(const std::string& file, const std::vector<std::string>& entries, const std::string& backup) {
  const std::string folder = FolderPart(file);
  std::vector<InnerMod> targets;
  std::string failure = FailedTargets(folder, entries, targets);
  if (!failure.empty()) return Refused(failure);
  RemoveLeftovers(folder);
  // Made before any inner mod is written, so if it fails the mods folder has not changed.
  BackupCopy pack(file, backup, kPackCategory);
  if (!pack.Failure().empty()) return Refused(pack.Failure());
  // On every return below this line, unpacked's destructor removes the written mods and pack's
  // destructor removes the backup copy, since neither was kept.
  UnpackedMods unpacked(std::move(targets));
  failure = FailedWritingAll(file, unpacked.Mods());
  if (failure.empty()) failure = FailedPlacing(folder, unpacked.Mods());
  if (failure.empty()) failure = RemoveCopiedFile(file);
  if (!failure.empty()) return Refused(failure);
  // Reached only after the pack was removed, so both the mods and the backup copy stay.
  unpacked.Keep();
  pack.Keep();
  return Done(Names(entries) + " liegen jetzt als eigene Mods in " + ShownPath(folder) + "; das Paket liegt in " +
              ShownPath(pack.Path()) + ".");
}

}  // namespace

std::optional<PlannedRepair> PlanUnpack(const RepairSubject& subject) {
  const std::vector<std::string>& entries = subject.problem.suggestion.innerArchives;
  // A problem without inner archives offers no unpack.
  if (entries.empty()) return std::nullopt;
  const std::string folder = FolderPart(subject.file);
  return PlannedRepair{
      RepairKind::Unpack,
      Names(entries) + " aus " + Quoted(FilePart(subject.file)) + " werden als eigene Mods nach " + ShownPath(folder) +
          " geschrieben; das Paket wird danach nach " + BackupCategoryShown(subject.backup, kPackCategory) +
          " verschoben, nicht gelöscht.",
      [file = subject.file, entries, backup = subject.backup] { return Unpack(file, entries, backup); }};
}

}  // namespace strohvik
