// The "Mods Prüfen" window, driven through the real program with the toolkit's input.
#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "tests/app/shell_fixture.h"

namespace strohvik {
namespace {

class ModsCheckWindow : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    shell_->Start();
    shell_->HandlePending();
  }

  // A folder with one archive for each of a few problems, and a stray file.
  void WriteProblemFolder() {
    WriteArchive("mods/1Traktor.zip", {{"modDesc.xml", modtest::ModDescription("store.png")}});
    WriteArchive("mods/Leer.zip", {{"liesmich.txt", "nur Text"}});
    Write("mods/Notiz.txt", "kein Mod");
  }

  // Handles events until the check has reported its result. The guard only keeps a
  // broken check from hanging the run.
  bool WaitForResult() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (G("ModsPruefenZusammenfassung").GetText().empty()) {
      if (!shell_->HandlePending() || std::chrono::steady_clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  std::set<std::string> ShownCodes() {
    std::set<std::string> codes;
    TGadget& table = G("ModsPruefenTabelle");
    for (int row = 0; row < table.RowCount(); ++row) {
      const std::string problem = table.CellText(row, 1);
      codes.insert(problem.substr(0, problem.find(':')));
    }
    return codes;
  }
};

TEST_F(ModsCheckWindow, TheMenuItemOpensTheWindowAndTheTableShowsEachProblemOfTheFolder) {
  WriteProblemFolder();
  ASSERT_FALSE(G("ModsPruefen").Shown());
  SimulateMenuChoice(G("Window1#ModsPruefen"));
  ASSERT_TRUE(shell_->HandlePending());
  EXPECT_TRUE(G("ModsPruefen").Shown());
  EXPECT_EQ(G("ModsPruefen").GetText(), "Mods Prüfen");
  ASSERT_TRUE(WaitForResult());

  const std::set<std::string> codes = ShownCodes();
  for (const char* code : {"name-invalid", "no-moddesc", "foreign-file"}) EXPECT_TRUE(codes.count(code)) << code;
  TGadget& table = G("ModsPruefenTabelle");
  for (int row = 0; row < table.RowCount(); ++row) {
    if (table.CellText(row, 1).starts_with("name-invalid")) {
      EXPECT_EQ(table.CellText(row, 0), "1Traktor.zip");
      EXPECT_EQ(table.CellText(row, 2), "Umbenennen in Mod_1Traktor.zip");
    }
  }
  EXPECT_TRUE(G("ModsPruefenZusammenfassung").GetText().starts_with("3 Mods, 3 mit Problemen"))
      << G("ModsPruefenZusammenfassung").GetText();
  EXPECT_EQ(G("ModsPruefenFortschritt").GetText(), "2 von 2");
  EXPECT_FALSE(G("ModsPruefenAbbrechen").Enabled());
}

// The problem codes, row by row as shown.
std::vector<std::string> Codes(TGadget& table) {
  std::vector<std::string> codes;
  for (int row = 0; row < table.RowCount(); ++row) {
    const std::string problem = table.CellText(row, 1);
    codes.push_back(problem.substr(0, problem.find(':')));
  }
  return codes;
}

TEST_F(ModsCheckWindow, AClickOnAHeadingSortsByItsColumnAndASecondTurnsTheOrder) {
  WriteProblemFolder();
  WriteArchive("mods/Ä Mähdrescher.zip", {{"liesmich.txt", "anderer Text"}});
  SimulateMenuChoice(G("Window1#ModsPruefen"));
  ASSERT_TRUE(shell_->HandlePending());
  ASSERT_TRUE(WaitForResult());
  TGadget& table = G("ModsPruefenTabelle");

  SimulateHeadingClick(table, 1);
  std::vector<std::string> first = Codes(table);
  SimulateHeadingClick(table, 1);
  std::vector<std::string> second = Codes(table);
  std::reverse(second.begin(), second.end());
  EXPECT_EQ(first, second);
  const bool ascending = std::is_sorted(first.begin(), first.end());
  std::reverse(first.begin(), first.end());
  EXPECT_TRUE(ascending || std::is_sorted(first.begin(), first.end()));
  EXPECT_GT(std::set<std::string>(second.begin(), second.end()).size(), 2u);
  // The file stays with its problem when the rows move.
  for (int row = 0; row < table.RowCount(); ++row) {
    if (table.CellText(row, 0) == "Ä Mähdrescher.zip") {
      EXPECT_TRUE(table.CellText(row, 1).starts_with("name-invalid") || table.CellText(row, 1).starts_with("no-moddesc"));
    }
  }
}

TEST_F(ModsCheckWindow, CtrlPOpensItAndTheCheckBoxChecksAgainWhenClicked) {
  WriteProblemFolder();
  G("Window1").Activate();
  shell_->HandlePending();
  SimulateKeyChord(G("Window1"), "Ctrl+P");
  ASSERT_TRUE(shell_->HandlePending());
  ASSERT_TRUE(G("ModsPruefen").Shown());
  ASSERT_TRUE(WaitForResult());
  const int rows = G("ModsPruefenTabelle").RowCount();

  TGadget& verify = G("ModsPruefenGanz");
  SimulateMouseButton(verify, true, kMouseLeft, 8, verify.Shape().height / 2);
  SimulateMouseButton(verify, false, kMouseLeft, 8, verify.Shape().height / 2);
  ASSERT_TRUE(shell_->HandlePending());
  EXPECT_TRUE(verify.Checked());
  ASSERT_TRUE(WaitForResult());
  EXPECT_EQ(G("ModsPruefenTabelle").RowCount(), rows);
}

TEST_F(ModsCheckWindow, AbbrechenStopsTheCheckAndShowsWhatWasRead) {
  // Each archive differs, so each has one problem and one row.
  for (int index = 0; index < 500; ++index)
    WriteArchive("mods/Leer" + std::to_string(index) + ".zip", {{"liesmich.txt", std::to_string(index)}});
  SimulateMenuChoice(G("Window1#ModsPruefen"));
  ASSERT_TRUE(shell_->HandlePending());
  TGadget& stop = G("ModsPruefenAbbrechen");
  ASSERT_TRUE(stop.Enabled());
  SimulateMouseButton(stop, true, kMouseLeft, stop.Shape().width / 2, stop.Shape().height / 2);
  SimulateMouseButton(stop, false, kMouseLeft, stop.Shape().width / 2, stop.Shape().height / 2);
  ASSERT_TRUE(WaitForResult());

  const std::string summary = G("ModsPruefenZusammenfassung").GetText();
  EXPECT_TRUE(summary.starts_with("Abgebrochen: ")) << summary;
  EXPECT_LT(G("ModsPruefenTabelle").RowCount(), 500);
  EXPECT_FALSE(stop.Enabled());
}

TEST_F(ModsCheckWindow, ClosingTheWindowDuringTheCheckEndsItsWorker) {
  for (int index = 0; index < 40; ++index)
    WriteArchive("mods/Leer" + std::to_string(index) + ".zip", {{"liesmich.txt", "nur Text"}});
  SimulateMenuChoice(G("Window1#ModsPruefen"));
  ASSERT_TRUE(shell_->HandlePending());
  SimulateCloseRequest(G("ModsPruefen"));
  ASSERT_TRUE(shell_->HandlePending());
  EXPECT_FALSE(G("ModsPruefen").Shown());
  EXPECT_EQ(App().state.modsCheck.run, nullptr);
  // The stopped run's last report, still on its way, changes nothing in the hidden window.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(shell_->HandlePending());
  EXPECT_EQ(G("ModsPruefenTabelle").RowCount(), 0);
}

}  // namespace
}  // namespace strohvik
