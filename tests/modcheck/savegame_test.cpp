// Savegames beside the mods folder, as the game writes them: which mods each needs with
// how many vehicles, which of them the game would not load, and what a damaged, empty or
// very large vehicles.xml gives. The check only reads them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "modcheck/archive_check.h"
#include "modcheck/entity_text.h"
#include "modcheck/savegame_check.h"
#include "modcheck/savegame_folders.h"
#include "modcheck/savegame_vehicles.h"
#include "platform/host_path.h"
#include "tests/modcheck/savegame_fixture.h"
#include "tests/mods/mod_test_support.h"

namespace strohvik {
namespace {

namespace fs = std::filesystem;
using savegametest::Join;
using savegametest::ModVehicles;
using savegametest::WriteSavegame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The entries of a minimal archive: only a modDesc.xml with the given text as its German title.
// The savegame tests pass the archive's file name as that text.
modtest::Entries Mod(const std::string& title) {
  return {{"modDesc.xml", "<modDesc descVersion=\"4\"><title><de>" + title + "</de></title></modDesc>"}};
}

// Lays out the game's folders under the test root: the mods folder at game/mods, and each savegame
// folder beside it at game/<name>.
class Savegames : public modtest::ModTest {
 protected:
  void SetUp() override {
    ModTest::SetUp();
    // The mods folder exists even in tests that make no mod, so the savegames beside it are always
    // found.
    fs::create_directories(Host("game/mods"));
  }
  void MakeMod(const std::string& name) const { MakeArchive("game/mods/" + name, Mod(name)); }
  // Writes careerSavegame.xml and vehicles.xml through the fixture, so the names arrive in
  // ISO-8859-1 with entities, as the game writes them.
  void MakeSavegame(const std::string& name, const std::vector<std::string>& vehicles) const {
    WriteSavegame(Host("game/" + name), vehicles);
  }
  // The mods folder is given in its system form, with backslashes and a final separator.
  std::vector<SavegameRecord> Check() const { return CheckSavegamesOfFolder(Sys("game\\mods\\")); }
  // Keeps the order of record.problems, so a comparison with ElementsAre checks the order as well
  // as the codes.
  std::vector<std::string> Codes(const SavegameRecord& record) const {
    std::vector<std::string> codes;
    for (const Problem& problem : record.problems) codes.push_back(problem.code);
    return codes;
  }
};

// Nine vehicles in all: two of the game's own under data/, plus 2+1+1+1+3 from five mods. Only
// Kipper_18t and Egge have an archive under exactly their name that the game would load.
TEST_F(Savegames, CountTheVehiclesOfEachModAndOfTheGameAndNameTheModsTheGameWouldNotLoad) {
  MakeMod("Kipper_18t.zip");
  MakeMod("Egge.zip");
  MakeMod("kuhstall.zip");
  // The archive is present under the name the savegame wants, but its bytes start with the RAR
  // signature, so it is refused for its content and not for its absence.
  WriteFile("game/mods/Grubber.zip", std::string("Rar!\x1a\x07\x00", 7) + "rest of a rar archive");
  MakeSavegame("savegame1", Join({{"data/vehicles/steerable/deutz/deutzAgrotronX720.xml"},
                                  ModVehicles("Kipper_18t", "kipper.xml", 2),
                                  ModVehicles("Egge", "egge.xml", 1),
                                  ModVehicles("Grubber", "grubber.xml", 1),
                                  ModVehicles("Kuhstall", "stall.xml", 1),
                                  ModVehicles("Fendt_Vario", "vario.xml", 3),
                                  {"data/vehicles/trailers/krone/kroneEmsland.xml"}}));
  const auto savegames = Check();
  ASSERT_EQ(savegames.size(), 1u);
  const SavegameRecord& record = savegames[0];
  EXPECT_EQ(record.savegame, "savegame1");
  // Counts cover every mod the savegame names, loadable or not; the two data/ paths go to
  // baseVehicles instead.
  EXPECT_EQ(record.uses, (std::map<std::string, size_t>{
                             {"Egge", 1}, {"Fendt_Vario", 3}, {"Grubber", 1}, {"Kipper_18t", 2}, {"Kuhstall", 1}}));
  EXPECT_EQ(record.baseVehicles, 2u);
  // The missing names come in alphabetical order, which is also the order of the problems below:
  // Fendt_Vario, Grubber, Kuhstall.
  EXPECT_THAT(MissingNames(record), ElementsAre("Fendt_Vario", "Grubber", "Kuhstall"));
  ASSERT_THAT(Codes(record), ElementsAre("missing-mod", "missing-mod", "missing-mod"));
  // Fendt_Vario has no archive at all. The text gives the vehicle count and groups the vehicle
  // files as "3× vario.xml".
  EXPECT_EQ(record.problems[0].text,
            "Der Spielstand braucht den Mod „Fendt_Vario“ für 3 Fahrzeuge (3× vario.xml). Im Mods-Ordner gibt es kein "
            "„Fendt_Vario.zip“. Beim Laden lässt das Spiel diese Fahrzeuge ohne Meldung weg, und das nächste Speichern "
            "löscht sie für immer.");
  EXPECT_THAT(record.problems[1].text, HasSubstr("für 1 Fahrzeug (grubber.xml). Das Spiel lädt „Grubber.zip“ nicht: "
                                                 "Die Datei ist ein RAR-Archiv"));
  // The game looks names up exactly: the archive meant is named, and left alone.
  EXPECT_THAT(record.problems[2].text, HasSubstr("Im Mods-Ordner liegt nur „kuhstall.zip“, und das Spiel "
                                                 "unterscheidet Groß- und Kleinschreibung. Bitte das Archiv in "
                                                 "„Kuhstall.zip“ umbenennen."));
  // meantArchive is filled only when an archive matches the name apart from case; Fendt_Vario has
  // none, so its value stays empty.
  EXPECT_EQ(record.problems[2].suggestion.meantArchive, "kuhstall.zip");
  EXPECT_EQ(record.problems[0].suggestion.meantArchive, "");
}

// The fixture writes these names as ISO-8859-1 bytes, with "&" as "&amp;". The check must decode
// both before it can compare a name with the archive's UTF-8 file name.
TEST_F(Savegames, NamesWithUmlautsBlanksAndEntitiesAreTheArchivesNames) {
  MakeMod("Güllefass 20m³.zip");
  MakeMod("Hof&Co.zip");
  MakeSavegame("savegame2", Join({ModVehicles("Güllefass 20m³", "fass.xml", 2), ModVehicles("Hof&Co", "hof.xml", 1),
                                  ModVehicles("Mähwerk", "mäher.xml", 1)}));
  const auto savegames = Check();
  ASSERT_EQ(savegames.size(), 1u);
  // uses is ordered by bytes: G, H and M sort the same way in UTF-8 as in plain letters.
  EXPECT_THAT(savegames[0].uses, ElementsAre(std::pair<const std::string, size_t>{"Güllefass 20m³", 2},
                                             std::pair<const std::string, size_t>{"Hof&Co", 1},
                                             std::pair<const std::string, size_t>{"Mähwerk", 1}));
  // A name the game refuses keeps the archive out of the game all the same.
  EXPECT_THAT(MissingNames(savegames[0]), ElementsAre("Güllefass 20m³", "Hof&Co", "Mähwerk"));
  // The archive exists under the decoded name, yet it is refused because of its name; the problem
  // is about the name and not about a missing file.
  EXPECT_THAT(savegames[0].problems[0].text, HasSubstr("Das Spiel lädt „Güllefass 20m³.zip“ nicht: Der Name"));
  // The vehicle file name is decoded too: the ISO-8859-1 "ä" shows as UTF-8 in the text.
  EXPECT_THAT(savegames[0].problems[2].text, HasSubstr("(mäher.xml)"));
}

// One row of the vehicles.xml table. present false writes no file at all; kipper is the count
// expected for Kipper_18t; unreadable expects the vehicles-unreadable code.
struct VehiclesCase {
  const char* name;
  std::string bytes;  // of vehicles.xml; absent when null
  bool present;
  size_t kipper;  // Kipper_18t's vehicles counted
  bool unreadable;
};

// Makes gtest print only the case name, not the bytes of a file with 5000 vehicles.
void PrintTo(const VehiclesCase& c, std::ostream* out) { *out << c.name; }

// Cuts 10 bytes into the last "<vehicle filename", leaving "<vehicle f". The two vehicles before
// it are whole, so two are still counted.
std::string CutShort() {
  const std::string whole = savegametest::VehiclesXml(ModVehicles("Kipper_18t", "kipper.xml", 3));
  return whole.substr(0, whole.rfind("<vehicle filename") + 10);
}

// All rows use Kipper_18t, which has no archive here. Every counted vehicle therefore also brings
// a missing-mod problem.
const VehiclesCase kVehiclesCases[] = {
    {"Absent", "", false, 0, false},
    {"Empty", "", true, 0, true},
    {"CutShortInATag", CutShort(), true, 2, true},
    {"CutShortAfterATag", savegametest::VehiclesXml(ModVehicles("Kipper_18t", "kipper.xml", 3)).substr(0, 400), true,
     1, true},
    {"NoXmlAtAll", std::string("\0\x01\x02 PK", 6), true, 0, true},
    {"FiveThousandVehicles", savegametest::VehiclesXml(ModVehicles("Kipper_18t", "kipper.xml", 5000)), true, 5000,
     false},
};

class VehiclesFiles : public Savegames, public testing::WithParamInterface<VehiclesCase> {};

TEST_P(VehiclesFiles, GiveTheVehiclesBeforeAFaultAndSayWhenTheFileIsNotWhole) {
  const VehiclesCase& c = GetParam();
  // The savegame folder is created even for the Absent row. A folder without vehicles.xml still
  // yields one record, with no problems.
  fs::create_directories(Host("game/savegame1"));
  if (c.present) WriteFile("game/savegame1/vehicles.xml", c.bytes);
  const auto savegames = Check();
  ASSERT_EQ(savegames.size(), 1u);
  // uses has no key at all when nothing was counted, so at() alone would throw for the zero rows.
  const size_t counted = savegames[0].uses.contains("Kipper_18t") ? savegames[0].uses.at("Kipper_18t") : 0;
  EXPECT_EQ(counted, c.kipper);
  std::vector<std::string> expected;
  // missing-mod is expected before vehicles-unreadable: the vehicles read before a fault are still
  // reported.
  if (c.kipper > 0) expected.push_back("missing-mod");
  if (c.unreadable) expected.push_back("vehicles-unreadable");
  EXPECT_EQ(Codes(savegames[0]), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, VehiclesFiles, testing::ValuesIn(kVehiclesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Selects folders whose name is "savegame" in any case followed by a number, and orders them by
// that number: 10 comes after 9, not after 1. The file savegame3, mods/savegame4 and screenshots
// are left out.
TEST_F(Savegames, AreTheFoldersNamedSavegameBesideTheModsFolderInTheOrderOfTheirNumbers) {
  for (const char* name : {"savegame10", "savegame2", "Savegame1", "savegame9"}) MakeSavegame(name, {});
  WriteFile("game/savegame3", "a file, no folder");
  fs::create_directories(Host("game/mods/savegame4"));
  fs::create_directories(Host("game/screenshots"));
  std::vector<std::string> names;
  for (const SavegameFolder& folder : SavegameFolders(Sys("game\\mods\\"))) names.push_back(folder.name);
  EXPECT_THAT(names, ElementsAre("Savegame1", "savegame2", "savegame9", "savegame10"));
  // The mods folder's name as a player types it: without the final separator, in either form.
  EXPECT_EQ(SavegameFolders(HostPath(Sys("game\\mods"))).size(), 4u);
}

TEST_F(Savegames, AModsFolderWithoutSavegamesBesideItGivesNone) {
  MakeMod("Egge.zip");
  // A savegame folder inside the mods folder is not beside it, so it does not count.
  fs::create_directories(Host("game/mods/savegame1"));
  EXPECT_THAT(Check(), IsEmpty());
  // A mods folder that does not exist gives an empty list, not an error.
  EXPECT_THAT(CheckSavegamesOfFolder(Sys("nowhere\\mods")), IsEmpty());
}

TEST_F(Savegames, UsedByNamesTheSavegamesOfAnArchiveByItsExactName) {
  MakeSavegame("savegame1", ModVehicles("Egge", "egge.xml", 1));
  MakeSavegame("savegame2", Join({ModVehicles("Egge", "egge.xml", 1), ModVehicles("Walze", "walze.xml", 1)}));
  const auto savegames = Check();
  // The stem must match exactly: "egge.zip" finds nothing. The ".ZIP" extension is accepted in any
  // case, and ".rar" is not.
  EXPECT_THAT(UsedBy(savegames, "Egge.zip"), ElementsAre("savegame1", "savegame2"));
  EXPECT_THAT(UsedBy(savegames, "Walze.ZIP"), ElementsAre("savegame2"));
  EXPECT_THAT(UsedBy(savegames, "egge.zip"), IsEmpty());
  EXPECT_THAT(UsedBy(savegames, "Egge.rar"), IsEmpty());
}

TEST_F(Savegames, AreOnlyRead) {
  // savegame1 is whole. savegame2 gets only a vehicles.xml that breaks off inside a tag, and no
  // careerSavegame.xml, yet it still counts as a savegame.
  MakeSavegame("savegame1", Join({ModVehicles("Fehlt", "x.xml", 2), {"data/vehicles/x.xml"}}));
  WriteFile("game/savegame2/vehicles.xml", "<careerVehicles><vehicle filename=\"$moddir$Fehlt/x.xml\"");
  // Takes three snapshots before the check: the file list, the bytes of the broken file and the
  // modification time of the whole one. Together they would reveal any file created, rewritten or
  // merely touched.
  const auto before = FilesBelowRoot();
  const std::string bytes = ReadFile(Host("game/savegame2/vehicles.xml"));
  const auto time = fs::last_write_time(Host("game/savegame1/vehicles.xml"));
  ASSERT_EQ(Check().size(), 2u);
  EXPECT_EQ(FilesBelowRoot(), before);
  EXPECT_EQ(ReadFile(Host("game/savegame2/vehicles.xml")), bytes);
  EXPECT_EQ(fs::last_write_time(Host("game/savegame1/vehicles.xml")), time);
}

// The start reads only what decides whether the game loads a mod; it must decide as the
// whole check does.
TEST_F(Savegames, TheLoadingProblemsAreThoseOfTheWholeCheckThatKeepAModOut) {
  MakeMod("Egge.zip");
  MakeArchive("game/mods/Ohne_Bild.zip", {{"modDesc.xml", "<modDesc><title><de>x</de></title><storeItems><storeItem>"
                                                          "<image active=\"fehlt.png\"/></storeItem></storeItems></modDesc>"}});
  MakeArchive("game/mods/Kaputt.zip", {{"modDesc.xml", "this is no xml <"}});
  MakeArchive("game/mods/Ohne_Tag.zip", {{"modDesc.xml", "<other/>"}});
  MakeArchive("game/mods/Leer.zip", {{"liesmich.txt", "nothing else"}});
  MakeArchive("game/mods/Verpackt.zip", {{"Verpackt/modDesc.xml", "<modDesc/>"}});
  MakeArchive("game/mods/Pack.zip", {{"Egge.zip", "a mod"}});
  MakeArchive("game/mods/3 Achser.zip", Mod("Dreiachser"));
  WriteFile("game/mods/Grubber.zip", std::string("Rar!\x1a\x07\x00", 7) + "rest");
  WriteFile("game/mods/Abgebrochen.zip", "PK\x03\x04");
  fs::create_directories(Host("game/mods/Ordner.zip"));
  // The codes that keep a mod out of the game. Other codes, such as a missing store picture, are
  // left out of the comparison.
  const std::set<std::string> keepOut = {"moddesc-unreadable", "mod-pack", "name-invalid", "nested",
                                         "no-moddesc", "not-zip", "damaged", "unreadable"};
  size_t refused = 0;
  // Each entry of the mods folder is checked, including the folder Ordner.zip, which is neither
  // zip nor file.
  for (const auto& entry : fs::directory_iterator(Host("game/mods"))) {
    const std::string file = entry.path().string();
    const InspectionRecord record = ReadAndCheckArchive(file, false);
    Problems expected;
    for (const Problem& problem : *record.problems) {
      // Keeps the full check's order, so LoadingProblems must give the same problems in the same
      // order.
      if (keepOut.contains(problem.code)) expected.push_back(problem);
    }
    const Problems loading = LoadingProblems(file);
    ASSERT_EQ(loading.size(), expected.size()) << file;
    for (size_t index = 0; index < loading.size(); ++index) {
      EXPECT_EQ(loading[index].code, expected[index].code) << file;
      // The texts must match word for word, not only the codes, since the savegame problems quote
      // them.
      EXPECT_EQ(loading[index].text, expected[index].text) << file;
    }
    refused += expected.empty() ? 0 : 1;
  }
  // Nine of the eleven entries are expected to have at least one problem that keeps them out.
  EXPECT_EQ(refused, 9u);
}

TEST(EntityText, ReplacesTheEntitiesOfNamesAndLeavesEverythingElse) {
  // Named entities and decimal or hex character references become UTF-8, one of four bytes for a
  // code point above the BMP. Text is left as written where a reference is zero, a surrogate or
  // beyond 0x10FFFF, unterminated, has bad digits or an unknown name. In "&&amp;;" only the
  // well-formed inner reference is replaced.
  const std::pair<std::string, std::string> cases[] = {
      {"Hof&amp;Co", "Hof&Co"},          {"&lt;&gt;&quot;&apos;", "<>\"'"}, {"M&#228;hwerk", "Mähwerk"},
      {"M&#xE4;hwerk", "Mähwerk"},       {"&#x1F69C;", "\xF0\x9F\x9A\x9C"}, {"&#8364;", "€"},
      {"Hof & Co", "Hof & Co"},          {"&unknown;", "&unknown;"},        {"&#0;&#xD800;&#x110000;", "&#0;&#xD800;&#x110000;"},
      {"&amp", "&amp"},                  {"&#12a;", "&#12a;"},              {"&&amp;;", "&&;"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(WithoutEntities(text), plain) << text;
}

}  // namespace
}  // namespace strohvik
