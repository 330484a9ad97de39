// The savegames beside a mods folder of 500 mods: 10 savegames of 500 vehicles each,
// read and compared with the folder check's records (target: within 0.2 s), and the
// inspector's --savegames run against its --check run on the same folder; and what
// "LS 2011 Starten" reads before the game starts when one savegame holds 5,000 vehicles.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/mods_bench_fixtures.h"
#include "modcheck/archive_check.h"
#include "modcheck/archive_list.h"
#include "modcheck/savegame_check.h"
#include "platform/host_path.h"
#include "platform/process.h"
#include "tests/modcheck/savegame_fixture.h"

namespace strohvik {
namespace {
namespace fs = std::filesystem;

constexpr int kMods = 500;

// Vehicles of the folder's mods, every 50th of a mod the folder lacks, and of the game.
std::vector<std::string> Vehicles(int count, int seed) {
  std::vector<std::string> vehicles;
  for (int index = 0; index < count; ++index) {
    const int mod = (index * 7 + seed * 13) % kMods;
    if (index % 10 == 9) vehicles.push_back("data/vehicles/steerable/deutz/deutzAgrotronX720.xml");
    else if (index % 50 == 0) vehicles.push_back("$moddir$Fehlt_" + std::to_string(mod) + "/fehlt.xml");
    else vehicles.push_back("$moddir$Kipper_" + std::to_string(mod) + "/kipper.xml");
  }
  return vehicles;
}

fs::path Game(const std::string& name, int savegames, int vehicles) {
  const fs::path game = modbench::FreshFolder(name);
  fs::create_directories(game / "mods");
  for (int index = 0; index < kMods; ++index) {
    modbench::ModShape shape{"store.png", modbench::StorePng(), 20, 10 * 1024};
    shape.title = "Kipper " + std::to_string(index);
    modbench::WriteMod(game / "mods" / ("Kipper_" + std::to_string(index) + ".zip"), shape);
  }
  for (int index = 1; index <= savegames; ++index) {
    savegametest::WriteSavegame(game / ("savegame" + std::to_string(index)), Vehicles(vehicles, index));
  }
  return game;
}

// The savegames read against the records of the check, which the inspector holds anyway.
void TenSavegamesAgainstTheFolderCheck(benchmark::State& state) {
  static const fs::path game = Game("savegames_bench", 10, 500);
  const std::string mods = (game / "mods").string();
  std::vector<InspectionRecord> records;
  for (const std::string& archive : ListArchives({mods}).archives) records.push_back(ReadAndCheckArchive(archive, false));
  size_t missing = 0;
  for (auto _ : state) {
    const auto savegames = CheckSavegames(SystemPath(mods), records);
    missing = savegames[0].missing.size();
    benchmark::DoNotOptimize(savegames);
  }
  state.counters["missing_per_savegame"] = static_cast<double>(missing);
}
BENCHMARK(TenSavegamesAgainstTheFolderCheck)->Unit(benchmark::kMillisecond)->Iterations(10);

double Seconds(const std::vector<std::string>& arguments, const fs::path& folder, benchmark::State& state) {
  std::vector<std::string> quiet = {"sh", "-c", "exec \"$0\" \"$@\" >/dev/null"};
  quiet.insert(quiet.end(), arguments.begin(), arguments.end());
  const auto start = std::chrono::steady_clock::now();
  if (!RunProcess(quiet, folder.string()).started) state.SkipWithError("inspector");
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration runs both, so that the machine's load falls on both alike.
void InspectorSavegamesAgainstCheck(benchmark::State& state) {
  static const fs::path game = Game("savegames_bench", 10, 500);
  double checkTotal = 0, savegamesTotal = 0;
  for (auto _ : state) {
    const double savegames = Seconds({INSPECT_PATH, "--savegames", "mods"}, game, state);
    checkTotal += Seconds({INSPECT_PATH, "--check", "mods"}, game, state);
    savegamesTotal += savegames;
    state.SetIterationTime(savegames);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["check_s"] = checkTotal / iterations;
  state.counters["added_s"] = (savegamesTotal - checkTotal) / iterations;
}
BENCHMARK(InspectorSavegamesAgainstCheck)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// What the game start waits for: the savegames, and only the archives they use.
void StartCheckOfAFiveThousandVehicleSavegame(benchmark::State& state) {
  static const fs::path game = Game("savegames_start_bench", 1, 5000);
  const std::string mods = SystemPath((game / "mods").string());
  for (auto _ : state) benchmark::DoNotOptimize(CheckSavegamesOfFolder(mods));
}
BENCHMARK(StartCheckOfAFiveThousandVehicleSavegame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace strohvik
