// The savegames before the game starts and before a mod leaves the mods folder: the game
// drops the vehicles of a mod it does not find without a word, and its next save loses
// them for good.
#include "app/commands.h"
#include "modcheck/savegame_warning.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "settings/folder_value.h"

namespace strohvik {
namespace {

// Whether the archive lies in the mods folder, where the game looks for it.
bool InModsFolder(const TAppState& state, const std::string& archive) {
  return IsFolderSet(state.settings.modsFolder) && SameFile(FolderPart(archive), state.settings.modsFolder);
}

}  // namespace

void StartGameAfterSavegameCheck(TAppContext& app) {
  const std::string& modsFolder = app.state.settings.modsFolder;
  const std::string warning = IsFolderSet(modsFolder) ? StartWarning(CheckSavegamesOfFolder(modsFolder)) : "";
  if (warning.empty()) {
    StartGame(app);
    return;
  }
  OpenDialog(app, "ChildWindow14");
  app.Gadget("TextArea6").SetText(warning);
  app.Gadget("ChildWindow14").Activate();
  app.Gadget("Button14").Activate();
}

void StartGameDespiteWarning(TAppContext& app) {
  CloseDialog(app, "ChildWindow14");
  StartGame(app);
}

void OpenModsCheck(TAppContext& app) {
  CloseDialog(app, "ChildWindow14");
  ShowModsCheckWindow(app);
}

std::string SavegamesLosingVehicles(const TAppState& state, const std::string& archive) {
  if (archive.empty() || !InModsFolder(state, archive)) return "";
  return UsedByLine(ReadSavegameUses(state.settings.modsFolder), FilePart(archive));
}

}  // namespace strohvik
