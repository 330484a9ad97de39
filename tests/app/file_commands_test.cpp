// Install, delete, the two backups, saving and the game start, through the real windows.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fake_search_path.h"
#include "gui/input_simulation.h"
#include "platform/running_program.h"
#include "platform/stream.h"
#include "shell_fixture.h"

namespace strohvik {
namespace {
namespace fs = std::filesystem;

// A categories file with one category, "Traktoren", holding one entry numbered 1. The backup tests
// pick the node "1." plus that entry and expect the copy under Backup/Traktoren/ followed by the
// entry's name. So the heading and the entry name together make the target folder.
constexpr const char* kCategories =
    "<Kategorien>\r\n"
    "\t<Kategorien Kategorien=\"1\" />\r\n"
    "\t<1 Name=\"Traktoren\" num=\"1\" 1=\"Fendt\" />\r\n"
    "</Kategorien>\r\n";

// Public, so that the setup steps of table cases can reach the helpers.
class FileCommands : public ShellFixture {
 public:
  using ShellFixture::App;
  using ShellFixture::folder_;
  using ShellFixture::Write;

  void SetUp() override {
    ShellFixture::SetUp();
    shell_->HandlePending();  // the first pass reads the settings file
    // The folders must exist on disk before any test copies, moves or lists into them.
    for (const char* folder : {"mods", "Backup", "Spiel"}) fs::create_directories(folder_ / folder);
    // Set after the first pass, so these values are the ones every test runs with. Stored folders
    // keep the system form with a trailing "\\", as the path test checks.
    App().state.settings.modsFolder = Sys("mods") + "\\";
    App().state.settings.backupFolder = Sys("Backup") + "\\";
    App().state.settings.gameFolder = Sys("Spiel") + "\\";
    Write("Kategorien.xml", kCategories);
    std::string picture;
    // The picture is read from the embedded resources with a limit of 1 << 20 bytes (1,048,576).
    // ASSERT stops the setup if it cannot be read, since every later picture check would then fail
    // for that reason alone.
    ASSERT_TRUE(ReadStream("incbin::Images\\Folder.png")->ReadAll(picture, 1 << 20));
    // The dialogs show the store picture from this copy in the temp folder, as Load's comment
    // says; without it HasPicture would be false in the install, delete and backup windows.
    Write("LS_2011_Data_Temp/store.png", picture);
  }

  // Resolves the relative path with At and asks the filesystem, so folders count as well as files;
  // the tests on Backup/Ersetzt and Backup/Traktoren rely on that.
  bool Exists(const std::string& relative) const { return fs::exists(At(relative)); }

  // The mod as a load from the folder tree leaves it: its folder listed, its store
  // picture copied into the temp folder.
  void Load(const std::string& relative, const std::string& vehicleFileName = "0") {
    // The archive's absolute place, used only to split off its folder and its file name below.
    const fs::path archive = folder_ / relative;
    // modPath is the system form of the relative path. "0" as vehicle file name is the default;
    // only Saving passes a real one.
    App().state.mod = LoadedMod{Sys(relative), "JA", "pictures/store.png", vehicleFileName};
    // treeFolder is the archive's folder relative to folder_, in system form with a trailing "\\".
    // For example, "downloads/tractor.zip" gives Sys("downloads") + "\\". lexically_relative keeps
    // this right for nested paths such as a file three folders deep under Backup.
    App().state.treeFolder = Sys(archive.parent_path().lexically_relative(folder_).string()) + "\\";
    // These are the fields a load fills. The name is what the backup window copies into Label39.
    // The file name is what the install and delete windows show. The status is what tests expect
    // to stay "Keine Fehler." after a success.
    G("TextField2").SetText("Traktor");
    G("TextField7").SetText(archive.filename().string());
    G("Label41").SetText("Keine Fehler.");
    // A pass with no event, so the shell brings buttons and windows in line with the new state;
    // the game test uses the same call to enable its button.
    shell_->AfterEvent(nullptr);
  }
  // An empty modPath means no mod is loaded. Delete and backup-with-delete leave it empty; every
  // refused command leaves it set.
  bool Loaded() { return !App().state.mod.modPath.empty(); }

  // A double click on a node of the backup category window's tree.
  void ChooseCategoryNode(const std::string& text) {
    // A fresh "Traktoren" heading is inserted on every call, so the chosen node always hangs under
    // a heading of that text.
    TGadget& tree = G("TreeView4");
    TTreeNode* heading = tree.InsertNode(nullptr, "Traktoren");
    // The text "Traktoren" selects the heading itself, which the heading test uses; any other
    // text, such as the "1." entry, becomes a child node.
    TTreeNode* node = text == "Traktoren" ? heading : tree.InsertNode(heading, text);
    tree.SelectNode(node);
    // A gadget action on the tree is what the double click sends, so the selection has to be in
    // place before it.
    Send(kEventGadgetAction, "TreeView4");
  }

  // True when the panel holds a pixmap, that is, when the window put the mod's picture into it.
  bool HasPicture(const std::string& panel) { return G(panel).Pixmap() != nullptr; }
  // Label41 is the main window's status line; every command's result in these tests is read from
  // it.
  std::string Status() { return G("Label41").GetText(); }
};

TEST_F(FileCommands, InstallCopiesTheModIntoTheModsFolderAndKeepsItLoaded) {
  Write("downloads/tractor.zip", "archive");
  Load("downloads/tractor.zip");
  // SmartButton27 opens the install window, ChildWindow4_c5, filled with the loaded file's name,
  // its picture and a question.
  Press("SmartButton27");
  EXPECT_TRUE(G("ChildWindow4_c5").Shown());
  EXPECT_EQ(G("TextField9_c10").GetText(), "tractor.zip");
  // The expected text is given in UTF-8 bytes. The string is split after the escape so the hex
  // escape cannot swallow the letters that follow it.
  EXPECT_EQ(G("Label16_c17").GetText(), "M\xC3\xB6" "chtest du diesen Mod wirklich Installieren ?");
  EXPECT_TRUE(HasPicture("PlainPanel15_c16"));

  // The install prints its target path and a newline. Capturing stdout only around the confirm
  // catches that line alone.
  testing::internal::CaptureStdout();
  Press("SmartButton43");
  // SmartButton43 confirms. The printed path is in system form with "\\", not the host form the
  // status line uses.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), Sys("mods\\tractor.zip") + "\n");
  EXPECT_EQ(Read("mods/tractor.zip"), "archive");
  // The download stays where it was: install copies, it does not move.
  EXPECT_EQ(Read("downloads/tractor.zip"), "archive");
  EXPECT_FALSE(G("ChildWindow4_c5").Shown());
  // Once the dialog closes, the main window is enabled again, the mod stays loaded and the status
  // is untouched.
  EXPECT_TRUE(G("Window1").Enabled());
  EXPECT_TRUE(Loaded());
  EXPECT_EQ(Status(), "Keine Fehler.");
}

// An install over another mod of the same name says so first, and the mod it replaces
// goes whole into the backup folder, a second one beside the first.
TEST_F(FileCommands, InstallOverADifferentModKeepsTheReplacedOneInTheBackupFolder) {
  // The first pass replaces "version 1" and the second replaces "version 2", so two backups are
  // made and the second one needs a new name.
  Write("mods/tractor.zip", "version 1");
  for (const char* version : {"version 2", "version 3"}) {
    Write("downloads/tractor.zip", version);
    Load("downloads/tractor.zip");
    Press("SmartButton27");
    // Before confirming, the question already says a different mod of that name will be replaced.
    EXPECT_EQ(G("Label16_c17").GetText(), "Anderen Mod dieses Namens ersetzen (ins Backup) ?");
    Press("SmartButton43");
    EXPECT_EQ(Read("mods/tractor.zip"), version);
  }
  // The first backup keeps the plain name. The second finds it taken and gets "_2" before the
  // extension: tractor.zip, then tractor_2.zip.
  EXPECT_EQ(Read("Backup/Ersetzt/tractor.zip"), "version 1");
  EXPECT_EQ(Read("Backup/Ersetzt/tractor_2.zip"), "version 2");
  // The status names the latest backup, in host form.
  EXPECT_EQ(Status(), "Installiert; der bisherige Mod liegt jetzt in " +
                          Host("Backup/Ersetzt/tractor_2.zip") + ".");

  // With the backup folder set to "0", the install must refuse to replace. No Load follows, so the
  // mod from the last loop pass stays loaded; its file on disk now holds "version 4".
  App().state.settings.backupFolder = "0";
  Write("downloads/tractor.zip", "version 4");
  Press("SmartButton27");
  Press("SmartButton43");
  EXPECT_EQ(Read("mods/tractor.zip"), "version 3") << "without a backup folder nothing is replaced";
  EXPECT_NE(Status().find("Ohne Backup Ordner"), std::string::npos) << Status();
}

// With identical content on both sides, the question and the result both say so. No backup folder
// is even created.
TEST_F(FileCommands, InstallOfTheSameModAgainLeavesItAndSaysSo) {
  Write("mods/tractor.zip", "archive");
  Write("downloads/tractor.zip", "archive");
  Load("downloads/tractor.zip");
  Press("SmartButton27");
  EXPECT_EQ(G("Label16_c17").GetText(), "Dieser Mod ist schon genau so installiert.");
  Press("SmartButton43");
  EXPECT_EQ(Status(), "Der Mod ist schon genau so installiert: " + Host("mods/tractor.zip") +
                          "; nichts ge\xC3\xA4ndert.");
  // This checks the folder, not a file, so even an empty Ersetzt folder would fail the test.
  EXPECT_FALSE(Exists("Backup/Ersetzt"));
  EXPECT_FALSE(G("ChildWindow4_c5").Shown());
}

// Paths the player reads are written as the system writes them, "/" on Linux; what is
// stored keeps its "\\".
TEST_F(FileCommands, PathsShownToThePlayerAreInTheSystemsForm) {
  const std::string mods = Host("mods");
  // The mod is loaded from the mods folder itself, so the confirm reports that it is already there
  // instead of copying.
  Write("mods/tractor.zip", "the only copy");
  Load("mods/tractor.zip");
  Press("SmartButton27");
  // The install window's path field shows the mods folder in the displayed form, ending in a
  // separator.
  EXPECT_EQ(G("TextField16").GetText(), mods + Shown("/"));
  Press("SmartButton43");
  EXPECT_EQ(Status(), "Der Mod liegt bereits im Mods Ordner: " + mods + Shown("/tractor.zip"));
  // Displaying a path does not touch the stored setting: it is still in system form with a
  // trailing "\\".
  EXPECT_EQ(App().state.settings.modsFolder, Sys("mods") + "\\");

  // The delete window shows the same form. SmartButton38 is pressed before the window is opened
  // again from the menu item, which must fill the field alike.
  Press("SmartButton28");
  EXPECT_EQ(G("TextField15").GetText(), mods + Shown("/"));
  Press("SmartButton38");
  SimulateMenuChoice(G("Window1#ModLoeschen"));
  shell_->HandlePending();
  EXPECT_EQ(G("TextField15").GetText(), mods + Shown("/")) << "the menu's window alike";
}

TEST_F(FileCommands, InstallOfAModFromTheModsFolderOrWithoutModsFolderChangesNothingAndSaysWhy) {
  Write("mods/tractor.zip", "the only copy");
  Load("mods/tractor.zip");
  // The menu item opens the same install window as SmartButton27, so its SmartButton43 confirms.
  Send(kEventMenuAction, "Window1#ModInstallieren");
  Press("SmartButton43");
  // Installing a mod onto itself leaves the only copy as it was.
  EXPECT_EQ(Read("mods/tractor.zip"), "the only copy");
  EXPECT_NE(Status().find("bereits im Mods Ordner"), std::string::npos) << Status();
  EXPECT_FALSE(G("ChildWindow4_c5").Shown());

  // With an empty mods folder setting, the install is refused with "Kein Mods Ordner" and the file
  // stays.
  App().state.settings.modsFolder = "";
  Press("SmartButton27");
  Press("SmartButton43");
  EXPECT_NE(Status().find("Kein Mods Ordner"), std::string::npos) << Status();
  EXPECT_EQ(Read("mods/tractor.zip"), "the only copy");
}

TEST_F(FileCommands, DeleteRemovesTheLoadedArchiveAndEmptiesThePage) {
  Write("mods/tractor.zip", "archive");
  Write("mods/other.zip", "another mod");
  Load("mods/tractor.zip");
  // A price is entered so the test can see the delete clear the page's fields.
  G("TextField5").SetText("1000");
  Press("SmartButton28");
  EXPECT_TRUE(G("ChildWindow4").Shown());
  EXPECT_EQ(G("TextField9").GetText(), "tractor.zip");
  EXPECT_TRUE(HasPicture("PlainPanel15"));

  // SmartButton37 confirms the delete. Only the loaded archive goes; its neighbour stays.
  Press("SmartButton37");
  EXPECT_FALSE(Exists("mods/tractor.zip"));
  EXPECT_EQ(Read("mods/other.zip"), "another mod");
  EXPECT_FALSE(G("ChildWindow4").Shown());
  EXPECT_TRUE(G("Window1").Enabled());
  EXPECT_FALSE(Loaded());
  // The page is emptied: the price typed before is gone, and no mod is loaded.
  EXPECT_EQ(G("TextField5").GetText(), "");
  EXPECT_FALSE(G("SmartButton28").Enabled()) << "no mod left to delete";
  EXPECT_EQ(Status(), "Keine Fehler.");
}

TEST_F(FileCommands, DeleteLeavesAFolderOfTheModsNameAlone) {
  // Writing a file inside makes "folder.zip" a directory rather than an archive.
  Write("mods/folder.zip/inside.txt", "kept");
  Load("mods/folder.zip");
  Send(kEventMenuAction, "Window1#ModLoeschen");
  Press("SmartButton37");
  EXPECT_EQ(Read("mods/folder.zip/inside.txt"), "kept");
  EXPECT_TRUE(Loaded());
  // rfind from position 0 can match only at the start, so this checks that the status begins with
  // "Fehler:". The mod stays loaded.
  EXPECT_EQ(Status().rfind("Fehler:", 0), 0u) << Status();
}

// One way of opening the backup window. openId is the event kind sent and opener the gadget or
// menu item it names. flag is the value deleteAfterBackup must hold once the window is open. moves
// says whether the archive leaves the mods folder.
struct BackupCase {
  const char* name;
  int openId;
  const char* opener;
  const char* flag;
  bool moves;
};

// Each of the two commands is reached both by button and by menu item; only the "JA" cases move
// the archive.
const BackupCase kBackupCases[] = {
    {"BackupButton", kEventGadgetAction, "SmartButton26", "NEIN", false},
    {"BackupMenu", kEventMenuAction, "Window1#ModBackup", "NEIN", false},
    {"BackupAndDeleteButton", kEventGadgetAction, "SmartButton31", "JA", true},
    {"BackupAndDeleteMenu", kEventMenuAction, "Window1#ModBackupdel", "JA", true},
};

// Parameterised over kBackupCases, with all of FileCommands' setup and helpers.
class Backups : public FileCommands, public testing::WithParamInterface<BackupCase> {};

TEST_P(Backups, CopyIntoTheCategoryAndMoveOnlyWithBackupAndDelete) {
  const BackupCase& backup = GetParam();
  Write("mods/tractor.zip", "archive");
  Load("mods/tractor.zip");
  Send(backup.openId, backup.opener);
  // The flag is set when the window opens, before any category is chosen.
  EXPECT_EQ(App().state.deleteAfterBackup, backup.flag);
  EXPECT_TRUE(G("ChildWindow13").Shown());
  // The backup window shows the name from TextField2 and the loaded archive's file name.
  EXPECT_EQ(G("Label39").GetText(), "Traktor");
  EXPECT_EQ(G("Label40").GetText(), "tractor.zip");
  EXPECT_TRUE(HasPicture("PlainPanel24"));

  // The backup prints "source<>destination" in system form. The destination is the backup folder,
  // then the category heading, then the entry name, then the file name.
  testing::internal::CaptureStdout();
  ChooseCategoryNode("1.Fendt");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            Sys("mods\\tractor.zip") + "<>" + Sys("Backup\\Traktoren\\Fendt\\tractor.zip") + "\n");
  EXPECT_EQ(Read("Backup/Traktoren/Fendt/tractor.zip"), "archive");
  // Backup and delete moves the archive: the source is gone and nothing stays loaded. The plain
  // backup leaves both in place.
  EXPECT_EQ(Exists("mods/tractor.zip"), !backup.moves);
  EXPECT_EQ(Loaded(), !backup.moves);
  EXPECT_FALSE(G("ChildWindow13").Shown());
  EXPECT_TRUE(G("Window1").Enabled());
  EXPECT_EQ(Status(), "Keine Fehler.");
}

// The fourth argument names each instance after its name field, so a failure shows which opener
// was used.
INSTANTIATE_TEST_SUITE_P(Table, Backups, testing::ValuesIn(kBackupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileCommands, ACategoryHeadingLeavesTheBackupWindowOpen) {
  Write("mods/tractor.zip", "archive");
  Load("mods/tractor.zip");
  Press("SmartButton31");
  // Choosing only the heading is no choice: the window stays open, the main window stays disabled,
  // and no category folder appears.
  ChooseCategoryNode("Traktoren");
  EXPECT_TRUE(G("ChildWindow13").Shown());
  EXPECT_FALSE(G("Window1").Enabled());
  EXPECT_FALSE(Exists("Backup/Traktoren"));
  EXPECT_TRUE(Loaded());
}

// One way "Backup & Löschen" is made to fail. prepare alters files or settings after the standard
// load, and statusPart must appear in the status line.
struct RefusedBackup {
  const char* name;
  std::function<void(FileCommands&)> prepare;  // after tractor.zip is loaded from mods
  const char* statusPart;
};

// "Backup & Löschen" that cannot complete: the mod stays where it is, loaded, and the
// status line says why.
const RefusedBackup kRefusedBackups[] = {
    {"IntoTheCategoryItWasLoadedFrom",
     [](FileCommands& t) {
       // A copy is put in the target category and loaded from there, so source and destination are
       // the same file.
       t.Write("Backup/Traktoren/Fendt/tractor.zip", "archive");
       t.Load("Backup/Traktoren/Fendt/tractor.zip");
     },
     "bereits in dieser Kategorie"},
    {"WithoutBackupFolder", [](FileCommands& t) { t.App().state.settings.backupFolder = ""; }, "Kein Backup Ordner"},
    {"OntoAFolderOfTheSameName",
     [](FileCommands& t) { fs::create_directories(t.folder_ / "Backup/Traktoren/Fendt/tractor.zip"); },
     "fehlgeschlagen"},
    {"IntoAReadOnlyFolder",
     [](FileCommands& t) {
#ifdef _WIN32
       // GTEST_SKIP inside a lambda returns only from the lambda; the test checks IsSkipped
       // afterwards to stop.
       GTEST_SKIP() << "Windows keeps no one from writing into a read-only folder";
#else
       // Root is not held back by permission bits, so the copy would not be refused.
       if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
#endif
       fs::create_directories(t.folder_ / "Backup/Traktoren/Fendt");
       // The owner may list and enter the folder but not write to it, so creating the copy inside
       // must fail.
       fs::permissions(t.folder_ / "Backup/Traktoren/Fendt", fs::perms::owner_read | fs::perms::owner_exec);
     },
     "fehlgeschlagen"},
};

class RefusedBackups : public FileCommands, public testing::WithParamInterface<RefusedBackup> {
 public:
  // A read-only folder would outlast the test.
  void TearDown() override {
    // Adds the owner's read, write and search bits to every directory, keeping the bits it has, so
    // that the base teardown can remove the tree. It must run before FileCommands::TearDown.
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    }
    FileCommands::TearDown();
  }
};

TEST_P(RefusedBackups, KeepTheModAndSaySo) {
  Write("mods/tractor.zip", "archive");
  Load("mods/tractor.zip");
  GetParam().prepare(*this);
  // A skip inside prepare only marks the test; this return ends it before any command runs.
  if (IsSkipped()) return;
  // Taken after prepare, since the first case reloads the mod from the backup category instead of
  // mods.
  const std::string source = App().state.mod.modPath;
  Press("SmartButton31");
  ChooseCategoryNode("1.Fendt");
  // Reads the source back through its host path relative to folder_. For the first case that is
  // the copy in the category folder.
  EXPECT_EQ(Read(fs::path(HostPath(source)).lexically_relative(folder_).string()), "archive");
  EXPECT_TRUE(Loaded());
  EXPECT_NE(Status().find(GetParam().statusPart), std::string::npos) << Status();
  // Even when refused, the backup window closes.
  EXPECT_FALSE(G("ChildWindow13").Shown());
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedBackups, testing::ValuesIn(kRefusedBackups),
                         [](const auto& info) { return std::string(info.param.name); });

class Saving : public FileCommands {
 protected:
  void SetUp() override {
    FileCommands::SetUp();
    // The description names the vehicle file in a subfolder and a price; the vehicle file holds a
    // capacity.
    const std::string description = "<modDesc>\n\t<price>1000</price>\n\t<xmlFilename>vehicles/tractor.xml</xmlFilename>\n</modDesc>\n";
    const std::string vehicle = "<vehicle>\n\t<capacity>4000</capacity>\n</vehicle>\n";
    WriteArchive("mods/tractor.zip", {{"modDesc.xml", description}, {"vehicles/tractor.xml", vehicle}});
    // The same two files also lie in the temp folder, as a load would leave them.
    Write("LS_2011_Data_Temp/modDesc.xml", description);
    Write("LS_2011_Data_Temp/tractor.xml", vehicle);
    Write("Tools/7z.exe", "");  // the scripted driver answers in its place
    // Loaded with the vehicle file name, so a save can write the capacity into that file.
    Load("mods/tractor.zip", "vehicles/tractor.xml");
  }

  // The archiver's copy: beside the mod, with this process's mark and no ".zip" at its end.
  bool CopyBesideTheMod(const std::string& argument) const {
    // The argument must start with the mod's host path, ".~strohvik-", this process's id and "-".
    // For process 4242 that is ".../tractor.zip.~strohvik-4242-"; what follows is not checked.
    return argument.starts_with(Host("mods/tractor.zip.~strohvik-") + std::to_string(CurrentProcessId()) + "-");
  }
  // Names come in directory order, which is unspecified; the list is only compared where a single
  // entry is expected.
  std::vector<std::string> List(const std::string& relative) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_ / relative)) names.push_back(entry.path().filename().string());
    return names;
  }
};

TEST_F(Saving, TheSaveButtonPacksPriceAndCapacityWithTheArchiver) {
  G("TextField5").SetText("4321");
  G("TextField6").SetText("9000");
  // Queues the result the archiver run returns; the status must report its code 2 as a failure.
  driver_->processResults.push_back({true, 2});
  testing::internal::CaptureStdout();
  Press("SmartButton34");
  // The save prints the folder part of the vehicle file name: "vehicles", from
  // "vehicles/tractor.xml".
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "XMLModPath= vehicles\n");
  ASSERT_EQ(driver_->startedProcesses.size(), 1u);
  const std::vector<std::string>& command = driver_->startedProcesses[0];
  EXPECT_EQ(command.front(), Host("Tools/7z.exe"));
  // The command ends with the copy, then the two files to pack, the vehicle file before the
  // description.
  EXPECT_TRUE(CopyBesideTheMod(command[command.size() - 3])) << "the archiver works on a copy beside the mod";
  EXPECT_EQ(std::vector<std::string>(command.end() - 2, command.end()),
            (std::vector<std::string>{Host("Data_Temp/tractor.xml"), Host("Data_Temp/modDesc.xml")}));
  EXPECT_NE(Read("Data_Temp/modDesc.xml").find("<price>4321</price>"), std::string::npos);
  // The written description's xmlFilename is cut to the bare file name.
  EXPECT_NE(Read("Data_Temp/modDesc.xml").find("<xmlFilename>tractor.xml</xmlFilename>"), std::string::npos);
  EXPECT_NE(Read("Data_Temp/tractor.xml").find("<capacity>9000</capacity>"), std::string::npos);
  EXPECT_EQ(Status(), "Fehler: 7-Zip konnte den Mod nicht packen (Code 2); der Mod ist unverändert.")
      << "the archiver's failure is not hidden";
  // After the failure the copy is gone, and mods holds only the archive.
  EXPECT_EQ(List("mods"), std::vector<std::string>{"tractor.zip"}) << "no copy is left behind";
}

TEST_F(Saving, TheMenuItemWithoutCapacityPacksOnlyTheDescription) {
  G("TextField5").SetText("4321");
  G("TextField7").SetText("another.zip");  // an edited name must not point the save elsewhere
  // The menu item saves like SmartButton34. TextField6 was never filled here, so only the
  // description is packed.
  Send(kEventMenuAction, "Window1#ModSpeichern");
  ASSERT_EQ(driver_->startedProcesses.size(), 1u);
  const std::vector<std::string>& command = driver_->startedProcesses[0];
  // Here the copy is second to last and the description last.
  EXPECT_TRUE(CopyBesideTheMod(command[command.size() - 2]));
  EXPECT_EQ(command.back(), Host("Data_Temp/modDesc.xml"));
  // The vehicle file is not even written.
  EXPECT_FALSE(Exists("Data_Temp/tractor.xml"));
  // No result is queued for this run; the status still reports that the packed file is not in the
  // archive afterwards.
  EXPECT_NE(Status().find("steht nach dem Packen nicht im Archiv"), std::string::npos)
      << "a run that changed nothing is no success: " << Status();
}

// The game reads price and capacity as whole numbers; what it cannot read is refused
// before anything is written or packed.
TEST_F(Saving, PriceAndCapacityTakeWholeNumbersOnly) {
  // Each case breaks one rule: a currency sign, a comma, a space, a minus, empty text, markup or
  // an exponent. "1234567890" has only digits and is still refused.
  const struct {
    const char* price;
    const char* capacity;
    const char* refused;  // the value named in the status line
  } cases[] = {
      {"199.000 \xE2\x82\xAC", "9000", "Der Preis"}, {"199000", "12,5", "Die Kapazit\xC3\xA4t"},
      {"1 000", "9000", "Der Preis"}, {"-5", "9000", "Der Preis"}, {"", "9000", "Der Preis"},
      {"<b>1</b>", "9000", "Der Preis"}, {"1000", "9e3", "Die Kapazit\xC3\xA4t"},
      {"1234567890", "9000", "Der Preis"},
  };
  // Kept to prove that no refused case changes the archive.
  const std::string archive = Read("mods/tractor.zip");
  G("TextField6").SetText("4000");  // as the load shows the vehicle's capacity
  // Lets the shell take in the capacity before any typing starts.
  shell_->AfterEvent(nullptr);
  for (const auto& c : cases) {
    // Typed as a player would. The ASSERT below makes sure the field holds exactly the case's
    // price, so the refusal comes from the check and not from a filter on the field.
    SimulateTyping(G("TextField5"), c.price);
    SimulateTyping(G("TextField6"), c.capacity);
    ASSERT_EQ(G("TextField5").GetText(), c.price);
    Press("SmartButton34");
    EXPECT_EQ(Status(), std::string("Fehler: ") + c.refused +
                            " muss eine ganze Zahl sein, nur Ziffern wie 199000; nichts gespeichert.") << c.price;
    EXPECT_TRUE(driver_->startedProcesses.empty()) << c.price;
    // No value is written into Data_Temp before both are accepted.
    EXPECT_TRUE(fs::is_empty(folder_ / "Data_Temp")) << c.price;
    EXPECT_EQ(Read("mods/tractor.zip"), archive) << c.price;
  }
  // Two whole numbers pass, and exactly one archiver run starts.
  SimulateTyping(G("TextField5"), "199000");
  SimulateTyping(G("TextField6"), "9000");
  Press("SmartButton34");
  EXPECT_EQ(driver_->startedProcesses.size(), 1u) << "whole numbers are packed: " << Status();
}

TEST_F(FileCommands, TheGameStartsAndItsEndEndsTheProgram) {
  // The button needs only the executable to exist; its content is just "MZ".
  Write("Spiel/FarmingSimulator2011.exe", "MZ");
  // A search path with wine on it, for as long as path lives.
  const FakeSearchPath path(folder_ / "bin", true);
  shell_->AfterEvent(nullptr);  // the executable enables the button
  // A real left press inside the button, 10 pixels from its corner.
  SimulatePointerPress(G("SmartButton30"), kMouseLeft, 10, 10);
  // Run returns 0 once the game has ended, and the program ends with it.
  EXPECT_EQ(shell_->Run(), 0);
  ASSERT_EQ(driver_->startedProcesses.size(), 1u);
  const std::string game = Host("Spiel/FarmingSimulator2011.exe");
#ifdef _WIN32
  // On Windows the game is started on its own.
  EXPECT_EQ(driver_->startedProcesses[0], std::vector<std::string>{game});
#else
  // Elsewhere wine is started with the game as its argument.
  EXPECT_EQ(driver_->startedProcesses[0], (std::vector<std::string>{path.Wine(), game}));
#endif
}

// Linux alone: the game needs wine there, and its failures are wine's.
#ifndef _WIN32

struct GameStartFailure {
  // withWine says whether wine is on the search path. starts says whether its start succeeds; a
  // false value queues a failed start.
  const char* name;
  bool withWine;
  bool starts;
  const char* statusPart;
};

// Without wine no failed start needs queuing, because the missing wine is reported before anything
// is started.
const GameStartFailure kGameStartFailures[] = {
    {"WithoutWine", false, true, "wine ist nicht installiert"},
    {"WineDoesNotStart", true, false, "wine konnte nicht gestartet werden"},
};

class GameStartFailures : public FileCommands, public testing::WithParamInterface<GameStartFailure> {};

TEST_P(GameStartFailures, AreShownAndTheProgramGoesOn) {
  Write("Spiel/FarmingSimulator2011.exe", "MZ");
  const FakeSearchPath path(folder_ / "bin", GetParam().withWine);
  // A start result of false with code -1: the process does not start.
  if (!GetParam().starts) driver_->processResults.push_back({false, -1});
  shell_->AfterEvent(nullptr);
  // The press is handled and the program goes on: no exit code is set.
  EXPECT_TRUE(Press("SmartButton30"));
  EXPECT_FALSE(App().exitCode.has_value());
  EXPECT_NE(Status().find(GetParam().statusPart), std::string::npos) << Status();
}

INSTANTIATE_TEST_SUITE_P(Table, GameStartFailures, testing::ValuesIn(kGameStartFailures),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

}  // namespace
}  // namespace strohvik
