#pragma once
// The operations the event loop calls, by the names the rest of the program knows them.
// Each puts on the gadgets what the plain functions of mods/ and settings/ return.

#include <map>
#include <string>

#include "app/app_context.h"

namespace strohvik {

// Mod inspection.
void LoadMod(TAppContext& app, const std::string& path);
// SmartButton25 and "Mod Laden": the file requester, then the load of the archive chosen
// and the folder tree on its folder.
void LoadModFromRequester(TAppContext& app);
void ResetDisplay(TAppContext& app);
void ClearTempFolder(TAppContext& app);
// SmartButton34 and "Mod Speichern": capacity, price, then the repack of the loaded mod.
void SaveMod(TAppContext& app);

// File management.
void ShowDeleteWindow(TAppContext& app, bool buttonForm);
void DeleteLoadedMod(TAppContext& app);
void ShowInstallWindow(TAppContext& app, bool buttonForm);
void InstallLoadedMod(TAppContext& app);
void ShowBackupWindow(TAppContext& app, const std::string& deleteAfter);
void BackupIntoCategory(TAppContext& app, const std::string& category);
void StartGame(TAppContext& app);
// "LS 2011 Starten": the game starts at once unless a savegame uses a mod the game would
// not load; then the start warning window asks first.
void StartGameAfterSavegameCheck(TAppContext& app);
void StartGameDespiteWarning(TAppContext& app);
// "Mods Prüfen" of the start warning: the check of the mods folder, shown in its text.
void OpenModsCheck(TAppContext& app);
// The line a confirmation shows when the archive leaves the mods folder and savegames use
// it; empty otherwise.
std::string SavegamesLosingVehicles(const TAppState& state, const std::string& archive);
void FillFolderTree(TAppContext& app, const std::string& folder);
// A double click (or Enter) on a node of TreeView3: an archive loads, a category node
// lists its folder.
void OpenFolderTreeNode(TAppContext& app, const std::string& nodeText);
void PlayClickSound(TAppContext& app);

// The "Mods Prüfen" window. Opening it starts the check of the mods folder, as does a
// click on its check box; closing it stops the check and waits for its worker.
void ShowModsCheckWindow(TAppContext& app);
void StartModsCheck(TAppContext& app);
void StopModsCheck(TAppContext& app);
void CloseModsCheckWindow(TAppContext& app);
void ShowModsCheckProgress(TAppContext& app, const TEvent& event);
void ShowModsCheckResult(TAppContext& app, const TEvent& event);
void FilterCheckedRows(TAppContext& app);
// A double click on a row: its archive loads as from the folder tree, which then lists
// the archive's folder, so that the commands of the main window address that archive.
void LoadCheckedMod(TAppContext& app, const TEvent& event);
// After the main window changed a file of the mods folder: a check that ran meanwhile
// may have read it half-written, and the table lists what was there before; the window,
// when shown, checks the folder again.
void CheckModsFolderAgain(TAppContext& app);

// The check's marks in the folder tree: shown for the folder checked (the mods folder,
// any form of its path) and forgotten once the tree lists another folder or the check
// runs again. ShowFolderTreeMarks puts them on the nodes the tree lists now.
// The repair buttons: each enabled where the selected row's problem allows its repair;
// pressed, it asks once; "Ja" carries the repair out, then the folder is checked again.
void ShowRepairButtons(TAppContext& app);
void AskForRepair(TAppContext& app, const TEvent& event);
void CloseRepairQuestion(TAppContext& app);
void CarryOutAskedRepair(TAppContext& app);

void MarkCheckedFolder(TAppContext& app, const std::string& folder, std::map<std::string, std::string> marks);
void ForgetFolderTreeMarks(TAppContext& app);
void ShowFolderTreeMarks(TAppContext& app);

// Settings and online services.
// Once, in the first pass: the settings check, then what killed runs left in our folders goes.
void RunStartupSettingsCheck(TAppContext& app);
// The settings dialog's OK button.
void SaveSettings(TAppContext& app);
void OpenSettingsFromMenu(TAppContext& app);
void AskForGameFolder(TAppContext& app);
void AskForModsFolder(TAppContext& app);
void AskForBackupFolder(TAppContext& app);
void FillCategoryTree(TAppContext& app, TGadget& tree);
void CheckOnlineVersion(TAppContext& app);
void OpenWebPage(TAppContext& app, const std::string& path);

// Dialog windows that disable the main window while they are shown.
void OpenDialog(TAppContext& app, const std::string& window);
// Hides a dialog; enables the main window unless another dialog that disabled it is
// still shown.
void CloseDialog(TAppContext& app, const std::string& window);

}  // namespace strohvik
