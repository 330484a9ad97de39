/*
 * Turns toolkit events into program actions through one table, kRoutes, and keeps the main
 * window's state in step after each event. The constructor builds every window first, then
 * resolves each route's gadget name to its gadget, so the map is keyed by event id and gadget
 * identity. Run, or HandlePending for callers that must not block, passes each event to Handle.
 * There Dispatch runs the one matching handler, and AfterEvent then refreshes labels and enabled
 * states and acts on tree double clicks. Every loop here stops once the context's exit code is
 * set.
 */
#include "app/shell.h"

#include "app/commands.h"
#include "app/embedded_resources.h"
#include "app/windows.h"
#include "mods/start_game.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "settings/folder_value.h"

namespace strohvik {
namespace {

using Handler = void (*)(TAppContext&, const TEvent&);

// One row of the routing table: an event id, the name of the gadget that sends it (menu items are
// named as menu owner, "#", item), and the handler to call.
struct Route {
  int eventId;
  const char* source;
  Handler handler;
};

// Labels the tree panel for backup categories and fills TreeView3 with them; shared by
// SmartButton32 and both BackupOrdner menu items.
void ShowBackupCategories(TAppContext& app) {
  app.Gadget("TextArea5").SetText("Backup Ordner :");
  FillCategoryTree(app, app.Gadget("TreeView3"));
}

// Shared by SmartButton33 and both ModsOrdner menu items, from the main menu and the tree's popup
// menu, so all three show the same folder view.
void ShowModsFolder(TAppContext& app) {
  ResetDisplay(app);
  app.Gadget("TextArea5").SetText("Mods Ordner :");
  // A folder picked with the folder button lacks the trailing "\"; the tree lists the
  // folder itself either way, never its parent.
  FillFolderTree(app, WithTrailingBackslash(app.state.settings.modsFolder));
}

// Becoming the active window runs the version check; a desktop without a window
// manager would not make it active by itself.
void ShowAboutWindow(TAppContext& app) {
  OpenDialog(app, "ChildWindow2");
  app.Gadget("ChildWindow2").Activate();
}

// Each event goes to at most one handler, found by its id and source.
const Route kRoutes[] = {
    {kEventWindowClose, "Window1", [](TAppContext& app, const TEvent&) {
       // Closing the main window clears the temp folder before ending, as the SmartButton29 route
       // does; the Beenden menu item and ChildWindow11's close end without clearing it.
       ClearTempFolder(app);
       app.EndProgram(0);
     }},
    {kEventWindowClose, "ChildWindow2", [](TAppContext& app, const TEvent&) { CloseDialog(app, "ChildWindow2"); }},
    {kEventWindowClose, "ChildWindow12", [](TAppContext& app, const TEvent&) { app.Gadget("ChildWindow12").SetShow(false); }},
    {kEventWindowClose, "ChildWindow11", [](TAppContext& app, const TEvent&) { app.EndProgram(0); }},
    {kEventWindowClose, "ChildWindow13", [](TAppContext& app, const TEvent&) { CloseDialog(app, "ChildWindow13"); }},
    {kEventWindowClose, "ChildWindow6", [](TAppContext& app, const TEvent&) {
       CloseDialog(app, "ChildWindow6");
       // Closing this dialog hands activation back to the main window, which no other close route
       // here does.
       app.Gadget("Window1").Activate();
     }},
    {kEventWindowClose, "ChildWindow4", [](TAppContext& app, const TEvent&) { CloseDialog(app, "ChildWindow4"); }},
    {kEventWindowClose, "ChildWindow4_c5", [](TAppContext& app, const TEvent&) { CloseDialog(app, "ChildWindow4_c5"); }},
    {kEventWindowClose, "ChildWindow14", [](TAppContext& app, const TEvent&) { CloseDialog(app, "ChildWindow14"); }},

    {kEventWindowClose, "ModsPruefen", [](TAppContext& app, const TEvent&) { CloseModsCheckWindow(app); }},
    {kEventWindowClose, "ModsPruefenFrage", [](TAppContext& app, const TEvent&) { CloseRepairQuestion(app); }},

    {kEventWindowActivate, "ChildWindow2", [](TAppContext& app, const TEvent&) { CheckOnlineVersion(app); }},

    {kEventGadgetAction, "Tabber1", [](TAppContext& app, const TEvent& event) { ShowTabPage(app.gui, event.data); }},
    {kEventGadgetAction, "SmartButton25", [](TAppContext& app, const TEvent&) { LoadModFromRequester(app); }},
    {kEventGadgetAction, "SmartButton26", [](TAppContext& app, const TEvent&) { ShowBackupWindow(app, "NEIN"); }},
    {kEventGadgetAction, "SmartButton27", [](TAppContext& app, const TEvent&) { ShowInstallWindow(app, true); }},
    {kEventGadgetAction, "SmartButton28", [](TAppContext& app, const TEvent&) { ShowDeleteWindow(app, true); }},
    {kEventGadgetAction, "SmartButton29", [](TAppContext& app, const TEvent&) {
       ClearTempFolder(app);
       app.EndProgram(0);
     }},
    {kEventGadgetAction, "SmartButton30", [](TAppContext& app, const TEvent&) { StartGameAfterSavegameCheck(app); }},
    {kEventGadgetAction, "SmartButton31", [](TAppContext& app, const TEvent&) { ShowBackupWindow(app, "JA"); }},
    {kEventGadgetAction, "SmartButton32", [](TAppContext& app, const TEvent&) { ShowBackupCategories(app); }},
    {kEventGadgetAction, "SmartButton33", [](TAppContext& app, const TEvent&) { ShowModsFolder(app); }},
    {kEventGadgetAction, "SmartButton34", [](TAppContext& app, const TEvent&) { SaveMod(app); }},
    {kEventGadgetAction, "SmartButton35", [](TAppContext& app, const TEvent&) { CloseDialog(app, "ChildWindow2"); }},
    {kEventGadgetAction, "SmartButton36", [](TAppContext& app, const TEvent&) { CloseDialog(app, "ChildWindow12"); }},
    {kEventGadgetAction, "Button7", [](TAppContext& app, const TEvent&) { AskForGameFolder(app); }},
    {kEventGadgetAction, "Button8", [](TAppContext& app, const TEvent&) { AskForModsFolder(app); }},
    {kEventGadgetAction, "Button13", [](TAppContext& app, const TEvent&) { AskForBackupFolder(app); }},
    {kEventGadgetAction, "SmartButton39", [](TAppContext& app, const TEvent&) { SaveSettings(app); }},
    {kEventGadgetAction, "SmartButton37", [](TAppContext& app, const TEvent&) { DeleteLoadedMod(app); }},
    {kEventGadgetAction, "SmartButton38", [](TAppContext& app, const TEvent&) { CloseDialog(app, "ChildWindow4"); }},
    {kEventGadgetAction, "SmartButton43", [](TAppContext& app, const TEvent&) { InstallLoadedMod(app); }},
    {kEventGadgetAction, "SmartButton44", [](TAppContext& app, const TEvent&) { CloseDialog(app, "ChildWindow4_c5"); }},
    {kEventGadgetAction, "Button14", [](TAppContext& app, const TEvent&) { CloseDialog(app, "ChildWindow14"); }},
    {kEventGadgetAction, "Button15", [](TAppContext& app, const TEvent&) { StartGameDespiteWarning(app); }},
    {kEventGadgetAction, "Button16", [](TAppContext& app, const TEvent&) { OpenModsCheck(app); }},

    {kEventGadgetAction, "ModsPruefenAbbrechen", [](TAppContext& app, const TEvent&) { StopModsCheck(app); }},
    {kEventGadgetAction, "ModsPruefenGanz", [](TAppContext& app, const TEvent&) { StartModsCheck(app); }},
    {kEventGadgetAction, "ModsPruefenUnbenutzt", [](TAppContext& app, const TEvent&) { FilterCheckedRows(app); }},
    {kEventWorkerProgress, "ModsPruefenFortschritt", ShowModsCheckProgress},
    {kEventWorkerDone, "ModsPruefenTabelle", ShowModsCheckResult},
    {kEventGadgetAction, "ModsPruefenTabelle", LoadCheckedMod},
    {kEventGadgetSelect, "ModsPruefenTabelle", [](TAppContext& app, const TEvent&) { ShowRepairButtons(app); }},
    {kEventGadgetAction, "ModsPruefenUmbenennen", AskForRepair},
    {kEventGadgetAction, "ModsPruefenInsBackup", AskForRepair},
    {kEventGadgetAction, "ModsPruefenAuspacken", AskForRepair},
    {kEventGadgetAction, "ModsPruefenNeuPacken", AskForRepair},
    {kEventGadgetAction, "ModsPruefenWegraeumen", AskForRepair},
    {kEventGadgetAction, "ModsPruefenJa", [](TAppContext& app, const TEvent&) { CarryOutAskedRepair(app); }},
    {kEventGadgetAction, "ModsPruefenNein", [](TAppContext& app, const TEvent&) { CloseRepairQuestion(app); }},

    {kEventGadgetMenu, "TreeView3", [](TAppContext& app, const TEvent&) {
       // A context-menu event on the tree opens its popup menu over Window1; the popup's two items
       // lead to the same views as the main menu's ModsOrdner and BackupOrdner.
       app.gui.PopupMenu(app.Gadget("Window1"), app.Gadget("TreeView3_PopUpMenu"));
     }},

    {kEventMenuAction, "Window1#ModLaden", [](TAppContext& app, const TEvent&) { LoadModFromRequester(app); }},
    {kEventMenuAction, "Window1#ModLoeschen", [](TAppContext& app, const TEvent&) { ShowDeleteWindow(app, false); }},
    {kEventMenuAction, "Window1#ModInstallieren", [](TAppContext& app, const TEvent&) { ShowInstallWindow(app, false); }},
    {kEventMenuAction, "Window1#ModBackup", [](TAppContext& app, const TEvent&) {
       // The menu routes play a click sound before acting; SmartButton26, with the same action,
       // does not.
       PlayClickSound(app);
       ShowBackupWindow(app, "NEIN");
     }},
    {kEventMenuAction, "Window1#ModBackupdel", [](TAppContext& app, const TEvent&) {
       PlayClickSound(app);
       ShowBackupWindow(app, "JA");
     }},
    {kEventMenuAction, "Window1#ModSpeichern", [](TAppContext& app, const TEvent&) { SaveMod(app); }},
    {kEventMenuAction, "Window1#ModsPruefen", [](TAppContext& app, const TEvent&) { ShowModsCheckWindow(app); }},
    {kEventMenuAction, "Window1#Beenden", [](TAppContext& app, const TEvent&) { app.EndProgram(0); }},
    {kEventMenuAction, "Window1#Programm", [](TAppContext& app, const TEvent&) { OpenSettingsFromMenu(app); }},
    {kEventMenuAction, "Window1#ModsOrdner", [](TAppContext& app, const TEvent&) {
       PlayClickSound(app);
       ShowModsFolder(app);
     }},
    {kEventMenuAction, "TreeView3_PopUpMenu#ModOrdner", [](TAppContext& app, const TEvent&) {
       PlayClickSound(app);
       ShowModsFolder(app);
     }},
    {kEventMenuAction, "Window1#BackupOrdner", [](TAppContext& app, const TEvent&) {
       PlayClickSound(app);
       ShowBackupCategories(app);
     }},
    {kEventMenuAction, "TreeView3_PopUpMenu#BackupOrdner", [](TAppContext& app, const TEvent&) {
       PlayClickSound(app);
       ShowBackupCategories(app);
     }},
    {kEventMenuAction, "Window1#OnlineHilfe", [](TAppContext& app, const TEvent&) { OpenWebPage(app, kHelpPagePath); }},
    {kEventMenuAction, "Window1#HomePage", [](TAppContext& app, const TEvent&) { OpenWebPage(app, kHomePagePath); }},
    {kEventMenuAction, "Window1#Forum", [](TAppContext& app, const TEvent&) { OpenWebPage(app, kForumPagePath); }},
    {kEventMenuAction, "Window1#Informationen", [](TAppContext& app, const TEvent&) { app.Gadget("ChildWindow12").SetShow(true); }},
    {kEventMenuAction, "Window1#UpdatePruefen", [](TAppContext& app, const TEvent&) { ShowAboutWindow(app); }},
    {kEventMenuAction, "Window1#Info", [](TAppContext& app, const TEvent&) { ShowAboutWindow(app); }},
};

// Enabled exactly while a mod is loaded.
constexpr const char* kModCommands[] = {
    "SmartButton26",       "SmartButton27",           "SmartButton28",     "SmartButton31",        "SmartButton34",
    "Window1#ModLoeschen", "Window1#ModInstallieren", "Window1#ModBackup", "Window1#ModBackupdel", "Window1#ModSpeichern",
};

// Compares the event's source by address, so it matches one gadget object rather than a name, and
// only gadget action events count.
bool IsActionFrom(const TEvent& event, TGadget& gadget) {
  return event.id == kEventGadgetAction && event.source == &gadget;
}

}  // namespace

// app_ starts with default state and no exit code, so Run's loop keeps going until one is set.
// Embedded resources are registered before any window is built.
TShell::TShell(TGui& gui) : app_{gui, {}, std::nullopt} {
  RegisterEmbeddedResources();
  // A failure here is left to the operations that use the folders.
  CreateFolderWithParents(CurrentDirectory() + "\\Data_Temp");
  // Like Data_Temp, this folder is made relative to the working directory at construction, so that
  // directory decides where temp files go.
  CreateFolderWithParents(CurrentDirectory() + "\\LS_2011_Data_Temp");
  BuildMainWindow(gui);
  BuildDialogWindows(gui);
  BuildModsCheckWindow(gui);
  // Each row becomes a map entry keyed by event id and gadget address; the same pair twice would
  // keep only the later handler. The lookups by name are why this step must follow the Build
  // calls.
  for (const Route& route : kRoutes) routes_[{route.eventId, &gui.Get(route.source)}] = route.handler;
  // Both links are computed once from the server in the state as constructed; a server changed
  // later does not reach them.
  gui.Get("HyperLink1").SetLinkUrl(PageUrl(app_.state.server, kHomePagePath));
  gui.Get("HyperLink3").SetLinkUrl(PageUrl(app_.state.server, kForumPagePath));
}

// Blocks in WaitEvent between events and returns the exit code once it is set; Start runs first so
// the main window appears even before any event arrives.
int TShell::Run() {
  Start();
  while (!app_.exitCode) Handle(app_.gui.WaitEvent());
  return *app_.exitCode;
}

void TShell::Start() {
  app_.gui.ProcessPendingEvents();
  // Start's own pass runs only when nothing is queued after processing pending events; otherwise
  // the first handled event's pass shows the main window instead.
  if (app_.gui.Queue().Empty()) AfterEvent(nullptr);
}

// Returns whether the program should keep running. Once Dispatch has set the exit code, the mods
// check window is closed and AfterEvent is skipped, so no refresh touches the windows of a run
// that is ending.
bool TShell::Handle(const TEvent& event) {
  Dispatch(event);
  // No worker may outlive the run that started it.
  if (app_.exitCode) {
    CloseModsCheckWindow(app_);
    return false;
  }
  AfterEvent(&event);
  // Read again after AfterEvent, so a code set during that pass also stops the caller.
  return !app_.exitCode;
}

// Drains only what is already queued, never waiting: each popped event goes through Handle, and
// the loop stops at an empty queue or as soon as the exit code is set, leaving later events
// queued.
bool TShell::HandlePending() {
  app_.gui.ProcessPendingEvents();
  while (!app_.exitCode) {
    std::optional<TEvent> event = app_.gui.Queue().Pop();
    if (!event) break;
    Handle(*event);
  }
  return !app_.exitCode;
}

// Events with no matching row, such as double clicks in the trees, reach no handler here;
// AfterEvent takes those up.
void TShell::Dispatch(const TEvent& event) {
  auto route = routes_.find({event.id, event.source});
  if (route != routes_.end()) route->second(app_, event);
}

// Runs after every handled event and once from Start with no event, so these settings are
// reapplied on each pass rather than tracked as changes.
void TShell::AfterEvent(const TEvent* event) {
  TAppState& state = app_.state;
  // The main window is built hidden; the first pass shows it and hides ChildWindow11, and every
  // later pass repeats both.
  app_.Gadget("Window1").SetShow(true);
  app_.Gadget("ChildWindow11").SetShow(false);
  // For example, a programVersion of 1.7.0 gives Label9 "Version : v1.7.0" and Label47 "v1.7.0".
  app_.Gadget("Label9").SetText("Version : v" + state.programVersion);
  app_.Gadget("Label47").SetText("v" + state.programVersion);
  // The settings check runs on every pass, before the game folder is read below.
  RunStartupSettingsCheck(app_);
  // An unset folder joined with the name would find a file in the working directory.
  const std::string& gameFolder = state.settings.gameFolder;
  app_.Gadget("SmartButton30").SetEnabled(IsFolderSet(gameFolder) && IsFile(JoinPath(gameFolder, kGameExecutable)));
  // The startup pass has no event and skips this. It runs before the mod commands are enabled, so
  // any change these actions make to the loaded mod shows in the same pass.
  if (event != nullptr) RunTreeActions(*event);
  // A mod counts as loaded when its path is non-empty; an empty path disables all ten entries of
  // kModCommands, five buttons and five menu items.
  const bool modLoaded = !state.mod.modPath.empty();
  for (const char* command : kModCommands) app_.Gadget(command).SetEnabled(modLoaded);
  TGadget& capacity = app_.Gadget("TextField6");
  // TextField6 stays enabled only while it holds text, so an empty field is greyed out.
  capacity.SetEnabled(!capacity.GetText().empty());
}

// The two trees' action events have no row in kRoutes, so this is their only handling, run after
// Dispatch. A TreeView3 action opens the selected node by its text, and a TreeView4 action backs
// up into the category named by the selected node.
void TShell::RunTreeActions(const TEvent& event) {
  // A double click can arrive with no node selected (an empty tree): nothing to do.
  if (IsActionFrom(event, app_.Gadget("TreeView3"))) {
    TTreeNode* node = app_.Gadget("TreeView3").SelectedNode();
    if (node == nullptr) return;
    OpenFolderTreeNode(app_, node->Text());
  }
  if (IsActionFrom(event, app_.Gadget("TreeView4"))) {
    TTreeNode* node = app_.Gadget("TreeView4").SelectedNode();
    if (node != nullptr) BackupIntoCategory(app_, node->Text());
  }
}

}  // namespace strohvik
