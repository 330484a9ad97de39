// Deleting, installing and backing up the loaded mod, saving its edits, starting the game.
#include <iostream>

#include "app/commands.h"
#include "mods/file_operations.h"
#include "mods/repack_save.h"
#include "mods/start_game.h"
#include "settings/backup_categories.h"

namespace strohvik {
namespace {

// Writes each line to standard output. std::endl flushes after every line, so the trace is already
// out even if a later step hangs.
void Trace(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::cout << line << std::endl;
}

// An empty status leaves Label41 as it was, so an operation that reports nothing does not wipe an
// earlier message.
void ShowStatus(TAppContext& app, const std::string& status) {
  if (!status.empty()) app.Gadget("Label41").SetText(status);
}

// "" empties the panel; a picture that cannot be loaded empties it too.
void ShowPicture(TAppContext& app, const std::string& panel, const std::optional<std::string>& picture) {
  // No value at all leaves the panel's current picture untouched.
  if (!picture) return;
  app.Gadget(panel).SetPixmap(picture->empty() ? nullptr : TPixmap::Load(*picture), kPixmapScaleToWidth);
}

// Applies an operation's outcome in a set order. The dialog closes first, so that CloseDialog can
// enable the main window again. The folder tree is then filled anew for the folder it already
// lists. The mods folder check runs last, once the file changes are done.
void Apply(TAppContext& app, const FileOperationOutcome& outcome) {
  if (!outcome.windowToHide.empty()) CloseDialog(app, outcome.windowToHide);
  if (outcome.refreshFolderTree) FillFolderTree(app, app.state.treeFolder);
  if (outcome.resetDisplay) ResetDisplay(app);
  ShowStatus(app, outcome.status);
  Trace(outcome.traceLines);
  CheckModsFolderAgain(app);
}

}  // namespace

void ShowDeleteWindow(TAppContext& app, bool buttonForm) {
  const ConfirmationContent content =
      ShowDeleteWindow(buttonForm, app.state.folders, app.state.mod.modPath, app.state.mod.storePictureName);
  OpenDialog(app, "ChildWindow4");
  app.Gadget("TextField9").SetText(content.fileName);
  app.Gadget("TextField15").SetText(content.folder);
  // Names the savegames that would lose vehicles if the loaded mod's archive is deleted.
  app.Gadget("Label49").SetText(SavegamesLosingVehicles(app.state, app.state.mod.modPath));
  ShowPicture(app, "PlainPanel15", content.storePicture);
}

void DeleteLoadedMod(TAppContext& app) { Apply(app, DeleteLoadedMod(app.state.mod.modPath)); }

void ShowInstallWindow(TAppContext& app, bool buttonForm) {
  const ConfirmationContent content = ShowInstallWindow(buttonForm, app.state.folders, app.state.mod.modPath,
                                                        app.state.settings.modsFolder, app.state.mod.storePictureName);
  OpenDialog(app, "ChildWindow4_c5");
  app.Gadget("TextField9_c10").SetText(content.fileName);
  app.Gadget("TextField16").SetText(content.folder);
  // The install window's question comes from the computed content, not from the text it was built
  // with.
  app.Gadget("Label16_c17").SetText(content.question);
  ShowPicture(app, "PlainPanel15_c16", content.storePicture);
}

void InstallLoadedMod(TAppContext& app) {
  Apply(app, InstallLoadedMod(app.state.mod.modPath, app.state.settings.modsFolder, app.state.settings.backupFolder));
}

void ShowBackupWindow(TAppContext& app, const std::string& deleteAfter) {
  // Stored here because BackupIntoCategory runs later, after a category is chosen, and passes this
  // value on in its request.
  app.state.deleteAfterBackup = deleteAfter;
  const ConfirmationContent content = ShowBackupWindow(app.state.folders, app.state.mod.modPath,
                                                       app.Gadget("TextField2").GetText(), app.state.mod.storePictureName);
  OpenDialog(app, "ChildWindow13");
  app.Gadget("Label39").SetText(content.title);
  app.Gadget("Label40").SetText(content.fileName);
  // Only a move takes the mod away from the savegames.
  app.Gadget("Label50").SetText(deleteAfter == "JA" ? SavegamesLosingVehicles(app.state, app.state.mod.modPath) : "");
  ShowPicture(app, "PlainPanel24", content.storePicture);
  FillCategoryTree(app, app.Gadget("TreeView4"));
}

void BackupIntoCategory(TAppContext& app, const std::string& category) {
  const TAppState& state = app.state;
  // The target is the category folder worked out from the working directory, the backup folder and
  // the chosen category; the file name is what ShowBackupWindow left in Label40.
  const BackupRequest request{
      state.mod.modPath,
      state.treeFolder,
      app.Gadget("Label40").GetText(),
      CategoryFolderOf(state.folders.workingDirectory, state.settings.backupFolder, category),
      state.settings.backupFolder,
      state.deleteAfterBackup,
  };
  Apply(app, BackupIntoCategory(request));
}

void SaveMod(TAppContext& app) {
  // Passes the price field (TextField5) and the capacity field (TextField6) exactly as typed.
  const SaveOutcome outcome = SaveModChanges(app.state.folders, app.state.mod, app.Gadget("TextField5").GetText(),
                                             app.Gadget("TextField6").GetText(), app.gui.System());
  Trace(outcome.traceLines);
  ShowStatus(app, outcome.status);
  CheckModsFolderAgain(app);
}

void StartGame(TAppContext& app) {
  const StartGameOutcome outcome =
      StartGame(app.state.settings.gameFolder, app.state.folders, app.gui.System(), ProgramSearchPath());
  // EndProgram only records exit code 0 for the loop to return; the status line is still updated
  // after it.
  if (outcome.endProgram) app.EndProgram(0);
  ShowStatus(app, outcome.status);
}

}  // namespace strohvik
