// The inspector's --savegames run as a program: the savegame folders beside the mods
// folder, the mods each one needs and those it misses, in both report formats; the mods'
// records name the savegames that use them; the other runs stay what they were.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/modcheck/savegame_fixture.h"
#include "tests/tools/inspect_support.h"
#include "tests/tools/test_files.h"

namespace strohvik {
namespace {

namespace fs = std::filesystem;
using savegametest::Join;
using savegametest::ModVehicles;
using testing::HasSubstr;

// Each test starts with three mods. kipper_18t.zip is in lower case, while the savegames ask for
// Kipper_18t.
class InspectSavegames : public InspectTest {
 protected:
  void SetUp() override {
    InspectTest::SetUp();
    MakeMod("mods/Egge.zip", Mod({"Egge"}));
    MakeMod("mods/kipper_18t.zip", Mod({"Kipper"}));
    MakeMod("mods/Walze.zip", Mod({"Walze"}));
  }
  void MakeSavegames() const {
    // savegame1 holds one base-game vehicle under data/, two Kipper_18t vehicles and one Egge.
    // savegame2 holds three Egge vehicles, and no savegame uses Walze.
    savegametest::WriteSavegame(root_ / "savegame1",
                                Join({{"data/vehicles/steerable/deutz/deutzAgrotronX720.xml"},
                                      ModVehicles("Kipper_18t", "kipper.xml", 2), ModVehicles("Egge", "egge.xml", 1)}));
    savegametest::WriteSavegame(root_ / "savegame2", ModVehicles("Egge", "egge.xml", 3));
  }
};

// Expected missing-mod text for savegame1: the archive exists only under a name that differs in
// case.
constexpr char kKipperMissing[] =
    "Der Spielstand braucht den Mod „Kipper_18t“ für 2 Fahrzeuge (2× kipper.xml). Im Mods-Ordner liegt nur "
    "„kipper_18t.zip“, und das Spiel unterscheidet Groß- und Kleinschreibung. Bitte das Archiv in „Kipper_18t.zip“ "
    "umbenennen. Beim Laden lässt das Spiel diese Fahrzeuge ohne Meldung weg, und das nächste Speichern löscht sie "
    "für immer.";

TEST_F(InspectSavegames, ReportsEachSavegameAfterTheModsThatNameTheirSavegames) {
  MakeSavegames();
  // The exit code is 1 because savegame1 misses a mod.
  const InspectorRun run = Inspect({"--savegames", "mods"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "");
  EXPECT_THAT(run.out, HasSubstr("{\"file\": \"mods/Egge.zip\", "));
  // Mod records come first, in byte order, so upper-case Walze precedes kipper_18t. Each record
  // carries a usedBy list of savegame names.
  EXPECT_THAT(run.out, HasSubstr("\"problems\": [], \"usedBy\": [\"savegame1\", \"savegame2\"]},\n"
                                 "  {\"file\": \"mods/Walze.zip\""));
  EXPECT_THAT(run.out, HasSubstr("\"usedBy\": []},\n  {\"file\": \"mods/kipper_18t.zip\""));
  // Savegame records follow the last mod record in the same array. uses maps mod names to vehicle
  // counts, and baseVehicles counts savegame1's one data/ vehicle.
  EXPECT_THAT(run.out, HasSubstr("\"usedBy\": []},\n"
                                 "  {\"savegame\": \"savegame1\", \"uses\": {\"Egge\": 1, \"Kipper_18t\": 2}, "
                                 "\"missing\": [\"Kipper_18t\"], \"baseVehicles\": 1, \"problems\": [{\"code\": "
                                 "\"missing-mod\", \"text\": \"" + std::string(kKipperMissing) + "\"}]},\n"
                                 "  {\"savegame\": \"savegame2\", \"uses\": {\"Egge\": 3}, \"missing\": [], "
                                 "\"baseVehicles\": 0, \"problems\": []}\n]\n"));
}

TEST_F(InspectSavegames, WritesTheSavegamesAsATableOfTheirOwnInCsv) {
  MakeSavegames();
  // The trailing slash on mods/ is accepted.
  const InspectorRun run = Inspect({"--savegames", "--format", "csv", "mods/"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.out, HasSubstr(",status,problems,problemTexts,usedBy\nmods/Egge.zip,"));
  // usedBy joins the savegame names with |.
  EXPECT_THAT(run.out, HasSubstr(",savegame1|savegame2\nmods/Walze.zip,"));
  // After a blank line comes a second table with one row per savegame; uses is written as
  // name=count pairs joined by |.
  EXPECT_THAT(run.out, HasSubstr("\n\nsavegame,uses,missing,baseVehicles,problems,problemTexts\n"
                                 "savegame1,Egge=1|Kipper_18t=2,Kipper_18t,1,missing-mod,\"" +
                                 std::string(kKipperMissing) + "\"\nsavegame2,Egge=3,,0,,\n"));
  EXPECT_TRUE(run.out.ends_with("savegame2,Egge=3,,0,,\n"));
}

TEST_F(InspectSavegames, WithoutSavegamesTheModsAreUsedByNoneAndNothingElseChanges) {
  // With the case fixed, the Kipper_18t archive matches the name the savegames ask for. No
  // savegame exists yet at this point.
  fs::rename(root_ / "mods/kipper_18t.zip", root_ / "mods/Kipper_18t.zip");
  const InspectorRun check = Inspect({"--check", "mods"});
  const InspectorRun none = Inspect({"--savegames", "mods"});
  EXPECT_EQ(none.exitCode, check.exitCode);
  std::string expected = check.out;
  // Adds an empty usedBy after each problems array, so ]} becomes ], "usedBy": []}. Stepping 15
  // past the match skips the ]} inside the inserted text, which would otherwise be found again on
  // every pass.
  for (size_t at = 0; (at = expected.find("]}", at)) != std::string::npos; at += 15) expected.replace(at, 2, "], \"usedBy\": []}");
  EXPECT_EQ(none.out, expected);
  // Savegames that miss nothing end with exit code 0, and the report without them stays as it was.
  MakeSavegames();
  EXPECT_EQ(Inspect({"--savegames", "mods"}).exitCode, check.exitCode);
  // Savegames on disk do not change the --check report.
  EXPECT_EQ(Inspect({"--check", "mods"}).out, check.out);
}

TEST_F(InspectSavegames, TakeOneModsFolder) {
  // Each case is a usage error: a second argument, no argument at all, or an archive in place of a
  // folder.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--savegames", "mods", "mods/Egge.zip"}, "--savegames [--verify] [--format json|csv] [-j N] MODSFOLDER"},
      {{"--savegames"}, "--savegames [--verify] [--format json|csv] [-j N] MODSFOLDER"},
      {{"--savegames", "mods/Egge.zip"}, "mods/Egge.zip: no folder"},
  };
  for (const auto& [arguments, message] : cases) {
    const InspectorRun run = Inspect(arguments);
    // Each case expects exit code 2, nothing on standard output, and the message on standard
    // error.
    EXPECT_EQ(run.exitCode, 2) << message;
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr(message));
  }
}

}  // namespace
}  // namespace strohvik
