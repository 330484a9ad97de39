// The "Mods Prüfen" window, driven through the real program with the toolkit's input.
#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "platform/process.h"
#include "tests/app/mods_check_fixture.h"
#include "tests/modcheck/savegame_fixture.h"

namespace strohvik {
namespace {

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

// The folder the repo's script writes for the check: one archive (or file) for each
// problem it reports, but "unreadable", which a test run by root cannot make. Linux
// alone: the script is a bash script.
#ifndef _WIN32
TEST_F(ModsCheckWindow, AFolderWithOneArchivePerProblemShowsEachCode) {
  const ProcessResult made =
      RunProcess({"bash", STROHVIK_SOURCE_DIR "/scripts/windows/make-check-folder.sh", folder_.string()}, "");
  ASSERT_TRUE(made.started && made.exitCode == 0);
  ASSERT_TRUE(OpenAndWait());
  ASSERT_TRUE(Click("ModsPruefenGanz"));  // "damaged" needs the whole archives read
  ASSERT_TRUE(WaitForResult());

  const std::set<std::string> expected = {
      "duplicate",   "probable-copy",    "name-invalid",       "same-mod",    "no-version", "no-store-picture",
      "missing-entry", "not-in-shop",    "store-picture-unreadable", "moddesc-unreadable", "nested", "no-moddesc",
      "mod-pack",    "not-zip",          "foreign-file",       "damaged"};
  EXPECT_EQ(ShownCodes(), expected);
}
#endif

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
  savegametest::WriteSavegame(folder_ / "savegame1", savegametest::ModVehicles("Leer499", "leer.xml", 1));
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
  // An archive not read would look missing to the savegame that uses it.
  EXPECT_EQ(G("ModsPruefenSpielstaende").RowCount(), 0);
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

// The name has an umlaut, blanks and "|"; the main window then works on that archive.
TEST_F(ModsCheckWindow, ADoubleClickOnARowLoadsItsModAndListsItsFolderInTheTree) {
  WriteProblemFolder();
  WriteArchive("mods/Mäher " TEST_NAME_BAR " Neu 2.zip", {{"modDesc.xml", modtest::ModDescription("store.png")}});
  ASSERT_TRUE(OpenAndWait());
  const int row = RowOf("Mäher " TEST_NAME_BAR " Neu 2.zip", "name-invalid");
  ASSERT_GE(row, 0);

  SimulateRowDoubleClick(G("ModsPruefenTabelle"), row);
  ASSERT_TRUE(shell_->HandlePending());
  EXPECT_EQ(App().state.mod.modPath, Sys("mods") + "\\Mäher " TEST_NAME_BAR " Neu 2.zip");
  EXPECT_EQ(App().state.treeFolder, Sys("mods") + "\\");
  EXPECT_EQ(G("TextField7").GetText(), "Mäher " TEST_NAME_BAR " Neu 2.zip");
  TGadget& tree = G("TreeView3");
  ASSERT_NE(tree.SelectedNode(), nullptr);
  EXPECT_EQ(tree.SelectedNode()->Text(), "Mäher " TEST_NAME_BAR " Neu 2.zip");
  EXPECT_TRUE(G("SmartButton28").Enabled());

  // A row of a file that is no mod loads nothing.
  SimulateRowDoubleClick(G("ModsPruefenTabelle"), RowOf("Notiz.txt"));
  ASSERT_TRUE(shell_->HandlePending());
  EXPECT_EQ(App().state.mod.modPath, Sys("mods") + "\\Mäher " TEST_NAME_BAR " Neu 2.zip");
}

TEST_F(ModsCheckWindow, ADoubleClickLoadsNothingWhileADialogActsOnTheLoadedMod) {
  WriteProblemFolder();
  ASSERT_TRUE(OpenAndWait());
  SimulateRowDoubleClick(G("ModsPruefenTabelle"), RowOf("1Traktor.zip"));
  ASSERT_TRUE(shell_->HandlePending());
  ASSERT_EQ(App().state.mod.modPath, Sys("mods") + "\\1Traktor.zip");
  ASSERT_TRUE(Press("SmartButton28"));  // the delete window, for 1Traktor.zip
  ASSERT_TRUE(G("ChildWindow4").Shown());

  SimulateRowDoubleClick(G("ModsPruefenTabelle"), RowOf("Leer.zip"));
  ASSERT_TRUE(shell_->HandlePending());
  EXPECT_EQ(App().state.mod.modPath, Sys("mods") + "\\1Traktor.zip");
}

TEST_F(ModsCheckWindow, ArchivesWithProblemsAreMarkedInTheTreeUntilItListsAnotherFolder) {
  WriteProblemFolder();
  WriteArchive("mods/Mod_Gut.zip", {{"modDesc.xml", modtest::ModDescription("store.png")}});
  WriteArchive("mods/2 Leer.zip", {{"liesmich.txt", "zwei"}});
  WriteArchive("Backup/Mod_Alt.zip", {{"liesmich.txt", "alt"}});
  ASSERT_TRUE(OpenAndWait());
  ASSERT_TRUE(Press("SmartButton33"));  // the tree lists the mods folder

  std::map<std::string, std::string> marks = TreeMarks();
  EXPECT_EQ(marks.count("Mod_Gut.zip"), RowOf("Mod_Gut.zip") >= 0 ? 1u : 0u);
  ASSERT_EQ(marks.count("2 Leer.zip"), 1u);
  std::string texts;  // one per problem, in the order the check found them
  for (const CheckRow& row : App().state.modsCheck.rows) {
    if (row.file == "2 Leer.zip") texts += (texts.empty() ? "" : "\n") + row.found.text;
  }
  EXPECT_TRUE(texts.find('\n') != std::string::npos) << texts;
  EXPECT_EQ(marks["2 Leer.zip"], texts);
  EXPECT_EQ(marks.count("Leer.zip"), 1u);
  ASSERT_EQ(marks.count("1Traktor.zip"), 1u);

  // Refilled for the same folder, the marks stay; the check run again takes them away
  // until its result is there.
  ASSERT_TRUE(Press("SmartButton33"));
  EXPECT_EQ(TreeMarks(), marks);
  SimulateMenuChoice(G("Window1#ModsPruefen"));
  ASSERT_TRUE(shell_->HandlePending());
  if (G("ModsPruefenZusammenfassung").GetText().empty()) {
    EXPECT_TRUE(TreeMarks().empty());
  }
  ASSERT_TRUE(WaitForResult());
  EXPECT_EQ(TreeMarks(), marks);

  // Another folder listed: gone, and not back when the mods folder is listed again.
  App().state.settings.modsFolder = Sys("Backup") + "\\";
  ASSERT_TRUE(Press("SmartButton33"));
  EXPECT_TRUE(TreeMarks().empty());
  App().state.settings.modsFolder = Sys("mods") + "\\";
  ASSERT_TRUE(Press("SmartButton33"));
  EXPECT_TRUE(TreeMarks().empty());
}

// Many copies of one archive: each pair is a duplicate, each archive one row.
TEST_F(ModsCheckWindow, EachOfManyIdenticalCopiesHasOneDuplicateRow) {
  WriteArchive("mods/Mod_Kopie0.zip", {{"liesmich.txt", "gleich"}});
  for (int index = 1; index < 30; ++index)
    std::filesystem::copy_file(folder_ / "mods/Mod_Kopie0.zip", folder_ / ("mods/Mod_Kopie" + std::to_string(index) + ".zip"));
  ASSERT_TRUE(OpenAndWait());
  int duplicates = 0;
  TGadget& table = G("ModsPruefenTabelle");
  for (int row = 0; row < table.RowCount(); ++row) duplicates += table.CellText(row, 1).starts_with("duplicate") ? 1 : 0;
  EXPECT_EQ(duplicates, 30);
  EXPECT_TRUE(table.CellText(RowOf("Mod_Kopie5.zip", "duplicate"), 2).ends_with(" und 28 weitere"));
}

// The check reads while the main window installs: the archive it may have read half
// written is read again once the install is done.
TEST_F(ModsCheckWindow, AnInstallDuringTheCheckIsCheckedAgainAfterwards) {
  for (int index = 0; index < 300; ++index)
    WriteArchive("mods/Leer" + std::to_string(index) + ".zip", {{"liesmich.txt", std::to_string(index)}});
  const std::string download = WriteArchive("downloads/Mod_Neu.zip", {{"modDesc.xml", modtest::ModDescription("store.png")}});
  driver_->fileAnswers.push_back(download);
  ASSERT_TRUE(Press("SmartButton25"));
  ASSERT_EQ(App().state.mod.modPath, download);

  SimulateMenuChoice(G("Window1#ModsPruefen"));
  ASSERT_TRUE(shell_->HandlePending());
  // The worker has listed the folder once it counts the archives.
  ASSERT_TRUE(HandleUntil([&] { return !G("ModsPruefenFortschritt").GetText().empty(); }));
  ASSERT_TRUE(Press("SmartButton27"));
  ASSERT_TRUE(Press("SmartButton43"));
  ASSERT_TRUE(std::filesystem::exists(folder_ / "mods/Mod_Neu.zip"));
  ASSERT_TRUE(WaitForResult());

  EXPECT_TRUE(G("ModsPruefenZusammenfassung").GetText().starts_with("301 Mods"))
      << G("ModsPruefenZusammenfassung").GetText();
  EXPECT_EQ(G("ModsPruefenFortschritt").GetText(), "301 von 301");
  // More rows than one share of the table: each row reached it, under its own key.
  TGadget& table = G("ModsPruefenTabelle");
  const std::vector<CheckRow>& rows = App().state.modsCheck.rows;
  ASSERT_GT(rows.size(), 300u);
  ASSERT_EQ(static_cast<size_t>(table.RowCount()), rows.size());
  for (int row = 0; row < table.RowCount(); ++row)
    EXPECT_EQ(table.CellText(row, 1), rows.at(static_cast<size_t>(table.RowKey(row))).problem) << row;
}

TEST_F(ModsCheckWindow, EndingTheProgramDuringTheCheckEndsItsWorkerAndLeavesTheFolderAsItWas) {
  for (int index = 0; index < 300; ++index)
    WriteArchive("mods/Leer" + std::to_string(index) + ".zip", {{"liesmich.txt", std::to_string(index)}});
  const std::set<std::string> before = ModsFolder();
  SimulateMenuChoice(G("Window1#ModsPruefen"));
  ASSERT_TRUE(shell_->HandlePending());
  ASSERT_NE(App().state.modsCheck.run, nullptr);

  SimulateCloseRequest(G("Window1"));
  EXPECT_FALSE(shell_->HandlePending());
  EXPECT_EQ(App().state.modsCheck.run, nullptr);
  EXPECT_EQ(ModsFolder(), before);
}

}  // namespace
}  // namespace strohvik
