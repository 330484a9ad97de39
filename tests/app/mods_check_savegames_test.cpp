// The savegames in the "Mods Prüfen" window, driven through the real program with the
// toolkit's input: the mods each savegame needs with the missing ones marked, and the
// filter for the archives no savegame uses.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/app/mods_check_fixture.h"
#include "tests/modcheck/savegame_fixture.h"

namespace strohvik {
namespace {

using savegametest::ModVehicles;
using Rows = std::vector<std::vector<std::string>>;
using FileCodes = std::multiset<std::pair<std::string, std::string>>;

// A mod the game loads and the check finds nothing wrong with; the author keeps two of
// them from being the same mod.
modtest::Entries CleanMod(const std::string& author) {
  std::string description = modtest::ModDescription(
      "<name>x</name><description>x</description><image active=\"store.png\"/><price>1</price>"
      "<xmlFilename>fahrzeug.xml</xmlFilename>");
  description.replace(description.find("Hofmann"), 7, author);
  return {{"modDesc.xml", description},
          {"store.png", modtest::PngBytes()},
          {"fahrzeug.xml", modtest::VehicleFile("1000", "100", "wheat")}};
}

Rows Cells(TGadget& table, int columns) {
  Rows rows;
  for (int row = 0; row < table.RowCount(); ++row) {
    rows.emplace_back();
    for (int column = 0; column < columns; ++column) rows.back().push_back(table.CellText(row, column));
  }
  return rows;
}

// The file and problem of each row, whatever the order shown.
FileCodes FilesAndCodes(TGadget& table) {
  FileCodes shown;
  for (int row = 0; row < table.RowCount(); ++row) {
    const std::string problem = table.CellText(row, 1);
    shown.emplace(table.CellText(row, 0), problem.substr(0, problem.find(':')));
  }
  return shown;
}

class ModsCheckSavegames : public ModsCheckWindow {
 protected:
  // A click on the box of a check box, whose text would not take a click past its end.
  bool Tick(const std::string& name) {
    TGadget& box = G(name);
    SimulateMouseButton(box, true, kMouseLeft, 8, box.Shape().height / 2);
    SimulateMouseButton(box, false, kMouseLeft, 8, box.Shape().height / 2);
    return shell_->HandlePending();
  }
};

TEST_F(ModsCheckSavegames, EachSavegameIsListedWithItsModsAndTheOnesTheGameWouldNotLoadAreMarked) {
  WriteArchive("mods/Egge.zip", CleanMod("Egger"));
  Write("mods/Kipper_18t.zip", "PK\x03\x04 cut short");
  std::vector<std::string> first = ModVehicles("Kipper_18t", "kipper.xml", 3);
  first.push_back("$moddir$Egge/egge.xml");
  first.push_back("data/vehicles/steerable/deutz/deutzAgrotronX720.xml");
  savegametest::WriteSavegame(folder_ / "savegame1", first);
  std::vector<std::string> second = ModVehicles("egge", "egge.xml", 2);
  second.push_back("$moddir$Mähdrescher Groß/drescher.xml");
  savegametest::WriteSavegame(folder_ / "savegame2", second);
  savegametest::WriteSavegame(folder_ / "savegame3", {"data/vehicles/steerable/deutz/deutzAgrotronX720.xml"});
  ASSERT_TRUE(OpenAndWait());

  EXPECT_EQ(G("ModsPruefenSpielstaendeTitel").GetText(), "Spielstände");
  const Rows expected = {
      {"savegame1", "Egge", "1", ""},
      {"savegame1", "Kipper_18t", "3", "„Kipper_18t.zip“ lädt nicht"},
      {"savegame2", "Mähdrescher Groß", "1", "fehlt im Mods-Ordner"},
      {"savegame2", "egge", "2", "im Mods-Ordner nur „Egge.zip“"},
      {"savegame3", "", "", "keine Mods"},
  };
  EXPECT_EQ(Cells(G("ModsPruefenSpielstaende"), 4), expected);

  // A check again reads the savegames again: with the mod back, nothing is marked.
  std::filesystem::remove_all(folder_ / "savegame2");
  WriteArchive("mods/Kipper_18t.zip", CleanMod("Kipper"));
  ASSERT_TRUE(Tick("ModsPruefenGanz"));
  ASSERT_TRUE(WaitForResult());
  const Rows mended = {{"savegame1", "Egge", "1", ""}, {"savegame1", "Kipper_18t", "3", ""},
                       {"savegame3", "", "", "keine Mods"}};
  EXPECT_EQ(Cells(G("ModsPruefenSpielstaende"), 4), mended);
}

TEST_F(ModsCheckSavegames, TheFilterShowsEveryFileNoSavegameUsesCleanOnesToo) {
  WriteArchive("mods/Egge.zip", CleanMod("Egger"));
  WriteArchive("mods/Grubber.zip", CleanMod("Gruber"));
  WriteArchive("mods/Leer.zip", {{"liesmich.txt", "nur Text"}});
  Write("mods/Notiz.txt", "kein Mod");
  savegametest::WriteSavegame(folder_ / "savegame1", ModVehicles("Egge", "egge.xml", 2));
  ASSERT_TRUE(OpenAndWait());
  TGadget& table = G("ModsPruefenTabelle");
  const FileCodes problems = {{"Leer.zip", "no-moddesc"}, {"Notiz.txt", "foreign-file"}};
  ASSERT_EQ(FilesAndCodes(table), problems);

  ASSERT_TRUE(Tick("ModsPruefenUnbenutzt"));
  ASSERT_TRUE(G("ModsPruefenUnbenutzt").Checked());
  const FileCodes unused = {{"Grubber.zip", "keine Probleme"}, {"Leer.zip", "no-moddesc"}, {"Notiz.txt", "foreign-file"}};
  EXPECT_EQ(FilesAndCodes(table), unused);
  // No repair acts on a file without a problem.
  const int clean = RowOf("Grubber.zip");
  ASSERT_GE(clean, 0);
  SimulateRowClick(table, clean);
  ASSERT_TRUE(shell_->HandlePending());
  for (const char* button : {"ModsPruefenUmbenennen", "ModsPruefenInsBackup", "ModsPruefenWegraeumen"})
    EXPECT_FALSE(G(button).Enabled()) << button;

  // Without a savegame beside the folder no file is used; the check again keeps the filter.
  std::filesystem::remove_all(folder_ / "savegame1");
  ASSERT_TRUE(Tick("ModsPruefenGanz"));
  ASSERT_TRUE(WaitForResult());
  FileCodes all = unused;
  all.emplace("Egge.zip", "keine Probleme");
  EXPECT_EQ(FilesAndCodes(table), all);
  EXPECT_TRUE(G("ModsPruefenSpielstaende").RowCount() == 0);

  ASSERT_TRUE(Tick("ModsPruefenUnbenutzt"));
  EXPECT_EQ(FilesAndCodes(table), problems);
}

}  // namespace
}  // namespace strohvik
