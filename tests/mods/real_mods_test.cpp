// Mods made the way the game's own are (make_real_mods.sh): the store picture from the
// attribute active of <image>, texts in ISO-8859-1 or Windows-1252 under any
// declaration, the store items as the game reads them and the files they name.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "mods/folder_clearing.h"
#include "mods/mod_reading.h"
#include "mods/named_entries.h"
#include "mods/store_items.h"
#include "mods/store_picture.h"
#include "platform/host_path.h"
#include "tests/mods/mod_test_support.h"
#include "zip/zip_reader.h"
#include "zip/zip_streams.h"

namespace strohvik::modtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The real mods are found below REAL_MODS_DIR. The joined path goes through SystemPath, the form
// ReadMod and ZipReader are given.
std::string RealMod(const std::string& name) {
  return SystemPath((std::filesystem::path(REAL_MODS_DIR) / name).string());
}

std::shared_ptr<XMLFile> DescriptionOf(const std::string& mod) {
  // Registered on every call so that the zipe:: address below resolves in tests that read no mod.
  // The entry name follows the second ::.
  RegisterZipStreams();
  auto description = XMLFile::New();
  // A failed open is reported, but the description is still returned, and the calling test goes on
  // to its own checks.
  EXPECT_EQ(description->Open("zipe::" + RealMod(mod) + "::modDesc.xml"), 1) << mod;
  return description;
}

class RealMods : public ModTest {
 protected:
  ModPage Load(const std::string& mod) {
    // Clearing first matters because one test loads two mods and then reads modDesc.xml from the
    // temp folder; without it, files from the first mod would remain.
    ClearTempFolder(environment_.folders);
    return ReadMod(environment_, mod_, RealMod(mod));
  }
};

TEST_F(RealMods, AModWithoutIconShowsTheStorePictureNamedInTheImageAttribute) {
  UseRealConverter();
  // Kipper.zip has no icon, so its DDS store picture passes through the real converter. The page's
  // path joins Temp() and store.png with a backslash.
  const ModPage page = Load("Kipper.zip");
  EXPECT_EQ(mod_.storePictureName, "store.dds");
  EXPECT_EQ(page.status, "Keine Fehler.");
  EXPECT_EQ(page.picture, environment_.folders.Temp() + "\\store.png");
  EXPECT_TRUE(std::filesystem::is_regular_file(TempHost("store.png")));
  EXPECT_EQ(page.capacity, "18000");
  ASSERT_TRUE(page.fillTypes.has_value());
  EXPECT_THAT(*page.fillTypes, ElementsAre("Weizen", "Gerste", "Kartoffel"));
}

TEST_F(RealMods, TheStorePictureWinsOverTheIcon) {
  UseRealConverter();
  // Anhaenger.zip names an icon as well, yet the store picture in its subfolder is chosen. Only
  // the file part, store.png, lands in the temp folder.
  const ModPage page = Load("Anhaenger.zip");
  EXPECT_EQ(mod_.storePictureName, "textures/store.dds");
  EXPECT_EQ(page.picture, environment_.folders.Temp() + "\\store.png");
}

// The page shows text; the description keeps its bytes.
TEST_F(RealMods, TextsInAnyOfTheOldEncodingsShowTheirUmlauts) {
  // No converter is set up here, since only the texts are checked.
  const ModPage latin1 = Load("Kipper.zip");
  EXPECT_EQ(latin1.title, "Kipper für Rüben");
  EXPECT_EQ(latin1.description, "Großer Kipper für Rüben und Kartoffeln. Fährt bis 40 km/h.");
  EXPECT_EQ(latin1.author, "Jörg Bäumer") << "UTF-8 beside ISO-8859-1 in one file";
  const ModPage windows1252 = Load("Anhaenger.zip");
  EXPECT_EQ(windows1252.title, "Anhänger „Ernte“");
  EXPECT_EQ(windows1252.description, "Hält 12 t – für 2.500 € zu haben.");
  // The copy is compared byte for byte with raw single-byte text. The literal is split after an
  // escape where a letter that could be a hex digit follows.
  EXPECT_THAT(ReadFile(TempHost("modDesc.xml")), testing::HasSubstr("<de>Anh\xe4nger \x84" "Ernte\x93</de>"))
      << "the copy keeps its bytes";
}

TEST(StoreItems, AreReadFromTheLanguageElementFirstThenFromTheItem) {
  // The item's fields keep the description's own bytes rather than the UTF-8 the page shows, as
  // the escaped expectations below show.
  const std::vector<StoreItem> items = ReadStoreItems(*DescriptionOf("Kipper.zip"));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].name, "Kipper f\xfcr R\xfc" "ben");
  EXPECT_EQ(items[0].description, "Gro\xdf" "er Kipper, 18.000 Liter.");
  EXPECT_EQ(items[0].image, "store.dds");
  EXPECT_EQ(items[0].price, "12500");
  EXPECT_EQ(items[0].xmlFilename, "kipper.xml");
  // An empty list means nothing keeps the item out of the game's shop.
  EXPECT_THAT(MissingShopFields(items[0]), IsEmpty());

  const std::vector<StoreItem> direct = ReadStoreItems(*DescriptionOf("Anhaenger.zip"));
  ASSERT_EQ(direct.size(), 1u);
  EXPECT_EQ(direct[0].name, "Anh\xe4nger \x84" "Ernte\x93");
  EXPECT_THAT(MissingShopFields(direct[0]), IsEmpty());
}

TEST(StoreItems, NameTheFieldsWithoutWhichTheGameLeavesThemOutOfItsShop) {
  const std::vector<StoreItem> items = ReadStoreItems(*DescriptionOf("OhnePreis.zip"));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_THAT(MissingShopFields(items[0]), ElementsAre("description", "price")) << "an English description is none";
  XMLFile outside;
  // Every field except the price sits after </storeItems>. It therefore belongs to modDesc, not
  // the item, and counts as missing.
  ASSERT_EQ(outside.OpenText("<modDesc><storeItems><storeItem><price>1</price></storeItem></storeItems>"
                             "<de><name>n</name><description>d</description></de><image active=\"x.dds\"/>"
                             "<xmlFilename>x.xml</xmlFilename></modDesc>"),
            1);
  const std::vector<StoreItem> stray = ReadStoreItems(outside);
  ASSERT_EQ(stray.size(), 1u);
  EXPECT_THAT(MissingShopFields(stray[0]), ElementsAre("name", "description", "image active", "xmlFilename"))
      << "elements after the store item's end are not its own";
}

TEST(MissingNamedFiles, AreThoseNoEntryAnswersWhateverTheirCaseAndSeparators) {
  // Each case lists the missing names with their roles, in the order MissingNamedFiles gives them.
  // An empty list means every named file is in the archive.
  const struct {
    const char* mod;
    std::vector<std::pair<std::string, NamedFileRole>> missing;
  } cases[] = {
      {"Kipper.zip", {}},
      {"Anhaenger.zip", {}},
      {"Walze.zip", {}},
      {"BildFehlt.zip", {{"store_pflug.dds", NamedFileRole::StorePicture}}},
      {"DateienFehlen.zip", {{"grubber.xml", NamedFileRole::VehicleFile}, {"icon_grubber.dds", NamedFileRole::Icon}}},
  };
  for (const auto& c : cases) {
    // A fresh reader for each case, opened on the same archive whose description is read.
    const auto reader = ZipReader::Create();
    ASSERT_EQ(reader->OpenZip(RealMod(c.mod)), 1) << c.mod;
    std::vector<std::pair<std::string, NamedFileRole>> missing;
    for (const NamedFile& file : MissingNamedFiles(*DescriptionOf(c.mod), *reader)) {
      missing.emplace_back(file.name, file.role);
    }
    EXPECT_EQ(missing, c.missing) << c.mod;
  }
}

// A vehicle file is no picture, and the <de> of an element after a plain <iconFilename>
// names no icon.
TEST(MissingNamedFiles, TakeADdsTextureForAPictureOfTheSameNameAndTheFirstIconFound) {
  XMLFile description;
  // The description names Store.PNG, icon.png and v.png, but the archive holds only .dds files
  // with those stems. The picture and the icon count as present through their textures; the
  // vehicle file does not.
  ASSERT_EQ(description.OpenText("<modDesc><iconFilename>icon.png</iconFilename><storeItems><storeItem>"
                                 "<image active=\"Store.PNG\"/><xmlFilename>v.png</xmlFilename>"
                                 "</storeItem></storeItems><description><de>no file</de></description></modDesc>"),
            1);
  const TestFolder folder("mods");
  const std::string archive = SystemPath((folder.Path() / "m.zip").string());
  // The entries' contents play no part; only their names are looked up.
  WriteArchive(archive, {{"store.dds", "x"}, {"icon.dds", "x"}, {"v.dds", "x"}});
  const auto reader = ZipReader::Create();
  ASSERT_EQ(reader->OpenZip(archive), 1);
  const std::vector<NamedFile> missing = MissingNamedFiles(description, *reader);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].name, "v.png") << "a vehicle file is no picture";
}

}  // namespace
}  // namespace strohvik::modtest
