// The repairs of the "Mods Prüfen" window: a button per repair, enabled where the selected
// row's problem allows it, and the question each asks once before it changes anything.
#include <stdexcept>

#include "app/commands.h"
#include "app/repair_buttons.h"
#include "platform/host_path.h"
#include "settings/folder_value.h"

namespace strohvik {
namespace {

// Turns the mods and backup folder settings into host paths without a trailing backslash. A folder
// that is not set becomes an empty string, so the repair code gets an empty path for it rather
// than the settings value.
RepairFolders FoldersOf(const TAppContext& app) {
  const SettingsValues& settings = app.state.settings;
  const auto host = [](const std::string& folder) {
    return IsFolderSet(folder) ? HostPath(WithoutTrailingBackslash(folder)) : std::string();
  };
  return {host(settings.modsFolder), host(settings.backupFolder)};
}

// The table's row key indexes check.rows, the rows of the current filter. A negative key or a key
// past the end gives nullptr. The pointer points into that vector, so it is only good until the
// rows are next replaced, as TakeResult and FilterCheckedRows do.
const CheckRow* SelectedRow(const TAppContext& app) {
  const int key = app.Gadget("ModsPruefenTabelle").SelectedRowKey();
  const std::vector<CheckRow>& rows = app.state.modsCheck.rows;
  return key >= 0 && static_cast<size_t>(key) < rows.size() ? &rows[static_cast<size_t>(key)] : nullptr;
}

std::optional<RepairPlan> SelectedPlan(const TAppContext& app) {
  const CheckRow* row = SelectedRow(app);
  return row != nullptr ? PlanRepair(row->path, row->found, FoldersOf(app)) : std::nullopt;
}

// Throws logic_error if kRepairButtons has no entry for the kind, so a new RepairKind without a
// button fails loudly instead of finding no gadget.
const char* RepairButtonOf(RepairKind kind) {
  for (const RepairButton& button : kRepairButtons) {
    if (button.kind == kind) return button.gadget;
  }
  throw std::logic_error("no button for a repair");
}

// Empty paths never match, so with no mod loaded (empty modPath) no repair resets the display.
bool SameFile(const std::string& a, const std::string& b) {
  return !a.empty() && !b.empty() && AbsoluteHostPath(a) == AbsoluteHostPath(b);
}

}  // namespace

// At most one button is enabled: the one whose kind equals the selected row's plan. With no row
// selected, all five are disabled.
void ShowRepairButtons(TAppContext& app) {
  const std::optional<RepairPlan> plan = SelectedPlan(app);
  for (const RepairButton& button : kRepairButtons)
    app.Gadget(button.gadget).SetEnabled(plan && plan->kind == button.kind);
}

// The plan is worked out again at the click, and only a click from that plan's own button goes on.
// A button left enabled from an earlier selection asks nothing. The row is copied into asked
// rather than pointed to, because the rows vector can be replaced before the answer comes.
void AskForRepair(TAppContext& app, const TEvent& event) {
  const std::optional<RepairPlan> plan = SelectedPlan(app);
  if (!plan || event.source != &app.Gadget(RepairButtonOf(plan->kind))) return;
  app.state.modsCheck.asked = *SelectedRow(app);
  app.Gadget("ModsPruefenFrageText").SetText(plan->question);
  app.Gadget("ModsPruefen").SetEnabled(false);
  app.Gadget("ModsPruefenFrage").SetShow(true);
  app.Gadget("ModsPruefenFrage").Activate();
}

// Clearing asked first means a later "Ja" with no question open carries out nothing.
void CloseRepairQuestion(TAppContext& app) {
  app.state.modsCheck.asked.reset();
  app.Gadget("ModsPruefenFrage").SetShow(false);
  app.Gadget("ModsPruefen").SetEnabled(true);
}

// asked is copied before CloseRepairQuestion clears it. After the repair, the check starts again
// because files in the mods folder changed. The tree is refilled only if it lists a folder.
void CarryOutAskedRepair(TAppContext& app) {
  const std::optional<CheckRow> row = app.state.modsCheck.asked;
  CloseRepairQuestion(app);
  if (!row) return;
  const RepairOutcome outcome = CarryOutRepair(row->path, row->found, FoldersOf(app));
  // The main window's commands would act on the loaded archive where it was.
  if (outcome.done && SameFile(app.state.mod.modPath, row->path)) ResetDisplay(app);
  app.Gadget("ModsPruefenStatus").SetText(outcome.status);
  app.Gadget("Label41").SetText(outcome.status);
  StartModsCheck(app);
  if (!app.state.treeFolder.empty()) FillFolderTree(app, app.state.treeFolder);
}

}  // namespace strohvik
