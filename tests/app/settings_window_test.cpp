// The settings dialog, the folder tree and the category trees, through the real windows.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/commands.h"
#include "gui/input_simulation.h"
#include "mods/folder_listing.h"
#include "platform/process.h"
#include "settings/settings_dialog.h"
#include "shell_fixture.h"

namespace strohvik {
namespace {

namespace fs = std::filesystem;

// kWhite and kLightRed are the colours the three folder fields are expected to show: white for a
// field that passed the check, light red for one the dialog marked as naming no folder (see
// FieldsThatNameNoFolderTurnLightRedUntilTheyDo).
constexpr TRgb kWhite{255, 255, 255};
constexpr TRgb kLightRed{255, 223, 223};
// The fields in the order game, mods, backup; ExpectFieldColours pairs its arguments with these by
// position, so the order must match.
constexpr const char* kFields[] = {"TextField11", "TextField12", "TextField13"};

// Adds helpers that read tree views and that write archives and a category file into the test
// folder; withSettingsFile is passed on so a derived fixture can start without a settings file.
class SettingsWindow : public ShellFixture {
 protected:
  explicit SettingsWindow(bool withSettingsFile = true) : ShellFixture(withSettingsFile) {}

  // Collects the texts of the direct children of parent in tree order; a null parent gives the
  // top-level nodes. Order is kept so tests can compare whole sequences.
  std::vector<std::string> Texts(const std::string& tree, TTreeNode* parent = nullptr) {
    std::vector<std::string> texts;
    for (TTreeNode* node : G(tree).ChildNodes(parent)) texts.push_back(node->Text());
    return texts;
  }
  // Drops order and duplicates, for listings whose order comes from the file system rather than
  // from the program.
  std::set<std::string> TextSet(const std::string& tree) {
    const std::vector<std::string> texts = Texts(tree);
    return {texts.begin(), texts.end()};
  }
  // A double click on the node of TreeView3 with this text.
  void OpenNode(const std::string& text) {
    // Every node with the text is selected in turn, so with duplicates the last one stays
    // selected; the assertion below stops the test if none matched, before an action is sent for
    // whatever was selected before.
    for (TTreeNode* node : G("TreeView3").ChildNodes(nullptr)) {
      if (node->Text() == text) G("TreeView3").SelectNode(node);
    }
    ASSERT_EQ(G("TreeView3").SelectedNode()->Text(), text);
    // The double click is modelled as a gadget action on the tree, which acts on its selected
    // node.
    Send(kEventGadgetAction, "TreeView3");
  }
  // Compares each folder field's colour with the expected one and names the field in the failure
  // message.
  void ExpectFieldColours(TRgb game, TRgb mods, TRgb backup) {
    const TRgb expected[] = {game, mods, backup};
    for (int field = 0; field < 3; ++field) EXPECT_EQ(G(kFields[field]).Color(), expected[field]) << kFields[field];
  }
  // Writes a zip holding only a modDesc.xml whose author is "Hofmann"; tests that load it look for
  // that text in TextField1.
  void MakeMod(const std::string& relative) {
    WriteArchive(relative, {{"modDesc.xml", "<modDesc><author>Hofmann</author><title><de>Traktor</de></title></modDesc>\n"}});
  }
  // Two headings: A with num="2" subcategories X and Y, and B with num="0". The trees show them as
  // "1.X" and "1.Y", prefixed with the heading's number. Lines end in \r\n.
  void WriteCategories() {
    Write("Kategorien.xml",
              "<Kategorien>\r\n\t<Kategorien Kategorien=\"2\" />\r\n"
              "\t<1 Name=\"A\" num=\"2\" 1=\"X\" 2=\"Y\" />\r\n\t<2 Name=\"B\" num=\"0\" />\r\n</Kategorien>\r\n");
  }
};

// Starts without a settings file, so the first pass opens the settings dialog in its first-start
// form.
class SettingsFirstStart : public SettingsWindow {
 protected:
  SettingsFirstStart() : SettingsWindow(false) {}
};

TEST_F(SettingsFirstStart, AsksForTheFoldersAndWritesTheFileFromTheFields) {
  // The first loop pass finds no settings file and shows the dialog over a disabled main window.
  shell_->HandlePending();
  EXPECT_TRUE(G("ChildWindow6").Shown());
  EXPECT_FALSE(G("Window1").Enabled());
  EXPECT_EQ(G("TextArea1").GetText(), kFirstStartText);
  EXPECT_EQ(G("TextField11").GetText(), "Spiele Ordner");
  // The first-start mode is the empty string, unlike "NEW" from the menu and "VERSION" on a
  // version mismatch.
  EXPECT_EQ(App().state.settingsDialog.mode, "");

  // Each folder is made, and its system path is queued as a requester answer; the three browse
  // buttons below take the answers in this order.
  for (const char* folder : {"Spiel", "mods", "Backup"}) {
    fs::create_directories(folder_ / folder);
    driver_->dirAnswers.push_back(Sys(folder));
  }
  // Each of the three buttons opens one folder requester; the third starts at the working folder
  // itself, Sys("").
  for (const char* button : {"Button7", "Button8", "Button13"}) Send(kEventGadgetAction, button);
  ASSERT_EQ(driver_->requests.size(), 3u);
  EXPECT_EQ(driver_->requests[0].title, "LS-2011 Spiele Ordner suchen.");
  EXPECT_EQ(driver_->requests[1].title, "LS2009(G) Mods Ordner suchen.");
  EXPECT_EQ(driver_->requests[2].title, "LS2009(G) Mods Ordner suchen.");
  EXPECT_EQ(driver_->requests[2].start, Sys(""));
  // The field shows the picked folder with a trailing backslash, while the state holds it without
  // one.
  EXPECT_EQ(G("TextField12").GetText(), Sys("mods") + "\\");
  EXPECT_EQ(App().state.settings.modsFolder, Sys("mods")) << "a picked folder counts at once";

  // OK writes the file from the fields. Because the fields end in a backslash, the result matches
  // SettingsText byte for byte, including the \r\n ends and version 1.7.0.
  Press("SmartButton39");
  EXPECT_FALSE(G("ChildWindow6").Shown());
  EXPECT_TRUE(G("Window1").Enabled());
  ExpectFieldColours(kWhite, kWhite, kWhite);
  EXPECT_EQ(Read("Strohvik-ini.xml"), SettingsText("1.7.0"));
}

// A new player types the three folders and saves: the mods folder lists at once, and the
// game found in the game folder lights "LS 2011 Starten", without a restart.
TEST_F(SettingsFirstStart, FoldersTypedAndSavedCountAtOnce) {
  // The executable only has to exist; its presence in the saved game folder is what enables
  // SmartButton30.
  Write("Spiel/FarmingSimulator2011.exe", "MZ");
  Write("mods/Traktor.zip", "");
  fs::create_directories(folder_ / "Backup");
  shell_->HandlePending();
  ASSERT_TRUE(G("ChildWindow6").Shown());
  const std::pair<const char*, const char*> typed[] = {{"TextField11", "Spiel"}, {"TextField12", "mods"}, {"TextField13", "Backup"}};
  // SimulateTyping sends the path keystroke by keystroke in host form with "/"; the field keeps
  // that form as typed, as the next check shows.
  for (const auto& [field, folder] : typed) SimulateTyping(G(field), HostPath(Sys(folder)) + "/");
  EXPECT_EQ(G("TextField12").GetText(), HostPath(Sys("mods")) + "/");
  // Before saving no game folder is set, so the game button stays disabled although the executable
  // exists.
  EXPECT_FALSE(G("SmartButton30").Enabled());

  Press("SmartButton39");
  ASSERT_FALSE(G("ChildWindow6").Shown()) << G("TextArea1").GetText();
  EXPECT_TRUE(G("SmartButton30").Enabled()) << "the game folder saved is the one used";
  // SmartButton33 lists the mods folder into TreeView3.
  Press("SmartButton33");
  EXPECT_EQ(Texts("TreeView3"), std::vector<std::string>{"Traktor.zip"});
  EXPECT_NE(G("Label41").GetText(), kFolderNotSetStatus);
  EXPECT_EQ(App().state.settings.settingsVersion, "1.7.0");
}

TEST_F(SettingsFirstStart, AFileThatCannotBeWrittenKeepsTheDialogOpenWithAMessage) {
  // A directory under the settings file's name makes the write fail.
  fs::create_directory(folder_ / "Strohvik-ini.xml");  // in the way of the file
  shell_->HandlePending();
  ASSERT_TRUE(G("ChildWindow6").Shown());
  for (const char* folder : {"Spiel", "mods", "Backup"}) fs::create_directories(folder_ / folder);
  // The fields are set directly, so no requester answers are needed.
  G("TextField11").SetText(Sys("Spiel") + "\\");
  G("TextField12").SetText(Sys("mods") + "\\");
  G("TextField13").SetText(Sys("Backup") + "\\");
  Press("SmartButton39");
  EXPECT_TRUE(G("ChildWindow6").Shown());
  EXPECT_FALSE(G("Window1").Enabled());
  // On a failed write the dialog stays open, the main window stays disabled, and TextArea1
  // contains the message.
  EXPECT_NE(G("TextArea1").GetText().find("konnten nicht gespeichert werden"), std::string::npos);
}

TEST_F(SettingsWindow, AnotherVersionWarnsAndOkRewritesTheSameFoldersWithThisVersion) {
  // Replaces the fixture's 1.7.0 file with a 1.6.0 one before the first pass, so the pass reads a
  // differing version.
  WriteSettingsFile("1.6.0");
  shell_->HandlePending();
  EXPECT_TRUE(G("ChildWindow6").Shown());
  EXPECT_FALSE(G("Window1").Enabled());
  EXPECT_EQ(G("TextArea1").GetText(), kVersionMismatchText);
  EXPECT_EQ(G("TextArea1").GetText().substr(0, 7), "ACHTUNG");
  EXPECT_EQ(G("TextField12").GetText(), Sys("mods") + "\\");
  EXPECT_EQ(App().state.settingsDialog.mode, "VERSION");

  // In VERSION mode OK rewrites the folders that were read, not the field contents; this text
  // would show up in the file if the field were used.
  G("TextField12").SetText("typed, but not what this mode saves");
  Press("SmartButton39");
  EXPECT_FALSE(G("ChildWindow6").Shown());
  EXPECT_TRUE(G("Window1").Enabled());
  EXPECT_EQ(Read("Strohvik-ini.xml"), SettingsText("1.7.0"));
  // The state's version changes to 1.7.0, so the program reads back the file it has just written.
  EXPECT_EQ(App().state.settings.settingsVersion, "1.7.0") << "the file written is the file read";
}

TEST_F(SettingsWindow, TheSameVersionOpensNothingAndKeepsTheFoldersRead) {
  shell_->HandlePending();
  EXPECT_FALSE(G("ChildWindow6").Shown());
  // The backup folder keeps the trailing backslash it has in the file.
  EXPECT_EQ(App().state.settings.backupFolder, Sys("Backup") + "\\");
  EXPECT_EQ(App().state.settings.settingsVersion, "1.7.0");
}

TEST_F(SettingsWindow, FieldsThatNameNoFolderTurnLightRedUntilTheyDo) {
  shell_->HandlePending();
  // The menu item opens the dialog in NEW mode.
  Send(kEventMenuAction, "Window1#Programm");
  const std::string before = Read("Strohvik-ini.xml");
  // "gone" is never created, and an empty field names no folder, so the mods and backup fields
  // fail; the game field still names an existing folder and stays white.
  G("TextField12").SetText(Sys("gone") + "\\");
  G("TextField13").SetText("");
  Press("SmartButton39");
  EXPECT_TRUE(G("ChildWindow6").Shown());
  EXPECT_FALSE(G("Window1").Enabled());
  // The error text is appended to the prompt after a blank line.
  EXPECT_EQ(G("TextArea1").GetText(), std::string(kFolderPromptText) + "\n\nFehler der markirte bereich ist fehlerhaft.");
  ExpectFieldColours(kWhite, kLightRed, kLightRed);
  EXPECT_EQ(App().state.settingsDialog.mode, "NEW");
  // Comparing with the file read before the press shows that a failed check writes nothing.
  EXPECT_EQ(Read("Strohvik-ini.xml"), before) << "nothing is written";

  // The second round names existing folders; all fields turn white again, and both the file and
  // the state hold Neu with a trailing backslash.
  fs::create_directory(folder_ / "Neu");
  G("TextField12").SetText(Sys("Neu") + "\\");
  G("TextField13").SetText(Sys("Backup") + "\\");
  Press("SmartButton39");
  EXPECT_FALSE(G("ChildWindow6").Shown());
  ExpectFieldColours(kWhite, kWhite, kWhite);
  EXPECT_NE(Read("Strohvik-ini.xml").find("<ModsOrdner ModsOrdner=\"" + Sys("Neu") + "\\\" />"),
            std::string::npos);
  EXPECT_EQ(App().state.settings.modsFolder, Sys("Neu") + "\\") << "the folders saved count at once";
}

TEST_F(SettingsWindow, AFolderWithUmlautsKeepsItsBytesThroughTheFieldsAndLists) {
  // Both the folder name and the archive name contain bytes above 0x7F. The test checks that they
  // pass unchanged through the requester, the field, the settings file and the listing.
  const std::string mods = "Mods \xC3\x84rger \xE2\x82\xAC";
  const std::string archive = "Sch\xC3\xA4" "fer.zip";
  Write(mods + "/" + archive, "");
  shell_->HandlePending();
  Send(kEventMenuAction, "Window1#Programm");
  // The queued answer for the mods browse button, Button8.
  driver_->dirAnswers.push_back(Sys(mods));
  Send(kEventGadgetAction, "Button8");
  Press("SmartButton39");
  EXPECT_FALSE(G("ChildWindow6").Shown());
  EXPECT_NE(Read("Strohvik-ini.xml").find("<ModsOrdner ModsOrdner=\"" + Sys(mods) + "\\\" />"),
            std::string::npos);
  Press("SmartButton33");
  EXPECT_EQ(Texts("TreeView3"), std::vector<std::string>{archive});
  EXPECT_EQ(App().state.treeFolder, Sys(mods) + "\\");
}

TEST_F(SettingsWindow, TheModsFolderListsWhatEndsExactlyInZip) {
  // A name with bytes above 0x7F that still ends in ".zip".
  const std::string umlauts = "Gro\xC3\x9F" "er Anh\xC3\xA4nger.zip";
  // b.txt and c.ZIP are expected to be left out, so the match is on the exact, case-sensitive
  // ending; the directory d.zip is expected in the list, so only the name is checked.
  for (const std::string& file : {std::string("a.zip"), std::string("b.txt"), std::string("c.ZIP"), umlauts}) {
    Write("mods/" + file, "");
  }
  fs::create_directory(folder_ / "mods" / "d.zip");
  shell_->HandlePending();
  // The text in TextField1 shows that listing the mods folder empties the mod page.
  G("TextField1").SetText("vom vorigen Mod");
  Press("SmartButton33");
  EXPECT_EQ(G("TextArea5").GetText(), "Mods Ordner :");
  // Compared as a set, because directory order is not fixed.
  EXPECT_EQ(TextSet("TreeView3"), (std::set<std::string>{"a.zip", "d.zip", umlauts}));
  EXPECT_EQ(App().state.treeFolder, Sys("mods") + "\\");
  EXPECT_EQ(G("TextField1").GetText(), "") << "the mod page is emptied first";

  // The ModsOrdner menu item lists again; the count stays at 3, so the tree is cleared before it
  // is filled.
  Send(kEventMenuAction, "Window1#ModsOrdner");
  EXPECT_EQ(Texts("TreeView3").size(), 3u) << "filled anew, not added to";
}

TEST_F(SettingsWindow, AnUnsetFolderListsNothingAndSaysSo) {
  Write("mods/a.zip", "");
  shell_->HandlePending();
  // Three values count as unset: the empty string, "0" and a lone backslash.
  for (const char* unset : {"", "0", "\\"}) {
    SCOPED_TRACE(unset);
    // Each round first lists a real folder, so the unset listing that follows has to clear a
    // filled tree rather than leave an empty one as it is.
    App().state.settings.modsFolder = Sys("mods");
    Press("SmartButton33");
    ASSERT_EQ(Texts("TreeView3").size(), 1u) << "a picked folder lacks the trailing \\ and lists itself";

    App().state.settings.modsFolder = unset;
    Press("SmartButton33");
    EXPECT_TRUE(Texts("TreeView3").empty());
    // An unset folder also clears treeFolder and puts the not-set status in Label41.
    EXPECT_EQ(App().state.treeFolder, "");
    EXPECT_EQ(G("Label41").GetText(), kFolderNotSetStatus);
  }
}

TEST_F(SettingsWindow, ADoubleClickOnAnArchiveLoadsItFromTheTreeFolder) {
  MakeMod("mods/Traktor.zip");
  shell_->HandlePending();
  Press("SmartButton33");
  OpenNode("Traktor.zip");
  // The mod path joins treeFolder with the node's text.
  EXPECT_EQ(App().state.mod.modPath, Sys("mods") + "\\Traktor.zip");
  EXPECT_EQ(G("TextField7").GetText(), "Traktor.zip");
  EXPECT_EQ(G("TextField1").GetText(), "Hofmann");
  // The mod commands become enabled once a mod is loaded.
  EXPECT_TRUE(G("SmartButton28").Enabled()) << "a loaded mod enables the mod commands";
}

TEST_F(SettingsWindow, ACancelledLoadKeepsTheTreeAndTheStatusLine) {
  Write("mods/a.zip", "");
  shell_->HandlePending();
  Press("SmartButton33");
  const std::string status = G("Label41").GetText();
  // SmartButton25 opens a file requester; the driver has no answer queued, and the test treats
  // that as a cancel. The tree, treeFolder and the status line must stay as they were.
  Press("SmartButton25");  // no answer: the user cancels
  EXPECT_EQ(Texts("TreeView3"), std::vector<std::string>{"a.zip"});
  EXPECT_EQ(App().state.treeFolder, Sys("mods") + "\\");
  EXPECT_EQ(G("Label41").GetText(), status);
}

TEST_F(SettingsWindow, TheBackupFolderShowsTheCategoriesAndASubcategoryListsItsArchives) {
  // The archive lies under heading A and subcategory X, matching the category file.
  WriteCategories();
  Write("Backup/A/X/alt.zip", "");
  shell_->HandlePending();
  // Used to show that the backup commands leave the mod page alone.
  G("TextField1").SetText("bleibt");
  Press("SmartButton32");
  EXPECT_EQ(G("TextArea5").GetText(), "Backup Ordner :");
  EXPECT_EQ(G("TextField1").GetText(), "bleibt") << "the backup commands keep the mod page";
  // The heading pointers are taken once here and used for the child lookups that follow.
  const std::vector<TTreeNode*> headings = G("TreeView3").ChildNodes(nullptr);
  ASSERT_EQ(Texts("TreeView3"), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Texts("TreeView3", headings[0]), (std::vector<std::string>{"1.X", "1.Y"}));
  EXPECT_TRUE(Texts("TreeView3", headings[1]).empty());

  // A double click on a heading empties the mod page and leaves the tree unchanged.
  OpenNode("A");
  EXPECT_EQ(G("TextField1").GetText(), "") << "a heading only empties the mod page";
  EXPECT_EQ(Texts("TreeView3"), (std::vector<std::string>{"A", "B"}));

  // Selecting "1.X" and acting lists Backup\A\X\: the folder uses the heading and the subcategory
  // name without its number prefix.
  G("TreeView3").SelectNode(G("TreeView3").ChildNodes(headings[0])[0]);
  Send(kEventGadgetAction, "TreeView3");
  EXPECT_EQ(Texts("TreeView3"), std::vector<std::string>{"alt.zip"});
  EXPECT_EQ(App().state.treeFolder, Sys("Backup") + "\\A\\X\\");

  // With the backup folder unset ("0"), the headings still come from the category file, but
  // opening a subcategory lists nothing and the tree keeps its headings.
  App().state.settings.backupFolder = "0";
  Press("SmartButton32");
  // The nodes are looked up again because the press refilled the tree.
  G("TreeView3").SelectNode(G("TreeView3").ChildNodes(G("TreeView3").ChildNodes(nullptr)[0])[0]);
  Send(kEventGadgetAction, "TreeView3");
  EXPECT_EQ(Texts("TreeView3"), (std::vector<std::string>{"A", "B"})) << "an unset backup folder opens nothing";
}

// The working folder as ./run.sh prepares it: a player's own category list stays. Linux
// alone: the script is a bash script, and the Windows release brings the list itself.
#ifndef _WIN32
class ShippedCategories : public SettingsWindow {
 protected:
  // Runs the bash script with the test folder and the build folder as arguments, from the working
  // folder, and requires that it started and exited with 0.
  void PrepareWorkingFolder() {
    const ProcessResult run = RunProcess(
        {"/bin/bash", STROHVIK_SOURCE_DIR "/scripts/prepare-work-folder.sh", folder_.string(), STROHVIK_BUILD_DIR},
        Sys(""));
    ASSERT_TRUE(run.started && run.exitCode == 0);
  }
  // Reads the category file from the source tree in binary, so the comparison is byte for byte.
  std::string Shipped() const {
    std::ifstream in(STROHVIK_SOURCE_DIR "/data/Kategorien.xml", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Finds the child with the given text under a top-level node with the given heading. It throws
  // logic_error when there is none, so a missing node fails the test instead of returning nothing.
  TTreeNode& Node(const std::string& tree, const std::string& heading, const std::string& text) {
    for (TTreeNode* category : G(tree).ChildNodes(nullptr)) {
      if (category->Text() != heading) continue;
      for (TTreeNode* node : G(tree).ChildNodes(category)) {
        if (node->Text() == text) return *node;
      }
    }
    throw std::logic_error("no node " + text);
  }
};

TEST_F(ShippedCategories, AFreshWorkingFolderGetsThemAndADoubleClickBacksTheModUp) {
  // The fixture's folder has no category file, so any file found after the script ran came from
  // the script.
  ASSERT_FALSE(fs::exists(folder_ / "Kategorien.xml"));
  PrepareWorkingFolder();
  EXPECT_EQ(Read("Kategorien.xml"), Shipped());
  MakeMod("mods/Traktor.zip");
  shell_->HandlePending();

  Press("SmartButton33");
  // The double click goes through input simulation, not a select-and-send; HandlePending then
  // processes the events it produced.
  SimulateNodeDoubleClick(G("TreeView3"), *G("TreeView3").ChildNodes(nullptr).at(0));
  shell_->HandlePending();
  ASSERT_EQ(G("TextField1").GetText(), "Hofmann");
  // SmartButton26 opens the backup window, ChildWindow13, with TreeView4 filled from the shipped
  // list.
  Press("SmartButton26");
  ASSERT_TRUE(G("ChildWindow13").Shown());
  ASSERT_EQ(Texts("TreeView4"), (std::vector<std::string>{"Traktoren", "Anh\xC3\xA4nger", "Erntemaschinen",
                                                          "Ger\xC3\xA4te", "Karten", "Geb\xC3\xA4ude", "Fahrzeuge",
                                                          "Sonstiges"}));
  // Under the second heading the first entry carries the prefix "2.", the heading's number.
  EXPECT_EQ(Texts("TreeView4", G("TreeView4").ChildNodes(nullptr)[1]).at(0), "2.Kipper");

  // A double click on a subcategory copies the mod into Backup/<heading>/<subcategory without
  // prefix>/ and closes the window; the original stays in mods.
  SimulateNodeDoubleClick(G("TreeView4"), Node("TreeView4", "Traktoren", "1.Gro\xC3\x9F" "e Traktoren"));
  shell_->HandlePending();
  EXPECT_FALSE(G("ChildWindow13").Shown());
  EXPECT_TRUE(fs::is_regular_file(folder_ / "Backup" / "Traktoren" / "Gro\xC3\x9F" "e Traktoren" / "Traktor.zip"));
  EXPECT_TRUE(fs::exists(folder_ / "mods" / "Traktor.zip")) << "a backup, not a move";
}

TEST_F(ShippedCategories, APlayersOwnListIsNeverReplaced) {
  // The player's own list is written first. Two runs of the script must leave it byte-identical,
  // and the backup listing must still show its headings.
  WriteCategories();
  const std::string own = Read("Kategorien.xml");
  PrepareWorkingFolder();
  PrepareWorkingFolder();
  EXPECT_EQ(Read("Kategorien.xml"), own);
  shell_->HandlePending();
  Press("SmartButton32");
  EXPECT_EQ(Texts("TreeView3"), (std::vector<std::string>{"A", "B"}));
}
#endif

TEST_F(SettingsWindow, TheBackupWindowShowsTheSameCategories) {
  WriteCategories();
  shell_->HandlePending();
  // Filling twice still gives two headings, so each fill replaces the tree's contents.
  FillCategoryTree(App(), G("TreeView4"));
  FillCategoryTree(App(), G("TreeView4"));
  EXPECT_EQ(Texts("TreeView4"), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Texts("TreeView4", G("TreeView4").ChildNodes(nullptr)[0]), (std::vector<std::string>{"1.X", "1.Y"}));

  // With the file gone a fill leaves the tree empty rather than keeping the old nodes.
  fs::remove(folder_ / "Kategorien.xml");
  FillCategoryTree(App(), G("TreeView4"));
  EXPECT_TRUE(Texts("TreeView4").empty());
}

}  // namespace
}  // namespace strohvik
