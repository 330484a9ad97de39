// Mods made the way the game's own are (make_real_mods.sh), opened in the real window by
// a double click in the folder tree: the store picture from the attribute active of
// <image>, texts in the old encodings with their umlauts, and a saved price that leaves
// every other byte of the description as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "gui/input_simulation.h"
#include "shell_fixture.h"
#include "zip/zip_reader.h"

namespace strohvik {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kYellow = 0xffffff00;

class RealModWindow : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    driver_->runProcesses = true;
    LinkTool("ddsConverter.exe", DDS_CONVERTER_PATH);
    LinkTool("7z.exe", "/usr/bin/7z");
    shell_->HandlePending();
  }

  // The mod put into the mods folder, the folder shown in the tree ("Mod Ordner"), and
  // its node double-clicked.
  void OpenFromTree(const std::string& mod) {
    fs::copy_file(fs::path(REAL_MODS_DIR) / mod, folder_ / "mods" / mod, fs::copy_options::overwrite_existing);
    Press("SmartButton33");
    for (TTreeNode* node : G("TreeView3").ChildNodes(nullptr)) {
      if (node->Text() == mod) SimulateNodeDoubleClick(G("TreeView3"), *node);
    }
    shell_->HandlePending();
    ASSERT_EQ(App().state.mod.modPath, Sys("mods/" + mod)) << "the double click loaded the mod";
  }

  std::map<std::string, std::string> Entries(const std::string& mod) const {
    std::map<std::string, std::string> entries;
    auto reader = ZipReader::Create();
    EXPECT_EQ(reader->OpenZip(Sys("mods/" + mod)), 1) << mod;
    for (int index = 0; index < reader->getFileCount(); ++index) {
      const std::string name = reader->getFileInfo(index)->zipFileName;
      auto stream = reader->ExtractFile(name, 1, "");
      if (!stream || !stream->ReadAll(entries[name], 1 << 24)) ADD_FAILURE() << "cannot read " << name;
    }
    return entries;
  }
};

// Where the panel draws the four quadrants of the picture, scaled to its width and
// centred.
std::vector<std::pair<TPoint, uint32_t>> QuadrantCentres(int width, int height) {
  const int top = (height - width) / 2;
  return {{{width / 4, top + width / 4}, kRed},
          {{3 * width / 4, top + width / 4}, kGreen},
          {{width / 4, top + 3 * width / 4}, kBlue},
          {{3 * width / 4, top + 3 * width / 4}, kYellow}};
}

TEST_F(RealModWindow, ADoubleClickedModShowsTheStorePictureOfItsImageAttribute) {
  for (const char* mod : {"Kipper.zip", "Anhaenger.zip"}) {  // without and with an icon
    OpenFromTree(mod);
    EXPECT_EQ(G("Label41").GetText(), "Keine Fehler.") << mod;
    const PixmapPtr picture = G("PlainPanel2").Pixmap();
    ASSERT_TRUE(picture) << mod;
    ASSERT_EQ(picture->Width(), 256) << mod << ": the store picture, not the icon";
    for (const auto& [at, colour] : QuadrantCentres(256, 256)) EXPECT_EQ(picture->ReadPixel(at.x, at.y), colour) << mod;
    const PixmapPtr shown = Photograph(G("PlainPanel2"));
    for (const auto& [at, colour] : QuadrantCentres(shown->Width(), shown->Height())) {
      EXPECT_EQ(shown->ReadPixel(at.x, at.y), colour) << mod << " on screen at " << at.x << "," << at.y;
    }
  }
}

struct EncodingCase {
  const char* mod;
  const char* title;
  const char* description;
  std::string priceLine;  // as the description holds it
};

const EncodingCase kEncodings[] = {
    {"Kipper.zip", "Kipper für Rüben", "Großer Kipper für Rüben und Kartoffeln. Fährt bis 40 km/h.",
     "\t\t\t<price>12500</price>\r\n"},
    {"Anhaenger.zip", "Anhänger „Ernte“", "Hält 12 t – für 2.500 € zu haben.", "\t\t\t<price>2500</price>\r\n"},
};

void PrintTo(const EncodingCase& c, std::ostream* out) { *out << c.mod; }

class OldEncodings : public RealModWindow, public testing::WithParamInterface<EncodingCase> {};

TEST_P(OldEncodings, ShowTheirUmlautsAndASavedPriceLeavesEveryOtherByte) {
  const EncodingCase& c = GetParam();
  OpenFromTree(c.mod);
  EXPECT_EQ(G("TextField2").GetText(), c.title);
  EXPECT_EQ(G("TextField4").GetText(), c.description);

  const std::map<std::string, std::string> before = Entries(c.mod);
  G("TextField5").SetText("9999");
  Press("SmartButton34");
  EXPECT_EQ(G("Label41").GetText(), "Keine Fehler.");
  const std::map<std::string, std::string> after = Entries(c.mod);
  std::string expected = before.at("modDesc.xml");
  const size_t line = expected.find(c.priceLine);
  ASSERT_NE(line, std::string::npos);
  // The edit writes its line with a tab and a blank for each character before the tag,
  // and ends the file with one more line end.
  expected.replace(line, c.priceLine.size(), "\t   <price>9999</price>\r\n");
  EXPECT_EQ(after.at("modDesc.xml"), expected + "\r\n");
  for (const auto& [name, bytes] : before) {
    if (name.ends_with(".dds")) {
      EXPECT_EQ(after.at(name), bytes) << name;
    }
  }
  EXPECT_EQ(G("TextField2").GetText(), c.title) << "the page keeps its text";
}

INSTANTIATE_TEST_SUITE_P(Mods, OldEncodings, testing::ValuesIn(kEncodings),
                         [](const auto& info) { return fs::path(info.param.mod).stem().string(); });

}  // namespace
}  // namespace strohvik
