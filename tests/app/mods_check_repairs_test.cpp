// The repairs of the "Mods Prüfen" window, pressed with the mouse in the real program:
// each leaves the folder as its question says, and one that cannot be done leaves it
// as it was, with the reason in both status lines.
#include <functional>
#include <optional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/app/mods_check_fixture.h"
#ifndef _WIN32
#include "tests/platform/file_size_limit.h"
#endif

namespace strohvik {
namespace {

using Files = std::map<std::string, std::string>;

// The smallest mod the check accepts: a description naming store.png, and that picture.
modtest::Entries Mod() { return {{"modDesc.xml", modtest::ModDescription("store.png")}, {"store.png", modtest::PngBytes()}}; }

// The using-declarations make these fixture members public, so the setUp and fault functions in
// the case tables, which receive a ModsCheckRepairs&, can call them.
class ModsCheckRepairs : public ModsCheckWindow {
 public:
  using ShellFixture::folder_;
  using ShellFixture::Read;
  using ShellFixture::Write;
  using ShellFixture::WriteArchive;
#ifndef _WIN32
  std::optional<ScopedFileSizeLimit> limit_;  // a full disk while it lives
#endif

 protected:
  // Opens the window, waits for the check and selects the row with a click.
  void SelectRow(const std::string& file, const std::string& code) {
    ASSERT_TRUE(OpenAndWait());
    const int row = RowOf(file, code);
    ASSERT_GE(row, 0) << file << " " << code;
    SimulateRowClick(G("ModsPruefenTabelle"), row);
    ASSERT_TRUE(shell_->HandlePending());
  }

  // Collects the texts of the enabled buttons, not their names, so the result can be compared with
  // buttonText.
  std::set<std::string> EnabledRepairs() {
    std::set<std::string> enabled;
    for (const char* button : kButtons) {
      if (G(button).Enabled()) enabled.insert(G(button).GetText());
    }
    return enabled;
  }

  // The button, then "Ja" in the question it asks; waits for the check that follows.
  void Repair(const std::string& button) {
    ASSERT_TRUE(Click(button));
    ASSERT_TRUE(G("ModsPruefenFrage").Shown());
    ASSERT_TRUE(Click("ModsPruefenJa"));
    EXPECT_FALSE(G("ModsPruefenFrage").Shown());
    ASSERT_TRUE(WaitForResult());
  }

  // A std::map orders the paths, so every "Backup/..." path comes before every "mods/..." path
  // ('B' sorts before 'm'); the expected after lists follow that order.
  Files Folders() const {
    Files files;
    for (const char* folder : {"mods", "Backup"}) {
      for (const auto& [path, bytes] : FilesBelow(folder)) files[std::string(folder) + "/" + path] = bytes;
    }
    return files;
  }

  // The five repair buttons, one for each repair the window offers.
  static constexpr const char* kButtons[] = {"ModsPruefenUmbenennen", "ModsPruefenInsBackup", "ModsPruefenAuspacken",
                                             "ModsPruefenNeuPacken", "ModsPruefenWegraeumen"};
};

struct WindowRepair {
  const char* name;
  std::function<void(ModsCheckRepairs&)> setUp;
  std::string file;
  std::string code;
  const char* button;
  const char* buttonText;
  // Sorted as Folders() returns them, with the folder as prefix.
  std::vector<std::string> after;  // every file below mods and Backup
};
void PrintTo(const WindowRepair& repair, std::ostream* out) { *out << repair.name; }

class EachRepair : public ModsCheckRepairs, public testing::WithParamInterface<WindowRepair> {};

const WindowRepair kRepairs[] = {
    {"Rename", [](ModsCheckRepairs& t) { t.WriteArchive("mods/Mäher " TEST_NAME_BAR " Neu.zip", Mod()); }, "Mäher " TEST_NAME_BAR " Neu.zip",
     "name-invalid", "ModsPruefenUmbenennen", "Umbenennen", {"mods/M_her___Neu.zip"}},
    {"DuplicateIntoTheBackup",
     [](ModsCheckRepairs& t) {
       t.WriteArchive("mods/Wagen.zip", Mod());
       t.Write("mods/Wagen_Neu.zip", t.Read("mods/Wagen.zip"));
     },
     "Wagen_Neu.zip", "duplicate", "ModsPruefenInsBackup", "Ins Backup",
     {"Backup/Doppelt/Wagen_Neu.zip", "mods/Wagen.zip"}},
    {"UnpackAPack",
     [](ModsCheckRepairs& t) {
       t.WriteArchive("stage/Erster.zip", Mod());
       t.WriteArchive("mods/Paket.zip", {{"Erster.zip", t.Read("stage/Erster.zip")}, {"Zweiter Mod.zip", t.Read("stage/Erster.zip")}});
     },
     "Paket.zip", "mod-pack", "ModsPruefenAuspacken", "Auspacken",
     {"Backup/Pakete/Paket.zip", "mods/Erster.zip", "mods/Zweiter Mod.zip"}},
    {"RepackANestedMod",
     [](ModsCheckRepairs& t) {
       t.WriteArchive("mods/Verschachtelt.zip", {{"Traktor/modDesc.xml", modtest::ModDescription("store.png")},
                                                 {"Traktor/store.png", modtest::PngBytes()}});
     },
     "Verschachtelt.zip", "nested", "ModsPruefenNeuPacken", "Neu packen",
     {"Backup/Verschachtelt/Verschachtelt.zip", "mods/Verschachtelt.zip"}},
    {"PutAwayAForeignFile", [](ModsCheckRepairs& t) { t.Write("mods/Anleitung für Mäher " TEST_NAME_BAR " 2.txt", "lesen"); },
     "Anleitung für Mäher " TEST_NAME_BAR " 2.txt", "foreign-file", "ModsPruefenWegraeumen", "Wegräumen",
     {"Backup/Weggeräumt/Anleitung für Mäher " TEST_NAME_BAR " 2.txt"}},
};

TEST_P(EachRepair, IsOfferedAloneAndLeavesTheFolderAsItsQuestionSays) {
  const WindowRepair& repair = GetParam();
  repair.setUp(*this);
  // Removed before the check, so stage/ adds nothing to the window or to Folders().
  std::filesystem::remove_all(folder_ / "stage");
  SelectRow(repair.file, repair.code);
  // Exactly one button may be enabled: the one for this row's problem.
  EXPECT_EQ(EnabledRepairs(), std::set<std::string>{repair.buttonText});

  ASSERT_TRUE(Click(repair.button));
  ASSERT_TRUE(G("ModsPruefenFrage").Shown());
  // The question must name the file inside German quotation marks.
  EXPECT_NE(G("ModsPruefenFrageText").GetText().find("„" + repair.file + "“"), std::string::npos)
      << G("ModsPruefenFrageText").GetText();
  ASSERT_TRUE(Click("ModsPruefenJa"));
  ASSERT_TRUE(WaitForResult());

  const std::string status = G("ModsPruefenStatus").GetText();
  EXPECT_FALSE(status.empty());
  EXPECT_EQ(status.find("Fehler"), std::string::npos) << status;
  // The main window's status line must carry the same text as the window's own.
  EXPECT_EQ(G("Label41").GetText(), status);
  std::vector<std::string> after;
  for (const auto& [path, bytes] : Folders()) after.push_back(path);
  EXPECT_EQ(after, repair.after);
  // The table is the folder's as it is now.
  EXPECT_EQ(RowOf(repair.file, repair.code), -1);
  EXPECT_TRUE(G("ModsPruefen").Enabled());
}

INSTANTIATE_TEST_SUITE_P(Window, EachRepair, testing::ValuesIn(kRepairs),
                         [](const auto& info) { return std::string(info.param.name); });

// Faults that strike between the check and the repair.
struct WindowFault {
  const char* name;
  std::function<void(ModsCheckRepairs&)> setUp;
  std::function<void(ModsCheckRepairs&)> fault;
  std::string file;
  std::string code;
  const char* button;
  std::string why;
};
void PrintTo(const WindowFault& fault, std::ostream* out) { *out << fault.name; }


// In FullDisk the 64 KiB (65536-byte) video is far larger than the 16 KiB (16384-byte) limit, so
// any write that moves it fails.
const WindowFault kFaults[] = {
    {"RenameToANameThatExists", [](ModsCheckRepairs& t) { t.WriteArchive("mods/Kipper neu.zip", Mod()); },
     [](ModsCheckRepairs& t) { t.Write("mods/Kipper_neu.zip", "ein anderer Mod"); }, "Kipper neu.zip",
     "name-invalid", "ModsPruefenUmbenennen", "„Kipper_neu.zip“ gibt es schon"},
    // Root may write in any folder; a file where the backup folder should be stops it too.
    {"BackupFolderUnwritable",
     [](ModsCheckRepairs& t) {
       t.WriteArchive("mods/Wagen.zip", Mod());
       t.Write("mods/Wagen_Neu.zip", t.Read("mods/Wagen.zip"));
     },
     [](ModsCheckRepairs& t) {
       std::filesystem::remove_all(t.folder_ / "Backup");
       t.Write("Backup", "eine Datei");
     },
     "Wagen_Neu.zip", "duplicate", "ModsPruefenInsBackup", "kann nicht angelegt werden"},
#ifndef _WIN32
    // Every write of the repair is larger than a full disk lets a file grow (Linux alone).
    {"FullDisk", [](ModsCheckRepairs& t) { t.Write("mods/Video.mp4", std::string(64 << 10, 'v')); },
     [](ModsCheckRepairs& t) { t.limit_.emplace(16 << 10); }, "Video.mp4", "foreign-file", "ModsPruefenWegraeumen",
     "Fehler: "},
#endif
};

class EachFault : public ModsCheckRepairs, public testing::WithParamInterface<WindowFault> {};

TEST_P(EachFault, LeavesTheFolderAsItWasAndSaysWhy) {
  const WindowFault& fault = GetParam();
  fault.setUp(*this);
  SelectRow(fault.file, fault.code);
  // The snapshot is taken after the fault, so the fault's own changes count as part of the folder
  // that must stay.
  fault.fault(*this);
  const Files before = Folders();

  ASSERT_TRUE(Click(fault.button));
  ASSERT_TRUE(Click("ModsPruefenJa"));
#ifndef _WIN32
  limit_.reset();
#endif
  ASSERT_TRUE(WaitForResult());

  const std::string status = G("ModsPruefenStatus").GetText();
  EXPECT_TRUE(status.starts_with("Fehler: ")) << status;
  EXPECT_NE(status.find(fault.why), std::string::npos) << status;
  EXPECT_EQ(G("Label41").GetText(), status);
  // The files and their bytes must be exactly as they were before the button was pressed.
  EXPECT_EQ(Folders(), before);
}

INSTANTIATE_TEST_SUITE_P(Window, EachFault, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModsCheckRepairs, AbbrechenInTheQuestionChangesNothing) {
  WriteArchive("mods/Mäher " TEST_NAME_BAR " Neu.zip", Mod());
  SelectRow("Mäher " TEST_NAME_BAR " Neu.zip", "name-invalid");
  const Files before = Folders();
  ASSERT_TRUE(Click("ModsPruefenUmbenennen"));
  ASSERT_TRUE(G("ModsPruefenFrage").Shown());
  // While the question is open, the check button is disabled.
  EXPECT_FALSE(G("ModsPruefen").Enabled());
  ASSERT_TRUE(Click("ModsPruefenNein"));
  EXPECT_FALSE(G("ModsPruefenFrage").Shown());
  EXPECT_TRUE(G("ModsPruefen").Enabled());
  EXPECT_EQ(Folders(), before);
  // Cancelling writes no status.
  EXPECT_EQ(G("ModsPruefenStatus").GetText(), "");
}

// A row whose problem no repair mends offers none.
TEST_F(ModsCheckRepairs, ARowWithoutARepairEnablesNoButton) {
  WriteArchive("mods/Leer.zip", {{"liesmich.txt", "nur Text"}});
  // An archive without a description is listed as "no-moddesc", a problem that none of the five
  // buttons mends.
  SelectRow("Leer.zip", "no-moddesc");
  EXPECT_TRUE(EnabledRepairs().empty());
}

}  // namespace
}  // namespace strohvik
