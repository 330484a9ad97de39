// "Mod Laden" in the real main window: the file requester, every field of the mod page,
// the store picture in PlainPanel2 (converted by the real texture converter), the
// fill-type tree, and emptying the page again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/commands.h"
#include "gui/input_simulation.h"
#include "shell_fixture.h"
#include "tests/mods/mod_test_support.h"

namespace strohvik {
namespace {

namespace fs = std::filesystem;
using modtest::Entries;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kNoStorePicture[] = "incbin::Images\\bg-image-KB.png";
constexpr char kEmptyPicture[] = "incbin::Images\\bg-image-MB.png";
constexpr char kNoDescription[] = "Keine modDesc.xml gefunden Bitte erst entpacken. Oder Anderen Mod Wählen.";

// The entries keep a fixed order that tests rely on by index: description at 0, store picture at
// 1, vehicle file at 2. The price 45000 and the vehicle file's "8000" and "150" come back as
// TextField5, TextField6 and Label44 ("150 L") in the first test.
Entries NormalEntries(const std::string& pictureName, const std::string& pictureBytes) {
  return {{"modDesc.xml", modtest::ModDescription("<image><active>" + pictureName +
                                                      "</active></image><xmlFilename>vehicles/tractor.xml</xmlFilename>",
                                                  "<price>45000</price>")},
          {pictureName, pictureBytes},
          {"vehicles/tractor.xml", modtest::VehicleFile("8000", "150", "oats wheat")}};
}

// The largest difference in red, green, blue or alpha; 256 for pictures of other sizes.
int MaxDifference(const TPixmap& actual, const TPixmap& expected) {
  // 256 is one above the largest possible channel difference of 255, so pictures of different
  // sizes fail both the equality checks and the "at most 16" checks.
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) return 256;
  int largest = 0;
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < actual.Width(); ++x) {
      const uint32_t a = actual.ReadPixel(x, y);
      const uint32_t b = expected.ReadPixel(x, y);
      // The shifts 0, 8, 16 and 24 take each byte of the 32-bit pixel. For example, 0xFF102030
      // against 0xFF122030 differ only in the byte at shift 16, so the result is 2.
      for (int shift = 0; shift < 32; shift += 8) {
        largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
      }
    }
  }
  return largest;
}

class ModLoading : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    driver_->runProcesses = true;
    LinkTool("ddsConverter.exe", DDS_CONVERTER_PATH);
    shell_->HandlePending();
  }

  // The full path as the driver records it for the first argument of every started converter
  // process.
  std::string Converter() const { return Sys("Tools/ddsConverter.exe"); }

  // The returned path is what the requester answers with and what App().state.mod.modPath must
  // hold afterwards.
  std::string MakeMod(const std::string& name, const Entries& entries) { return WriteArchive("Mods/" + name, entries); }

  // The menu item, as a click on it arrives; the requester answers with path.
  void LoadThroughMenu(const std::string& path) {
    driver_->fileAnswers.push_back(path);
    SimulateMenuChoice(G("Window1#ModLaden"));
    shell_->HandlePending();
  }
  // The picture button, by the event it emits for a click.
  void LoadThroughButton(const std::string& path) {
    driver_->fileAnswers.push_back(path);
    Press("SmartButton25");
  }

  // Texts of the nodes ChildNodes(nullptr) returns, in shown order and with duplicates kept, so
  // ElementsAre can tell one fill-type node from two.
  std::vector<std::string> FillTypes() {
    std::vector<std::string> names;
    for (TTreeNode* node : G("TreeView5").ChildNodes(nullptr)) names.push_back(node->Text());
    return names;
  }
  std::vector<std::string> TempFiles() const {
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(folder_ / "LS_2011_Data_Temp")) names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // A missing picture on either side counts as 256, so a panel without a picture never passes.
  int PanelDifferenceFrom(const PixmapPtr& expected) {
    const PixmapPtr shown = G("PlainPanel2").Pixmap();
    if (!shown || !expected) return 256;
    return MaxDifference(*shown, *expected);
  }
  // The url is either an "incbin::" embedded picture or a file path already resolved by Sys.
  int PanelDifferenceFrom(const std::string& pictureUrl) { return PanelDifferenceFrom(TPixmap::Load(pictureUrl)); }
};

// Checks the requester's kind, title, filter and empty start folder, then every page field. The
// author, name, version and description come from modtest::ModDescription; price, capacity, tank
// and fill types come from NormalEntries.
TEST_F(ModLoading, TheMenuAsksForAnArchiveAndFillsEveryFieldOfThePage) {
  const std::string path = MakeMod("BigTractor.zip", NormalEntries("store.png", modtest::PngBytes()));
  LoadThroughMenu(path);

  ASSERT_EQ(driver_->requests.size(), 1u);
  EXPECT_EQ(driver_->requests[0].kind, "file");
  EXPECT_EQ(driver_->requests[0].title, "Mod Datei suchen.");
  EXPECT_EQ(driver_->requests[0].filter, "Zip  Dateien:zip;All Files:*");
  EXPECT_EQ(driver_->requests[0].start, "");

  EXPECT_EQ(G("TextField1").GetText(), "Hofmann");
  EXPECT_EQ(G("TextField2").GetText(), "Großer Traktor");
  EXPECT_EQ(G("TextField3").GetText(), "1.2");
  EXPECT_EQ(G("TextField4").GetText(), "Zieht alles.");
  EXPECT_EQ(G("TextField5").GetText(), "45000");
  EXPECT_EQ(G("TextField6").GetText(), "8000");
  EXPECT_EQ(G("TextField7").GetText(), "BigTractor.zip");
  EXPECT_EQ(G("Label44").GetText(), "150 L");
  EXPECT_EQ(G("Label22").GetText(), "Multiplayer : JA");
  EXPECT_EQ(G("Label41").GetText(), "Keine Fehler.");
  EXPECT_THAT(FillTypes(), ElementsAre("Weizen", "Hafer", "Hafer"));
  // A difference of 0 against the extracted copy means the PNG is shown without any change.
  EXPECT_EQ(PanelDifferenceFrom(Sys("LS_2011_Data_Temp/store.png")), 0);
  EXPECT_EQ(G("PlainPanel2").PixmapFlags(), kPixmapScaleToWidth);

  EXPECT_EQ(App().state.mod.modPath, path);
  EXPECT_TRUE(G("SmartButton28").Enabled()) << "the mod commands follow the loaded mod";
  // The vehicle file lands in the temp folder under its bare name tractor.xml, not under
  // vehicles/.
  EXPECT_THAT(TempFiles(), ElementsAre("modDesc.xml", "store.png", "tractor.xml"));
}

// The converter is started twice, and a store.png appears beside store.dds; the panel is compared
// with the PNG fixture within a tolerance, because the DDS fixture holds the same picture.
TEST_F(ModLoading, TheButtonLoadsADdsStorePictureConvertedByTheRealConverter) {
  LoadThroughButton(MakeMod("dds.zip", NormalEntries("store.dds", modtest::DdsBytes())));

  // Once inside the copy with the bare name, once with the name as the description wrote it.
  EXPECT_THAT(driver_->startedProcesses,
              ElementsAre(ElementsAre(Converter(), "store.dds"), ElementsAre(Converter(), "store.dds")));
  EXPECT_EQ(G("Label41").GetText(), "Keine Fehler.");
  // The fixture's texture is the PNG fixture's picture; DXT1 keeps colours within two
  // 5:6:5 steps.
  EXPECT_LE(PanelDifferenceFrom(TPixmap::Decode(modtest::PngBytes())), 16);
  EXPECT_THAT(TempFiles(), ElementsAre("modDesc.xml", "store.dds", "store.png", "tractor.xml"));
}

// The delete window's panel must hold the picture converted from the DDS texture, compared within
// the same DXT1 tolerance.
TEST_F(ModLoading, TheDeleteWindowShowsTheConvertedDdsStorePicture) {
  LoadThroughButton(MakeMod("dds.zip", NormalEntries("store.dds", modtest::DdsBytes())));
  Press("SmartButton28");  // "Mod Löschen"
  ASSERT_TRUE(G("ChildWindow4").Shown());
  const PixmapPtr shown = G("PlainPanel15").Pixmap();
  ASSERT_NE(shown, nullptr) << "a DDS texture itself cannot be shown, its converted copy can";
  EXPECT_LE(MaxDifference(*shown, *TPixmap::Decode(modtest::PngBytes())), 16);
}

// One store-picture case: converterPresent false removes the tool before loading, shownFrom is the
// expected picture for PlainPanel2, and status is the expected Label41 text.
struct PictureCase {
  const char* name;
  const char* pictureName;  // as the description names it and the archive stores it
  // A function rather than a string, so each case builds its bytes when the test runs.
  std::string (*bytes)();
  bool converterPresent;
  const char* shownFrom;  // the temp copy or the embedded picture the panel shows
  const char* status;
};

// Makes gtest print only the case name when it reports a parameter.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

// The first 40 bytes of a valid PNG, enough to look like a PNG but too few to decode.
std::string BrokenPng() { return modtest::PngBytes().substr(0, 40); }

// The Jpeg case stores its picture under pics/ yet expects the temp copy flat as store.jpg.
// DdsUnderAPictureName hides DDS bytes behind a .tga name, so nothing is converted and the
// placeholder stays.
const PictureCase kPictureCases[] = {
    {"Jpeg", "pics/store.jpg", modtest::JpegBytes, true, "LS_2011_Data_Temp/store.jpg", "Keine Fehler."},
    {"DdsWithoutConverter", "store.dds", modtest::DdsBytes, false, kNoStorePicture,
     "Store Bild nicht umgewandelt: Tools\\ddsConverter.exe fehlt."},
    {"PngThatDoesNotDecode", "store.png", BrokenPng, true, kNoStorePicture,
     "Store Bild kann nicht angezeigt werden."},
    {"DdsUnderAPictureName", "store.tga", modtest::DdsBytes, true, kNoStorePicture,
     "Store Bild kann nicht angezeigt werden."},
};

class StorePictureOnThePage : public ModLoading, public testing::WithParamInterface<PictureCase> {};

TEST_P(StorePictureOnThePage, ShowsThePictureOrSaysWhyNot) {
  const PictureCase& c = GetParam();
  // Removed before loading, so the page finds no converter for the DDS texture.
  if (!c.converterPresent) fs::remove(folder_ / "Tools" / "ddsConverter.exe");
  LoadThroughMenu(MakeMod("mod.zip", NormalEntries(c.pictureName, c.bytes())));
  // Embedded urls are used as they are; other paths are resolved inside the test folder.
  const std::string expected = std::string(c.shownFrom).starts_with("incbin::") ? c.shownFrom : Sys(c.shownFrom);
  EXPECT_EQ(PanelDifferenceFrom(expected), 0);
  EXPECT_EQ(G("Label41").GetText(), c.status);
  EXPECT_EQ(G("TextField2").GetText(), "Großer Traktor") << "the rest of the page is read all the same";
}

INSTANTIATE_TEST_SUITE_P(Cases, StorePictureOnThePage, testing::ValuesIn(kPictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The lookup of the converted picture ignores letter case and matches the base name: a description
// naming "store.PNG" still finds the copy converted from an archived store.dds.
TEST_F(ModLoading, AConvertedPictureIsFoundWhateverSpellingTheDescriptionUses) {
  const struct {
    const char* described;
    const char* stored;
  } cases[] = {{"store.PNG", "store.dds"}, {"Store.DDS", "Store.DDS"}, {"pics/Store.Dds", "pics/store.dds"}};
  for (const auto& c : cases) {
    Entries entries = NormalEntries(c.described, modtest::DdsBytes());
    entries[1].first = c.stored;  // the archive spells the texture its own way
    LoadThroughMenu(MakeMod("spelling.zip", entries));
    EXPECT_EQ(G("Label41").GetText(), "Keine Fehler.") << c.described;
    EXPECT_LE(PanelDifferenceFrom(TPixmap::Decode(modtest::PngBytes())), 16) << c.described;
  }
}

// An upper-case MODDESC.XML is still read; missing values show "keine Infos" or "0", TextField6
// stays empty, and with no picture no process is started.
TEST_F(ModLoading, AModWithoutStorePictureOrVehicleShowsThePlaceholders) {
  LoadThroughMenu(MakeMod("bare.zip", {{"MODDESC.XML", "<modDesc><multiplayer supported=\"false\"/></modDesc>"}}));
  EXPECT_EQ(G("TextField1").GetText(), "keine Infos");
  EXPECT_EQ(G("TextField2").GetText(), "keine Infos");
  EXPECT_EQ(G("TextField3").GetText(), "0");
  EXPECT_EQ(G("TextField4").GetText(), "keine Infos");
  EXPECT_EQ(G("TextField5").GetText(), "0");
  EXPECT_EQ(G("TextField6").GetText(), "");
  EXPECT_EQ(G("Label44").GetText(), "keine Infos L");
  EXPECT_EQ(G("Label22").GetText(), "Multiplayer : NEIN");
  EXPECT_EQ(G("Label41").GetText(), "Kein Store Bild gefunden.");
  EXPECT_EQ(PanelDifferenceFrom(kNoStorePicture), 0);
  EXPECT_THAT(FillTypes(), IsEmpty());
  EXPECT_TRUE(driver_->startedProcesses.empty());
}

// A player who opens the requester and changes their mind keeps what they were looking at.
TEST_F(ModLoading, ACancelledRequesterKeepsTheLoadedModAndItsPage) {
  // The mod is loaded first with an answered requester; the second press then finds no queued
  // answer.
  const std::string path = MakeMod("BigTractor.zip", NormalEntries("store.png", modtest::PngBytes()));
  LoadThroughButton(path);
  G("TextField5").SetText("50000");  // an edit not saved yet
  constexpr const char* kPage[] = {"TextField1", "TextField2", "TextField3", "TextField4", "TextField5",
                                   "TextField6", "TextField7", "Label44",    "Label22",    "Label41"};
  std::vector<std::string> before;
  for (const char* gadget : kPage) before.push_back(G(gadget).GetText());
  const std::vector<std::string> tree = {G("TreeView3").ChildNodes(nullptr).at(0)->Text()};
  const std::vector<std::string> copies = TempFiles();

  Press("SmartButton25");  // no answer: the player cancels
  // The second request proves that the requester really opened before being cancelled.
  ASSERT_EQ(driver_->requests.size(), 2u);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(G(kPage[i]).GetText(), before[i]) << kPage[i];
  EXPECT_THAT(FillTypes(), ElementsAre("Weizen", "Hafer", "Hafer"));
  EXPECT_EQ(PanelDifferenceFrom(Sys("LS_2011_Data_Temp/store.png")), 0);
  EXPECT_EQ(App().state.mod.modPath, path);
  EXPECT_EQ(App().state.mod.vehicleFileName, "vehicles/tractor.xml");
  EXPECT_TRUE(G("SmartButton28").Enabled()) << "the mod is still loaded";
  EXPECT_EQ(G("TreeView3").ChildNodes(nullptr).at(0)->Text(), tree[0]);
  EXPECT_EQ(TempFiles(), copies) << "the copies a save needs are still there";
}

// The game writes sugar beet as "sugarBeet"; older mods write "sugarbeet".
TEST_F(ModLoading, SugarBeetIsNamedOnceHoweverTheVehicleFileWritesIt) {
  Entries entries = NormalEntries("store.png", modtest::PngBytes());
  entries[2].second = modtest::VehicleFile("8000", "150", "wheat sugarBeet");
  LoadThroughButton(MakeMod("Ruebe.zip", entries));
  // The string is split after \xBC because a following "b" is a hex digit and would otherwise
  // continue the escape.
  EXPECT_THAT(FillTypes(), ElementsAre("Weizen", "Zuckerr\xC3\xBC" "ben"));
  // Four spellings of sugar beet in one file give a single node.
  entries[2].second = modtest::VehicleFile("8000", "150", "sugarBeet sugarbeet SUGARBEET sugarBeet");
  LoadThroughButton(MakeMod("Ruebe2.zip", entries));
  EXPECT_THAT(FillTypes(), ElementsAre("Zuckerr\xC3\xBC" "ben"));
}

// A file the zip reader refuses is read as the folder check reads it, and the player is
// told what helps.
TEST_F(ModLoading, AnArchiveCutShortEmptyOrOfAnotherKindSaysWhatHelps) {
  // The intact archive is built only to take its bytes; the cut case keeps the first half, e.g.
  // 150 of 300 bytes.
  MakeMod("whole.zip", {{"modDesc.xml", modtest::ModDescription("")}});
  const std::string whole = Read("Mods/whole.zip");
  const std::string download = "Das Archiv ist unvollst\xC3\xA4ndig: Meist ist der Download abgebrochen. Bitte den Mod neu "
                               "herunterladen.";
  const std::string onlyZip = " Das Spiel liest nur ZIP-Archive: Bitte entpacken und als ZIP packen.";
  const struct {
    const char* name;
    std::string bytes;
    std::string status;
  } cases[] = {
      {"cut.zip", whole.substr(0, whole.size() / 2), download},
      {"empty.zip", "", download},
      {"text.zip", "no zip at all", "Die Datei ist kein ZIP-Archiv." + onlyZip},
      {"rar.zip", std::string("Rar!\x1a\x07\x01\x00", 8), "Die Datei ist ein RAR-Archiv." + onlyZip},
  };
  for (const auto& c : cases) {
    Write(std::string("Mods/") + c.name, c.bytes);
    LoadThroughButton(Sys(std::string("Mods/") + c.name));
    EXPECT_EQ(G("Label41").GetText(), c.status) << c.name;
    EXPECT_EQ(G("TextField7").GetText(), "") << c.name;
    // The page stays empty, but the chosen path is still recorded.
    EXPECT_EQ(App().state.mod.modPath, Sys(std::string("Mods/") + c.name)) << "the chosen path stays";
  }
  // A valid archive that simply lacks a description still gets the unpack advice rather than a
  // broken-archive message.
  LoadThroughButton(MakeMod("nodesc.zip", {{"readme.txt", "hi"}}));
  EXPECT_EQ(G("Label41").GetText(), kNoDescription) << "a whole archive without description keeps the advice";
}

// After SmartButton33 every text field and Label44 are emptied, the multiplayer line falls back to
// "MultiPlayer : ?", the status resets to "Keine Fehler." and the mod path is cleared.
TEST_F(ModLoading, ShowingTheModsFolderEmptiesThePage) {
  LoadThroughMenu(MakeMod("BigTractor.zip", NormalEntries("store.png", modtest::PngBytes())));
  Press("SmartButton33");
  for (const char* field : {"TextField1", "TextField2", "TextField3", "TextField4", "TextField5", "TextField6",
                            "TextField7", "Label44"}) {
    EXPECT_EQ(G(field).GetText(), "") << field;
  }
  EXPECT_EQ(G("Label22").GetText(), "MultiPlayer : ?");
  EXPECT_EQ(G("Label41").GetText(), "Keine Fehler.");
  EXPECT_EQ(PanelDifferenceFrom(kEmptyPicture), 0);
  EXPECT_EQ(App().state.mod.modPath, "");
}

// The description's names reach the converter only as one argument and the disk only
// inside the temp folder, whatever they hold.
TEST_F(ModLoading, HostilePictureNamesStayInsideTheTempFolder) {
  const struct {
    std::string name;
    std::string copyName;
  } hostile[] = {{"a;touch x.dds", "a;touch x.dds"}, {"..\\..\\x.dds", "x.dds"}};
  for (const auto& [name, copyName] : hostile) {
    // Cleared so each case sees only its own two converter calls.
    driver_->startedProcesses.clear();
    LoadThroughMenu(MakeMod("mod.zip", NormalEntries(name, modtest::DdsBytes())));
    EXPECT_EQ(G("Label41").GetText(), "Keine Fehler.") << name;
    EXPECT_THAT(driver_->startedProcesses,
                ElementsAre(ElementsAre(Converter(), copyName), ElementsAre(Converter(), name)));
  }
  // Neither the test folder nor its two parents may hold a file from the names: "x" would come
  // from the touch command, "x.dds" from the climbing path.
  EXPECT_FALSE(fs::exists(folder_ / "x"));
  EXPECT_FALSE(fs::exists(folder_ / "x.dds"));
  EXPECT_FALSE(fs::exists(folder_.parent_path() / "x.dds"));
  EXPECT_FALSE(fs::exists(folder_.parent_path().parent_path() / "x.dds"));
}

TEST_F(ModLoading, ClosingTheWindowEmptiesTheTempFolderButKeepsItsFolders) {
  LoadThroughMenu(MakeMod("BigTractor.zip", NormalEntries("store.png", modtest::PngBytes())));
  // A subfolder made after loading; it must survive the close while the extracted files go.
  fs::create_directories(folder_ / "LS_2011_Data_Temp" / "keep");
  EXPECT_FALSE(Send(kEventWindowClose, "Window1"));
  EXPECT_THAT(TempFiles(), ElementsAre("keep"));
}

}  // namespace
}  // namespace strohvik
