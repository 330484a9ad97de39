/*
 * Tests the install, delete, backup-refusal and confirmation-window operations, each in a fresh
 * working folder prepared by FileOpsTest. Files are written and read through host paths, while the
 * operations are given backslash paths built by Sys. Each test lays out files, calls one
 * operation, then checks the returned outcome (status text, trace lines, window to hide, display
 * and tree flags) together with what the folders hold afterwards.
 */
#include "mods/file_operations.h"

#include <gtest/gtest.h>

#include "tests/fileops/fileops_test_support.h"

namespace strohvik::fileops {
namespace {

using FileOperationsTest = FileOpsTest;

TEST_F(FileOperationsTest, InstallReplacesAnOlderCopyThroughAVerifiedTemporaryAndKeepsIt) {
  // Both spellings of the mods folder, with and without a trailing separator, must give the same
  // result. The second pass starts with Backup/Ersetzt already holding the first pass's "old"
  // copy, and the listing must still show it once.
  for (const std::string mods : {"mods\\", "mods"}) {
    Write("downloads/tractor.zip", "new archive");
    Write("mods/tractor.zip", "old");
    const auto outcome = InstallLoadedMod(Sys("downloads\\tractor.zip"), Sys(mods), Sys("Backup"));
    EXPECT_EQ(Read("mods/tractor.zip"), "new archive") << mods;
    EXPECT_EQ(Listing("mods"), std::vector<std::string>{"tractor.zip"}) << "no temporary left behind";
    EXPECT_EQ(Listing("Backup/Ersetzt"), std::vector<std::string>{"tractor.zip"}) << "the same old copy is kept once";
    EXPECT_EQ(Read("Backup/Ersetzt/tractor.zip"), "old");
    EXPECT_EQ(outcome.traceLines, std::vector<std::string>{Sys("mods\\tractor.zip")});
    EXPECT_EQ(outcome.windowToHide, "ChildWindow4_c5");
    EXPECT_EQ(outcome.status, "Installiert; der bisherige Mod liegt jetzt in " +
                                  Host("Backup/Ersetzt/tractor.zip").string() + ".");
    EXPECT_FALSE(outcome.resetDisplay);
  }
  // new.zip has no copy in the mods folder, so nothing is replaced and the status stays empty.
  Write("downloads/new.zip", "archive");
  EXPECT_EQ(InstallLoadedMod(Sys("downloads\\new.zip"), Sys("mods"), Sys("Backup")).status, "")
      << "a plain install leaves the status line alone";
}

TEST_F(FileOperationsTest, InstallOfAModLoadedFromTheModsFolderIsSkippedUntouched) {
  Write("mods/tractor.zip", "the only copy");
  // The second path reaches the same file through a "." step; both spellings must be recognised as
  // already in the mods folder and left untouched.
  for (const std::string& modPath : {Sys("mods\\tractor.zip"), Sys("mods\\.\\tractor.zip")}) {
    const auto outcome = InstallLoadedMod(modPath, Sys("mods\\"), Sys("Backup"));
    EXPECT_EQ(Read("mods/tractor.zip"), "the only copy");
    EXPECT_NE(outcome.status.find("bereits im Mods Ordner"), std::string::npos) << outcome.status;
  }
  EXPECT_EQ(Listing("mods"), std::vector<std::string>{"tractor.zip"});
}

TEST_F(FileOperationsTest, FailedInstallKeepsEverythingAndSaysSo) {
  Write("downloads/tractor.zip", "archive");
  // The target mods folder does not exist. The install must fail without creating it and leave the
  // download as it was.
  auto outcome = InstallLoadedMod(Sys("downloads\\tractor.zip"), Sys("missing\\mods\\"), Sys("Backup"));
  EXPECT_EQ(outcome.status.rfind("Fehler: Installieren nach", 0), 0u) << outcome.status;
  EXPECT_FALSE(Exists("missing"));
  EXPECT_EQ(Read("downloads/tractor.zip"), "archive");

  // The source archive itself is missing here, so the status must report it as not found.
  outcome = InstallLoadedMod(Sys("downloads\\gone.zip"), Sys("downloads\\"), Sys("Backup"));
  EXPECT_NE(outcome.status.find("nicht gefunden"), std::string::npos) << outcome.status;

  // The copy cannot be written beside the target (its name grows too long for the file
  // system): nothing arrives in the mods folder, and an installed older copy stays whole.
  const std::string longName = std::string(240, 't') + ".zip";
  // The name is 240 't' characters plus ".zip", 244 in all, before anything the operation adds
  // beside it.
  Write("downloads/" + longName, "archive");
  std::filesystem::create_directories(Host("mods"));
  outcome = InstallLoadedMod(Sys("downloads\\" + longName), Sys("mods\\"), Sys("Backup"));
  EXPECT_EQ(outcome.status.rfind("Fehler: Installieren nach", 0), 0u) << outcome.status;
  EXPECT_TRUE(Listing("mods").empty());

  // Same long name, but with an installed copy present: the failure must leave that copy's bytes
  // and the folder listing unchanged.
  Write("mods/" + longName, "older copy");
  outcome = InstallLoadedMod(Sys("downloads\\" + longName), Sys("mods\\"), Sys("Backup"));
  EXPECT_EQ(outcome.status.rfind("Fehler:", 0), 0u) << outcome.status;
  EXPECT_EQ(Read("mods/" + longName), "older copy");
  EXPECT_EQ(Listing("mods"), std::vector<std::string>{longName});
}

TEST_F(FileOperationsTest, UnsetFoldersAreRefusedBeforeAnythingIsCopied) {
  Write("downloads/tractor.zip", "archive");
  // These five spellings all count as an unset folder. Install must refuse with "Kein Mods Ordner"
  // and produce no trace lines, and a backup request carrying the same value must refuse with
  // "Kein Backup Ordner".
  for (const std::string unset : {"", "0", "0\\", "\\", "/"}) {
    const auto install = InstallLoadedMod(Sys("downloads\\tractor.zip"), unset, Sys("Backup"));
    EXPECT_NE(install.status.find("Kein Mods Ordner"), std::string::npos) << unset;
    EXPECT_TRUE(install.traceLines.empty());

    BackupRequest request{Sys("downloads\\tractor.zip"), Sys("downloads\\"), "tractor.zip", "0\\A\\X\\", unset, "JA"};
    const auto backup = BackupIntoCategory(request);
    EXPECT_NE(backup.status.find("Kein Backup Ordner"), std::string::npos) << unset;
    EXPECT_FALSE(backup.resetDisplay);
  }
  EXPECT_EQ(Read("downloads/tractor.zip"), "archive");
  // The top level holds only the folders present since setup plus the downloads written here, so
  // no refused call created any folder.
  EXPECT_EQ(Listing(""), (std::vector<std::string>{"Data_Temp", "LS_2011_Data_Temp", "Tools", "downloads"}));
}

TEST_F(FileOperationsTest, DeleteRemovesOnlyTheLoadedRegularFile) {
  Write("mods/tractor.zip", "archive");
  Write("mods/other.zip", "another mod");
  auto outcome = DeleteLoadedMod(Sys("mods\\tractor.zip"));
  EXPECT_EQ(Listing("mods"), std::vector<std::string>{"other.zip"});
  EXPECT_TRUE(outcome.refreshFolderTree);
  EXPECT_TRUE(outcome.resetDisplay);
  EXPECT_EQ(outcome.status, "Keine Fehler.");
  EXPECT_EQ(outcome.windowToHide, "ChildWindow4");

  // A mod path that has gone meanwhile runs through as if deleted.
  outcome = DeleteLoadedMod(Sys("mods\\tractor.zip"));
  EXPECT_TRUE(outcome.resetDisplay);

  // A directory named like an archive must not be deleted. Its content stays, the status starts
  // with "Fehler:" and the display is not reset.
  std::filesystem::create_directories(Host("mods/folder.zip"));
  Write("mods/folder.zip/inside.txt", "kept");
  outcome = DeleteLoadedMod(Sys("mods\\folder.zip"));
  EXPECT_EQ(Read("mods/folder.zip/inside.txt"), "kept");
  EXPECT_FALSE(outcome.resetDisplay);
  EXPECT_EQ(outcome.status.rfind("Fehler:", 0), 0u) << outcome.status;
}

TEST_F(FileOperationsTest, ConfirmationWindowsShowNamesFoldersAndThePicture) {
  Write("LS_2011_Data_Temp/store.png", "picture");
  // The path mixes both separators; each window must report the folder with forward slashes only
  // and a trailing one.
  const std::string modPath = "C:\\Spiele/mods\\tractor.zip";

  const auto byButton = ShowDeleteWindow(true, folders_, modPath, "pictures/store.png");
  EXPECT_EQ(byButton.fileName, "tractor.zip");
  EXPECT_EQ(byButton.folder, "C:/Spiele/mods/") << "as the system writes paths";
  // "pictures/store.png" resolves to the file of the same name in LS_2011_Data_Temp, the one
  // written above.
  EXPECT_EQ(byButton.storePicture, Sys("LS_2011_Data_Temp\\store.png"));

  const auto byMenu = ShowDeleteWindow(false, folders_, modPath, "pictures/store.png");
  EXPECT_EQ(byMenu.folder, "C:/Spiele/mods/");
  EXPECT_FALSE(byMenu.storePicture.has_value()) << "the menu form leaves the picture as it was";

  EXPECT_EQ(ShowInstallWindow(true, folders_, modPath, "D:\\mods\\", "0").folder, "D:/mods/");
  EXPECT_EQ(ShowInstallWindow(false, folders_, modPath, "D:\\mods\\", "0").folder, "D:/mods/");
  EXPECT_EQ(ShowInstallWindow(true, folders_, modPath, "D:\\mods\\", "0").storePicture, "");

  // missing.png was never written, so the backup window gets an empty picture rather than a path.
  const auto backup = ShowBackupWindow(folders_, modPath, "Traktor", "missing.png");
  EXPECT_EQ(backup.title, "Traktor");
  EXPECT_EQ(backup.fileName, "tractor.zip");
  EXPECT_EQ(backup.storePicture, "") << "a missing copy shows no picture";
}

}  // namespace
}  // namespace strohvik::fileops
