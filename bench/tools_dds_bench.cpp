// The texture converter: one 2048 x 2048 DXT5 texture converted to PNG by our converter
// and by ImageMagick "convert", in one run, so the two figures compare directly; the
// converter's own work without the process start; and the converter program's wall and
// CPU time for store pictures of 256, 512, 1024 and 2048 pixels a side, started with
// OMP_NUM_THREADS set to every core (how it decoded before it chose its threads itself)
// and without (its own choice).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/process.h"
#include "tests/texture/dds_fixture.h"
#include "texture/png_writer.h"
#include "tools/dds_converter/texture_conversion.h"

extern char** environ;

namespace strohvik {
namespace {
namespace fs = std::filesystem;

constexpr uint32_t kSide = 2048;

// Smooth waves with grain on top, closer to a painted texture than clean gradients,
// which would flatter any PNG encoder.
RgbaImage MakeTexture(uint32_t side) {
  RgbaImage texture = testing_dds::MakePicture(side, side, testing_dds::AlphaPattern::Ramp);
  std::minstd_rand random(2011);
  for (uint8_t& value : texture.pixels) value = uint8_t(std::clamp(int(value) + int(random() % 25) - 12, 0, 255));
  return texture;
}

std::string TextureName(uint32_t side) { return "store" + std::to_string(side) + ".dds"; }

// The app's working directory with a texture of each size in its temp folder, made once.
const fs::path& WorkingDirectory() {
  static const fs::path working = [] {
    const fs::path folder = fs::temp_directory_path() / "strohvik_tools_bench";
    fs::remove_all(folder);
    fs::create_directories(folder / kTempFolderName);
    for (const uint32_t side : {256u, 512u, 1024u, 2048u}) {
      std::ofstream(folder / kTempFolderName / TextureName(side), std::ios::binary)
          << testing_dds::MakeBlockDds(MakeTexture(side), DdsFormat::Dxt5);
    }
    fs::copy_file(folder / kTempFolderName / TextureName(kSide), folder / kTempFolderName / "store.dds");
    return folder;
  }();
  return working;
}

void RunOrFail(benchmark::State& state, const std::vector<std::string>& command) {
  const ProcessResult result = RunProcess(command, WorkingDirectory().string());
  if (!result.started || result.exitCode != 0) state.SkipWithError(("failed: " + command.front()).c_str());
}

void ConverterProgram(benchmark::State& state) {
  WorkingDirectory();
  for (auto _ : state) RunOrFail(state, {DDS_CONVERTER_PATH, "store.dds"});
}

void ImageMagickConvert(benchmark::State& state) {
  const std::string folder = std::string(kTempFolderName) + "/";
  WorkingDirectory();
  for (auto _ : state) RunOrFail(state, {"convert", folder + "store.dds", folder + "imagemagick.png"});
}

void ConverterInProcess(benchmark::State& state) {
  const std::string dds = (WorkingDirectory() / kTempFolderName / "store.dds").string();
  for (auto _ : state) benchmark::DoNotOptimize(EncodePng(ReadDdsFile(dds)));
}

// Our environment without OMP_NUM_THREADS, or with it set to every core.
std::vector<std::string> Environment(bool everyCore) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::strncmp(*variable, "OMP_NUM_THREADS=", 16) != 0) variables.emplace_back(*variable);
  }
  if (everyCore) variables.push_back("OMP_NUM_THREADS=" + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)));
  return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The CPU seconds (user and system) of one converter run, which the wall clock times.
double ConvertInChild(std::vector<std::string> arguments, std::vector<std::string> environment) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, WorkingDirectory().c_str());
  pid_t child = 0;
  const int spawned = posix_spawn(&child, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(),
                                  Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Argument 0: the side; argument 1: 1 for every core, as before, 0 for the converter's choice.
void ConverterThreads(benchmark::State& state) {
  const std::string name = TextureName(uint32_t(state.range(0)));
  const std::vector<std::string> environment = Environment(state.range(1) == 1);
  WorkingDirectory();
  double cpu = 0;
  for (auto _ : state) {
    const double seconds = ConvertInChild({DDS_CONVERTER_PATH, name}, environment);
    if (seconds < 0) state.SkipWithError("the converter failed");
    cpu += seconds;
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
}

BENCHMARK(ConverterProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(ImageMagickConvert)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(ConverterInProcess)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(ConverterThreads)
    ->ArgNames({"side", "everyCore"})
    ->ArgsProduct({{256, 512, 1024, 2048}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);

}  // namespace
}  // namespace strohvik
