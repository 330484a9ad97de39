// The "Mods Prüfen" window's check of a mods folder, opened through its menu item, from
// the click to the table filled: against `strohvik-inspect --check` on the same folder
// (target: within 1.5x; "ratio" is the window's time over the inspector's), and the
// longest stretch the event loop was busy during the check ("max_gap_ms": no input is
// taken meanwhile; target 50 ms). 500 mods as in a player's folder, and 5,000 small ones
// whose names all give a row, for the largest table.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/shell.h"
#include "bench/mods_bench_fixtures.h"
#include "gui/gui.h"
#include "gui/input_simulation.h"
#include "platform/host_path.h"
#include "platform/process.h"

namespace strohvik {
namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

// The program's working folder with a settings file naming its mods folder, which holds
// count mods; "Kipper 1.zip" (a blank: each name gives a row) or "Kipper_1.zip".
class WorkingFolder {
 public:
  WorkingFolder(const std::string& name, int count, const modbench::ModShape& shape, const char* separator)
      : previous_(fs::current_path()), folder_(modbench::FreshFolder(name)) {
    modbench::MakeWorkingFolders(folder_);
    fs::create_directories(mods());
    for (int index = 0; index < count; ++index) {
      modbench::ModShape mod = shape;
      mod.title = "Kipper " + std::to_string(index);
      modbench::WriteMod(mods() / ("Kipper" + std::string(separator) + std::to_string(index) + ".zip"), mod);
    }
    std::ofstream(folder_ / "Strohvik-ini.xml") << "<Einstellungen>\r\n\t<ModsOrdner ModsOrdner=\""
                                                << SystemPath(mods().string()) << "\\\" />\r\n</Einstellungen>\r\n"
                                                << "<LS2011-ini>\r\n\t<PRGVersion PRGVersion=\"1.7.0\" />\r\n"
                                                << "</LS2011-ini>\r\n";
    fs::current_path(folder_);
  }
  ~WorkingFolder() {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }
  fs::path mods() const { return folder_ / "mods"; }

 private:
  fs::path previous_;
  fs::path folder_;
};

struct WindowCheck {
  double seconds = 0;
  double longestBusy = 0;
  int rows = 0;
};

// From the menu item to the summary shown, handling events as the loop does; each call
// of HandlePending is a stretch in which the loop takes no new input.
WindowCheck CheckInWindow(TGui& gui, TShell& shell) {
  TGadget& summary = gui.Get("ModsPruefenZusammenfassung");
  WindowCheck check;
  const Clock::time_point start = Clock::now();
  SimulateMenuChoice(gui.Get("Window1#ModsPruefen"));
  while (true) {
    const Clock::time_point busy = Clock::now();
    shell.HandlePending();
    check.longestBusy = std::max(check.longestBusy, Seconds(Clock::now() - busy));
    if (!summary.GetText().empty()) break;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  check.seconds = Seconds(Clock::now() - start);
  check.rows = gui.Get("ModsPruefenTabelle").RowCount();
  gui.Get("ModsPruefen").SetShow(false);
  return check;
}

double InspectorSeconds(const fs::path& mods, benchmark::State& state) {
  const Clock::time_point start = Clock::now();
  const ProcessResult result =
      RunProcess({"sh", "-c", "exec \"$0\" --check . >/dev/null", INSPECT_PATH}, mods.string());
  if (!result.started) state.SkipWithError("strohvik-inspect did not start");
  return Seconds(Clock::now() - start);
}

void Measure(benchmark::State& state, const WorkingFolder& folder) {
  TGui gui(std::make_shared<TScriptedSystemDriver>());
  TShell shell(gui);
  shell.Start();
  shell.HandlePending();
  double windowTotal = 0, inspectorTotal = 0, longestBusy = 0;
  int rows = 0;
  for (auto _ : state) {
    const WindowCheck check = CheckInWindow(gui, shell);
    inspectorTotal += InspectorSeconds(folder.mods(), state);
    windowTotal += check.seconds;
    longestBusy = std::max(longestBusy, check.longestBusy);
    rows = check.rows;
    state.SetIterationTime(check.seconds);
  }
  state.counters["inspect_s"] = inspectorTotal / static_cast<double>(state.iterations());
  state.counters["ratio"] = windowTotal / inspectorTotal;
  state.counters["max_gap_ms"] = longestBusy * 1000;
  state.counters["rows"] = rows;
}

void WindowCheckOf500Mods(benchmark::State& state) {
  static const WorkingFolder folder("app_mods_check_500", 500,
                                    modbench::ModShape{"store.dds", modbench::StoreDds(), 20, 10 * 1024}, "_");
  Measure(state, folder);
}
BENCHMARK(WindowCheckOf500Mods)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void WindowCheckOf5000Archives(benchmark::State& state) {
  static const WorkingFolder folder("app_mods_check_5000", 5000,
                                    modbench::ModShape{"store.png", modbench::StorePng(), 1, 1024}, " ");
  Measure(state, folder);
}
BENCHMARK(WindowCheckOf5000Archives)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace strohvik
