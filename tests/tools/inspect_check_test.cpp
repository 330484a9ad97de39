// The inspector's check run as a program: each problem code with its text on a folder
// made to hold one of each, a folder where nothing is wrong, damaged entries, files it
// may not read, names the report must escape, and the summary at a terminal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/inspect_support.h"
#include "tests/tools/test_files.h"

namespace strohvik {
namespace {

namespace fs = std::filesystem;
using modtest::Entries;
using testing::HasSubstr;

// The problems array of the JSON record of file; one record per line.
std::string ProblemsOf(const std::string& json, const std::string& file) {
  // Finds the record by its opening `{"file": "` plus the name and the closing quote, so
  // "mods/Egge.zip" never matches the record of "mods/Egge(1).zip". A file with no record yields
  // the text "no record".
  const size_t record = json.find("{\"file\": \"" + file + "\"");
  if (record == std::string::npos) return "no record";
  // Twelve is the length of `"problems": `, so start lands on the array's opening bracket. The
  // search begins at this record's own position, so a later record's problems are not taken.
  const size_t start = json.find("\"problems\": ", record) + 12;
  // Ends at the last ']' before the record's line break, which closes the problems array. For a
  // line ending `"problems": []}`, this returns `[]`.
  return json.substr(start, json.rfind(']', json.find('\n', start)) + 1 - start);
}

// Builds one problem in the form the report writes it. Comparing with EXPECT_EQ against this also
// proves that the file has no second problem.
std::string One(const std::string& code, const std::string& text) {
  return "[{\"code\": \"" + code + "\", \"text\": \"" + text + "\"}]";
}

// Rule text that each name-invalid message here places between the reason and the suggested name,
// which follows right after it.
constexpr char kNameRule[] =
    " Das Spiel lädt nur Mods, deren Name aus Buchstaben (A-Z), Ziffern und „_“ besteht und nicht mit einer "
    "Ziffer beginnt. Vorschlag: ";

// MakeFile writes raw bytes under root_, for files that must not be built as a mod archive.
class InspectCheck : public InspectTest {
 protected:
  void MakeFile(const std::string& relative, const std::string& bytes) const {
    testing_dds::WriteFile(root_ / relative, bytes);
  }
};

TEST_F(InspectCheck, ReportsEachProblemWithItsCodeAndText) {
  // A clean mod that serves as the control; its problems array must stay empty.
  MakeMod("mods/Ballenpresse.zip", Mod({"Ballenpresse"}));
  // The archive name starts with a digit, so the suggestion puts Mod_ in front, giving
  // Mod_3Achser.zip.
  MakeMod("mods/3Achser.zip", Mod({"Dreiachser"}));
  MakeMod("mods/Egge.zip", Mod({"Egge"}));
  // A byte-identical copy. Both files report duplicate, and the copy's "(1)" name adds
  // name-invalid and probable-copy to it only.
  fs::copy_file(root_ / "mods/Egge.zip", root_ / "mods/Egge(1).zip");
  // A copy-style name whose original, Walze.zip, is absent. Only its probable-copy entry is
  // checked below.
  MakeMod("mods/Kopie von Walze.zip", Mod({"Walze"}));
  // The explicit length 7 keeps the trailing NUL byte. The content makes not-zip call this a RAR
  // archive despite its .zip name.
  MakeFile("mods/Grubber.zip", std::string("Rar!\x1a\x07\x00", 7) + "rest of a rar archive");
  // An archive that holds archives. The report names the first inner ZIP, Egge.zip.
  MakeMod("mods/Pack.zip", {{"Egge.zip", "a mod"}, {"Walze.zip", "another mod"}});
  // The description sits in a folder inside the archive instead of at its top.
  MakeMod("mods/Verpackt.zip", {{"Verpackt/modDesc.xml", "<modDesc/>"}});
  MakeMod("mods/Leer.zip", {{"liesmich.txt", "nothing else"}});
  MakeMod("mods/Kaputt.zip", {{"modDesc.xml", "this is no xml <"}});
  // An empty version makes Mod leave out the <version> element.
  MakeMod("mods/OhneVersion.zip", Mod({"Sämaschine", ""}));
  // Passing false for the picture drops the whole store item, so no store picture is named even
  // though store.png is still packed.
  MakeMod("mods/OhneBild.zip", Mod({"Mulcher", "1.0", false}));
  Entries badPicture = Mod({"Kipper"});
  // Entry 1 of Mod's list is store.png. Replacing its bytes keeps the name but leaves a picture
  // that cannot be decoded.
  badPicture[1].second = "no png at all";
  MakeMod("mods/BildKaputt.zip", badPicture);
  // Two archives with the same title and author but different versions. Each report names its own
  // file and version first.
  MakeMod("mods/Drescher.zip", Mod({"Drescher", "2.0"}));
  MakeMod("mods/DrescherAlt.zip", Mod({"Drescher", "1.1"}));
  MakeFile("mods/liesmich.txt", "install notes");
  MakeMod("mods/Abgebrochen.zip", Mod({"Abgebrochen"}));
  // Cut to 60 bytes, the archive loses its end, like an interrupted download.
  fs::resize_file(root_ / "mods/Abgebrochen.zip", 60);
  // An empty file with a .zip name gets the same damaged text.
  MakeFile("mods/Leer.zip.zip", "");
  // A directory ending in .zip gets not-zip, while the plain subfolder below gets no record at
  // all.
  fs::create_directories(root_ / "mods/Ordner.zip");
  fs::create_directories(root_ / "mods/Unterordner");
  // The paths are relative because Start runs the inspector in root_.
  const InspectorRun run = Inspect({"--check", "mods"});
  // Exit code 1 means at least one problem was found. The problems go to standard output, so
  // standard error stays empty.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "");
  const std::string& out = run.out;
  const std::string copyOfEgge = "Gleicher Inhalt wie „Egge(1).zip“: Das Spiel lädt den Mod doppelt. Eine der beiden "
                                 "Dateien kann gelöscht werden.";
  EXPECT_EQ(ProblemsOf(out, "mods/Ballenpresse.zip"), "[]");
  EXPECT_EQ(ProblemsOf(out, "mods/3Achser.zip"),
            One("name-invalid", "Der Name „3Achser“ beginnt mit einer Ziffer." + std::string(kNameRule) +
                                    "Mod_3Achser.zip"));
  EXPECT_EQ(ProblemsOf(out, "mods/Egge.zip"), One("duplicate", copyOfEgge));
  // The problems come in the order name-invalid, duplicate, probable-copy. The suggestion
  // Egge_1_.zip replaces each parenthesis with an underscore.
  EXPECT_EQ(ProblemsOf(out, "mods/Egge(1).zip"),
            "[{\"code\": \"name-invalid\", \"text\": \"Der Name „Egge(1)“ enthält das Zeichen „(“." +
                std::string(kNameRule) + "Egge_1_.zip\"}, "
                "{\"code\": \"duplicate\", \"text\": \"Gleicher Inhalt wie „Egge.zip“: Das Spiel lädt den Mod "
                "doppelt. Eine der beiden Dateien kann gelöscht werden.\"}, "
                "{\"code\": \"probable-copy\", \"text\": \"Der Name sieht nach einer Kopie oder einem zweiten "
                "Download aus. Das Original „Egge.zip“ liegt daneben und ist gleich: Diese Datei kann gelöscht "
                "werden.\"}]");
  EXPECT_THAT(ProblemsOf(out, "mods/Kopie von Walze.zip"),
              HasSubstr("{\"code\": \"probable-copy\", \"text\": \"Der Name sieht nach einer Kopie oder einem "
                        "zweiten Download aus. Das Original „Walze.zip“ liegt nicht im selben Ordner.\"}"));
  EXPECT_EQ(ProblemsOf(out, "mods/Grubber.zip"),
            One("not-zip", "Die Datei ist ein RAR-Archiv. Das Spiel liest nur ZIP-Archive: Bitte entpacken und als "
                           "ZIP packen."));
  EXPECT_EQ(ProblemsOf(out, "mods/Pack.zip"),
            One("mod-pack", "Das ist ein Mod-Paket mit weiteren ZIP-Archiven (z. B. „Egge.zip“). Bitte erst "
                            "entpacken und die einzelnen Mods in den Mods-Ordner legen."));
  EXPECT_EQ(ProblemsOf(out, "mods/Verpackt.zip"),
            One("nested", "Die modDesc.xml liegt in einem Unterordner („Verpackt/modDesc.xml“). Das Spiel sucht "
                          "sie ganz oben im Archiv: Bitte den Inhalt des Ordners neu packen."));
  EXPECT_EQ(ProblemsOf(out, "mods/Leer.zip"),
            One("no-moddesc", "Das Archiv enthält keine modDesc.xml. Ohne sie ist es kein Mod für das Spiel."));
  EXPECT_EQ(ProblemsOf(out, "mods/Kaputt.zip"),
            One("moddesc-unreadable", "Die modDesc.xml kann nicht gelesen werden: Die modDesc.xml ist beschädigt "
                                      "und nicht lesbar."));
  EXPECT_EQ(ProblemsOf(out, "mods/OhneVersion.zip"),
            One("no-version", "In der modDesc.xml steht keine Version. Ohne sie lässt sich nicht erkennen, ob der "
                              "Mod aktuell ist."));
  EXPECT_EQ(ProblemsOf(out, "mods/OhneBild.zip"),
            One("no-store-picture", "Der Mod hat kein Store-Bild: Im Shop erscheint er ohne Bild."));
  EXPECT_EQ(ProblemsOf(out, "mods/BildKaputt.zip"),
            One("store-picture-unreadable", "Das Store-Bild „store.png“ ist beschädigt oder in einem Format, das "
                                            "nicht lesbar ist."));
  // Shared start of both same-mod texts, naming the title and the author.
  const std::string drescher = "Derselbe Mod („Drescher“ von Hofmann) liegt zweimal vor: ";
  EXPECT_EQ(ProblemsOf(out, "mods/Drescher.zip"),
            One("same-mod", drescher + "„Drescher.zip“ (Version 2.0) und „DrescherAlt.zip“ (Version 1.1). Das Spiel "
                                       "lädt beide: Bitte nur eine behalten."));
  EXPECT_EQ(ProblemsOf(out, "mods/DrescherAlt.zip"),
            One("same-mod", drescher + "„DrescherAlt.zip“ (Version 1.1) und „Drescher.zip“ (Version 2.0). Das Spiel "
                                       "lädt beide: Bitte nur eine behalten."));
  const std::string stoppedDownload =
      One("damaged", "Das Archiv ist unvollständig: Meist ist der Download abgebrochen. Bitte den Mod neu "
                     "herunterladen.");
  EXPECT_EQ(ProblemsOf(out, "mods/Abgebrochen.zip"), stoppedDownload);
  // substr(1) drops the opening bracket. The damaged entry must therefore close the array, but
  // other problems may come before it.
  EXPECT_THAT(ProblemsOf(out, "mods/Leer.zip.zip"), HasSubstr(stoppedDownload.substr(1)));
  EXPECT_EQ(ProblemsOf(out, "mods/Ordner.zip"),
            One("not-zip", "Das ist ein Ordner, kein ZIP-Archiv. Das Spiel liest nur ZIP-Archive: Bitte den Inhalt "
                           "des Ordners als ZIP packen."));
  // A plain subfolder is skipped entirely.
  EXPECT_EQ(ProblemsOf(out, "mods/Unterordner"), "no record");
  EXPECT_EQ(ProblemsOf(out, "mods/liesmich.txt"),
            One("foreign-file", "Die Datei ist kein Mod-Archiv (.zip) und gehört nicht in den Mods-Ordner. Bitte "
                                "verschieben oder löschen."));
}

// Mods made the way the game's own are: complete ones show nothing; the others what the
// game leaves out of its shop or looks for in vain.
TEST_F(InspectCheck, RealModsShowWhatTheGameMisses) {
  // copy_file does not create folders, so mods must exist first.
  fs::create_directories(root_ / "mods");
  for (const char* mod : {"Kipper.zip", "Anhaenger.zip", "Walze.zip", "OhnePreis.zip", "BildFehlt.zip",
                          "DateienFehlen.zip"}) {
    // REAL_MODS_DIR is a macro path to the prepared mod archives.
    fs::copy_file(fs::path(REAL_MODS_DIR) / mod, root_ / "mods" / mod);
  }
  // Asks for JSON explicitly; the tests without --format read records of the same form.
  const InspectorRun run = Inspect({"--check", "--format", "json", "mods"});
  EXPECT_EQ(run.exitCode, 1);
  const std::string& out = run.out;
  // Checks the metadata fields of a complete mod in their order, up to vehicleFile.
  EXPECT_THAT(out, HasSubstr("{\"file\": \"mods/Kipper.zip\", \"title\": \"Kipper für Rüben\", \"author\": \"Jörg "
                             "Bäumer\", \"version\": \"1.1\", \"description\": \"Großer Kipper für Rüben und "
                             "Kartoffeln. Fährt bis 40 km/h.\", \"price\": \"12500\", \"multiplayer\": \"Multiplayer : "
                             "JA\", \"storePicture\": \"store.dds\", \"vehicleFile\": \"kipper.xml\""));
  // At least one record carries the no-problem status next to an empty array.
  EXPECT_THAT(out, HasSubstr("\"status\": \"Keine Fehler.\", \"problems\": []}"));
  for (const char* complete : {"mods/Kipper.zip", "mods/Anhaenger.zip", "mods/Walze.zip"}) {
    EXPECT_EQ(ProblemsOf(out, complete), "[]") << complete;
  }
  EXPECT_EQ(ProblemsOf(out, "mods/OhnePreis.zip"),
            One("not-in-shop", "Der Mod erscheint nicht im Shop: Seinem Shop-Eintrag fehlen die Beschreibung "
                               "(<description>) und der Preis (<price>); das Spiel lässt ihn deshalb ohne Meldung "
                               "weg. Bitte in der modDesc.xml im <storeItem> oder in dessen <de> ergänzen."));
  // Shared advice that ends each missing-entry text.
  const std::string fix = " Bitte die Datei ins Archiv packen oder den Namen in der modDesc.xml berichtigen.";
  EXPECT_EQ(ProblemsOf(out, "mods/BildFehlt.zip"),
            One("missing-entry", "Die modDesc.xml nennt das Store-Bild „store_pflug.dds“, aber im Archiv fehlt diese "
                                 "Datei. Im Shop fehlt dann sein Bild." + fix));
  // The vehicle file is reported before the icon, each as its own missing-entry entry.
  EXPECT_EQ(ProblemsOf(out, "mods/DateienFehlen.zip"),
            "[{\"code\": \"missing-entry\", \"text\": \"Die modDesc.xml nennt die Fahrzeugdatei „grubber.xml“, aber "
            "im Archiv fehlt diese Datei. Das Spiel kann das Fahrzeug dann nicht laden." + fix + "\"}, "
            "{\"code\": \"missing-entry\", \"text\": \"Die modDesc.xml nennt das Symbol (iconFilename) "
            "„icon_grubber.dds“, aber im Archiv fehlt diese Datei. In der Mod-Liste fehlt dann sein Symbol." + fix +
            "\"}]");
}

// The element form that no game reads still gives the window its picture; the game
// leaves such an item out of its shop.
TEST_F(InspectCheck, AStoreItemOfSeveralNamesEachMissingField) {
  // The first item is complete: its picture is given as an active attribute and its xmlFilename
  // points at the packed s.png. Only the second item, which has nothing but the element form of
  // image, is reported, and items are counted from 1.
  MakeMod("mods/Alt.zip", {{"modDesc.xml", "<modDesc><version>1</version><storeItems><storeItem><de><name>a</name>"
                                           "<description>b</description></de><image active=\"s.png\"/><price>1"
                                           "</price><xmlFilename>s.png</xmlFilename></storeItem><storeItem>"
                                           "<image><active>s.png</active></image></storeItem></storeItems></modDesc>"},
                           {"s.png", modtest::PngBytes()}});
  const InspectorRun run = Inspect({"--check", "mods"});
  EXPECT_EQ(ProblemsOf(run.out, "mods/Alt.zip"),
            One("not-in-shop", "Der 2. Shop-Eintrag des Mods erscheint nicht im Shop: Ihm fehlen der Name (<name>), "
                               "die Beschreibung (<description>), das Bild (active in <image>), der Preis (<price>) "
                               "und die Fahrzeugdatei (<xmlFilename>); das Spiel lässt ihn deshalb ohne Meldung weg. "
                               "Bitte in der modDesc.xml im <storeItem> oder in dessen <de> ergänzen."));
}

TEST_F(InspectCheck, AFolderWithoutProblemsEndsWithExitCodeZeroAndEmptyProblemColumns) {
  MakeMod("mods/Ballenpresse.zip", Mod({"Ballenpresse"}));
  MakeMod("mods/Egge.zip", Mod({"Egge", "1.3"}));
  // --verify also reads the contents of the entries. CSV gives one row per file, with the problem
  // columns last.
  const InspectorRun run = Inspect({"--verify", "--format", "csv", "mods"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  // The header ends with the problem columns and the first row follows directly, so Ballenpresse
  // comes before Egge.
  EXPECT_THAT(run.out, HasSubstr(",status,problems,problemTexts\nmods/Ballenpresse.zip,Ballenpresse,"));
  // With no problems, both problem columns stay empty, which gives the two trailing commas.
  EXPECT_THAT(run.out, HasSubstr(",Keine Fehler.,,\nmods/Egge.zip,Egge,Hofmann,1.3,"));
  // Egge's row is the last line of the output.
  EXPECT_TRUE(run.out.ends_with(",Keine Fehler.,,\n"));
}

TEST_F(InspectCheck, VerifyCountsDamagedEntriesAndNamesTheFirst) {
  Entries entries = Mod({"Egge"});
  // Inserted at the front so that the damaged entry is the first one the archive lists.
  entries.insert(entries.begin(), {"textures/egge.dds", std::string(4000, 'x') + "the end"});
  const std::string archive = MakeMod("mods/Egge.zip", entries);
  testing_dds::DamageFirstEntry(archive);
  const InspectorRun checked = Inspect({"--check", "mods"});
  // --check leaves the damaged entry unnoticed and ends with exit code 0; only --verify below
  // reports it.
  EXPECT_EQ(checked.exitCode, 0);
  const InspectorRun verified = Inspect({"--verify", "mods"});
  EXPECT_EQ(verified.exitCode, 1);
  // The text counts one unreadable entry and names the first one, textures/egge.dds.
  EXPECT_EQ(ProblemsOf(verified.out, "mods/Egge.zip"),
            One("damaged", "Das Archiv ist beschädigt: 1 Datei ist nicht lesbar, zuerst „textures/egge.dds“. Bitte "
                           "den Mod neu herunterladen."));
}

TEST_F(InspectCheck, AnArchiveNamedTwiceIsNoDuplicateAndOtherFilesKeepTheirPlaceInTheFolder) {
  MakeMod("mods/Egge.zip", Mod({"Egge"}));
  MakeFile("mods/Egge.txt", "notes");
  MakeMod("mods/Walze.zip", Mod({"Walze"}));
  MakeFile("mods/Zubehoer.txt", "more notes");
  // Egge.zip is named twice directly and found a third time through the folder.
  const InspectorRun run = Inspect({"--check", "--format=csv", "mods/Egge.zip", "./mods/Egge.zip", "mods"});
  // Named files keep their command-line order and spelling. The folder's files follow sorted by
  // name, with the .txt files placed among the archives rather than set apart.
  EXPECT_THAT(FilesOfCsv(run.out), testing::ElementsAre("mods/Egge.zip", "./mods/Egge.zip", "mods/Egge.txt", "mods/Egge.zip",
                                          "mods/Walze.zip", "mods/Zubehoer.txt"));
  // Reaching one archive through several names gives no duplicate problem.
  EXPECT_THAT(run.out, testing::Not(HasSubstr("Gleicher Inhalt wie „Egge.zip“")));
}

TEST_F(InspectCheck, AFileItMayNotOpenIsUnreadable) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root from reading";
  const std::string archive = MakeMod("mods/Egge.zip", Mod({"Egge"}));
  // With no permissions at all, opening the archive fails for a user other than root.
  fs::permissions(archive, fs::perms::none);
  const InspectorRun run = Inspect({"--check", "mods"});
  // The rights come back right after the run, so the file can be read and removed again.
  fs::permissions(archive, fs::perms::owner_all);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(ProblemsOf(run.out, "mods/Egge.zip"),
            One("unreadable", "Die Datei lässt sich nicht öffnen. Bitte die Zugriffsrechte prüfen."));
}

TEST_F(InspectCheck, EscapesControlCharactersOfNamesInBothFormats) {
  MakeMod("mods/Neu\nTraktor.zip", Mod({"Traktor"}));
  const InspectorRun json = Inspect({"--check", "mods"});
  EXPECT_THAT(json.out, HasSubstr("{\"file\": \"mods/Neu\\u000aTraktor.zip\""));
  EXPECT_THAT(json.out, HasSubstr("Der Name „Neu\\u000aTraktor“ enthält ein Steuerzeichen (Code 10)."));
  const InspectorRun csv = Inspect({"--check", "--format=csv", "mods"});
  // CSV keeps the raw line break but quotes the field, so the row still starts after a newline.
  EXPECT_THAT(csv.out, HasSubstr("\n\"mods/Neu\nTraktor.zip\",Traktor,"));
  EXPECT_THAT(csv.out, HasSubstr(",name-invalid,\"Der Name „Neu\nTraktor“ enthält ein Steuerzeichen"));
}

TEST_F(InspectCheck, SummarizesTheProblemsOnATerminal) {
  MakeMod("mods/Ballenpresse.zip", Mod({"Ballenpresse", ""}));
  MakeMod("mods/Egge.zip", Mod({"Egge", "", false}));
  MakeMod("mods/Walze.zip", Mod({"Walze"}));
  std::string terminal;
  // Standard error goes to a pseudo-terminal, which is where the summary is read from.
  const InspectorRun run = InspectOnTerminal({"--check", "mods"}, terminal);
  EXPECT_EQ(run.exitCode, 1);
  // Ballenpresse lacks a version, Egge lacks both a version and a store item, and Walze is clean.
  // That gives 2 mods with problems, no-version 2 and no-store-picture 1.
  EXPECT_THAT(terminal, HasSubstr("3 Mods, 2 mit Problemen: no-store-picture 1, no-version 2"));
}

}  // namespace
}  // namespace strohvik
