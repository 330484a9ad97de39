// The "Mods Prüfen" window's commands: the check runs on a worker thread and hands its
// progress and its result back as events, so that the window stays responsive.
#include <memory>

#include "app/commands.h"
#include "modcheck/folder_check.h"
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

// Reports of the run ended here that are still on their way carry the old serial.
void EndRun(ModsCheckState& check) {
  check.run.reset();
  ++check.serial;
}

void ShowRunning(TAppContext& app, bool running) {
  app.Gadget("ModsPruefenAbbrechen").SetEnabled(running);
}

}  // namespace

void StartModsCheck(TAppContext& app) {
  ModsCheckState& check = app.state.modsCheck;
  EndRun(check);
  app.Gadget("ModsPruefenTabelle").ClearRows();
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
  EndRun(app.state.modsCheck);
  app.Gadget("ModsPruefen").SetShow(false);
}

void ShowModsCheckProgress(TAppContext& app, const TEvent& event) {
  if (event.mods != app.state.modsCheck.serial) return;
  app.Gadget("ModsPruefenFortschritt").SetProgress(event.data, event.x);
}

void ShowModsCheckResult(TAppContext& app, const TEvent& event) {
  if (event.mods != app.state.modsCheck.serial) return;
  const FolderCheckResult& result = static_cast<const FolderCheckReport&>(*event.extra).result;
  TGadget& table = app.Gadget("ModsPruefenTabelle");
  for (const CheckRow& row : result.rows) table.AddRow({row.file, row.problem, row.hint});
  app.Gadget("ModsPruefenZusammenfassung").SetText((result.stopped ? "Abgebrochen: " : "") + result.summary);
  ShowRunning(app, false);
}

}  // namespace strohvik
