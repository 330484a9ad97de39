/*
 * Deletes, installs or backs up the loaded mod archive. Each operation has a Show function that
 * fills ConfirmationContent when its window opens and an action that returns a
 * FileOperationOutcome naming that window to hide. Each action tests its cases in an if/else
 * chain, and the first case that applies sets the status. Install first moves a different
 * same-named mod into the backup folder's "Ersetzt" folder (FailedKeepingOf). Backup copies into a
 * category folder made on demand, which is kept only when the copy succeeds (FailedBackupCopy).
 */
#include "mods/file_operations.h"

#include <optional>

#include "mods/verified_copy.h"
#include "platform/file_system.h"
#include "platform/host_path.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "settings/folder_value.h"
#include "zip/created_folders.h"

namespace strohvik {
namespace {

// Designer names of the windows Closing hides; they must match the window definitions.
constexpr const char* kDeleteWindow = "ChildWindow4";
constexpr const char* kInstallWindow = "ChildWindow4_c5";
constexpr const char* kBackupWindow = "ChildWindow13";
constexpr const char* kNoErrors = "Keine Fehler.";
constexpr const char* kInstallQuestion = "Möchtest du diesen Mod wirklich Installieren ?";
constexpr const char* kReplaceQuestion = "Anderen Mod dieses Namens ersetzen (ins Backup) ?";
constexpr const char* kAlreadyInstalled = "Dieser Mod ist schon genau so installiert.";
// Below the backup folder: the mods an install replaced.
constexpr int kMostKeptVersions = 1000;

// The default empty status leaves the status label as it was.
FileOperationOutcome Closing(const char* window, std::string status = "") {
  FileOperationOutcome outcome;
  outcome.windowToHide = window;
  outcome.status = std::move(status);
  return outcome;
}

// Copies the mod into the category folder, made as needed; nothing when the copy is there,
// else why not. The folders made for a copy that failed go again.
std::optional<std::string> FailedBackupCopy(const std::string& source, const std::string& folder,
                                            const std::string& target, bool move) {
  CreatedFolders category(folder);
  if (!category.Exists()) {
    return "Fehler: Ordner " + ShownPath(folder) + " kann nicht angelegt werden; kein Backup erstellt.";
  }
  // Checked before copying, so a file is never copied onto itself.
  if (SameFile(source, target)) return "Der Mod liegt bereits in dieser Kategorie: " + ShownPath(target);
  // A file of the same name already in the category is replaced.
  if (!CopyVerified(source, target, move, ExistingTarget::Replace)) {
    return "Fehler: Backup nach " + ShownPath(target) + " fehlgeschlagen; der Mod bleibt, wo er ist.";
  }
  category.Keep();
  return std::nullopt;
}

// The mod an install replaces, whole, in the folder "Ersetzt" below the backup folder:
// under its own name, or numbered when a different one of that name lies there already.
// Sets kept to where it lies; else says why it could not be kept.
std::optional<std::string> FailedKeepingOf(const std::string& installed, const std::string& backupFolder,
                                           std::string& kept) {
  // Without a backup folder the old mod has nowhere to go, so the install is refused rather than
  // overwriting it.
  if (!IsFolderSet(backupFolder)) {
    return std::string("Fehler: Im Mods Ordner liegt ein anderer Mod dieses Namens. Ohne Backup Ordner "
                       "(Einstellungen > Programm) wird er nicht ersetzt; nichts geändert.");
  }
  const std::string folder = JoinPath(backupFolder, kReplacedFolder);
  CreatedFolders made(folder);
  const std::string name = FilePart(installed);
  // The extension with its dot, or nothing, so numbered names keep it.
  const std::string extension = Extension(name).empty() ? "" : "." + Extension(name);
  // Runs only while the folder exists, so a folder that cannot be made gives the error at once. At
  // most 1000 names are tried.
  for (int number = 1; made.Exists() && number <= kMostKeptVersions; ++number) {
    // Example: "Traktor.zip" is tried as "Traktor.zip", then "Traktor_2.zip", "Traktor_3.zip" and
    // so on.
    kept = JoinPath(folder, number == 1 ? name : WithoutExtension(name) + "_" + std::to_string(number) + extension);
    // A free name receives the installed mod, moved there. A taken name counts as success only
    // when it already holds the same content.
    if (KindOf(kept) == FileKind::None ? CopyVerified(installed, kept, true, ExistingTarget::Replace) : SameContent(installed, kept)) {
      made.Keep();
      return std::nullopt;
    }
    // After a failed copy the name is still free, so the loop stops instead of trying further
    // numbers. A taken name with different content moves on to the next number.
    if (KindOf(kept) == FileKind::None) break;  // the copy failed
  }
  return "Fehler: Der bisherige Mod konnte nicht in " + ShownPath(folder) + " gesichert werden; nichts geändert.";
}

}  // namespace

std::string StorePictureCopy(const WorkingFolders& folders, const std::string& storePictureName) {
  // Empty and "0" both mean there is no store picture.
  if (storePictureName.empty() || storePictureName == "0") return "";
  const std::string copy = JoinPath(folders.Temp(), FilePart(storePictureName));
  // No window can show a DDS texture; the page shows the PNG the converter wrote beside it.
  const std::string shown = AsciiLower(Extension(copy)) == "dds" ? WithoutExtension(copy) + ".png" : copy;
  // When the copy or its PNG is missing, the result is "", so the panel shows no picture.
  return IsFile(shown) ? shown : "";
}

ConfirmationContent ShowDeleteWindow(bool buttonForm, const WorkingFolders& folders, const std::string& modPath,
                                     const std::string& storePictureName) {
  ConfirmationContent content;
  content.fileName = FilePart(modPath);
  content.folder = ShownPath(FolderPart(modPath) + "\\");
  // The menu form leaves storePicture unset, so the panel keeps its picture.
  if (buttonForm) content.storePicture = StorePictureCopy(folders, storePictureName);
  return content;
}

FileOperationOutcome DeleteLoadedMod(const std::string& modPath) {
  // Only a regular file is deleted. A path that no longer exists passes through to the success
  // outcome.
  const FileKind kind = KindOf(modPath);
  if (kind == FileKind::Folder) {
    return Closing(kDeleteWindow, "Fehler: " + ShownPath(modPath) + " ist kein Mod-Archiv und wird nicht gelöscht.");
  }
  if (kind == FileKind::File && !DeleteFile(modPath)) {
    return Closing(kDeleteWindow, "Fehler: " + ShownPath(modPath) + " konnte nicht gelöscht werden.");
  }
  FileOperationOutcome outcome = Closing(kDeleteWindow, kNoErrors);
  outcome.refreshFolderTree = true;
  outcome.resetDisplay = true;
  return outcome;
}

ConfirmationContent ShowInstallWindow(bool buttonForm, const WorkingFolders& folders, const std::string& modPath,
                                      const std::string& modsFolder, const std::string& storePictureName) {
  ConfirmationContent content;
  content.fileName = FilePart(modPath);
  // The button form shows the folder without a trailing backslash; the menu form adds one.
  content.folder = ShownPath(buttonForm ? modsFolder : modsFolder + "\\");
  content.question = kInstallQuestion;
  const std::string target = JoinPath(modsFolder, FilePart(modPath));
  // The question changes only when both paths are existing files and not the same file.
  if (IsFolderSet(modsFolder) && IsFile(target) && IsFile(modPath) && !SameFile(modPath, target)) {
    content.question = SameContent(modPath, target) ? kAlreadyInstalled : kReplaceQuestion;
  }
  if (buttonForm) content.storePicture = StorePictureCopy(folders, storePictureName);
  return content;
}

FileOperationOutcome InstallLoadedMod(const std::string& modPath, const std::string& modsFolder,
                                      const std::string& backupFolder) {
  if (!IsFolderSet(modsFolder)) {
    return Closing(kInstallWindow, "Fehler: Kein Mods Ordner eingestellt (Einstellungen > Programm).");
  }
  const std::string target = JoinPath(modsFolder, FilePart(modPath));
  FileOperationOutcome outcome = Closing(kInstallWindow);
  // The target is traced even when the install fails.
  outcome.traceLines.push_back(target);
  std::string kept;
  if (!IsFile(modPath)) {
    outcome.status = "Fehler: Mod-Archiv " + ShownPath(modPath) + " nicht gefunden.";
  } else if (SameFile(modPath, target)) {
    outcome.status = "Der Mod liegt bereits im Mods Ordner: " + ShownPath(target);
  } else if (IsFile(target) && SameContent(modPath, target)) {
    outcome.status = "Der Mod ist schon genau so installiert: " + ShownPath(target) + "; nichts geändert.";
  } else if (auto failure = IsFile(target) ? FailedKeepingOf(target, backupFolder, kept) : std::nullopt) {
    outcome.status = *failure;
  } else if (!CopyVerified(modPath, target, false, ExistingTarget::Replace)) {
    outcome.status = "Fehler: Installieren nach " + ShownPath(target) + " fehlgeschlagen; nichts geändert.";
  } else if (!kept.empty()) {
    outcome.status = "Installiert; der bisherige Mod liegt jetzt in " + ShownPath(kept) + ".";
  }
  return outcome;
}

ConfirmationContent ShowBackupWindow(const WorkingFolders& folders, const std::string& modPath,
                                     const std::string& title, const std::string& storePictureName) {
  ConfirmationContent content;
  content.title = title;
  content.fileName = FilePart(modPath);
  content.storePicture = StorePictureCopy(folders, storePictureName);
  return content;
}

FileOperationOutcome BackupIntoCategory(const BackupRequest& request) {
  if (!IsFolderSet(request.backupFolder)) {
    return Closing(kBackupWindow, "Fehler: Kein Backup Ordner eingestellt (Einstellungen > Programm).");
  }
  // With no category chosen, the empty outcome hides no window, so it stays open.
  if (!request.categoryFolder) return {};
  const std::string& folder = *request.categoryFolder;
  const std::string source = JoinPath(request.treeFolder, request.fileName);
  const std::string target = JoinPath(folder, request.fileName);
  // Only the exact "JA" moves; any other value copies.
  const bool move = request.deleteAfterBackup == "JA";

  FileOperationOutcome outcome = Closing(kBackupWindow);
  outcome.refreshFolderTree = true;
  outcome.traceLines.push_back(source + "<>" + target);
  if (!IsFile(source)) {
    outcome.status = "Fehler: " + ShownPath(source) + " nicht gefunden; kein Backup erstellt.";
  } else if (auto failure = FailedBackupCopy(source, folder, target, move)) {
    outcome.status = *failure;
  } else if (move && !SameFile(source, request.modPath)) {
    outcome.status = "Backup erstellt; " + ShownPath(source) + " ist nicht der geladene Mod und bleibt erhalten.";
  } else if (move && !DeleteFile(source)) {
    outcome.status = "Backup erstellt, aber " + ShownPath(source) + " konnte nicht gelöscht werden.";
  } else {
    // The page is reset only after a move, because only then has the loaded mod gone.
    outcome.resetDisplay = move;
  }
  return outcome;
}

}  // namespace strohvik
