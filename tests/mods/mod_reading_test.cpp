// Reading a whole mod into the values of the mod page, and resetting the page.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>

#include "mods/folder_clearing.h"
#include "mods/mod_reading.h"
#include "mods/mod_texts.h"
#include "tests/mods/mod_test_support.h"

namespace strohvik::modtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A store item naming a picture, a vehicle file and a price.
constexpr char kStoreItem[] =
    "<image><active>store.png</active></image><xmlFilename>vehicles/tractor.xml</xmlFilename><price>45000</price>";

class ModReadingTest : public ModTest {
 protected:
  // The description's entry name can be changed by the caller; the archive always lands at
  // Mods/BigTractor.zip.
  std::string NormalMod(const std::string& descriptionName = "modDesc.xml") {
    return MakeArchive("Mods/BigTractor.zip", {{descriptionName, ModDescription(kStoreItem, "<price>45000</price>")},
                                               {"store.png", PngBytes()},
                                               {"vehicles/tractor.xml", VehicleFile("8000", "150", "wheat rape")}});
  }
  // Empties the temp and work folders before each read. Two reads in a row then leave the same
  // files behind instead of adding to them.
  ModPage Load(const std::string& archive) {
    ClearTempFolder(environment_.folders);
    ClearWorkFolder(environment_.folders);
    return ReadMod(environment_, mod_, archive);
  }
};

// Some values are derived rather than copied: "wheat rape" becomes the German fill types, the fuel
// capacity gets " L", and the picture is the temp folder joined with a backslash.
void ExpectNormalPage(const ModPage& page, const std::string& temp) {
  EXPECT_EQ(page.author, "Hofmann");
  EXPECT_EQ(page.title, "Großer Traktor");
  EXPECT_EQ(page.version, "1.2");
  EXPECT_EQ(page.description, "Zieht alles.");
  EXPECT_EQ(page.price, "45000");
  EXPECT_EQ(page.capacity, "8000");
  EXPECT_EQ(page.fileName, "BigTractor.zip");
  EXPECT_EQ(page.fuelCapacity, "150 L");
  EXPECT_EQ(page.multiplayer, "Multiplayer : JA");
  ASSERT_TRUE(page.fillTypes.has_value());
  EXPECT_THAT(*page.fillTypes, ElementsAre("Weizen", "Raps"));
  EXPECT_EQ(page.picture, temp + "\\store.png");
  EXPECT_EQ(page.status, "Keine Fehler.");
  EXPECT_TRUE(page.descriptionRead);
}

TEST_F(ModReadingTest, ANormalModFillsEveryField) {
  const auto archive = NormalMod();
  ExpectNormalPage(Load(archive), environment_.folders.Temp());
  EXPECT_EQ(mod_.modPath, archive);
  EXPECT_EQ(mod_.storePictureName, "store.png");
  EXPECT_EQ(mod_.vehicleFileName, "vehicles/tractor.xml");
  // Three copies land in the temp folder: the description, the store picture and the vehicle file,
  // under its file part.
  EXPECT_THAT(TempFiles(), ElementsAre("modDesc.xml", "store.png", "tractor.xml"));
}

TEST_F(ModReadingTest, LoadingTheSameArchiveTwiceGivesTheSamePageAndFiles) {
  // Reads an upper-case MODDESC.XML, whose author the second read still finds.
  const auto archive = MakeArchive("mod.zip", {{"MODDESC.XML", ModDescription(kStoreItem)},
                                               {"store.png", PngBytes()},
                                               {"vehicles/tractor.xml", VehicleFile("8000", "150", "wheat rape")}});
  const ModPage first = Load(archive);
  const auto filesAfterFirst = TempFiles();
  const ModPage second = Load(archive);
  EXPECT_EQ(first.title, second.title);
  EXPECT_EQ(first.picture, second.picture);
  EXPECT_EQ(first.fillTypes, second.fillTypes);
  EXPECT_EQ(filesAfterFirst, TempFiles());
  EXPECT_EQ(second.author, "Hofmann");
}

TEST_F(ModReadingTest, MissingElementsGetTheirPlaceholders) {
  // "TRUE" in capitals is not read as a multiplayer value, so the field stays empty.
  const auto archive = MakeArchive("mod.zip", {{"modDesc.xml",
                                                "<modDesc><price>0</price><multiplayer supported=\"TRUE\"/>"
                                                "<storeItems><storeItem/></storeItems></modDesc>"}});
  const ModPage page = Load(archive);
  EXPECT_EQ(page.author, "keine Infos");
  EXPECT_EQ(page.title, "keine Infos");
  EXPECT_EQ(page.description, "keine Infos");
  EXPECT_EQ(page.version, "0");
  EXPECT_EQ(page.price, "0");
  EXPECT_FALSE(page.multiplayer.has_value());
  EXPECT_EQ(page.capacity, "");
  // Missing text gets "keine Infos", which the fuel capacity still carries with its " L". A
  // missing version becomes "0", a missing capacity stays empty, and the two file names stored in
  // mod_ become "0".
  EXPECT_EQ(page.fuelCapacity, "keine Infos L");
  EXPECT_THAT(page.fillTypes.value(), IsEmpty());
  EXPECT_EQ(page.picture, kNoStorePicturePicture);
  EXPECT_EQ(page.status, "Kein Store Bild gefunden.");
  EXPECT_TRUE(page.descriptionRead);
  EXPECT_EQ(mod_.vehicleFileName, "0");
  EXPECT_EQ(mod_.storePictureName, "0");
}

TEST_F(ModReadingTest, MultiplayerFalseSaysNein) {
  const auto archive =
      MakeArchive("mod.zip", {{"modDesc.xml", "<modDesc><multiplayer supported=\"false\"/></modDesc>"}});
  EXPECT_EQ(Load(archive).multiplayer, "Multiplayer : NEIN");
}

// Whatever stands in the way of the description, the page says what, shows the empty
// picture, and keeps the multiplayer label and the fill-type tree. A file the zip reader
// refuses is read as the folder check reads it.
TEST_F(ModReadingTest, NoReadableArchiveGivesTheMissingDescriptionPage) {
  // 10000 'P' bytes, which are no zip.
  WriteFile("garbage.zip", std::string(10000, '\x50'));
  NormalMod();
  const std::string truncated = ReadFile(Host("Mods/BigTractor.zip"));
  // Only the first half of a real archive, so its central directory is gone.
  WriteFile("truncated.zip", truncated.substr(0, truncated.size() / 2));
  const std::string missing = "Keine modDesc.xml gefunden Bitte erst entpacken. Oder Anderen Mod Wählen.";
  const std::vector<std::pair<std::string, std::string>> archives{
      {"", missing},
      {Sys("missing.zip"), missing},
      {Sys("garbage.zip"), "Die Datei ist kein ZIP-Archiv. Das Spiel liest nur ZIP-Archive: Bitte entpacken und als ZIP packen."},
      {Sys("truncated.zip"), "Das Archiv ist unvollständig: Meist ist der Download abgebrochen. Bitte den Mod neu herunterladen."},
      {MakeArchive("nested.zip", {{"MyMod/modDesc.xml", ModDescription(kStoreItem)}}), missing},
      {MakeArchive("zipinzip.zip", {{"BigTractor.zip", truncated}}), missing}};
  for (const auto& [archive, status] : archives) {
    const ModPage page = Load(archive);
    EXPECT_EQ(page.status, status) << archive;
    // All six cases give the same background image, not the no-picture image a read description
    // gives.
    EXPECT_EQ(page.picture, "incbin::Images\\bg-image-MB.png");
    for (const auto* field : {&page.author, &page.title, &page.version, &page.description, &page.price,
                              &page.capacity, &page.fileName, &page.fuelCapacity}) {
      EXPECT_EQ(*field, "") << archive;
    }
    EXPECT_FALSE(page.multiplayer.has_value());
    EXPECT_FALSE(page.fillTypes.has_value());
    EXPECT_FALSE(page.descriptionRead);
    // The mod's path is kept even when nothing could be read from it, including an empty one.
    EXPECT_EQ(mod_.modPath, archive);
  }
}

TEST_F(ModReadingTest, ADescriptionThatIsNoXmlIsReportedAsUnreadable) {
  // Binary bytes, XML that breaks off, and plain text without tags: all three are reported the
  // same way.
  const std::vector<std::string> descriptions{std::string("\x00\x01\x02 binary \xff", 13), "<modDesc><author>x</author><",
                                              "plain text, no tags at all"};
  for (const auto& bytes : descriptions) {
    const ModPage page = Load(MakeArchive("mod.zip", {{"modDesc.xml", bytes}}));
    EXPECT_EQ(page.status, kUnreadableModDescription);
    EXPECT_EQ(page.picture, kNoStorePicturePicture);
    EXPECT_FALSE(page.descriptionRead);
    // Unlike an archive that cannot be opened, an unreadable description still fills the file name
    // and the fuel placeholder.
    EXPECT_EQ(page.fileName, "mod.zip");
    EXPECT_EQ(page.fuelCapacity, "keine Infos L");
  }
}

TEST_F(ModReadingTest, AFiftyMegabyteDescriptionIsReportedAsTooLarge) {
  std::string huge = ModDescription(kStoreItem);
  // 50 << 20 is 52,428,800 spaces. With the description's few hundred bytes, the expected text
  // gives the size as 51 MB.
  huge.insert(huge.find("</modDesc>"), std::string(50 << 20, ' '));
  const ModPage page = Load(MakeArchive("mod.zip", {{"modDesc.xml", huge}, {"store.png", PngBytes()}}));
  EXPECT_EQ(page.status, "Die modDesc.xml ist zu groß (51 MB) und wird nicht gelesen.");
  EXPECT_EQ(page.author, "keine Infos");
  EXPECT_EQ(page.picture, kNoStorePicturePicture);
  EXPECT_FALSE(page.descriptionRead);
}

// Sets a 16-bit or 32-bit field of every local and central header of the archive.
void PatchHeaders(std::string& archive, int localOffset, int centralOffset, uint32_t value, int width) {
  // Writes the value in little-endian order over width bytes, at the offset after each occurrence
  // of the signature. The search resumes 4 bytes further on.
  const auto patch = [&](const std::string& signature, int offset) {
    for (size_t at = archive.find(signature); at != std::string::npos; at = archive.find(signature, at + 4))
      for (int byte = 0; byte < width; ++byte) archive[at + offset + byte] = static_cast<char>(value >> (8 * byte));
  };
  // A negative local offset leaves the local headers unchanged.
  if (localOffset >= 0) patch(std::string("PK\x03\x04", 4), localOffset);
  patch(std::string("PK\x01\x02", 4), centralOffset);
}

TEST_F(ModReadingTest, ADescriptionThatIsThereButCannotBeCopiedSaysWhy) {
  // Offsets 6 and 8 hold the flags, whose bit 0 marks encryption. Offsets 8 and 10 hold the
  // compression method. Central offset 24 holds the uncompressed size, where 0xC0000000 is 3 GiB.
  const struct {
    const char* name;
    void (*damage)(std::string& archive);
    const char* status;
  } cases[] = {
      {"encrypted", [](std::string& a) { PatchHeaders(a, 6, 8, 1, 2); },
       "Die modDesc.xml ist verschlüsselt und kann nicht gelesen werden."},
      {"another method", [](std::string& a) { PatchHeaders(a, 8, 10, 12, 2); },
       "Die modDesc.xml ist mit einem Verfahren gepackt, das Strohvik nicht lesen kann (Methode 12)."},
      {"larger than a copy may be", [](std::string& a) { PatchHeaders(a, -1, 24, 0xC0000000u, 4); },
       "Die modDesc.xml ist zu groß (über 2 GB) und wird nicht gelesen."},
  };
  for (const auto& c : cases) {
    // Rebuilds a clean archive each round, so one damage never carries into the next.
    MakeArchive("plain.zip", {{"modDesc.xml", ModDescription(kStoreItem)}});
    std::string archive = ReadFile(Host("plain.zip"));
    c.damage(archive);
    WriteFile("damaged.zip", archive);
    const ModPage page = Load(Sys("damaged.zip"));
    EXPECT_EQ(page.status, c.status) << c.name;
    EXPECT_FALSE(page.descriptionRead) << c.name;
  }
}

TEST_F(ModReadingTest, ADescriptionThatDoesNotFitIntoTheTempFolderSaysSo) {
  const std::filesystem::path temp = TempHost("");
  // Puts a 64 KiB tmpfs over the temp folder. Without the right to mount, the test is skipped.
  if (::mount("tmpfs", temp.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "no right to mount";
  std::string large = ModDescription(kStoreItem);
  // 300 << 10 is 307,200 spaces. With the description's bytes, the expected text gives the size as
  // 301 KB.
  large.insert(large.find("</modDesc>"), std::string(300 << 10, ' '));
  const ModPage page = Load(MakeArchive("large.zip", {{"modDesc.xml", large}}));
  ::umount2(temp.c_str(), MNT_DETACH);
  EXPECT_EQ(page.status, "Der Temp Ordner ist voll: Die modDesc.xml (301 KB) passt nicht hinein.");
}

TEST_F(ModReadingTest, ResetDisplayEmptiesThePageAndForgetsTheMod) {
  Load(NormalMod());
  // Clears mod_.modPath as well as returning an empty page.
  const ModPage page = ResetDisplay(mod_);
  EXPECT_EQ(mod_.modPath, "");
  for (const auto* field : {&page.author, &page.title, &page.version, &page.description, &page.price,
                            &page.capacity, &page.fileName, &page.fuelCapacity}) {
    EXPECT_EQ(*field, "");
  }
  // The reset label reads "MultiPlayer : ?" and differs from the "Multiplayer : …" form that
  // reading a mod gives.
  EXPECT_EQ(page.multiplayer, "MultiPlayer : ?");
  EXPECT_EQ(page.status, "Keine Fehler.");
  EXPECT_EQ(page.picture, "incbin::Images\\bg-image-MB.png");
  EXPECT_FALSE(page.fillTypes.has_value());
}

}  // namespace
}  // namespace strohvik::modtest
