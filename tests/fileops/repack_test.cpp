/*
 * Tests the save path that writes an edited price and capacity into a loaded mod archive by
 * running the archiver over the temp copies. Each test starts from a zip in mods, the copies of
 * modDesc.xml and the vehicle file that a load leaves in LS_2011_Data_Temp, and a LoadedMod that
 * points at them. Save goes through SaveModChanges with the system process runner. Results are
 * read back three ways: whole entries through ReadMod, single values through an XMLFile reader,
 * and the record strohvik-inspect prints. A refused or failed save must leave the archive's bytes
 * and the Data_Temp folder as they were.
 */
#include "mods/repack.h"
#include "mods/repack_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/file_system.h"
#include "platform/host_path.h"
#include "tests/fileops/fileops_test_support.h"
#include "xml/xml_file.h"

namespace strohvik::fileops {
namespace {

constexpr std::time_t kYear2030 = 1893456000;  // archived entries newer than any edit

const char* kDescription =
    "<modDesc descVersion=\"4\">\n"
    "\t<title><de>Traktor</de></title>\n"
    "\t<price>1000</price>\n"
    "\t<storeItems>\n"
    "\t\t<storeItem>\n"
    "\t\t\t<xmlFilename>vehicles/tractor.xml</xmlFilename>\n"
    "\t\t</storeItem>\n"
    "\t</storeItems>\n"
    "</modDesc>\n";
const char* kVehicle =
    "<vehicle type=\"trailer\">\n"
    "\t<fillable>\n"
    "\t\t<capacity>4000</capacity>\n"
    "\t</fillable>\n"
    "</vehicle>\n";

class RepackTest : public FileOpsTest {
 public:
  void SetUp() override {
    FileOpsTest::SetUp();
    // The vehicle file lies in the vehicles subfolder, so a save with a capacity adds a top-level
    // tractor.xml copy and points xmlFilename at it, which the first test checks.
    MakeLoadedMod({{"modDesc.xml", kDescription},
                   {"vehicles/tractor.xml", kVehicle},
                   {"store.dds", Noise(3000, 12345)},
                   {"sounds/horn.wav", Noise(200000, 12345)}},
                  "vehicles/tractor.xml");
  }

  // The archive, and the copies a load leaves in the temp folder.
  void MakeLoadedMod(const Entries& entries, const std::string& vehicleFileName) {
    std::filesystem::create_directories(Host("mods"));
    MakeMod("mods\\tractor.zip", entries, kYear2030);
    // The temp copies are written apart from the archive, and the vehicle copy always takes the
    // base name tractor.xml, so a test can give an archive other names or give the copies other
    // content.
    Write("LS_2011_Data_Temp/modDesc.xml", kDescription);
    Write("LS_2011_Data_Temp/tractor.xml", kVehicle);
    // vehicleFileName is the vehicle's path inside the archive; one refused case below swaps it
    // for a name that clashes with the description.
    mod_ = LoadedMod{Sys("mods\\tractor.zip"), "JA", "store.dds", vehicleFileName};
  }

  SaveOutcome Save(const std::string& price, const std::string& capacity) {
    return SaveModChanges(folders_, mod_, price, capacity, *SystemProcessRunner());
  }

  // A value of an archived XML entry, read back through our own reader.
  std::string Value(const std::string& entry, const std::string& path) {
    // ReadMod's map inserts "" for a missing entry, and an unopenable file yields "unreadable", so
    // any bad readback fails the comparison instead of crashing.
    Write("readback.xml", ReadMod("mods\\tractor.zip")[entry]);
    auto xml = XMLFile::New();
    if (xml->Open(Sys("readback.xml")) != 1) return "unreadable";
    return xml->ReadNodeText(path);
  }

  LoadedMod mod_;
};

TEST_F(RepackTest, SavedPriceAndCapacityReachTheArchiveAndNothingElseChanges) {
  LinkArchiver();
  const Entries before = ReadMod("mods\\tractor.zip");

  SaveOutcome outcome = Save("12345", "9000");
  EXPECT_EQ(outcome.status, "Keine Fehler.");
  // Exactly one trace line is expected, naming the folder the vehicle file was taken from; the
  // capitals test, whose vehicle is top-level, expects none.
  EXPECT_EQ(outcome.traceLines, std::vector<std::string>{"XMLModPath= vehicles"});
  EXPECT_EQ(Value("modDesc.xml", "modDesc/price"), "12345");
  EXPECT_EQ(Value("modDesc.xml", "modDesc/storeItems/storeItem/xmlFilename"), "tractor.xml");
  EXPECT_EQ(Value("tractor.xml", "vehicle/fillable/capacity"), "9000");
  EXPECT_EQ(Inspected("mods\\tractor.zip", "price"), "12345");
  EXPECT_EQ(Inspected("mods\\tractor.zip", "capacity"), "9000");

  Entries after = ReadMod("mods\\tractor.zip");
  // 4 entries before and 5 after: vehicles/tractor.xml stays, and the loop below checks it is
  // unchanged beside the new top-level copy.
  EXPECT_EQ(after.size(), before.size() + 1) << "the vehicle copy joins the top level";
  for (const auto& [name, content] : before) {
    if (name != "modDesc.xml") {
      EXPECT_EQ(after[name], content) << name;
    }
  }

  // The second save runs over the archive the first one repacked; the count staying at before+1
  // shows the top-level copy is replaced, not added again.
  outcome = Save("777", "8000");
  EXPECT_EQ(outcome.status, "Keine Fehler.");
  EXPECT_EQ(Value("modDesc.xml", "modDesc/price"), "777") << "the second save wins";
  EXPECT_EQ(Value("tractor.xml", "vehicle/fillable/capacity"), "8000");
  EXPECT_EQ(Inspected("mods\\tractor.zip", "price"), "777");
  EXPECT_EQ(Inspected("mods\\tractor.zip", "capacity"), "8000");
  EXPECT_EQ(ReadMod("mods\\tractor.zip").size(), before.size() + 1);
  // The description packed into the archive must match the Data_Temp copy byte for byte, so the
  // work folder holds exactly what was packed.
  EXPECT_EQ(Read("Data_Temp/modDesc.xml"), ReadMod("mods\\tractor.zip")["modDesc.xml"]);

  // unzip -tq exits 0 only when every entry tests as whole.
  EXPECT_EQ(RunProcess({"unzip", "-tq", Host("mods/tractor.zip").string()}, "").exitCode, 0);
}

TEST_F(RepackTest, EntriesStoredInCapitalsAreReplacedNotDuplicated) {
  LinkArchiver();
  // 3 entries before and 3 after: the save must replace MODDESC.XML and TRACTOR.XML under their
  // stored capital names, matching the lowercase names without regard to case.
  MakeLoadedMod({{"MODDESC.XML", kDescription}, {"TRACTOR.XML", kVehicle}, {"store.dds", Noise(100, 12345)}}, "tractor.xml");
  const SaveOutcome outcome = Save("2500", "6000");
  EXPECT_EQ(outcome.status, "Keine Fehler.");
  EXPECT_TRUE(outcome.traceLines.empty()) << "a top-level vehicle file keeps its xmlFilename";
  const Entries after = ReadMod("mods\\tractor.zip");
  EXPECT_EQ(after.size(), 3u);
  EXPECT_EQ(Value("MODDESC.XML", "modDesc/price"), "2500");
  EXPECT_EQ(Value("MODDESC.XML", "modDesc/storeItems/storeItem/xmlFilename"), "vehicles/tractor.xml");
  EXPECT_EQ(Value("TRACTOR.XML", "vehicle/fillable/capacity"), "6000");
}

TEST_F(RepackTest, EmptyCapacityPacksOnlyTheDescription) {
  LinkArchiver();
  const Entries before = ReadMod("mods\\tractor.zip");
  // With an empty capacity, the vehicle entry stays byte-equal and Data_Temp ends up holding only
  // the description.
  const SaveOutcome outcome = Save("1500", "");
  EXPECT_EQ(outcome.status, "Keine Fehler.");
  EXPECT_TRUE(outcome.traceLines.empty());
  const Entries after = ReadMod("mods\\tractor.zip");
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(after.at("vehicles/tractor.xml"), kVehicle);
  EXPECT_EQ(Value("modDesc.xml", "modDesc/storeItems/storeItem/xmlFilename"), "vehicles/tractor.xml")
      << "no vehicle copy was written, so the description keeps pointing at the original";
  EXPECT_EQ(Listing("Data_Temp"), std::vector<std::string>{"modDesc.xml"});
}

TEST_F(RepackTest, RefusedSavesLeaveTheArchiveAndTheWorkFolderAlone) {
  struct Case {
    std::string name;
    std::string price;
    std::string capacity;
    std::function<void(RepackTest&)> prepare;
    std::string statusPart;
  };
  const std::vector<Case> cases = {
      {"price with markup", "<b>1</b>", "9000", nullptr, "Der Preis muss eine ganze Zahl"},
      {"capacity with a quote", "1", "9\"000", nullptr, "Die Kapazität muss eine ganze Zahl"},
      {"no description copy", "1", "",
       [](RepackTest& t) { DeleteFile(t.Sys("LS_2011_Data_Temp\\modDesc.xml")); }, kCouldNotOpen},
      {"no vehicle copy", "1", "9000",
       [](RepackTest& t) { DeleteFile(t.Sys("LS_2011_Data_Temp\\tractor.xml")); }, kCouldNotOpen},
      {"vehicle named like the description", "1", "9000",
       [](RepackTest& t) { t.mod_.vehicleFileName = "vehicles/MODDESC.xml"; }, "heißt wie modDesc.xml"},
      {"no archiver", "1", "9000", [](RepackTest& t) { std::filesystem::remove(t.Host("Tools/7z.exe")); },
       "7-Zip fehlt"},
      {"description spread over lines", "1", "",
       [](RepackTest& t) { t.Write("LS_2011_Data_Temp/modDesc.xml", "<modDesc>\n<price>\n1\n</price>\n"); },
       "Zeile 2: <price>"},
      {"description without price", "1", "",
       [](RepackTest& t) { t.Write("LS_2011_Data_Temp/modDesc.xml", "<modDesc>\n</modDesc>\n"); },
       "enthält kein <price>"},
  };
  LinkArchiver();
  // Comparing each case against bytes read once relies on every SetUp rebuilding the same archive
  // from the same entries, entry time and noise seeds.
  const std::string archive = Read("mods/tractor.zip");
  for (const Case& c : cases) {
    // SetUp runs again for each case because earlier cases delete or rewrite the temp copies or
    // the archiver link.
    SetUp();
    LinkArchiver();
    if (c.prepare) c.prepare(*this);
    const SaveOutcome outcome = Save(c.price, c.capacity);
    EXPECT_NE(outcome.status.find(c.statusPart), std::string::npos) << c.name << ": " << outcome.status;
    EXPECT_EQ(Read("mods/tractor.zip"), archive) << c.name;
    EXPECT_TRUE(Listing("Data_Temp").empty()) << c.name;
  }
}

TEST_F(RepackTest, WithoutAPriceLineTheLoadsZeroLetsTheCapacityBeSaved) {
  const std::string noPrice =
      "<modDesc>\n\t<storeItems>\n\t\t<storeItem>\n\t\t\t<xmlFilename>vehicles/tractor.xml</xmlFilename>\n"
      "\t\t</storeItem>\n\t</storeItems>\n</modDesc>\n";
  LinkArchiver();
  MakeLoadedMod({{"modDesc.xml", noPrice}, {"vehicles/tractor.xml", kVehicle}}, "vehicles/tractor.xml");
  // MakeLoadedMod writes kDescription into the temp folder, so the copy is overwritten to match
  // the archive without a price line.
  Write("LS_2011_Data_Temp/modDesc.xml", noPrice);

  EXPECT_NE(Save("2500", "9000").status.find("enthält kein <price>"), std::string::npos)
      << "a price the player typed has no line to go into";
  // No top-level tractor.xml means the refusal came before anything was packed.
  EXPECT_EQ(ReadMod("mods\\tractor.zip").count("tractor.xml"), 0u) << "and nothing was saved";

  // "0" matches what the load shows when there is no price line, so it is accepted and only the
  // capacity and the xmlFilename are written.
  EXPECT_EQ(Save("0", "9000").status, "Keine Fehler.");
  EXPECT_EQ(Value("tractor.xml", "vehicle/fillable/capacity"), "9000");
  EXPECT_EQ(Value("modDesc.xml", "modDesc/storeItems/storeItem/xmlFilename"), "tractor.xml");
  EXPECT_EQ(Value("modDesc.xml", "modDesc/price"), "0") << "no price line was made up";
}

// Two refusals: a path that does not exist, and a file named .zip that is not an archive. In
// neither case may the file be created or changed.
TEST_F(RepackTest, OnlyAnExistingZipArchiveIsRepacked) {
  LinkArchiver();
  mod_.modPath = Sys("mods\\renamed.zip");
  EXPECT_NE(Save("1", "9000").status.find("kein vorhandenes Zip-Archiv"), std::string::npos);
  EXPECT_FALSE(Exists("mods/renamed.zip")) << "the archiver must not create a new archive";

  Write("mods/notes.zip", "not an archive");
  mod_.modPath = Sys("mods\\notes.zip");
  EXPECT_NE(Save("1", "9000").status.find("kein vorhandenes Zip-Archiv"), std::string::npos);
  EXPECT_EQ(Read("mods/notes.zip"), "not an archive");
}

TEST_F(RepackTest, ArchiverGetsNativeAbsolutePathsOfItsCopyAndItsFailuresAreReported) {
  LinkArchiver();
  const std::string archive = Read("mods/tractor.zip");
  // {true, 2}: the process started and exited with code 2, so the archive must stay as it was.
  RecordingRunner failing({true, 2});
  EXPECT_EQ(SaveModChanges(folders_, mod_, "1", "9000", failing).status,
            "Fehler: 7-Zip konnte den Mod nicht packen (Code 2); der Mod ist unverändert.");
  ASSERT_EQ(failing.calls.size(), 1u);
  const auto& [arguments, directory] = failing.calls[0];
  // Nine arguments: the program, five switches, the archive copy at index 6, then the vehicle copy
  // before the description copy.
  ASSERT_EQ(arguments.size(), 9u);
  // The copy beside the mod carries this process's mark and no ".zip" at its end.
  const std::string copyName = Host("mods/tractor.zip.~strohvik-").string() + std::to_string(::getpid()) + "-";
  // rfind(prefix, 0) == 0 is a starts-with test; only the copy name's part up to the process id
  // and its dash is checked.
  EXPECT_EQ(arguments[6].rfind(copyName, 0), 0u) << arguments[6];
  std::vector<std::string> others = arguments;
  others.erase(others.begin() + 6);
  EXPECT_EQ(others, (std::vector<std::string>{Host("Tools/7z.exe").string(), "u", "-tzip", "-spd", "-ux2z2", "-y",
                                              Host("Data_Temp/tractor.xml").string(),
                                              Host("Data_Temp/modDesc.xml").string()}));
  EXPECT_EQ(directory, folders_.workingDirectory);

  // {false, -1}: the process could not be started; the copy beside the mod must still be gone
  // afterwards.
  RecordingRunner missing({false, -1});
  EXPECT_EQ(SaveModChanges(folders_, mod_, "1", "9000", missing).status,
            "Fehler: 7-Zip konnte nicht gestartet werden; der Mod ist unverändert.");
  EXPECT_EQ(Read("mods/tractor.zip"), archive);
  EXPECT_EQ(Listing("mods"), std::vector<std::string>{"tractor.zip"});
}

}  // namespace
}  // namespace strohvik::fileops
