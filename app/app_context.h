#pragma once
// What every handler of the application works on: the toolkit with its gadgets, the
// process-wide values, and the request to end the run.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/gui.h"
#include "modcheck/folder_check.h"
#include "mods/loaded_mod.h"
#include "mods/working_folders.h"
#include "settings/settings_dialog.h"
#include "settings/settings_values.h"
#include "settings/web_server.h"

namespace strohvik {

// The check of the mods folder the "Mods Prüfen" window runs, and what its last result
// put on the table and on the folder tree.
struct ModsCheckState {
  std::unique_ptr<FolderCheckRun> run;  // none while none runs
  int serial = 0;                       // of the run whose reports the window shows
  std::vector<CheckRow> rows;           // by the table's row keys: one of the two lists below
  std::vector<CheckRow> problemRows;    // of the last result: every problem
  std::vector<CheckRow> unusedRows;     // of the last result: every file no savegame uses
  size_t shownRows = 0;                 // the table's share of them so far
  std::string summary;                  // shown once the table has every row
  bool stopped = false;                 // the rows are those of a stopped check
  std::string checkedFolder;            // in the tree folder's form; empty: no marks
  std::map<std::string, std::string> marks;  // problem texts by file name
  std::optional<CheckRow> asked;             // the row whose repair the question is about
};

// The process-wide values, plain strings as the rest of the program reads them.
struct TAppState {
  std::string programVersion = kProgramVersion;
  SettingsDialogState settingsDialog;
  SettingsValues settings;
  LoadedMod mod;           // mod.modPath empty: no mod is loaded
  std::string treeFolder;  // the folder the folder tree lists, ending in "\"; empty: none
  std::string deleteAfterBackup = "NEIN";
  WorkingFolders folders = WorkingFolders::Current();
  WebServer server = ServerFromEnvironment();  // read once, at start
  ModsCheckState modsCheck;                    // last, so that its worker ends first
};

struct TAppContext {
  TGui& gui;
  TAppState state;
  // Set by the handler that ends the run; the loop returns it.
  std::optional<int> exitCode;

  TGadget& Gadget(const std::string& name) const { return gui.Get(name); }
  void EndProgram(int code) { exitCode = code; }
};

}  // namespace strohvik
