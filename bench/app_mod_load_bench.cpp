// The time from a double click on a mod in the folder tree to its store picture on the
// screen, for a mod whose store picture is a 512 x 512 DXT5 texture: the load runs the
// texture converter program twice. Its OpenMP threads set to every core (how it decoded
// before it chose its threads itself) and left to the converter's choice; the counter
// cpu_ms is the converters' CPU time per load.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/shell.h"
#include "bench/mods_bench_fixtures.h"
#include "gui/gui.h"
#include "gui/input_simulation.h"
#include "platform/host_path.h"
#include "tests/texture/dds_fixture.h"

namespace strohvik {
namespace {
namespace fs = std::filesystem;

constexpr uint32_t kSide = 512;

// Smooth waves with grain on top, as a painted store picture.
std::string StorePicture() {
  RgbaImage picture = testing_dds::MakePicture(kSide, kSide, testing_dds::AlphaPattern::Ramp);
  std::minstd_rand random(2011);
  for (uint8_t& value : picture.pixels) value = uint8_t(std::clamp(int(value) + int(random() % 25) - 12, 0, 255));
  return testing_dds::MakeBlockDds(picture, DdsFormat::Dxt5);
}

// The program's working folder with the converter, a settings file naming its mods
// folder, and the mod in that folder.
class WorkingFolder {
 public:
  WorkingFolder() : previous_(fs::current_path()), folder_(modbench::FreshFolder("app_mod_load")) {
    modbench::MakeWorkingFolders(folder_);
    fs::create_directories(folder_ / "Tools");
    fs::create_directories(folder_ / "mods");
    fs::create_symlink(DDS_CONVERTER_PATH, folder_ / "Tools" / "ddsConverter.exe");
    modbench::WriteMod(folder_ / "mods" / "Kipper.zip", {.pictureName = "store.dds", .pictureBytes = StorePicture()});
    const std::string mods = SystemPath((folder_ / "mods").string());
    std::ofstream(folder_ / "Strohvik-ini.xml") << "<Einstellungen>\r\n\t<ModsOrdner ModsOrdner=\"" << mods
                                                << "\\\" />\r\n</Einstellungen>\r\n<LS2011-ini>\r\n\t<PRGVersion "
                                                   "PRGVersion=\"1.7.0\" />\r\n</LS2011-ini>\r\n";
    fs::current_path(folder_);
  }
  ~WorkingFolder() {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

 private:
  fs::path previous_;
  fs::path folder_;
};

double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Click(TShell& shell, TGadget& button) {
  SimulatePointerPress(button, kMouseLeft, 10, 10);
  shell.HandlePending();
  SimulatePointerRelease(button, kMouseLeft, 10, 10);
  shell.HandlePending();
}

// Argument: 1 for every core, as before, 0 for the converter's choice.
void DoubleClickToStorePicture(benchmark::State& state) {
  if (state.range(0) == 1) {
    setenv("OMP_NUM_THREADS", std::to_string(sysconf(_SC_NPROCESSORS_ONLN)).c_str(), 1);
  } else {
    unsetenv("OMP_NUM_THREADS");
  }
  WorkingFolder folder;
  auto driver = std::make_shared<TScriptedSystemDriver>();
  driver->runProcesses = true;
  TGui gui(driver);
  TShell shell(gui);
  shell.HandlePending();
  Click(shell, gui.Get("SmartButton33"));  // the mods folder into the tree
  TGadget& tree = gui.Get("TreeView3");
  TTreeNode* node = tree.ChildNodes(nullptr).at(0);
  TGadget& panel = gui.Get("PlainPanel2");
  const double cpuBefore = ChildrenCpuSeconds();
  for (auto _ : state) {
    SimulateNodeDoubleClick(tree, *node);
    shell.HandlePending();
    const PixmapPtr picture = panel.Pixmap();
    if (!picture || picture->Width() != int(kSide)) state.SkipWithError("no store picture shown");
    benchmark::DoNotOptimize(Photograph(panel));
  }
  state.counters["cpu_ms"] =
      benchmark::Counter((ChildrenCpuSeconds() - cpuBefore) * 1000, benchmark::Counter::kAvgIterations);
  unsetenv("OMP_NUM_THREADS");
}
BENCHMARK(DoubleClickToStorePicture)
    ->ArgName("everyCore")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);

}  // namespace
}  // namespace strohvik
