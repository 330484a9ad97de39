// The "Mods Prüfen" window's commands: the check runs on a worker thread and hands its
// progress and its result back as events, so that the window stays responsive.
#include <algorithm>
#include <memory>

#include "app/commands.h"
#include "modcheck/folder_check.h"
#include "modcheck/savegame_rows.h"
#include "mods/folder_listing.h"
#include "platform/file_system.h"
#include "platform/host_path.h"
#include "settings/folder_value.h"

namespace strohvik {
namespace {

// A finished check's result, carried by the event that hands it to the loop.
struct FolderCheckReport : TObject {
  explicit FolderCheckReport(FolderCheckResult result) : result(std::move(result)) {}
  FolderCheckResult result;
};

FolderCheckReports ReportsTo(TGui& gui, int serial) {
  TObject* progressBar = &gui.Get("ModsPruefenFortschritt");
  TObject* table = &gui.Get("ModsPruefenTabelle");
  return {
      .progress = [&gui, progressBar, serial](size_t done, size_t total) {
        gui.PostFromWorker({.id = kEventWorkerProgress, .source = progressBar, .data = static_cast<int>(done),
                            .mods = serial, .x = static_cast<int>(total)});
      },
      .finished = [&gui, table, serial](FolderCheckResult result) {
        gui.PostFromWorker({.id = kEventWorkerDone, .source = table, .mods = serial,
                            .extra = std::make_shared<FolderCheckReport>(std::move(result))});
      },
  };
}

constexpr size_t kRowsPerShare = 250;

// Reports of the run ended here that are still on their way carry the old serial.
void EndRun(ModsCheckState& check) {
  check.run.reset();
  ++check.serial;
}

// The node of the mod loaded, as a double click in the tree leaves it.
void SelectTreeNode(TGadget& tree, const std::string& text) {
  for (TTreeNode* node : tree.ChildNodes(tree.RootNode())) {
    if (node->Text() == text) return tree.SelectNode(node);
  }
}

void ShowRunning(TAppContext& app, bool running) {
  app.Gadget("ModsPruefenAbbrechen").SetEnabled(running);
}

const std::vector<CheckRow>& FilteredRows(const TAppContext& app) {
  const ModsCheckState& check = app.state.modsCheck;
  return app.Gadget("ModsPruefenUnbenutzt").Checked() ? check.unusedRows : check.problemRows;
}

void TakeResult(TAppContext& app, FolderCheckResult& result) {
  ModsCheckState& check = app.state.modsCheck;
  check.problemRows = std::move(result.rows);
  check.unusedRows = std::move(result.unusedRows);
  check.rows = FilteredRows(app);
  check.shownRows = 0;
  check.summary = (result.stopped ? "Abgebrochen: " : "") + result.summary;
  check.stopped = result.stopped;
  app.Gadget("ModsPruefenSpielstaende").AddRows(SavegameRows(result.savegames));
}

// The rows go on the table a share at a time, each share an event of its own, so that
// thousands of rows never hold the event loop; true once the table has every row.
bool AddNextShare(TAppContext& app) {
  ModsCheckState& check = app.state.modsCheck;
  TGadget& table = app.Gadget("ModsPruefenTabelle");
  const size_t end = std::min(check.rows.size(), check.shownRows + kRowsPerShare);
  std::vector<std::vector<std::string>> cells;
  for (size_t index = check.shownRows; index < end; ++index)
    cells.push_back({check.rows[index].file, check.rows[index].problem, check.rows[index].hint});
  table.AddRows(cells);
  check.shownRows = end;
  if (end == check.rows.size()) return true;
  app.gui.PostFromWorker({.id = kEventWorkerDone, .source = &table, .mods = check.serial});
  return false;
}

}  // namespace

void StartModsCheck(TAppContext& app) {
  ModsCheckState& check = app.state.modsCheck;
  EndRun(check);
  check.rows.clear();
  check.problemRows.clear();
  check.unusedRows.clear();
  check.shownRows = 0;
  app.Gadget("ModsPruefenTabelle").ClearRows();
  app.Gadget("ModsPruefenSpielstaende").ClearRows();
  ShowRepairButtons(app);
  ForgetFolderTreeMarks(app);
  const std::string& folder = app.state.settings.modsFolder;
  if (!IsFolderSet(folder) || !IsFolder(folder)) {
    app.Gadget("ModsPruefenZusammenfassung").SetText("Der Mods Ordner fehlt: " + folder);
    ShowRunning(app, false);
    return;
  }
  app.Gadget("ModsPruefenZusammenfassung").SetText("");
  check.run = std::make_unique<FolderCheckRun>(HostPath(folder), app.Gadget("ModsPruefenGanz").Checked(),
                                               ReportsTo(app.gui, check.serial));
  ShowRunning(app, true);
}

void ShowModsCheckWindow(TAppContext& app) {
  TGadget& window = app.Gadget("ModsPruefen");
  window.SetShow(true);
  window.Activate();
  StartModsCheck(app);
}

void StopModsCheck(TAppContext& app) {
  if (app.state.modsCheck.run) app.state.modsCheck.run->Stop();
}

void CloseModsCheckWindow(TAppContext& app) {
  CloseRepairQuestion(app);
  EndRun(app.state.modsCheck);
  app.Gadget("ModsPruefen").SetShow(false);
}

void ShowModsCheckProgress(TAppContext& app, const TEvent& event) {
  if (event.mods != app.state.modsCheck.serial) return;
  app.Gadget("ModsPruefenFortschritt").SetProgress(event.data, event.x);
}

// The last share shows the summary and the marks.
void ShowModsCheckResult(TAppContext& app, const TEvent& event) {
  ModsCheckState& check = app.state.modsCheck;
  if (event.mods != check.serial) return;
  if (event.extra) TakeResult(app, static_cast<FolderCheckReport&>(*event.extra).result);
  if (!AddNextShare(app)) return;
  app.Gadget("ModsPruefenZusammenfassung").SetText(check.summary);
  ShowRunning(app, false);
  ShowRepairButtons(app);
  // A stopped check read only some archives: the others would look clean.
  if (!check.stopped) MarkCheckedFolder(app, app.state.settings.modsFolder, ProblemTextsByFile(check.problemRows));
}

void FilterCheckedRows(TAppContext& app) {
  ModsCheckState& check = app.state.modsCheck;
  // A share on its way goes on with the rows chosen now.
  const bool sharing = check.shownRows < check.rows.size();
  check.rows = FilteredRows(app);
  check.shownRows = 0;
  app.Gadget("ModsPruefenTabelle").ClearRows();
  ShowRepairButtons(app);
  if (!sharing) AddNextShare(app);
}

void LoadCheckedMod(TAppContext& app, const TEvent& event) {
  const std::vector<CheckRow>& rows = app.state.modsCheck.rows;
  // The dialog open over the main window acts on the mod loaded now.
  if (event.data < 0 || static_cast<size_t>(event.data) >= rows.size() || !app.Gadget("Window1").Enabled()) return;
  const CheckRow row = rows[static_cast<size_t>(event.data)];
  FillFolderTree(app, SystemPath(row.path));
  if (!ArchiveOfNode(app.state.treeFolder, row.file)) return;
  OpenFolderTreeNode(app, row.file);
  SelectTreeNode(app.Gadget("TreeView3"), row.file);
  app.Gadget("Window1").Activate();
}

void CheckModsFolderAgain(TAppContext& app) {
  if (app.Gadget("ModsPruefen").Shown()) StartModsCheck(app);
}

}  // namespace strohvik
