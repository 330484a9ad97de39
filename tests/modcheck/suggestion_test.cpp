// What a repair can act on: each problem that has a way out names it as a value, beside
// the text the player reads, whatever else the archive has.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "modcheck/archive_check.h"
#include "modcheck/archive_list.h"
#include "modcheck/foreign_files.h"
#include "modcheck/shared_checks.h"
#include "tests/modcheck/small_mod.h"
#include "tests/mods/mod_test_support.h"

namespace strohvik {
namespace {

namespace fs = std::filesystem;

using checktest::Description;

// A mod that passes the check: its modDesc.xml names the picture a.png and the vehicle file v.xml,
// and both entries are present. Only the version changes between calls.
modtest::Entries Mod(const std::string& title, const std::string& version = "1.0") {
  return {{"modDesc.xml", Description(title, version)}, {"a.png", modtest::PngBytes()}, {"v.xml", "<vehicle/>"}};
}

class Suggestions : public modtest::ModTest {
 protected:
  // Creates the mods folder first, because ListArchives is given it even in tests that put few
  // files in it.
  void SetUp() override {
    ModTest::SetUp();
    fs::create_directories(Host("mods"));
  }

  // The archive's path as the listing of the folder wrote it.
  std::string Path(const std::string& name) const { return files_.at(name); }

  // The whole check of the mods folder, as the inspector runs it: each archive's problems
  // by file name.
  std::map<std::string, Problems> CheckFolder() {
    // The listing separates the archives from foreign files such as the .txt, which still get a
    // record below.
    const ArchiveList list = ListArchives({Host("mods").string()});
    std::vector<InspectionRecord> archives;
    for (const std::string& archive : list.archives) archives.push_back(ReadAndCheckArchive(archive, false));
    // Adds the problems that compare archives with each other. It needs every record read first,
    // and must run before the records are moved out.
    CheckArchivesTogether(archives);
    std::map<std::string, Problems> byName;
    // Records each file's full path by its file name. Path() works only after this call, since
    // at() throws for a name not yet listed.
    for (InspectionRecord& record : InListingOrder(std::move(archives), list.foreign)) {
      const std::string name = fs::path(record.file).filename().string();
      files_[name] = record.file;
      byName[name] = std::move(*record.problems);
    }
    return byName;
  }

 private:
  // File name to the path as the listing wrote it. It is filled only by CheckFolder.
  std::map<std::string, std::string> files_;
};

// The suggestion of the problem with this code, failing the test when there is none.
Suggestion SuggestionOf(const Problems& problems, const std::string& code) {
  // Returns the suggestion of the first problem with the code; a file with two codes is looked up
  // once for each.
  for (const Problem& problem : problems) {
    if (problem.code == code) return problem.suggestion;
  }
  // A non-fatal failure. The empty suggestion returned then fails the comparison too, unless an
  // empty one was expected.
  ADD_FAILURE() << "no problem " << code;
  return {};
}

TEST_F(Suggestions, NameTheValuesARepairActsOn) {
  MakeArchive("mods/Kipper neu.zip", Mod("Kipper"));
  MakeArchive("mods/Paket.zip", {{"Erster.zip", "a"}, {"liesmich.txt", "b"}, {"Zweiter.ZIP", "c"}});
  MakeArchive("mods/Verschachtelt.zip", {{"Traktor/modDesc.xml", Description("Traktor", "1.0")}});
  MakeArchive("mods/Wagen.zip", Mod("Wagen"));
  // A byte-for-byte copy, so the probable copy is expected to find its original Equal.
  fs::copy_file(Host("mods/Wagen.zip"), Host("mods/Wagen - Kopie.zip"));
  MakeArchive("mods/Pflug.zip", Mod("Pflug", "1.0"));
  // The same title with another version: the two are the same mod, and the copy differs from its
  // original.
  MakeArchive("mods/Pflug (2).zip", Mod("Pflug", "2.0"));
  // "(2)" marks a probable copy even though no Egge.zip exists, so the original is Absent.
  MakeArchive("mods/Egge (2).zip", Mod("Egge"));

  const std::map<std::string, Problems> problems = CheckFolder();

  // Pairs with expected by index. A file with two problems appears once per code.
  const std::pair<const char*, const char*> keys[] = {{"Kipper neu.zip", "name-invalid"},
                                                      {"Paket.zip", "mod-pack"},
                                                      {"Verschachtelt.zip", "nested"},
                                                      {"Wagen.zip", "duplicate"},
                                                      {"Wagen - Kopie.zip", "duplicate"},
                                                      {"Wagen - Kopie.zip", "probable-copy"},
                                                      {"Pflug.zip", "same-mod"},
                                                      {"Pflug (2).zip", "same-mod"},
                                                      {"Pflug (2).zip", "probable-copy"},
                                                      {"Egge (2).zip", "probable-copy"}};
  // The loadable name replaces the blank with an underscore. otherArchive holds the partner's full
  // path, so each duplicate points at the other.
  const Suggestion expected[] = {
      {.loadableName = "Kipper_neu.zip"},
      {.innerArchives = {"Erster.zip", "Zweiter.ZIP"}},
      {.nestedDescription = "Traktor/modDesc.xml"},
      {.otherArchive = Path("Wagen - Kopie.zip")},
      {.otherArchive = Path("Wagen.zip")},
      {.original = "Wagen.zip", .originalState = CopyOriginal::Equal},
      {.otherArchive = Path("Pflug (2).zip")},
      {.otherArchive = Path("Pflug.zip")},
      {.original = "Pflug.zip", .originalState = CopyOriginal::Different},
      {.original = "Egge.zip", .originalState = CopyOriginal::Absent},
  };
  for (size_t index = 0; index < std::size(keys); ++index) {
    const auto& [file, code] = keys[index];
    // Labels any failure below with the file and code it concerns.
    SCOPED_TRACE(std::string(file) + " " + code);
    ASSERT_TRUE(problems.contains(file));
    EXPECT_EQ(SuggestionOf(problems.at(file), code), expected[index]);
  }
}

TEST_F(Suggestions, AreEmptyWhereTheProblemOffersNoWayOut) {
  MakeArchive("mods/Leer.zip", {{"liesmich.txt", "nur Text"}});
  MakeArchive("mods/OhneVersion.zip", Mod("Ohne", "0"));
  // A foreign file in the mods folder: it must have problems, but none with a way out.
  modtest::ModTest::WriteFile("mods/Anleitung.txt", "lesen");

  for (const auto& [file, fileProblems] : CheckFolder()) {
    ASSERT_FALSE(fileProblems.empty()) << file;
    for (const Problem& problem : fileProblems) EXPECT_EQ(problem.suggestion, Suggestion{}) << file << " " << problem.code;
  }
}

}  // namespace
}  // namespace strohvik
