// The savegames before the game starts and before a mod leaves the mods folder, through
// the real windows with real input: a savegame that misses a mod asks first, "Abbrechen"
// (also by Enter) starts nothing, and with the mod back the game starts at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "fake_search_path.h"
#include "gui/input_simulation.h"
#include "shell_fixture.h"
#include "tests/modcheck/savegame_fixture.h"

namespace strohvik {
namespace {

namespace fs = std::filesystem;
using savegametest::ModVehicles;
using testing::HasSubstr;

// A one-entry archive body, a modDesc.xml with a German title, which is enough for the mods folder
// to count the mod as present.
modtest::Entries Mod(const std::string& title) {
  return {{"modDesc.xml", "<modDesc descVersion=\"4\"><title><de>" + title + "</de></title></modDesc>"}};
}

// Prepares a game folder with the executable, a category file and mods/Egge.zip. savegame1 uses
// three vehicles of the absent Kipper_18t, one of Egge and one from the base game. savegame2 uses
// two of Egge, so only savegame1 misses a mod.
class SavegameWarning : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // The search path is set up before the first HandlePending reads the settings.
    path_.emplace(folder_ / "bin", true);
    shell_->HandlePending();  // the first pass reads the settings file: mods, Backup and Spiel of the test folder
    Write("Spiel/FarmingSimulator2011.exe", "MZ");
    Write("Kategorien.xml", "<Kategorien>\r\n\t<Kategorien Kategorien=\"1\" />\r\n"
                            "\t<1 Name=\"Traktoren\" num=\"1\" 1=\"Fendt\" />\r\n</Kategorien>\r\n");
    WriteArchive("mods/Egge.zip", Mod("Egge"));
    std::vector<std::string> vehicles = ModVehicles("Kipper_18t", "kipper.xml", 3);
    // The $moddir$ reference is to Egge, which is in the mods folder, and the next line is a
    // base-game path, so neither is missing.
    vehicles.push_back("$moddir$Egge/egge.xml");
    vehicles.push_back("data/vehicles/steerable/deutz/deutzAgrotronX720.xml");
    savegametest::WriteSavegame(folder_ / "savegame1", vehicles);
    savegametest::WriteSavegame(folder_ / "savegame2", ModVehicles("Egge", "egge.xml", 2));
    shell_->AfterEvent(nullptr);  // the executable enables the button
  }

  // True once the driver has recorded any process start.
  bool Started() const { return !driver_->startedProcesses.empty(); }

  // The mod as a load from the folder tree leaves it.
  void Load(const std::string& relative) {
    // Sets the loaded mod directly instead of going through the tree; the other fields are kept as
    // the tree load leaves them.
    App().state.mod = LoadedMod{Sys(relative), "JA", "0", "0"};
    // The tree folder is the archive's parent in system form, with a trailing backslash.
    App().state.treeFolder = Sys(fs::path(relative).parent_path().string()) + "\\";
    shell_->AfterEvent(nullptr);
  }

  std::optional<FakeSearchPath> path_;  // a wine the game starts through
};

TEST_F(SavegameWarning, AMissingModAsksFirstAndAbbrechenStartsNothingTillTheModIsBack) {
  ASSERT_TRUE(Press("SmartButton30"));
  EXPECT_FALSE(Started());
  ASSERT_TRUE(G("ChildWindow14").Shown());
  EXPECT_FALSE(G("Window1").Enabled());
  const std::string warning = G("TextArea6").GetText();
  // Only Kipper_18t is listed, with its count of 3 vehicles from the fixture.
  EXPECT_THAT(warning, HasSubstr("\nsavegame1:\n    Kipper_18t: 3 Fahrzeuge (fehlt im Mods-Ordner)\n"));
  EXPECT_THAT(warning, testing::Not(HasSubstr("savegame2")));
  EXPECT_EQ(DrawnText(G("Button14")), "Abbrechen");

  ASSERT_TRUE(Press("Button14"));
  EXPECT_FALSE(G("ChildWindow14").Shown());
  EXPECT_TRUE(G("Window1").Enabled());
  // Cancelling neither starts the game nor sets an exit code.
  EXPECT_FALSE(Started());
  EXPECT_FALSE(App().exitCode.has_value());

  // With the mod back, the same button starts the game straight away, without the warning.
  WriteArchive("mods/Kipper_18t.zip", Mod("Kipper"));
  EXPECT_FALSE(Press("SmartButton30")) << "the game's end ends the program";
  EXPECT_FALSE(G("ChildWindow14").Shown());
  ASSERT_EQ(driver_->startedProcesses.size(), 1u);
  // The last argument of the started command is the host path of the executable.
  EXPECT_EQ(driver_->startedProcesses[0].back(), Host("Spiel/FarmingSimulator2011.exe"));
  EXPECT_EQ(App().exitCode, 0);
}

TEST_F(SavegameWarning, EnterTakesAbbrechenAndTrotzdemStartenStartsTheGame) {
  ASSERT_TRUE(Press("SmartButton30"));
  ASSERT_TRUE(G("ChildWindow14").Shown());
  // Enter in the warning has the same effect as pressing "Abbrechen".
  SimulateKeyChord(G("ChildWindow14"), "Return");
  ASSERT_TRUE(shell_->HandlePending());
  EXPECT_FALSE(G("ChildWindow14").Shown());
  EXPECT_FALSE(Started());

  ASSERT_TRUE(Press("SmartButton30"));
  // "Trotzdem starten" starts the game despite the missing mod, and the program ends with code 0.
  EXPECT_FALSE(Press("Button15"));
  EXPECT_EQ(driver_->startedProcesses.size(), 1u);
  EXPECT_EQ(App().exitCode, 0);
}

TEST_F(SavegameWarning, AnUnloadableModAndANameDifferingInCaseAreMissingToo) {
  // A zip header followed by junk is reported as a mod that does not load, not as an absent one.
  Write("mods/Kipper_18t.zip", "PK\x03\x04 cut short");
  // savegame3 asks for "egge" while the folder holds "Egge.zip", so the mismatch in case counts as
  // missing and the message names the file that is there.
  savegametest::WriteSavegame(folder_ / "savegame3", ModVehicles("egge", "egge.xml", 1));
  ASSERT_TRUE(Press("SmartButton30"));
  const std::string warning = G("TextArea6").GetText();
  EXPECT_THAT(warning, HasSubstr("    Kipper_18t: 3 Fahrzeuge („Kipper_18t.zip“ lädt nicht)\n"));
  EXPECT_THAT(warning, HasSubstr("\nsavegame3:\n    egge: 1 Fahrzeug (im Mods-Ordner nur „Egge.zip“)\n"));
}

TEST_F(SavegameWarning, ModsPruefenClosesTheWarningAndOpensTheCheckWindowWhichChecksAtOnce) {
  ASSERT_TRUE(Press("SmartButton30"));
  ASSERT_TRUE(Press("Button16"));
  EXPECT_FALSE(G("ChildWindow14").Shown());
  EXPECT_TRUE(G("Window1").Enabled());
  EXPECT_TRUE(G("ModsPruefen").Shown());
  EXPECT_FALSE(Started());
  TGadget& savegames = G("ModsPruefenSpielstaende");
  // Waits up to 60 s for the check to fill its summary, handling events between polls so that the
  // results can arrive.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (G("ModsPruefenZusammenfassung").GetText().empty() && std::chrono::steady_clock::now() < giveUp) {
    ASSERT_TRUE(shell_->HandlePending());
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(savegames.RowCount(), 3);
  EXPECT_EQ(savegames.CellText(1, 1), "Kipper_18t");
  EXPECT_EQ(savegames.CellText(1, 3), "fehlt im Mods-Ordner");
  EXPECT_FALSE(Started());
}

TEST_F(SavegameWarning, DeletingOrMovingAModOfTheModsFolderNamesTheSavegamesThatUseIt) {
  WriteArchive("Backup/Egge.zip", Mod("Egge"));
  const struct {
    const char* archive;
    const char* button;
    const char* window;
    const char* line;
    const char* expected;
  } cases[] = {
      {"mods/Egge.zip", "SmartButton28", "ChildWindow4", "Label49", "Fahrzeuge in savegame1 (1), savegame2 (2)"},
      {"mods/Egge.zip", "SmartButton31", "ChildWindow13", "Label50", "Fahrzeuge in savegame1 (1), savegame2 (2)"},
      {"mods/Egge.zip", "SmartButton26", "ChildWindow13", "Label50", ""},  // a copy takes nothing away
      {"Backup/Egge.zip", "SmartButton28", "ChildWindow4", "Label49", ""},  // the game does not look there
  };
  // Delete (SmartButton28) and move (SmartButton31) of mods/Egge.zip list savegame1 with 1 vehicle
  // and savegame2 with 2. A copy lists nothing, and neither does the same archive in Backup.
  for (const auto& c : cases) {
    Load(c.archive);
    ASSERT_TRUE(Press(c.button));
    ASSERT_TRUE(G(c.window).Shown()) << c.button;
    EXPECT_EQ(G(c.line).GetText(), c.expected) << c.archive << " " << c.button;
    // Closing each dialog before the next case keeps a shown window from being mistaken for the
    // next button's result.
    SimulateCloseRequest(G(c.window));
    ASSERT_TRUE(shell_->HandlePending());
  }
}

}  // namespace
}  // namespace strohvik
