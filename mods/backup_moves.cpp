/*
 * Moves files and folders out of the mods folder into category folders of the backup folder. A
 * file is moved by a BackupCopy and then RemoveCopiedFile; BackupCopy is a verified copy under a
 * free name that is deleted again unless Keep is called. A folder is moved by a single rename.
 * FreePathIn picks the free name in both cases, and the folders each step changed are flushed to
 * disk.
 */
#include "mods/backup_moves.h"

#include "mods/verified_copy.h"
#include "platform/file_system.h"
#include "platform/host_path.h"
#include "platform/paths.h"
#include "settings/folder_value.h"
#include "zip/created_folders.h"

namespace strohvik {
namespace {

// The highest number FreePathIn tries before it gives up.
constexpr int kMostNumbers = 1000;

std::string NoBackupFolder() {
  return std::string("Fehler: Kein Backup Ordner eingestellt (Einstellungen > Programm)") + kNothingChanged;
}

std::string NoCategory(const std::string& folder) {
  return "Fehler: Ordner " + ShownPath(folder) + " kann nicht angelegt werden" + kNothingChanged;
}

std::string Numbered(const std::string& name, int number) {
  const std::string extension = Extension(name);
  const std::string suffix = " (" + std::to_string(number) + ")";
  // For example, "Kipper.zip" with 3 gives "Kipper (3).zip"; a name without an extension gets the
  // suffix at its end.
  return extension.empty() ? name + suffix : WithoutExtension(name) + suffix + "." + extension;
}

// A folder keeps its contents by a rename alone: copying a tree whole is more than a
// repair needs, so another drive refuses it.
std::string MoveFolder(const std::string& folder, const std::string& category, std::string& kept) {
  CreatedFolders made(category);
  // Refused before the rename when the category folder is not there.
  if (!made.Exists()) return NoCategory(category);
  kept = FreePathIn(category, FilePart(folder));
  // Having no free name in the category and a failed rename both refuse, and the folder stays
  // where it was.
  if (kept.empty() || !RenameWithoutReplacing(folder, kept)) {
    return "Fehler: Der Ordner " + ShownPath(folder) + " konnte nicht nach " + ShownPath(category) +
           " verschoben werden (nur auf demselben Laufwerk möglich)" + kNothingChanged;
  }
  // Kept only after the rename succeeded.
  made.Keep();
  // Both the new and the old parent folder are flushed, so the rename is on disk on both sides.
  FlushToDisk(category);
  FlushToDisk(FolderPart(folder));
  return "";
}

}  // namespace

std::string FreePathIn(const std::string& folder, const std::string& name) {
  for (int number = 1; number <= kMostNumbers; ++number) {
    // The first try is the plain name and numbering starts at 2, so "(1)" is never used.
    const std::string path = JoinPath(folder, number == 1 ? name : Numbered(name, number));
    // An existing entry of any kind counts as taken.
    if (KindOf(path) == FileKind::None) return path;
  }
  return "";
}

BackupCopy::BackupCopy(const std::string& file, const std::string& backupFolder, const std::string& category) {
  // With no backup folder set, nothing is made; failure_ says why and path_ stays empty.
  if (!IsFolderSet(backupFolder)) {
    failure_ = NoBackupFolder();
    return;
  }
  const std::string folder = JoinPath(WithoutTrailingBackslash(backupFolder), category);
  category_ = std::make_unique<CreatedFolders>(folder);
  if (!category_->Exists()) {
    failure_ = NoCategory(folder);
    return;
  }
  path_ = FreePathIn(folder, FilePart(file));
  if (path_.empty() || !CopyVerified(file, path_, true, ExistingTarget::Keep)) {
    failure_ =
        "Fehler: " + ShownPath(file) + " konnte nicht nach " + ShownPath(folder) + " kopiert werden" + kNothingChanged;
    // Cleared on failure, so Path stays empty and the destructor deletes nothing.
    path_.clear();
  }
}

BackupCopy::~BackupCopy() {
  // The copy is deleted only when it was made and not kept. This runs before category_ is
  // destroyed.
  if (!kept_ && !path_.empty()) DeleteFile(path_);
}

void BackupCopy::Keep() {
  kept_ = true;
  if (category_) category_->Keep();
}

std::string RemoveCopiedFile(const std::string& file) {
  // A failed deletion refuses.
  if (!DeleteFile(file)) return "Fehler: " + ShownPath(file) + " konnte nicht entfernt werden" + kNothingChanged;
  FlushToDisk(FolderPart(file));
  return "";
}

std::string MoveIntoBackup(const std::string& path, const std::string& backupFolder, const std::string& category,
                           std::string& kept) {
  // A folder is never copied, only renamed.
  if (IsFolder(path)) {
    if (!IsFolderSet(backupFolder)) return NoBackupFolder();
    return MoveFolder(path, JoinPath(WithoutTrailingBackslash(backupFolder), category), kept);
  }
  BackupCopy copy(path, backupFolder, category);
  if (!copy.Failure().empty()) return copy.Failure();
  std::string failure = RemoveCopiedFile(path);
  if (!failure.empty()) return failure;
  // Kept only once the source is gone, so a failed removal leaves the backup copy to be deleted
  // again.
  copy.Keep();
  kept = copy.Path();
  return "";
}

}  // namespace strohvik
