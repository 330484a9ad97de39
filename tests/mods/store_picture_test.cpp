// The store picture: which name the description gives, what is copied and converted,
// and what the panel and the status line show for every outcome.

#include <gtest/gtest.h>

#include <fstream>

#include "mods/mod_texts.h"
#include "mods/picture_check.h"
#include "mods/store_picture.h"
#include "platform/paths.h"
#include "tests/mods/mod_test_support.h"
#include "xml/xml_file.h"

namespace strohvik::modtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One row per case: the text placed inside <modDesc>, and the name ChooseStorePictureName should
// answer.
struct NameCase {
  const char* description;
  const char* expected;
};

TEST(ChooseStorePictureName, TakesTheFirstCandidateThatIsThere) {
  // With no candidate at all, the answer is the text "0". StorePictureTest below shows it handled
  // like any name the archive lacks.
  const NameCase cases[] = {
      {"<storeItems><storeItem><image active=\"x\"><active>store.dds</active></image></storeItem></storeItems>"
       "<iconFilename>icon.png</iconFilename>",
       "store.dds"},
      // Without an extension the active image does not count.
      {"<storeItems><storeItem><image><active>store</active></image></storeItem></storeItems>"
       "<iconFilename>icon.png</iconFilename>",
       "icon.png"},
      // The attribute as the game reads it: in the language element first, then in the item.
      {"<storeItems><storeItem><de><image active=\"de.dds\"/></de><image active=\"item.dds\"/></storeItem>"
       "</storeItems><iconFilename>icon.png</iconFilename>",
       "de.dds"},
      {"<storeItems><storeItem>\r\n\t<image active=\"store.dds\" brand=\"brand.dds\"/>\r\n</storeItem></storeItems>"
       "<iconFilename>icon.png</iconFilename>",
       "store.dds"},
      {"<storeItems><storeItem><image active=\"a.dds\"><active>store</active></image></storeItem></storeItems>",
       "a.dds"},
      // Not the store item's own, or empty: the icon.
      {"<storeItems><storeItem><price>1</price></storeItem></storeItems><image active=\"stray.dds\"/>"
       "<iconFilename>icon.png</iconFilename>",
       "icon.png"},
      {"<storeItems><storeItem><image active=\"\"/></storeItem></storeItems><iconFilename>icon.png</iconFilename>",
       "icon.png"},
      {"<iconFilename><de>icon_de.png</de><en>icon_en.png</en></iconFilename>", "icon_de.png"},
      {"<iconFilename><en>icon_en.png</en></iconFilename>", "icon_en.png"},
      // Only the first candidate needs an extension.
      {"<iconFilename>icon</iconFilename>", "icon"},
      {"<title>nothing</title>", "0"},
  };
  const TestFolder folder("mods");
  for (const auto& [body, expected] : cases) {
    XMLFile description;
    // Each case rewrites the same modDesc.xml and opens it in a fresh XMLFile, so no case sees
    // another's document.
    description.Create();
    const std::string path = (folder.Path() / "modDesc.xml").string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Open reads it.
    std::ofstream(path) << "<modDesc>" << body << "</modDesc>";
    ASSERT_EQ(description.Open(path), 1);
    EXPECT_EQ(ChooseStorePictureName(description), expected) << body;
  }
}

TEST(CanShowPicture, KnowsTheFormatsTheWindowReads) {
  const TestFolder folder("mods");
  const std::string dir = folder.Path().string();
  // Only four header bytes are set. All others stay zero, and no pixel data follows.
  std::string tga(18, '\0');
  tga[2] = 2;    // true colour
  tga[12] = 4;   // width 4
  tga[14] = 4;   // height 4
  tga[16] = 32;  // bits a pixel
  const std::string png = PngBytes();
  const std::string jpeg = JpegBytes();
  // Damaged files with the right signature: the window would show nothing.
  std::string flippedPixels = png;
  // XOR with 0x55 changes one byte in the middle and leaves the signature and the length as they
  // were.
  flippedPixels[flippedPixels.size() / 2] ^= 0x55;
  // Each pair holds a file's bytes and whether the window can show it. Complete PNG, JPEG, BMP and
  // TGA files pass. A DDS texture, an empty file, a bare PNG signature, an all-zero header, a
  // truncated PNG, a corrupted PNG and a JPEG start followed by filler all fail.
  const std::pair<std::string, bool> cases[] = {
      {png, true},
      {jpeg, true},
      {"BM" + std::string(60, '\0'), true},
      {tga, true},
      {DdsBytes(), false},
      {"", false},
      {"\x89PNG", false},
      {std::string(18, '\0'), false},
      {png.substr(0, png.size() / 2), false},
      {flippedPixels, false},
      {jpeg.substr(0, 3) + std::string(200, '\x07'), false},
  };
  int index = 0;
  for (const auto& [bytes, showable] : cases) {
    // Files are numbered rather than named by format, so only their content can decide. The
    // failure message gives the case's index.
    const std::string path = dir + "/picture_" + std::to_string(index++);
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_EQ(CanShowPicture(path), showable) << index - 1;
  }
  EXPECT_FALSE(CanShowPicture(dir + "/no such picture"));
}

class StorePictureTest : public ModTest {
 protected:
  StorePictureView Show(const Entries& entries, const std::string& name) {
    // Each call writes mod.zip again at the same path, so a loop can try several entries in turn.
    mod_.modPath = MakeArchive("mod.zip", entries);
    mod_.storePictureName = name;
    return ShowStorePicture(environment_, mod_);
  }
  // Built with a backslash, the system form in which view.picture is compared.
  std::string TempSys(const std::string& name) const { return environment_.folders.Temp() + "\\" + name; }
};

TEST_F(StorePictureTest, ADdsTextureIsConvertedByTheRealConverterAndShown) {
  UseRealConverter();
  const auto view = Show({{"textures/store.dds", DdsBytes()}}, "textures/store.dds");
  EXPECT_EQ(view.picture, TempSys("store.png"));
  EXPECT_EQ(view.status, kNoErrors);
  EXPECT_TRUE(CanShowPicture(view.picture));
  // Once with the bare name while copying, once with the name as the description wrote it.
  ASSERT_EQ(runner_->calls.size(), 2u);
  // The second element is the argument after the program: first the bare file part, then the name
  // as the description spelled it.
  EXPECT_EQ(runner_->calls[0][1], "store.dds");
  EXPECT_EQ(runner_->calls[1][1], "textures/store.dds");
  // One trace line, carrying the name as the description wrote it.
  EXPECT_THAT(traceLines_, ElementsAre("Modpic>textures/store.dds<"));
  // The copied texture stays beside the converted picture, and the subfolder is not recreated in
  // the temp folder.
  EXPECT_THAT(TempFiles(), ElementsAre("store.dds", "store.png"));
}

TEST_F(StorePictureTest, PngAndJpegPicturesAreShownFromTheTempFolder) {
  // No DDS is involved, so the runner must record no start. The JPEG in a subfolder lands under
  // its file part.
  for (const auto& [name, bytes] : {std::pair{"store.png", PngBytes()}, std::pair{"pics/store.jpg", JpegBytes()}}) {
    const auto view = Show({{name, bytes}}, name);
    EXPECT_EQ(view.picture, TempSys(FilePart(name)));
    EXPECT_EQ(view.status, kNoErrors);
  }
  EXPECT_THAT(runner_->calls, IsEmpty());
}

TEST_F(StorePictureTest, ANameTheArchiveLacksShowsTheNoPicturePicture) {
  // foundFlag is reset before each name, so that its change to NEIN is seen for both the absent
  // entry and the "0" answer.
  for (const std::string name : {"store.png", "0"}) {
    mod_.foundFlag = "JA";
    const auto view = Show({{"other.png", PngBytes()}}, name);
    EXPECT_EQ(view.picture, kNoStorePicturePicture);
    EXPECT_EQ(view.status, kNoStorePicture);
    EXPECT_EQ(mod_.foundFlag, "NEIN");
  }
}

TEST_F(StorePictureTest, AMissingConverterIsReportedInsteadOfAnEmptyPanel) {
  UseMissingConverter();
  // The trace line is still written, before the missing converter is noticed.
  const auto view = Show({{"store.dds", DdsBytes()}}, "store.dds");
  EXPECT_EQ(view.picture, kNoStorePicturePicture);
  EXPECT_EQ(view.status, kConverterMissing);
  EXPECT_THAT(traceLines_, ElementsAre("Modpic>store.dds<"));
}

TEST_F(StorePictureTest, AConverterThatWritesNoPngIsReported) {
  // The stand-in converter runs but writes nothing.
  const auto view = Show({{"store.dds", DdsBytes()}}, "store.dds");
  EXPECT_EQ(view.picture, kNoStorePicturePicture);
  EXPECT_EQ(view.status, kStorePictureUnreadable);
}

TEST_F(StorePictureTest, APictureInAFormatTheWindowCannotReadIsReported) {
  // A DDS texture under a PNG name.
  const auto disguised = Show({{"store.png", DdsBytes()}}, "store.png");
  EXPECT_EQ(disguised.picture, kNoStorePicturePicture);
  EXPECT_EQ(disguised.status, kStorePictureUnreadable);
}

TEST_F(StorePictureTest, ATextureNamedInCapitalsShowsThePngTheConverterWrote) {
  UseRealConverter();
  // The converter is given the name with a lower-case .dds, and the PNG keeps the stem's capitals.
  const auto capitals = Show({{"Store.DDS", DdsBytes()}}, "Store.DDS");
  EXPECT_EQ(capitals.picture, TempSys("Store.png"));
  EXPECT_EQ(capitals.status, kNoErrors);
  ASSERT_EQ(runner_->calls.size(), 1u) << "converted once, inside the copy";
  EXPECT_EQ(runner_->calls[0][1], "Store.dds");
}

TEST_F(StorePictureTest, APngNameServedByItsDdsTextureShowsTheConvertedPng) {
  UseRealConverter();
  // The PNG entry holds text that is no picture. Since the view is still showable, the shown
  // store.png came from the converted DDS.
  const auto view = Show({{"store.dds", DdsBytes()}, {"store.png", "not used"}}, "store.png");
  EXPECT_EQ(view.picture, TempSys("store.png"));
  EXPECT_EQ(view.status, kNoErrors);
  EXPECT_TRUE(CanShowPicture(view.picture));
}

// Names from the description reach the file system only as a file part inside the temp
// folder, and the converter only as one argument: no shell runs "touch".
TEST_F(StorePictureTest, HostilePictureNamesWriteNothingOutsideTheTempFolder) {
  UseRealConverter();
  for (const std::string name : {"a;touch x.dds", "..\\..\\x.dds", "$(touch y).dds"}) {
    // Cleared for each name, so the size check counts only this name's starts.
    runner_->calls.clear();
    const auto view = Show({{name, DdsBytes()}}, name);
    EXPECT_EQ(view.status, kNoErrors) << name;
    ASSERT_EQ(runner_->calls.size(), 2u) << name;
    // The whole name arrives as a single argument after the converter program.
    EXPECT_THAT(runner_->calls[1], ElementsAre(environment_.converterProgram, name));
  }
  // The backslash name is reduced to x.dds inside the temp folder. The other names keep their
  // shell characters as plain file names.
  EXPECT_THAT(FilesBelowRoot(),
              ElementsAre("mod.zip", "work/LS_2011_Data_Temp/$(touch y).dds", "work/LS_2011_Data_Temp/$(touch y).png",
                          "work/LS_2011_Data_Temp/a;touch x.dds", "work/LS_2011_Data_Temp/a;touch x.png",
                          "work/LS_2011_Data_Temp/x.dds", "work/LS_2011_Data_Temp/x.png",
                          "work/Tools/ddsConverter.exe"));
  // x and y would appear in the current directory only if a shell had run the touch commands.
  EXPECT_FALSE(std::filesystem::exists("x"));
  EXPECT_FALSE(std::filesystem::exists("y"));
}

}  // namespace
}  // namespace strohvik::modtest
