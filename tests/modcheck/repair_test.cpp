// The repairs of the folder check on folders the tests write: each does what its
// question says, and a repair that cannot be done leaves every file where it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "modcheck/archive_check.h"
#include "modcheck/archive_list.h"
#include "modcheck/foreign_files.h"
#include "modcheck/mod_age.h"
#include "modcheck/repairs.h"
#include "modcheck/shared_checks.h"
#include "platform/file_stream.h"
#include "platform/file_system.h"
#include "platform/host_path.h"
#include "platform/paths.h"
#include "tests/modcheck/small_mod.h"
#include "tests/mods/mod_test_support.h"
#include "tests/test_folder.h"
#include "zip/zip_reader.h"
#ifndef _WIN32
#include "tests/platform/file_size_limit.h"
#endif

namespace strohvik {
namespace {

namespace fs = std::filesystem;

using checktest::Description;

// Bytes that do not compress, so that an archive is as large as its contents.
std::string Noise(size_t size) {
  // Fills the bytes with a linear congruential generator seeded with a constant and keeps the top
  // byte of each state. The same size always gives the same bytes, so two archives of the same
  // entries can be compared byte for byte.
  std::string bytes(size, '\0');
  uint32_t state = 2011;
  for (char& byte : bytes) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}

// Makes four entries; soundBytes 0 leaves sound.wav empty, and larger values make the archive at
// least that large.
modtest::Entries Mod(const std::string& title, const std::string& version = "1.0", size_t soundBytes = 0) {
  return {{"modDesc.xml", Description(title, version)},
          {"a.png", modtest::PngBytes()},
          {"v.xml", "<vehicle/>"},
          {"sound.wav", Noise(soundBytes)}};
}

// The name the game does not load; Windows allows no "|" in a name.
#ifdef _WIN32
constexpr char kOddName[] = "Mäher Neu.zip";
// Each character the game refuses becomes one underscore: the umlaut and the space.
constexpr char kOddNameLoadable[] = "M_her_Neu.zip";
#else
constexpr char kOddName[] = "Mäher | Neu.zip";
// Outside Windows the name keeps its "|", so space, "|" and space give three underscores in a row.
constexpr char kOddNameLoadable[] = "M_her___Neu.zip";
#endif

using Tree = std::map<std::string, std::string>;  // path below the test folder: bytes, or "<Ordner>"

// Gives each test a folder of its own. A test builds a mods folder below it, runs the check, then
// plans or carries out a repair and compares the files afterwards.
class RepairTest : public testing::Test {
 public:
  // Paths below the test folder, in the system's form; every file is written and read
  // through the platform layer, so that names with umlauts are the same on Windows.
  std::string Sys(const std::string& relative) const { return JoinPath(root_, relative); }

  // Creates any missing parent folders first, so a setup can write mods\a\b.txt into an empty test
  // folder.
  void Write(const std::string& relative, const std::string& bytes) const {
    ASSERT_TRUE(CreateFolderWithParents(FolderPart(Sys(relative))));
    ASSERT_TRUE(WriteFileAtomically(Sys(relative), bytes, Durability::Scratch));
  }
  void Archive(const std::string& relative, const modtest::Entries& entries) const {
    ASSERT_TRUE(CreateFolderWithParents(FolderPart(Sys(relative))));
    modtest::WriteArchive(Sys(relative), entries);
  }
  std::string Read(const std::string& relative) const {
    std::string bytes;
    const auto file = TFileStream::Open(Sys(relative), true, false);
    // Reads at most 64 << 20 bytes, that is 64 MiB; a failure is recorded, but the test goes on
    // with what was read.
    if (!file || !file->ReadAll(bytes, 64 << 20)) ADD_FAILURE() << "cannot read " << relative;
    return bytes;
  }
  // The bytes of an archive of the entries.
  std::string ArchiveBytes(const modtest::Entries& entries) const {
    // Writes through the same archive writer as Archive, then deletes the scratch file so it never
    // shows in a snapshot.
    Archive("scratch.zip", entries);
    const std::string bytes = Read("scratch.zip");
    DeleteFile(Sys("scratch.zip"));
    return bytes;
  }

  // Every file and folder below the test folder.
  Tree Snapshot() const {
    Tree tree;
    const fs::path root = HostFilePath(root_);
    // Lists through std::filesystem on the host path but keys each entry in the system form, with
    // folders as "<Ordner>" and files by their bytes. The map's order makes two snapshots
    // comparable as a whole.
    for (const auto& item : fs::recursive_directory_iterator(root)) {
      const std::string relative = SystemPath(Utf8Text(item.path().lexically_relative(root)));
      tree[relative] = item.is_directory() ? "<Ordner>" : Read(relative);
    }
    return tree;
  }
  // The names of the files below a folder of the test folder, "\"-separated.
  std::vector<std::string> FilesBelow(const std::string& relative) const {
    std::vector<std::string> files;
    for (const auto& [path, bytes] : Snapshot()) {
      // The trailing backslash keeps "mods" from matching "mods2". For example,
      // backup\Doppelt\Wagen Neu.zip gives Doppelt\Wagen Neu.zip, in the map's order.
      if (path.starts_with(relative + "\\") && bytes != "<Ordner>") files.push_back(path.substr(relative.size() + 1));
    }
    return files;
  }

  // The check of the mods folder as the window runs it; keeps each problem by file
  // name and code, with the file's path as the check's record has it.
  void Check() {
    problems_.clear();
    const ArchiveList list = ListArchives({HostPath(Sys("mods"))});
    std::vector<InspectionRecord> archives;
    // Reads each archive alone, then lets CheckArchivesTogether see them all before they are put
    // in listing order with the foreign files.
    for (const std::string& archive : list.archives) archives.push_back(ReadAndCheckArchive(archive, false));
    CheckArchivesTogether(archives);
    for (InspectionRecord& record : InListingOrder(std::move(archives), list.foreign)) {
      for (Problem& problem : *record.problems) {
        // Keyed by file name and code, so a file with the same code several times keeps only the
        // last; the problems are moved out of the records.
        std::pair<std::string, std::string> key{FilePart(SystemPath(record.file)), problem.code};
        problems_[std::move(key)] = {record.file, std::move(problem)};
      }
    }
  }
  // The file's path and its problem with the code, from the last check.
  const std::pair<std::string, Problem>& Found(const std::string& name, const std::string& code) const {
    const auto found = problems_.find({name, code});
    // Throws instead of failing quietly, so a test that names a problem the check did not find
    // ends there.
    if (found == problems_.end()) throw std::runtime_error("no problem " + code + " for " + name);
    return found->second;
  }

  // Plan and CarryOut both look the problem up again and use folders_ as it is at the call, so a
  // fault set after the check still counts.
  std::optional<RepairPlan> Plan(const std::string& name, const std::string& code) const {
    const auto& [file, problem] = Found(name, code);
    return PlanRepair(file, problem, folders_);
  }
  RepairOutcome CarryOut(const std::string& name, const std::string& code) const {
    const auto& [file, problem] = Found(name, code);
    return CarryOutRepair(file, problem, folders_);
  }

  // Kept in this order because root_ is built from folder_ and folders_ from root_, and members
  // are built in declaration order.
  TestFolder folder_{"repair"};
  std::string root_ = SystemPath(Utf8Text(folder_.Path()));
  RepairFolders folders_{HostPath(Sys("mods")), HostPath(Sys("backup"))};

 private:
  std::map<std::pair<std::string, std::string>, std::pair<std::string, Problem>> problems_;
};

// Each row describes one kind of repair: how to build the mods folder, which problem of which file
// to repair, and the folder contents and kept bytes expected afterwards.
struct MainPath {
  const char* name;
  std::function<void(RepairTest&)> setUp;
  std::string file;
  std::string code;
  RepairKind kind;
  std::vector<std::string> modsAfter;    // the files of the mods folder
  std::vector<std::string> backupAfter;  // the files below the backup folder
  std::string keptAs;                    // where the file's bytes are afterwards; "": nowhere whole
};
void PrintTo(const MainPath& path, std::ostream* out) { *out << path.name; }

void MakeOddName(RepairTest& t) { t.Archive(std::string("mods\\") + kOddName, Mod("Mäher")); }
// Writes a byte copy under a name that is no copy name, so the check reports it as a duplicate of
// Wagen.zip.
void MakeDuplicate(RepairTest& t) {
  t.Archive("mods\\Wagen.zip", Mod("Wagen"));
  t.Write("mods\\Wagen Neu.zip", t.Read("mods\\Wagen.zip"));
}
// Writes a copy name with equal bytes, which the table expects as a probable copy moved to the
// backup.
void MakeCopy(RepairTest& t) {
  t.Archive("mods\\Wagen.zip", Mod("Wagen"));
  t.Write("mods\\Wagen - Kopie.zip", t.Read("mods\\Wagen.zip"));
}
// Writes the same title in two versions; Pflug (2).zip is a copy name beside a different original.
void MakeTwoVersions(RepairTest& t) {
  t.Archive("mods\\Pflug.zip", Mod("Pflug", "1.0"));
  t.Archive("mods\\Pflug (2).zip", Mod("Pflug", "1.10"));
}
// Puts one inner archive in a subfolder, one at the root and a text file beside them; the unpack
// puts both archives in mods under their own file names.
void MakePack(RepairTest& t) {
  t.Archive("mods\\Paket.zip", {{"Mods/Erster.zip", t.ArchiveBytes(Mod("Erster"))},
                                {"liesmich.txt", "Bitte auspacken"},
                                {"Zweiter Mod.zip", t.ArchiveBytes(Mod("Zweiter"))}});
}
// Puts the mod in a Traktor folder of the archive; repacking must bring its three files to the
// root.
void MakeNested(RepairTest& t) {
  t.Archive("mods\\Verschachtelt.zip", {{"Traktor/modDesc.xml", Description("Traktor", "1.0")},
                                        {"Traktor/a.png", modtest::PngBytes()},
                                        {"Traktor/v.xml", "<vehicle/>"},
                                        {"liesmich.txt", "Bitte neu packen"}});
}

// In CopyBesideADifferentOriginal the original name is taken, so the copy gets its loadable name:
// space, "(" and ")" each become "_", giving Pflug__2_.zip. A folder has no bytes of its own,
// hence keptAs "" in the last row.
const MainPath kMainPaths[] = {
    {"NameTheGameDoesNotLoad", MakeOddName, kOddName, "name-invalid", RepairKind::Rename, {kOddNameLoadable}, {},
     std::string("mods\\") + kOddNameLoadable},
    {"CopyWithoutItsOriginal", [](RepairTest& t) { t.Archive("mods\\Egge (2).zip", Mod("Egge")); }, "Egge (2).zip",
     "probable-copy", RepairKind::Rename, {"Egge.zip"}, {}, "mods\\Egge.zip"},
    {"CopyBesideADifferentOriginal", MakeTwoVersions, "Pflug (2).zip", "probable-copy", RepairKind::Rename,
     {"Pflug.zip", "Pflug__2_.zip"}, {}, "mods\\Pflug__2_.zip"},
    {"Duplicate", MakeDuplicate, "Wagen Neu.zip", "duplicate", RepairKind::ToBackup, {"Wagen.zip"},
     {"Doppelt\\Wagen Neu.zip"}, "backup\\Doppelt\\Wagen Neu.zip"},
    {"CopyEqualToItsOriginal", MakeCopy, "Wagen - Kopie.zip", "probable-copy", RepairKind::ToBackup, {"Wagen.zip"},
     {"Doppelt\\Wagen - Kopie.zip"}, "backup\\Doppelt\\Wagen - Kopie.zip"},
    {"OlderVersionOfTheSameMod", MakeTwoVersions, "Pflug.zip", "same-mod", RepairKind::ToBackup, {"Pflug (2).zip"},
     {"Doppelt\\Pflug.zip"}, "backup\\Doppelt\\Pflug.zip"},
    {"Pack", MakePack, "Paket.zip", "mod-pack", RepairKind::Unpack, {"Erster.zip", "Zweiter Mod.zip"},
     {"Pakete\\Paket.zip"}, "backup\\Pakete\\Paket.zip"},
    {"NestedMod", MakeNested, "Verschachtelt.zip", "nested", RepairKind::Repack, {"Verschachtelt.zip"},
     {"Verschachtelt\\Verschachtelt.zip"}, "backup\\Verschachtelt\\Verschachtelt.zip"},
    {"ForeignFile", [](RepairTest& t) { t.Write("mods\\Anleitung für Mäher.txt", "lesen"); }, "Anleitung für Mäher.txt",
     "foreign-file", RepairKind::PutAway, {}, {"Weggeräumt\\Anleitung für Mäher.txt"},
     "backup\\Weggeräumt\\Anleitung für Mäher.txt"},
    {"FolderNamedLikeAnArchive", [](RepairTest& t) { t.Write("mods\\Ordner.zip\\Traktor.i3d", "i3d"); }, "Ordner.zip",
     "not-zip", RepairKind::PutAway, {}, {"Weggeräumt\\Ordner.zip\\Traktor.i3d"}, ""},
};

class MainPaths : public RepairTest, public testing::WithParamInterface<MainPath> {};

TEST_P(MainPaths, DoWhatTheQuestionSays) {
  const MainPath& path = GetParam();
  path.setUp(*this);
  ASSERT_TRUE(CreateFolderWithParents(Sys("backup")));
  // Taken before the check and the repair, which may move the file; a folder gives "".
  const std::string bytes = IsFile(Sys("mods\\" + path.file)) ? Read("mods\\" + path.file) : "";
  Check();

  const auto plan = Plan(path.file, path.code);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->kind, path.kind);
  // The question quotes the file name in „…“.
  EXPECT_NE(plan->question.find("„" + path.file + "“"), std::string::npos) << plan->question;
  // Takes the first folder below backup, for example Doppelt from Doppelt\Wagen Neu.zip; without
  // backup files the target is the mods folder.
  const std::string category = path.backupAfter.empty() ? "" : path.backupAfter[0].substr(0, path.backupAfter[0].find('\\'));
  const std::string target = ShownPath(category.empty() ? Sys("mods") : Sys("backup\\" + category));
  EXPECT_NE(plan->question.find(target), std::string::npos) << plan->question;

  // Carried out from the check's result, not from the plan; when done, the status must hold no
  // "Fehler".
  const RepairOutcome outcome = CarryOut(path.file, path.code);
  EXPECT_TRUE(outcome.done) << outcome.status;
  EXPECT_EQ(outcome.status.find("Fehler"), std::string::npos) << outcome.status;
  EXPECT_EQ(FilesBelow("mods"), path.modsAfter);
  EXPECT_EQ(FilesBelow("backup"), path.backupAfter);
  // The moved or renamed file must still hold the bytes it had before.
  if (!path.keptAs.empty()) {
    EXPECT_EQ(Read(path.keptAs), bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(EachKind, MainPaths, testing::ValuesIn(kMainPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// The names of the entries of an archive, read by our reader.
std::vector<std::string> EntryNames(const std::string& archive) {
  ZipReader reader;
  EXPECT_EQ(reader.OpenZip(archive), 1) << archive;
  std::vector<std::string> names;
  for (int index = 0; index < reader.getFileCount(); ++index) names.push_back(reader.getFileInfo(index)->zipFileName);
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(RepairTest, UnpackedAndRepackedModsPassTheCheck) {
  MakePack(*this);
  MakeNested(*this);
  Check();
  ASSERT_TRUE(CarryOut("Paket.zip", "mod-pack").done);
  ASSERT_TRUE(CarryOut("Verschachtelt.zip", "nested").done);

  for (const char* name : {"Erster.zip", "Verschachtelt.zip"}) {
    // Checks each repaired archive again, on its own, and expects no problem at all.
    const InspectionRecord record = ReadAndCheckArchive(HostPath(Sys(std::string("mods\\") + name)), true);
    // The message after << is evaluated only when the expectation fails, so front() is never
    // reached on an empty list.
    EXPECT_EQ(record.problems->size(), 0u) << name << ": " << record.problems->front().text;
  }
  // The unpacked archive must equal, byte for byte, a fresh archive of the same entries.
  EXPECT_EQ(Read("mods\\Erster.zip"), ArchiveBytes(Mod("Erster")));
  EXPECT_EQ(EntryNames(Sys("mods\\Verschachtelt.zip")), (std::vector<std::string>{"a.png", "modDesc.xml", "v.xml"}));
}

TEST_F(RepairTest, ABackupOfTheSameNameStaysAndTheNewOneIsNumbered) {
  MakeDuplicate(*this);
  // Both earlier backups exist before the check, so the next free number is 3.
  Write("backup\\Doppelt\\Wagen Neu.zip", "an earlier backup");
  Write("backup\\Doppelt\\Wagen Neu (2).zip", "another one");
  Check();
  const RepairOutcome outcome = CarryOut("Wagen Neu.zip", "duplicate");
  EXPECT_TRUE(outcome.done) << outcome.status;
  EXPECT_NE(outcome.status.find(ShownPath(Sys("backup\\Doppelt\\Wagen Neu (3).zip"))), std::string::npos)
      << outcome.status;
  EXPECT_EQ(Read("backup\\Doppelt\\Wagen Neu.zip"), "an earlier backup");
  EXPECT_EQ(Read("backup\\Doppelt\\Wagen Neu (2).zip"), "another one");
  // The new backup holds the duplicate's bytes, which equal Wagen.zip's.
  EXPECT_EQ(Read("backup\\Doppelt\\Wagen Neu (3).zip"), Read("mods\\Wagen.zip"));
}

TEST_F(RepairTest, OnlyTheOlderOfTwoVersionsIsOfferedForTheBackup) {
  MakeTwoVersions(*this);
  Archive("mods\\Egge.zip", Mod("Egge", "2.0"));
  // Versions 2.0 and 2.0 final compare equal, as 2.0 beta and 2.0 do in ModAge below.
  Archive("mods\\Egge_alt.zip", Mod("Egge", "2.0 final"));
  // The versions tell nothing: the file written earlier is the older.
  ASSERT_TRUE(SetFileTime(Sys("mods\\Egge.zip"), 1300000000));
  // Egge_alt.zip gets the earlier time and so is the older.
  ASSERT_TRUE(SetFileTime(Sys("mods\\Egge_alt.zip"), 1200000000));
  Check();
  EXPECT_TRUE(Plan("Pflug.zip", "same-mod"));
  EXPECT_FALSE(Plan("Pflug (2).zip", "same-mod")) << "1.10 is newer than 1.0";
  EXPECT_TRUE(Plan("Egge_alt.zip", "same-mod"));
  EXPECT_FALSE(Plan("Egge.zip", "same-mod"));

  // Changed after the check: the plan reads the file times itself, and with equal times it offers
  // neither file.
  ASSERT_TRUE(SetFileTime(Sys("mods\\Egge.zip"), 1200000000));
  EXPECT_FALSE(Plan("Egge_alt.zip", "same-mod")) << "neither is the older";
  EXPECT_FALSE(Plan("Egge.zip", "same-mod"));
}

TEST(ModAge, VersionsCompareByTheirNumbers) {
  // Parts compare as numbers, not as text, so 1.10 > 1.9. Missing parts count as zero, trailing
  // words and a leading "V " are ignored, and a number longer than 64 bits still compares larger.
  const std::tuple<const char*, const char*, int> kCases[] = {
      {"1.10", "1.9", 1}, {"1.0", "1.0.0", 0}, {"2.0 beta", "2.0", 0}, {"V 3", "2.9.9", 1},
      {"0.9", "1.0", -1}, {"99999999999999999999999", "1", 1},
  };
  for (const auto& [a, b, order] : kCases) {
    EXPECT_EQ(CompareVersions(a, b), order) << a << " vs " << b;
    // Swapping the arguments must flip the sign.
    EXPECT_EQ(CompareVersions(b, a), -order) << b << " vs " << a;
  }
}

TEST(RepairPlans, OnlyWhereTheProblemHasAWayOut) {
  const RepairFolders folders{"/mods", "/backup"};
  const std::tuple<Problem, std::optional<RepairKind>> kCases[] = {
      {{"name-invalid", "", {.loadableName = "Mod_9.zip"}}, RepairKind::Rename},
      {{"probable-copy", "", {.original = "A.zip", .originalState = CopyOriginal::Absent}}, RepairKind::Rename},
      {{"probable-copy", "", {.original = "A.zip", .originalState = CopyOriginal::Equal}}, RepairKind::ToBackup},
      {{"duplicate", "", {.otherArchive = "/mods/B.zip"}}, RepairKind::ToBackup},
      {{"mod-pack", "", {.innerArchives = {"B.zip"}}}, RepairKind::Unpack},
      {{"nested", "", {.nestedDescription = "B/modDesc.xml"}}, RepairKind::Repack},
      {{"foreign-file", ""}, RepairKind::PutAway},
      {{"not-zip", "", {}}, std::nullopt},  // a file that is no zip archive: it may be a mod in another format
      {{"damaged", ""}, std::nullopt},
      {{"no-moddesc", ""}, std::nullopt},
      {{"unreadable", ""}, std::nullopt},
      {{"same-mod", "", {.otherArchive = "/mods/absent.zip"}}, std::nullopt},
  };
  for (const auto& [problem, kind] : kCases) {
    // No file exists on disk here, so each plan follows from the code and the suggestion alone; a
    // same-mod problem whose other archive is absent gets none.
    const auto plan = PlanRepair("/mods/A (2).zip", problem, folders);
    EXPECT_EQ(plan ? std::optional(plan->kind) : std::nullopt, kind) << problem.code;
  }
}

// A repair that cannot be done: the folder as it was after the check, and the reason
// in the status line.
struct Refusal {
  const char* name;
  std::function<void(RepairTest&)> setUp;  // before the check
  std::function<void(RepairTest&)> fault;  // after it
  std::string file;
  std::string code;
  std::string why;  // part of the status
};
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

void NoChange(RepairTest&) {}
// Empties the backup path after the check; plans and repairs read folders_ at the call.
void NoBackupFolder(RepairTest& t) { t.folders_.backup = ""; }
// Root may write in any folder; a file where the backup folder should be stops it too.
void FileForBackupFolder(RepairTest& t) { t.Write("backup", "a file"); }

// setUp shapes the folder before the check and fault changes it after. In UnpackOverAModOfThatName
// the target already exists before the check. In the no-zip case, the good first archive must not
// be left behind either.
const Refusal kRefusals[] = {
    {"RenameToANameThatExists", [](RepairTest& t) { t.Archive("mods\\Kipper neu.zip", Mod("Kipper")); },
     [](RepairTest& t) { t.Write("mods\\Kipper_neu.zip", "another mod"); }, "Kipper neu.zip", "name-invalid",
     "„Kipper_neu.zip“ gibt es schon"},
    {"UnpackOverAModOfThatName", [](RepairTest& t) { MakePack(t); t.Write("mods\\Zweiter Mod.zip", "mine"); }, NoChange,
     "Paket.zip", "mod-pack", "„Zweiter Mod.zip“ gibt es schon"},
    {"UnpackOfAnInnerArchiveThatIsNoZip",
     [](RepairTest& t) {
       t.Archive("mods\\Paket.zip", {{"Erster.zip", t.ArchiveBytes(Mod("Erster"))}, {"Zweiter.zip", "kein Zip"}});
     },
     NoChange, "Paket.zip", "mod-pack", "„Zweiter.zip“ im Paket ist kein ganzes Zip-Archiv"},
    {"DuplicateWhoseTwinChanged", MakeDuplicate, [](RepairTest& t) { t.Write("mods\\Wagen.zip", "changed"); },
     "Wagen Neu.zip", "duplicate", "„Wagen.zip“ ist nicht mehr gleich"},
    {"FileGoneSinceTheCheck", MakeOddName, [](RepairTest& t) { DeleteFile(t.Sys(std::string("mods\\") + kOddName)); },
     kOddName, "name-invalid", "gibt es nicht mehr"},
    {"DuplicateWithoutBackupFolder", MakeDuplicate, NoBackupFolder, "Wagen Neu.zip", "duplicate", "Kein Backup Ordner"},
    {"PackWithoutBackupFolder", MakePack, NoBackupFolder, "Paket.zip", "mod-pack", "Kein Backup Ordner"},
    {"NestedWithoutBackupFolder", MakeNested, NoBackupFolder, "Verschachtelt.zip", "nested", "Kein Backup Ordner"},
    {"ForeignWithoutBackupFolder", [](RepairTest& t) { t.Write("mods\\a.txt", "x"); }, NoBackupFolder, "a.txt",
     "foreign-file", "Kein Backup Ordner"},
    {"DuplicateIntoAnUnwritableBackup", MakeDuplicate, FileForBackupFolder, "Wagen Neu.zip", "duplicate",
     "kann nicht angelegt werden"},
    {"PackIntoAnUnwritableBackup", MakePack, FileForBackupFolder, "Paket.zip", "mod-pack", "kann nicht angelegt werden"},
    {"NestedIntoAnUnwritableBackup", MakeNested, FileForBackupFolder, "Verschachtelt.zip", "nested",
     "kann nicht angelegt werden"},
    {"FolderIntoAnUnwritableBackup", [](RepairTest& t) { t.Write("mods\\Ordner.zip\\a.i3d", "i3d"); },
     FileForBackupFolder, "Ordner.zip", "not-zip", "kann nicht angelegt werden"},
};

class Refusals : public RepairTest, public testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, LeaveTheFolderAsItWas) {
  GetParam().setUp(*this);
  Check();
  // The snapshot is taken after the fault, so only the repair's own changes could differ.
  GetParam().fault(*this);
  const Tree before = Snapshot();
  const RepairOutcome outcome = CarryOut(GetParam().file, GetParam().code);
  EXPECT_FALSE(outcome.done);
  // Every refusal's status starts with "Fehler: " and contains the row's reason.
  EXPECT_TRUE(outcome.status.starts_with("Fehler: ")) << outcome.status;
  EXPECT_NE(outcome.status.find(GetParam().why), std::string::npos) << outcome.status;
  EXPECT_EQ(Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, Refusals, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// Not on Windows: a full disk is faked with RLIMIT_FSIZE. Every write of a repair is at
// least as large as the mod's sound, which the limit does not let a file reach.
struct FullDisk {
  const char* name;
  std::function<void(RepairTest&)> setUp;
  std::string file;
  std::string code;
};
void PrintTo(const FullDisk& disk, std::ostream* out) { *out << disk.name; }

// 65536 bytes of noise against a limit of 16384, so every write of the repair exceeds the limit.
constexpr size_t kSoundBytes = 64 << 10;
constexpr uint64_t kWriteLimit = 16 << 10;

const FullDisk kFullDisks[] = {
    {"Duplicate",
     [](RepairTest& t) {
       t.Archive("mods\\Wagen.zip", Mod("Wagen", "1.0", kSoundBytes));
       t.Write("mods\\Wagen Neu.zip", t.Read("mods\\Wagen.zip"));
     },
     "Wagen Neu.zip", "duplicate"},
    {"Pack",
     [](RepairTest& t) {
       // The inner archive alone is at least as large as its sound.
       t.Archive("mods\\Paket.zip", {{"Erster.zip", t.ArchiveBytes(Mod("Erster", "1.0", kSoundBytes))}});
     },
     "Paket.zip", "mod-pack"},
    {"Nested",
     [](RepairTest& t) {
       t.Archive("mods\\Verschachtelt.zip",
                 {{"Traktor/modDesc.xml", Description("Traktor", "1.0")}, {"Traktor/sound.wav", Noise(kSoundBytes)}});
     },
     "Verschachtelt.zip", "nested"},
    {"ForeignFile", [](RepairTest& t) { t.Write("mods\\Video.mp4", Noise(kSoundBytes)); }, "Video.mp4", "foreign-file"},
};

class FullDisks : public RepairTest, public testing::WithParamInterface<FullDisk> {};

TEST_P(FullDisks, LeaveTheFolderAsItWas) {
  GetParam().setUp(*this);
  // The backup folder exists before the check and the snapshot.
  ASSERT_TRUE(CreateFolderWithParents(Sys("backup")));
  Check();
  const Tree before = Snapshot();
  // Limits the file size only while the repair runs; reset lifts the limit before the snapshot
  // reads the folder again.
  std::optional<ScopedFileSizeLimit> limit(kWriteLimit);
  const RepairOutcome outcome = CarryOut(GetParam().file, GetParam().code);
  limit.reset();
  EXPECT_FALSE(outcome.done);
  EXPECT_TRUE(outcome.status.starts_with("Fehler: ")) << outcome.status;
  // No partly written file may remain in mods or backup.
  EXPECT_EQ(Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, FullDisks, testing::ValuesIn(kFullDisks),
                         [](const auto& info) { return std::string(info.param.name); });
#endif

}  // namespace
}  // namespace strohvik
