// The check keeps a reading's copies in memory and judges a texture by its header
// alone. Whatever a mod holds, the page it reads must be the page the window reads with
// its copies in the temp folder and the real converter.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "modcheck/check_environment.h"
#include "mods/mod_reading.h"
#include "tests/mods/mod_test_support.h"
#include "tests/tools/test_files.h"

namespace strohvik {
namespace {

using modtest::Entries;

struct MemoryCase {
  const char* name;
  Entries entries;
  // Set when the case must damage the entry listed first; each such case orders its entries for
  // that.
  bool damageFirstEntry = false;
};

// Gives gtest the case name when it prints a failing parameter.
void PrintTo(const MemoryCase& memoryCase, std::ostream* out) { *out << memoryCase.name; }

// Overwrites the four bytes at offset 84, where the DDS layout (magic plus header) keeps the pixel
// format's FourCC.
std::string DdsWithFourCc(const std::string& fourCc) {
  std::string dds = modtest::DdsBytes();
  dds.replace(84, 4, fourCc);
  return dds;
}

// Builds a description naming the store picture and the vehicle file; cases that leave out the
// vehicle entry still name the default file.
std::string Description(const std::string& picture, const std::string& vehicle = "vehicles/wagen.xml") {
  return modtest::ModDescription("<image><active>" + picture + "</active></image><xmlFilename>" + vehicle +
                                 "</xmlFilename>");
}

// Each case is one archive's entries. The truncated pictures cut 9 bytes from the end of the DDS,
// keep only the DDS's first 100 bytes, or keep half of the PNG.
std::vector<MemoryCase> Cases() {
  const std::string dds = modtest::DdsBytes();
  const std::string png = modtest::PngBytes();
  const std::string vehicle = modtest::VehicleFile("12000", "0", "wheat barley grass");
  return {
      {"DdsPicture", {{"modDesc.xml", Description("store.dds")}, {"store.dds", dds}, {"vehicles/wagen.xml", vehicle}}},
      {"DdsStandingInForPng", {{"modDesc.xml", Description("store.png")}, {"store.dds", dds}}},
      {"DdsCutShort", {{"modDesc.xml", Description("store.dds")}, {"store.dds", dds.substr(0, dds.size() - 9)}}},
      {"DdsOfUnknownFormat", {{"modDesc.xml", Description("store.dds")}, {"store.dds", DdsWithFourCc("ATI2")}}},
      {"DdsHeaderOnly", {{"modDesc.xml", Description("store.dds")}, {"store.dds", dds.substr(0, 100)}}},
      {"PngPicture", {{"modDesc.xml", Description("shop/store.png")}, {"shop/store.png", png}}},
      {"PngCutShort", {{"modDesc.xml", Description("store.png")}, {"store.png", png.substr(0, png.size() / 2)}}},
      {"JpegPicture", {{"modDesc.xml", Description("store.jpg")}, {"store.jpg", modtest::JpegBytes()}}},
      {"NoPictureInArchive", {{"modDesc.xml", Description("store.dds")}, {"vehicles/wagen.xml", vehicle}}},
      {"PictureNamedNoFile", {{"modDesc.xml", Description("shop/..")}, {"shop/..", png}}},
      {"DescriptionNoXml", {{"modDesc.xml", "<modDesc><title><de>Wagen"}, {"store.png", png}}},
      {"DescriptionWithoutModDesc", {{"modDesc.xml", "<vehicle/>"}}},
      {"DamagedDescription", {{"modDesc.xml", Description("store.png")}, {"store.png", png}}, true},
      {"DamagedPicture", {{"store.png", png}, {"modDesc.xml", Description("store.png")}}, true},
      {"VehicleFileDamaged", {{"vehicles/wagen.xml", vehicle}, {"modDesc.xml", Description("x.png")}}, true},
  };
}

// Everything the reading decides, but the picture's place: the window's lies in the temp
// folder, the check's nowhere.
auto Decided(const ModPage& page, const LoadedMod& mod) {
  // Tuples compare member by member, so one EXPECT_EQ covers every decided field and prints both
  // sides on a mismatch.
  return std::tuple(page.title, page.author, page.version, page.description, page.price, page.multiplayer,
                    page.capacity, page.fileName, page.fuelCapacity, page.fillTypes, page.status, page.descriptionRead,
                    mod.storePictureName, mod.vehicleFileName, mod.foundFlag);
}

class MemoryCopiesRead : public modtest::ModTest, public testing::WithParamInterface<MemoryCase> {};

TEST_P(MemoryCopiesRead, GiveThePageTheTempFolderAndTheConverterGive) {
  // The window's reading uses the real converter, so it is the reference that the header-only
  // judgement must match.
  UseRealConverter();
  const std::string archive = MakeArchive("mods/wagen.zip", GetParam().entries);
  // Damages the archive after writing it, so both readings below meet the same damaged bytes.
  if (GetParam().damageFirstEntry) testing_dds::DamageFirstEntry(Host("mods/wagen.zip"));

  const ModPage window = ReadMod(environment_, mod_, archive);
  LoadedMod inspected;
  // Uses a fresh LoadedMod, so nothing the window's reading set in mod_ leaks into the check's
  // result.
  const ModPage checked = ReadMod(CheckEnvironment(), inspected, archive);
  EXPECT_EQ(Decided(checked, inspected), Decided(window, mod_));
}

// Test names come from the case names, which hold only letters and so are valid gtest names.
INSTANTIATE_TEST_SUITE_P(Mods, MemoryCopiesRead, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace strohvik
