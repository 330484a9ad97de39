/*
 * Tests the settings dialog's whole flow. RunStartupCheck decides whether the dialog opens and in
 * which mode: empty for a first start, VERSION when the file's version differs, and nothing when
 * it matches. PressSettingsOk then saves either the typed fields or the values in memory,
 * depending on the mode. A failed check marks the bad fields, switches the mode and writes
 * nothing. values_ and state_ carry from call to call within a test, as they do between the
 * dialog's events.
 */
#include "settings/settings_dialog.h"

#include <gtest/gtest.h>

#include "tests/platform/file_size_limit.h"
#include "tests/settings/settings_test_support.h"

namespace strohvik {
namespace {

using Marks = std::array<bool, kFolderFieldCount>;

// The exact text shown when a field is marked: the folder prompt, an empty line, then the error
// line.
const std::string kMarkedError = std::string(kFolderPromptText) + "\n\nFehler der markirte bereich ist fehlerhaft.";

class SettingsDialogTest : public SettingsTest {
 protected:
  // The base SetUp runs first, so workingDirectory_ ("work") exists before the three folders are
  // made beside it.
  void SetUp() override {
    SettingsTest::SetUp();
    game_ = MakeFolder("LS2011");
    mods_ = MakeFolder("LS2011\\mods");
    backup_ = MakeFolder("Backup");
  }
  // The settings file on the test's folders, as the given program version writes it.
  std::string SettingsText(const std::string& version) const {
    // Each folder is written with a trailing backslash and lines end in CRLF. These are the exact
    // bytes the program writes, so the test at 573 can compare the whole file.
    return "<Einstellungen>\r\n\t<SpieleOrdner SpieleOrdner=\"" + game_ + "\\\" />\r\n\t<ModsOrdner ModsOrdner=\"" +
                  mods_ + "\\\" />\r\n\t<ModsBackup ModsBackup=\"" + backup_ +
                  "\\\" />\r\n</Einstellungen>\r\n<LS2011-ini>\r\n\t<StartLogo StartLogo=\"NEIN\" />\r\n\t"
                  "<PRGVersion PRGVersion=\"" + version + "\" />\r\n</LS2011-ini>\r\n";
  }
  void WriteOldSettings(const std::string& version) const {
    WriteFile("work\\Strohvik-ini.xml", SettingsText(version));
  }
  std::string Written() const { return ReadFile("work\\Strohvik-ini.xml"); }

  std::string game_, mods_, backup_;
  SettingsValues values_;
  SettingsDialogState state_;
};

// With no settings file, the dialog opens with the first-start text and placeholder field labels;
// no folder is loaded.
TEST_F(SettingsDialogTest, FirstStartShowsTheFirstStartTextAndKeepsTheEmptyMode) {
  const auto view = RunStartupCheck(workingDirectory_, values_, state_);
  ASSERT_TRUE(view.has_value());
  EXPECT_TRUE(view->open);
  EXPECT_EQ(view->text, kFirstStartText);
  EXPECT_EQ(view->fieldTexts, (FolderTexts{"Spiele Ordner", "Mods Ordner", "Backup Ordner"}));
  EXPECT_EQ(state_.mode, "");
  EXPECT_EQ(state_.startupCheckFlag, "JA");
  EXPECT_EQ(values_.modsFolder, "");

  // OK in the first-start mode saves the fields.
  const auto saved = PressSettingsOk(workingDirectory_, values_, {game_ + "\\", mods_ + "\\", backup_ + "\\"}, state_);
  EXPECT_FALSE(saved.open);
  EXPECT_EQ(LoadSettings(workingDirectory_).modsFolder, mods_ + "\\");
  EXPECT_EQ(values_.modsFolder, mods_ + "\\") << "the folders saved are the folders used from now on";
  EXPECT_EQ(values_.settingsVersion, kProgramVersion);
}

// The file names version 1.6.0, so the check opens in VERSION mode with the file's folders in the
// fields.
TEST_F(SettingsDialogTest, OtherVersionShowsAchtungAndOkRewritesWithThisVersion) {
  WriteOldSettings("1.6.0");
  const auto view = RunStartupCheck(workingDirectory_, values_, state_);
  ASSERT_TRUE(view.has_value());
  EXPECT_TRUE(view->open);
  EXPECT_EQ(view->text,
            "ACHTUNG : Die Programm Versionsnummer und die der INI Datei stimmen nicht \xC3\xBC"
            "berein daher muss sie neu erstellt werden.");
  EXPECT_EQ(view->fieldTexts, (FolderTexts{game_ + "\\", mods_ + "\\", backup_ + "\\"}));
  EXPECT_EQ(state_.mode, "VERSION");

  // The fields are not what is saved in this mode: the values in memory are.
  const auto saved = PressSettingsOk(workingDirectory_, values_, {"typed", "", ""}, state_);
  EXPECT_FALSE(saved.open);
  EXPECT_EQ(saved.fieldFailed, (Marks{false, false, false}));
  // The rewritten file matches the old one byte for byte except that its version is now 1.7.0.
  EXPECT_EQ(Written(), SettingsText("1.7.0"));
}

// A file with this program's version opens nothing (nullopt) but still loads its folders into
// values_.
TEST_F(SettingsDialogTest, SameVersionOpensNothingAndKeepsTheValuesRead) {
  WriteOldSettings(kProgramVersion);
  EXPECT_FALSE(RunStartupCheck(workingDirectory_, values_, state_).has_value());
  EXPECT_EQ(values_.backupFolder, backup_ + "\\");
  EXPECT_EQ(state_.mode, "");
  EXPECT_EQ(state_.startupCheckFlag, "JA");
}

TEST_F(SettingsDialogTest, FieldsThatNameNoFolderTurnLightRedAndNothingIsWritten) {
  struct Case {
    const char* what;
    FolderTexts fields;
    Marks failed;
  };
  // "\" is what a cancelled folder button leaves; "0" is the placeholder the menu shows for a
  // value the file lacked.
  const Case cases[] = {
      {"missing folder", {game_ + "\\", Sys("nowhere") + "\\", backup_ + "\\"}, {false, true, false}},
      {"empty fields", {"", "", backup_ + "\\"}, {true, true, false}},
      {"cancelled button", {"\\", game_ + "\\", backup_ + "\\"}, {true, false, false}},
      {"root and zero", {"\\\\", "0\\", "0"}, {true, true, true}},
      {"a file, not a folder", {game_, mods_, Sys("work\\x.txt") + "\\"}, {false, false, true}},
  };
  WriteFile("work\\x.txt", "x");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared every round, so "NEW" can only come from the failed save.
    state_.mode = "";
    const auto view = SaveSettingsFromFields(workingDirectory_, c.fields, state_);
    EXPECT_TRUE(view.open);
    EXPECT_EQ(view.text, kMarkedError);
    EXPECT_EQ(view.fieldFailed, c.failed);
    EXPECT_EQ(state_.mode, "NEW");
    // One bad field is enough: no field is saved while any is marked.
    EXPECT_FALSE(SettingsFileExists(workingDirectory_));
  }
}

TEST_F(SettingsDialogTest, AFieldWithoutTrailingBackslashIsTestedAsWritten) {
  // The folder written is the text plus "\", so the test must keep the text's last letter.
  EXPECT_FALSE(SaveSettingsFromFields(workingDirectory_, {game_, mods_, backup_}, state_).open);
  EXPECT_EQ(LoadSettings(workingDirectory_).gameFolder, game_ + "\\");

  // "LS201" exists, "LS201x" does not: the shorter path must not pass for the longer one.
  MakeFolder("LS201");
  // Only "LS201" exists. Dropping the last character before checking would wrongly accept
  // "LS201x".
  const auto view = SaveSettingsFromFields(workingDirectory_, {Sys("LS201x"), mods_, backup_}, state_);
  EXPECT_TRUE(view.open);
  EXPECT_EQ(view.fieldFailed, (Marks{true, false, false}));
  // The rejected save keeps the game folder saved just before.
  EXPECT_EQ(LoadSettings(workingDirectory_).gameFolder, game_ + "\\");
}

TEST_F(SettingsDialogTest, SavingFromValuesTestsTheValuesThatAreWritten) {
  state_.mode = kDialogModeVersion;
  // The fields are in order game, mods, backup, then the flag and version; backup_ lacks its
  // trailing backslash here.
  values_ = {game_ + "\\", Sys("gone") + "\\", backup_, "NEIN", "1.6.0"};
  const FolderTexts validFields = {game_ + "\\", mods_ + "\\", backup_ + "\\"};
  const auto view = PressSettingsOk(workingDirectory_, values_, validFields, state_);
  EXPECT_TRUE(view.open);
  EXPECT_EQ(view.text, kMarkedError);
  EXPECT_EQ(view.fieldFailed, (Marks{false, true, false}));
  // A failure in VERSION mode keeps that mode instead of switching to "NEW".
  EXPECT_EQ(state_.mode, "VERSION");
  EXPECT_FALSE(SettingsFileExists(workingDirectory_));

  values_.modsFolder = "0";  // a value the file lacked
  EXPECT_EQ(SaveSettingsFromValues(workingDirectory_, values_).fieldFailed, (Marks{false, true, false}));

  // The writer adds the missing backslash; backup_ from 625 gets one the same way.
  values_.modsFolder = mods_;  // picked with a folder button: no trailing "\"
  EXPECT_FALSE(SaveSettingsFromValues(workingDirectory_, values_).open);
  EXPECT_EQ(LoadSettings(workingDirectory_).modsFolder, mods_ + "\\");
  EXPECT_EQ(LoadSettings(workingDirectory_).backupFolder, backup_ + "\\");
}

TEST_F(SettingsDialogTest, AFileThatCannotBeWrittenKeepsTheDialogOpen) {
  // A folder with the settings file's name keeps the file from being written, while all three
  // folders are valid, so no field is marked.
  MakeFolder("work\\Strohvik-ini.xml");  // in the way of the file
  const auto view = SaveSettingsFromFields(workingDirectory_, {game_, mods_, backup_}, state_);
  EXPECT_TRUE(view.open);
  ASSERT_TRUE(view.text.has_value());
  EXPECT_NE(view.text->find("konnten nicht gespeichert werden"), std::string::npos);
  EXPECT_EQ(view.fieldFailed, (Marks{false, false, false}));

  const auto missingWorkingDirectory = SaveSettingsFromFields(Sys("gone"), {game_, mods_, backup_}, state_);
  EXPECT_TRUE(missingWorkingDirectory.open);
}

TEST_F(SettingsDialogTest, ASaveFailingHalfwayKeepsThePreviousSettings) {
  WriteOldSettings("1.7.0");
  const std::string previous = Written();
  std::optional<SettingsDialogView> view;
  {
    // While the limit is in force, the settings text cannot be written whole; once the scope ends,
    // the previous file must still read the same.
    const ScopedFileSizeLimit diskFull(40);
    view = SaveSettingsFromFields(workingDirectory_, {backup_, backup_, backup_}, state_);
  }
  EXPECT_TRUE(view->open);
  EXPECT_NE(view->text->find("konnten nicht gespeichert werden"), std::string::npos);
  EXPECT_EQ(Written(), previous);
}

TEST_F(SettingsDialogTest, MenuReadsTheFileAgainAndOpensInNewMode) {
  values_.modsFolder = "picked";
  // Without a file, every field shows "0" and the dialog opens in "NEW" mode.
  const auto none = OpenSettingsFromMenu(workingDirectory_, values_, state_);
  EXPECT_TRUE(none.open);
  EXPECT_EQ(none.text, kFolderPromptText);
  EXPECT_EQ(none.fieldTexts, (FolderTexts{"0", "0", "0"}));
  EXPECT_EQ(state_.mode, "NEW");

  WriteOldSettings("1.6.0");
  // Reopening reads the file again and replaces the "picked" value set at 669.
  EXPECT_EQ(OpenSettingsFromMenu(workingDirectory_, values_, state_).fieldTexts,
            (FolderTexts{game_ + "\\", mods_ + "\\", backup_ + "\\"}));
  EXPECT_EQ(values_.modsFolder, mods_ + "\\");
}

TEST_F(SettingsDialogTest, FolderButtonsSetTheValueAndCancelChangesNothing) {
  EXPECT_STREQ(FolderRequesterTitle(kGameFolderField), "LS-2011 Spiele Ordner suchen.");
  EXPECT_STREQ(FolderRequesterTitle(kModsFolderField), "LS2009(G) Mods Ordner suchen.");
  // The mods and backup buttons share one title.
  EXPECT_STREQ(FolderRequesterTitle(kBackupFolderField), "LS2009(G) Mods Ordner suchen.");

  // The field receives the folder with a backslash added, while the value keeps it as picked.
  EXPECT_EQ(TakeChosenFolder(values_, kModsFolderField, mods_), mods_ + "\\");
  EXPECT_EQ(values_.modsFolder, mods_);
  EXPECT_EQ(TakeChosenFolder(values_, kBackupFolderField, backup_), backup_ + "\\");
  EXPECT_EQ(values_.backupFolder, backup_);
  EXPECT_EQ(values_.gameFolder, "");

  // An empty choice is a cancel: nothing is returned and the earlier value stays.
  EXPECT_FALSE(TakeChosenFolder(values_, kModsFolderField, "").has_value());
  EXPECT_EQ(values_.modsFolder, mods_);
}

}  // namespace
}  // namespace strohvik
