// Copying single entries out of an archive: which entry matches, where its copy lands,
// and what a hostile name or a damaged archive leaves behind.

#include <gtest/gtest.h>

#include "mods/archive_extraction.h"
#include "mods/folder_clearing.h"
#include "mods/temp_copy.h"
#include "tests/mods/mod_test_support.h"
#include "tests/texture/dds_fixture.h"

namespace strohvik::modtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Passes the wanted name both as the entry to look for and as the name of the copy.
class ExtractionTest : public ModTest {
 protected:
  std::string Extract(const std::string& archive, const std::string& wanted) {
    return ExtractFromArchive(environment_, mod_, archive, wanted, wanted);
  }
};

// The entry is matched regardless of case, but copied under the target name. The function returns
// "JA" and also sets foundFlag.
TEST_F(ExtractionTest, DescriptionInCapitalsIsFoundAndCopiedUnderTheTargetName) {
  const auto archive = MakeArchive("mod.zip", {{"MODDESC.XML", "<modDesc/>"}, {"zzz.txt", "x"}});
  EXPECT_EQ(ExtractFromArchive(environment_, mod_, archive, "modDesc.xml", "modDesc.xml"), "JA");
  EXPECT_EQ(mod_.foundFlag, "JA");
  EXPECT_THAT(TempFiles(), ElementsAre("modDesc.xml"));
  EXPECT_EQ(ReadFile(TempHost("modDesc.xml")), "<modDesc/>");
}

// foundFlag was "JA" beforehand, so this shows that a failed search resets it and does not just
// leave it.
TEST_F(ExtractionTest, AnEntryInsideAFolderIsNotATopLevelMatch) {
  const auto archive = MakeArchive("mod.zip", {{"MyMod/modDesc.xml", "<modDesc/>"}});
  mod_.foundFlag = "JA";
  EXPECT_EQ(Extract(archive, "modDesc.xml"), "NEIN");
  EXPECT_EQ(mod_.foundFlag, "NEIN");
  EXPECT_THAT(TempFiles(), IsEmpty());
}

// The entry is found by its full path, regardless of case, and the copy takes only the wanted
// name's file part, in the wanted case: "tractor.xml".
TEST_F(ExtractionTest, AWantedNameWithAFolderIsCopiedUnderItsFilePart) {
  const auto archive = MakeArchive("mod.zip", {{"vehicles/Tractor.xml", "<vehicle/>"}});
  EXPECT_EQ(Extract(archive, "vehicles/tractor.xml"), "JA");
  EXPECT_THAT(TempFiles(), ElementsAre("tractor.xml"));
}

// The .dds entry comes first but is not taken for an .xml name. No converter runs.
TEST_F(ExtractionTest, TheDdsRuleDoesNotHijackANonPictureName) {
  const auto archive = MakeArchive("mod.zip", {{"tractor.dds", "DDS texture"}, {"tractor.xml", "<vehicle/>"}});
  EXPECT_EQ(Extract(archive, "tractor.xml"), "JA");
  EXPECT_THAT(TempFiles(), ElementsAre("tractor.xml"));
  EXPECT_THAT(runner_->calls, IsEmpty());
}

// For a .png name, a .dds entry of the same stem wins even though the .png entry exists. Its copy
// keeps the .dds name and is converted once, in the working directory.
TEST_F(ExtractionTest, APngNameIsServedByTheDdsTextureAheadOfItAndConverted) {
  const auto archive = MakeArchive("mod.zip", {{"store.dds", "DDS texture"}, {"store.png", "PNG picture"}});
  EXPECT_EQ(Extract(archive, "store.png"), "JA");
  EXPECT_THAT(TempFiles(), ElementsAre("store.dds"));
  ASSERT_EQ(runner_->calls.size(), 1u);
  EXPECT_THAT(runner_->calls[0], ElementsAre(environment_.converterProgram, "store.dds"));
  EXPECT_EQ(runner_->directories[0], environment_.folders.workingDirectory);
}

// Only the header is looked at, so a few bytes of blocks after it are enough.
std::string TextureAnnouncing(uint32_t width, uint32_t height) {
  // A DXT1 header announcing the given size, followed by 64 zero bytes.
  return testing_dds::DdsHeader(testing_dds::BlockFields("DXT1", width, height)) + std::string(64, '\0');
}

TEST_F(ExtractionTest, ATextureLargerThanTheWindowShowsIsFoundButNeitherCopiedNorConverted) {
  // The limit is inclusive: 8192×8192 passes, while one more row (8193) is too large.
  const auto archive = MakeArchive(
      "mod.zip", {{"over.dds", TextureAnnouncing(8192, 8193)}, {"limit.dds", TextureAnnouncing(8192, 8192)}});
  // A texture over the limit still counts as found ("JA"), but it is neither copied nor converted.
  EXPECT_EQ(Extract(archive, "over.dds"), "JA");
  EXPECT_THAT(TempFiles(), IsEmpty());
  EXPECT_THAT(runner_->calls, IsEmpty());

  EXPECT_EQ(Extract(archive, "limit.dds"), "JA");
  EXPECT_THAT(TempFiles(), ElementsAre("limit.dds"));
  EXPECT_EQ(runner_->calls.size(), 1u);
}

TEST_F(ExtractionTest, AConverterPathWithBlanksIsOneProgramArgument) {
  std::filesystem::create_directories(Host("my work/Tools"));
  WriteFile("my work/Tools/ddsConverter.exe", "");
  environment_.folders.workingDirectory = Sys("my work");
  environment_.converterProgram = Sys("my work/Tools/ddsConverter.exe");
  const auto archive = MakeArchive("mod.zip", {{"textures/Store.DDS", "DDS texture"}});
  EXPECT_EQ(Extract(archive, "textures/store.dds"), "JA");
  ASSERT_EQ(runner_->calls.size(), 1u);
  // The blank in "my work" stays inside one argument. The converter gets its own path and the
  // copy's file name, not a path into the archive.
  EXPECT_THAT(runner_->calls[0], ElementsAre(Sys("my work/Tools/ddsConverter.exe"), "store.dds"));
}

TEST_F(ExtractionTest, WithoutConverterTheTextureIsStillCopied) {
  // Without a converter the texture is still copied, and no program runs.
  UseMissingConverter();
  const auto archive = MakeArchive("mod.zip", {{"store.dds", "DDS texture"}});
  EXPECT_EQ(Extract(archive, "store.dds"), "JA");
  EXPECT_THAT(TempFiles(), ElementsAre("store.dds"));
  EXPECT_THAT(runner_->calls, IsEmpty());
}

TEST_F(ExtractionTest, NoArchiveAtAllFindsNothing) {
  WriteFile("not-a-zip.zip", std::string(4096, 'x'));
  // The same answer for bytes that are no zip, an empty path and a file that does not exist; none
  // leaves a file behind.
  EXPECT_EQ(Extract(Sys("not-a-zip.zip"), "modDesc.xml"), "NEIN");
  EXPECT_EQ(Extract("", "modDesc.xml"), "NEIN");
  EXPECT_EQ(Extract(Sys("missing.zip"), "modDesc.xml"), "NEIN");
  EXPECT_THAT(TempFiles(), IsEmpty());
}

// A damaged entry must not be reported as found: there is no copy to read.
TEST_F(ExtractionTest, ADamagedEntryIsNotFound) {
  const auto archive = MakeArchive("mod.zip", {{"modDesc.xml", std::string(2000, 'a')}});
  std::string bytes = ReadFile(Host("mod.zip"));
  // Fixed header of 30 bytes plus the 11 of "modDesc.xml" puts the data at offset 41, so byte 43
  // is its third byte.
  bytes[43] ^= 0x55;  // inside the compressed data of the only entry
  WriteFile("mod.zip", bytes);
  // Flipping a byte breaks the entry's data, so no copy is written and the entry is not reported
  // as found.
  EXPECT_EQ(Extract(archive, "modDesc.xml"), "NEIN");
  EXPECT_THAT(TempFiles(), IsEmpty());
}

TEST_F(ExtractionTest, HostileNamesStayInsideTheTempFolder) {
  // The names climb out of the folder with backslashes, with slashes, or are only "..".
  const auto archive = MakeArchive("mod.zip", {{"..\\..\\evil.xml", "<a/>"}, {"../../evil2.xml", "<b/>"}, {"..", "x"}});
  EXPECT_EQ(Extract(archive, "..\\..\\evil.xml"), "JA");
  EXPECT_EQ(Extract(archive, "../../evil2.xml"), "JA");
  // ".." has no file part, so it is not extracted at all.
  EXPECT_EQ(Extract(archive, ".."), "NEIN");
  EXPECT_THAT(TempFiles(), ElementsAre("evil.xml", "evil2.xml"));
  // Nothing lands outside the temp folder: the copies exist there only, under their file parts.
  EXPECT_THAT(FilesBelowRoot(), ElementsAre("mod.zip", "work/LS_2011_Data_Temp/evil.xml",
                                            "work/LS_2011_Data_Temp/evil2.xml", "work/Tools/ddsConverter.exe"));
}

TEST(TempCopyName, KeepsOnlyAFilePartThatNamesAFile) {
  // Shell characters are kept as they are, since the name is only a file name.
  EXPECT_EQ(TempCopyName("a;touch x.dds"), "a;touch x.dds");
  // Keeps the part after the last "\" or "/".
  EXPECT_EQ(TempCopyName("..\\..\\x.dds"), "x.dds");
  EXPECT_EQ(TempCopyName("textures/store.png"), "store.png");
  // Rejected: empty, "." and "..", a part ending in "..", a trailing separator, and an embedded
  // NUL.
  for (const auto& bad : std::vector<std::string>{"", ".", "..", "a/..", "folder/", std::string("..\0x", 4)}) {
    EXPECT_FALSE(TempCopyName(bad).has_value()) << bad;
  }
}

TEST_F(ExtractionTest, ClearingDeletesFilesButKeepsFolders) {
  WriteFile("work/LS_2011_Data_Temp/modDesc.xml", "x");
  WriteFile("work/LS_2011_Data_Temp/sub/kept.txt", "x");
  WriteFile("work/Data_Temp/1_modDesc.xml", "x");
  // Deletes the files at the top of the temp folder. Subfolders stay with their contents, and the
  // work folder's Data_Temp is untouched.
  ClearTempFolder(environment_.folders);
  EXPECT_THAT(TempFiles(), ElementsAre("sub"));
  EXPECT_TRUE(std::filesystem::exists(TempHost("sub/kept.txt")));
  EXPECT_TRUE(std::filesystem::exists(Host("work/Data_Temp/1_modDesc.xml")));
  // Clearing the work folder is a separate call, and it removes what ClearTempFolder left there.
  ClearWorkFolder(environment_.folders);
  EXPECT_FALSE(std::filesystem::exists(Host("work/Data_Temp/1_modDesc.xml")));
}

}  // namespace
}  // namespace strohvik::modtest
