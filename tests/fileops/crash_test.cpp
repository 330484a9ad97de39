// The repack, the install and the folder check's repairs that write archives killed for real, the whole process group at once with
// SIGKILL, at points spread over a whole run: the mod is whole every time, with the old
// or the new content, and once the program has started again nothing of ours is left.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/fileops/fileops_test_support.h"

namespace strohvik::fileops {
namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKillPoints = 24;

std::string Description(int price) {
  return "<modDesc>\n\t<price>" + std::to_string(price) + "</price>\n</modDesc>\n";
}

struct Figures {
  int runs = 0;
  int killedWhileRunning = 0;
  int modsWhole = 0;
  int leftoversBeforeStart = 0;
  int leftoversAfterStart = 0;
};

class CrashTest : public FileOpsTest {
 public:
  void SetUp() override {
    FileOpsTest::SetUp();
    // The archiver outlives the operation it was started by; it comes to us to be reaped.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    LinkArchiver();
    fs::create_directories(Host("mods"));
    Write("Strohvik-ini.xml", "<Einstellungen>\r\n\t<ModsOrdner ModsOrdner=\"" + Sys("mods") +
                                  "\\\" />\r\n\t<ModsBackup ModsBackup=\"" + Sys("Backup") +
                                  "\\\" />\r\n</Einstellungen>\r\n");
    horn_ = Noise(12 << 20, 7);
  }

  void MakeTractor(const std::string& relative, int price) const {
    MakeMod(relative, {{"modDesc.xml", Description(price)}, {"horn.wav", horn_}}, 1893456000);
  }
  // The archive whole, with one of the prices; which one in price. (The save writes the
  // description's lines anew, so only its price is compared.)
  bool WholeWithOneOf(const std::string& relative, std::initializer_list<int> prices, int& price) const {
    Entries entries = ReadMod(relative);
    const std::string description = entries["modDesc.xml"];
    if (entries != Entries{{"modDesc.xml", description}, {"horn.wav", horn_}}) return false;
    for (int candidate : prices) {
      if (description.find("<price>" + std::to_string(candidate) + "</price>") != std::string::npos) {
        price = candidate;
        return true;
      }
    }
    return false;
  }

  // Runs the operation in a process group of its own and kills the group after the
  // delay; true when it was still running then.
  bool RunKilledAfter(const std::vector<std::string>& arguments, Clock::duration delay) const {
    const pid_t child = Spawn(arguments);
    const Clock::time_point deadline = Clock::now() + delay;
    int status = 0;
    while (Clock::now() < deadline) {
      if (::waitpid(child, &status, WNOHANG) == child) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(-child, SIGKILL);
    while (::waitpid(-child, &status, 0) > 0) {
    }
    return true;
  }
  // Runs it to its end; its exit code.
  int RunToEnd(const std::vector<std::string>& arguments) const {
    int status = 0;
    ::waitpid(Spawn(arguments), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Our temporary files anywhere below the working folder, and anything beside the mods.
  int Leftovers() const {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
      const std::string name = entry.path().filename().string();
      const bool besideTheMod = entry.path().parent_path() == Host("mods") && !modNames_.contains(name);
      if (besideTheMod || name.find(".~strohvik-") != std::string::npos) ++count;
    }
    return count;
  }

  // How long a run of the operation takes, from the start of its process to its end.
  Clock::duration Timed(const std::vector<std::string>& arguments) {
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(RunToEnd(arguments), 0);
    return Clock::now() - start;
  }

  // Kills the operation at points spread over the time its work takes (a whole run less
  // what starting a process takes), checks the mod after each, and starts the program
  // again.
  Figures KillAtSpreadPoints(const std::function<std::vector<std::string>(int)>& operation,
                             const std::function<void(int)>& beforeRun, const std::function<bool(int)>& modWhole) {
    const Clock::duration starting = Timed({folders_.workingDirectory, "start"});
    beforeRun(0);
    const Clock::duration work = std::max(Timed(operation(0)) - starting, Clock::duration(std::chrono::milliseconds(1)));
    EXPECT_TRUE(modWhole(0));
    Figures figures;
    for (int run = 1; run <= kKillPoints; ++run) {
      beforeRun(run);
      const Clock::duration point = starting + work * (2 * run - 1) / (2 * kKillPoints);
      figures.killedWhileRunning += RunKilledAfter(operation(run), point);
      ++figures.runs;
      figures.modsWhole += modWhole(run);
      figures.leftoversBeforeStart += Leftovers();
      EXPECT_EQ(RunToEnd({folders_.workingDirectory, "start"}), 0);
      const int left = Leftovers();
      EXPECT_EQ(left, 0) << "after the kill at point " << run;
      figures.leftoversAfterStart += left;
    }
    return figures;
  }

  // The archive whole with these entries; false also when it is missing or cannot be read.
  bool Holds(const std::string& relative, const Entries& entries) const {
    ::testing::ScopedFakeTestPartResultReporter quiet(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &ignored_);
    return ReadMod(relative) == entries;
  }
  // Each run starts from a mods folder holding this archive alone, and no backup folder.
  void OnlyInTheModsFolder(const std::string& name, const Entries& entries) const {
    for (const char* folder : {"mods", "Backup"}) fs::remove_all(Host(folder));
    fs::create_directories(Host("mods"));
    MakeMod("mods\\" + name, entries, 1893456000);
  }
  // A mod of its own whose bytes are those of the archive written there.
  std::string ModBytes(const std::string& relative, const std::string& name) const {
    MakeMod(relative, {{"modDesc.xml", "<modDesc><title>" + name + "</title></modDesc>\n"}, {"horn.wav", horn_}}, 1893456000);
    return Read(relative);
  }

  static void Report(const char* operation, const Figures& figures) {
    std::printf("%s: %d runs killed at %d points (%d while running), mods whole %d/%d, leftovers %d before the next "
                "start, %d after it\n",
                operation, figures.runs, kKillPoints, figures.killedWhileRunning, figures.modsWhole, figures.runs,
                figures.leftoversBeforeStart, figures.leftoversAfterStart);
  }

 private:
  pid_t Spawn(const std::vector<std::string>& arguments) const {
    std::vector<char*> argv = {const_cast<char*>(CRASH_OPERATION)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
      ::setpgid(0, 0);
      std::freopen("/dev/null", "w", stdout);
      ::execv(CRASH_OPERATION, argv.data());
      ::_exit(127);
    }
    ::setpgid(child, child);
    return child;
  }

  mutable ::testing::TestPartResultArray ignored_;

 protected:
  std::string horn_;
  std::set<std::string> modNames_ = {"tractor.zip"};  // what the mods folder may hold
};

TEST_F(CrashTest, AKilledRepackLeavesTheModWholeAndTheNextStartNothingBeside) {
  MakeTractor("mods\\tractor.zip", 1000);
  Write("LS_2011_Data_Temp/modDesc.xml", Description(1000));
  int price = 1000;
  const Figures figures = KillAtSpreadPoints(
      [this](int run) { return std::vector<std::string>{folders_.workingDirectory, "repack", std::to_string(2000 + run)}; },
      [](int) {},
      [this, &price](int run) { return WholeWithOneOf("mods\\tractor.zip", {price, 2000 + run}, price); });
  Report("repack", figures);
  EXPECT_EQ(figures.modsWhole, figures.runs);
  EXPECT_GT(figures.killedWhileRunning, kKillPoints / 2);
  EXPECT_EQ(figures.leftoversAfterStart, 0);
}

TEST_F(CrashTest, AKilledInstallLeavesTheInstalledModWholeAndTheNextStartNothingBeside) {
  fs::create_directories(Host("downloads"));
  MakeTractor("downloads\\tractor.zip", 2);
  MakeTractor("older.zip", 1);
  int price = 0;
  const Figures figures = KillAtSpreadPoints(
      [this](int) { return std::vector<std::string>{folders_.workingDirectory, "install"}; },
      [this](int) {
        // Each run keeps the replaced mod anew, so that a kill can fall into that copy too.
        fs::remove_all(Host("Backup/Ersetzt"));
        fs::copy_file(Host("older.zip"), Host("mods/tractor.zip"), fs::copy_options::overwrite_existing);
      },
      [this, &price](int) {
        // The replaced mod is kept in the backup folder before the install replaces it.
        int kept = 0;
        const bool keptWhole =
            !Exists("Backup/Ersetzt/tractor.zip") || WholeWithOneOf("Backup\\Ersetzt\\tractor.zip", {1}, kept);
        return WholeWithOneOf("mods\\tractor.zip", {1, 2}, price) && keptWhole;
      });
  Report("install", figures);
  EXPECT_EQ(figures.modsWhole, figures.runs);
  EXPECT_GT(figures.killedWhileRunning, kKillPoints / 2);
  EXPECT_EQ(figures.leftoversAfterStart, 0);
}

// A killed unpack leaves the pack whole, in the mods folder or in the backup's "Pakete"
// (both for a moment), and each inner mod whole or not there; the next start removes the
// rest.
TEST_F(CrashTest, AKilledUnpackLeavesThePackAndEveryInnerModWholeAndTheNextStartNothingBeside) {
  fs::create_directories(Host("scratch"));
  const Entries pack = {{"Egge.zip", ModBytes("scratch\\Egge.zip", "Egge")},
                        {"Pflug.zip", ModBytes("scratch\\Pflug.zip", "Pflug")}};
  fs::remove_all(Host("scratch"));
  modNames_ = {"pack.zip", "Egge.zip", "Pflug.zip"};
  const Figures figures = KillAtSpreadPoints(
      [this](int) { return std::vector<std::string>{folders_.workingDirectory, "unpack"}; },
      [this, &pack](int) { OnlyInTheModsFolder("pack.zip", pack); },
      [this, &pack](int) {
        const bool packWhole = Holds("mods\\pack.zip", pack) || Holds("Backup\\Pakete\\pack.zip", pack);
        bool innerWhole = true;
        for (const auto& [name, bytes] : pack) innerWhole = innerWhole && (!Exists("mods/" + name) || Read("mods/" + name) == bytes);
        return packWhole && innerWhole;
      });
  Report("unpack", figures);
  EXPECT_EQ(figures.modsWhole, figures.runs);
  EXPECT_GT(figures.killedWhileRunning, kKillPoints / 2);
  EXPECT_EQ(figures.leftoversAfterStart, 0);
}

// A killed repack of a nested mod leaves it whole: nested in the mods folder or in the
// backup's "Verschachtelt", or repacked with its description at the top.
TEST_F(CrashTest, AKilledRepackOfANestedModLeavesItWholeAndTheNextStartNothingBeside) {
  const Entries nested = {{"Walze/modDesc.xml", "<modDesc><title>Walze</title></modDesc>\n"}, {"Walze/horn.wav", horn_}};
  const Entries repacked = {{"modDesc.xml", nested.at("Walze/modDesc.xml")}, {"horn.wav", horn_}};
  modNames_ = {"Walze.zip"};
  const Figures figures = KillAtSpreadPoints(
      [this](int) { return std::vector<std::string>{folders_.workingDirectory, "nested"}; },
      [this, &nested](int) { OnlyInTheModsFolder("Walze.zip", nested); },
      [this, &nested, &repacked](int) {
        return Holds("mods\\Walze.zip", nested) ||
               (Holds("Backup\\Verschachtelt\\Walze.zip", nested) && Holds("mods\\Walze.zip", repacked));
      });
  Report("nested repack", figures);
  EXPECT_EQ(figures.modsWhole, figures.runs);
  EXPECT_GT(figures.killedWhileRunning, kKillPoints / 2);
  EXPECT_EQ(figures.leftoversAfterStart, 0);
}

}  // namespace
}  // namespace strohvik::fileops
