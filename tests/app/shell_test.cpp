// Start-up, dispatch, the after-event step, the dialogs and the ways out.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <fstream>
#include <string>
#include <vector>

#include "gui/input_simulation.h"
#include "gui/timer.h"
#include "shell_fixture.h"

namespace strohvik {
namespace {

// Records the id, source and position of every event, in emission order.
struct Trace : TObject {
  // A copy of each event the hook sees, in the order it sees them.
  std::vector<TEvent> events;
  // Matches the hub's hook signature: the id is not used, self is the Trace given to AddHook, and
  // the event is returned unchanged.
  static TEvent* Hook(int, TEvent* event, TObject* self) {
    static_cast<Trace*>(self)->events.push_back(*event);
    return event;
  }
};

// Starts without a settings file, so the first pass opens the settings dialog.
class FirstStart : public ShellFixture {
 protected:
  FirstStart() : ShellFixture(false) {}
};

TEST_F(FirstStart, ShowsTheMainWindowAndTheSettingsDialogOverIt) {
  shell_->HandlePending();
  EXPECT_TRUE(G("Window1").Shown());
  EXPECT_FALSE(G("ChildWindow11").Shown());
  EXPECT_TRUE(G("ChildWindow6").Shown());
  EXPECT_FALSE(G("Window1").Enabled());
  // The first start sets the start-up check flag to "JA".
  EXPECT_EQ(App().state.settingsDialog.startupCheckFlag, "JA");
  EXPECT_EQ(G("Label9").GetText(), "Version : v1.7.0");
  EXPECT_EQ(G("Label47").GetText(), "v1.7.0");
}

class Shell : public ShellFixture {
 protected:
  // Picture buttons are pressed as a person presses them; other sources emit.
  bool Act(int id, const std::string& source) {
    // Picture buttons go through Press, which sends a press and then a release; every other source
    // is emitted through Send. Both return false once the program has ended.
    const bool pictureButton = id == kEventGadgetAction && source.starts_with("SmartButton");
    return pictureButton ? Press(source) : Send(id, source);
  }
};

TEST_F(Shell, TheFirstPassComesEvenWhenThePlatformReportsNoActivation) {
  // Take away whatever the platform has queued, as a platform that reports nothing would.
  for (int round = 0; round < 5; ++round) {
    // Five rounds of processing and popping empty the queue, so the first pass never runs from
    // queued events and Window1 is still hidden; Start has to show it on its own.
    gui_->ProcessPendingEvents();
    while (gui_->Queue().Pop()) {
    }
  }
  ASSERT_FALSE(G("Window1").Shown());
  shell_->Start();
  EXPECT_TRUE(G("Window1").Shown());
  EXPECT_FALSE(G("ChildWindow11").Shown());
}

TEST_F(Shell, StartsWithTheWorkAndTempFolders) {
  // The folders exist right after SetUp, before any loop pass, so constructing the shell creates
  // them.
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "Data_Temp"));
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "LS_2011_Data_Temp"));
  shell_->HandlePending();
  EXPECT_FALSE(G("ChildWindow6").Shown()) << "a settings file exists";
  EXPECT_TRUE(G("Window1").Enabled());
}

// Linux alone: the id of a process that has ended comes from fork.
#ifndef _WIN32
TEST_F(Shell, TheFirstPassRemovesWhatAKilledRunLeftAndKeepsARunningInstancesFiles) {
  // A child that exits at once and is reaped, so its id names a process that has ended.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // Leftover names end in ".~strohvik-<id>-0"; the ended process's id marks the files of a killed
  // run.
  const std::string killed = ".~strohvik-" + std::to_string(child) + "-0";
  // An id whose process never ends marks files that belong to an instance that is still running.
  const std::string running = ".~strohvik-1-0";  // the first process never ends
  // The category list names Traktoren with the subcategory Fendt, matching the leftover under
  // Backup/Traktoren/Fendt.
  Write("Kategorien.xml", "<Kategorien>\r\n\t<Kategorien Kategorien=\"1\" />\r\n"
                          "\t<1 Name=\"Traktoren\" num=\"1\" 1=\"Fendt\" />\r\n</Kategorien>\r\n");
  // The leftovers sit next to the settings file, in both temp folders, in mods (one with ".tmp"
  // after the suffix), in the backup folder and in a category subfolder.
  const std::vector<std::string> left = {"Strohvik-ini.xml" + killed, "LS_2011_Data_Temp/modDesc.xml" + killed,
                                         "Data_Temp/modDesc.xml" + killed, "mods/tractor.zip" + killed,
                                         "mods/tractor.zip" + killed + ".tmp", "Backup/tractor.zip" + killed,
                                         "Backup/Traktoren/Fendt/tractor.zip" + killed};
  for (const std::string& file : left) Write(file, "left");
  Write("mods/tractor.zip" + running, "being written");

  shell_->HandlePending();
  for (const std::string& file : left) EXPECT_FALSE(std::filesystem::exists(folder_ / file)) << file;
  // The running instance's file keeps its contents.
  EXPECT_EQ(Read("mods/tractor.zip" + running), "being written");
}
#endif

// The information window, active over the main window, which it leaves enabled.
class WithInformationWindow : public ShellFixture {
 protected:
  // Records events from priority 100, opens and activates the information window, and runs five
  // passes because activations arrive late. It then requires that the last activation went to
  // ChildWindow12, and clears the trace so each test sees only its own events.
  void SetUp() override {
    ShellFixture::SetUp();
    gui_->Hub().AddHook(&Trace::Hook, &trace_, 100);
    Send(kEventMenuAction, "Window1#Informationen");
    G("ChildWindow12").Activate();
    for (int round = 0; round < 5; ++round) shell_->HandlePending();  // activations arrive late
    TObject* lastActivated = nullptr;
    for (const TEvent& event : trace_.events)
      if (event.id == kEventWindowActivate) lastActivated = event.source;
    ASSERT_EQ(lastActivated, &G("ChildWindow12")) << "the loop passes so far left the dialog on top";
    trace_.events.clear();
  }
  Trace trace_;
};

TEST_F(WithInformationWindow, TheAfterEventStepIsQuietAndRaisesNoWindowAboveIt) {
  // Ten after-event steps and the processing that follows must produce no event at all, not even
  // an activation.
  for (int i = 0; i < 10; ++i) shell_->AfterEvent(nullptr);
  for (int round = 0; round < 5; ++round) gui_->ProcessPendingEvents();
  // gtest evaluates the streamed message only when the check fails, so front() is reached only
  // when there is an event.
  EXPECT_TRUE(trace_.events.empty()) << EventName(trace_.events.front().id);
}

TEST_F(WithInformationWindow, AnActivePanelTakesTheKeysWithoutActivatingItsWindow) {
  // A panel inside Window1 is active while the information window is on top; the chord must arrive
  // as one key-down from the panel, with no activation of Window1.
  G("SmartButton25").Activate();
  for (int round = 0; round < 5; ++round) gui_->ProcessPendingEvents();
  SimulateKeyChord(G("Window1"), "A");
  ASSERT_EQ(trace_.events.size(), 1u) << "Window1 stays in the background";
  EXPECT_EQ(trace_.events[0].id, kEventKeyDown);
  EXPECT_EQ(trace_.events[0].source, &G("SmartButton25"));
}

TEST_F(Shell, ModCommandsAreEnabledExactlyWhileAModIsLoaded) {
  // Five picture buttons and five menu items that act on a loaded mod.
  const char* const commands[] = {"SmartButton26",       "SmartButton27",           "SmartButton28",
                                  "SmartButton31",       "SmartButton34",           "Window1#ModLoeschen",
                                  "Window1#ModInstallieren", "Window1#ModBackup",   "Window1#ModBackupdel",
                                  "Window1#ModSpeichern"};
  shell_->HandlePending();
  for (const char* command : commands) EXPECT_FALSE(G(command).Enabled()) << command;
  // The mod path is set directly, and the after-event step alone enables the commands, so their
  // state follows modPath.
  App().state.mod.modPath = "C:\\Spiele\\mods\\Traktor.zip";
  shell_->AfterEvent(nullptr);
  for (const char* command : commands) EXPECT_TRUE(G(command).Enabled()) << command;
  // These commands need no mod and stay enabled.
  for (const char* untouched : {"SmartButton25", "SmartButton29", "SmartButton32", "SmartButton33", "Window1#ModLaden"})
    EXPECT_TRUE(G(untouched).Enabled()) << untouched;
}

TEST_F(Shell, TheCapacityFieldIsEnabledOnlyWhileItHoldsText) {
  shell_->HandlePending();
  // TextField6 is enabled after an after-event step only while it holds text.
  EXPECT_FALSE(G("TextField6").Enabled());
  G("TextField6").SetText("8000");
  shell_->AfterEvent(nullptr);
  EXPECT_TRUE(G("TextField6").Enabled());
  G("TextField6").SetText("");
  shell_->AfterEvent(nullptr);
  EXPECT_FALSE(G("TextField6").Enabled());
}

TEST_F(Shell, TheGameButtonFollowsTheGameExecutable) {
  shell_->HandlePending();  // the first pass reads the settings file
  std::filesystem::create_directory(folder_ / "Spiel");
  // A game folder in backslash form with no trailing separator; the button stays disabled until
  // the executable exists inside it.
  App().state.settings.gameFolder = folder_.string() + "\\Spiel";
  shell_->AfterEvent(nullptr);
  EXPECT_FALSE(G("SmartButton30").Enabled());
  std::ofstream(folder_ / "Spiel" / "FarmingSimulator2011.exe") << "";
  shell_->AfterEvent(nullptr);
  EXPECT_TRUE(G("SmartButton30").Enabled());
  // With a trailing backslash the executable is still found.
  App().state.settings.gameFolder += "\\";
  shell_->AfterEvent(nullptr);
  EXPECT_TRUE(G("SmartButton30").Enabled()) << "no second separator after a trailing one";

  // An unset folder must not find the executable in the working directory.
  std::ofstream(folder_ / "FarmingSimulator2011.exe") << "";
  // "" and "0" count as unset and keep the button disabled, even though an executable now lies in
  // the working folder.
  for (const char* unset : {"", "0"}) {
    App().state.settings.gameFolder = unset;
    shell_->AfterEvent(nullptr);
    EXPECT_FALSE(G("SmartButton30").Enabled()) << "game folder \"" << unset << "\"";
  }
}

TEST_F(Shell, ATabClickShowsThatTabsPageAlone) {
  shell_->HandlePending();
  // A click on tab 2 shows its page alone; a gadget action with data 1 then switches straight to
  // page 1.
  SimulateTabClick(G("Tabber1"), 2);
  shell_->HandlePending();
  EXPECT_FALSE(G("Tabber1_Page0").Shown());
  EXPECT_FALSE(G("Tabber1_Page1").Shown());
  EXPECT_TRUE(G("Tabber1_Page2").Shown());
  EXPECT_TRUE(Send(kEventGadgetAction, "Tabber1", 1));
  EXPECT_TRUE(G("Tabber1_Page1").Shown());
  EXPECT_FALSE(G("Tabber1_Page2").Shown());
}

TEST_F(Shell, ARightClickOnTheFolderTreeOpensItsMenuWithoutWaitingForAChoice) {
  shell_->HandlePending();
  // A right click at (40, 30) opens the tree's menu, and the pass still returns; choosing
  // BackupOrdner then lists the backup folder.
  SimulateContextClick(G("TreeView3"), 40, 30);
  EXPECT_TRUE(shell_->HandlePending()) << "a menu with a loop of its own would not return before a choice";
  EXPECT_TRUE(G("TreeView3_PopUpMenu").Shown());
  SimulateMenuChoice(G("TreeView3_PopUpMenu#BackupOrdner"));
  shell_->HandlePending();
  EXPECT_EQ(G("TextArea5").GetText(), "Backup Ordner :");
}

TEST_F(Shell, ATreeActionWithNoSelectedNodeIsIgnored) {
  // With no node selected, actions on either tree change nothing and the loop goes on.
  EXPECT_TRUE(Send(kEventGadgetAction, "TreeView3"));
  EXPECT_TRUE(Send(kEventGadgetAction, "TreeView4"));
  TGadget& tree = G("TreeView4");
  // A node is inserted and its root's children freed, so the tree had a node and now has no
  // selection.
  tree.InsertNode(nullptr, "Traktoren");
  tree.FreeChildren(tree.RootNode());
  EXPECT_EQ(tree.SelectedNode(), nullptr);
  EXPECT_TRUE(Send(kEventGadgetAction, "TreeView4"));
}

// One way of opening a dialog and one way of closing it; disablesMain says whether the main window
// is disabled while the dialog is shown.
struct DialogCase {
  const char* name;
  int openId;
  const char* opener;
  const char* window;
  bool disablesMain;
  int closeId;
  const char* closer;
};

// Every way of opening each dialog and every way of closing it.
const DialogCase kDialogCases[] = {
    {"AboutFromUpdateByOk", kEventMenuAction, "Window1#UpdatePruefen", "ChildWindow2", true, kEventGadgetAction, "SmartButton35"},
    {"AboutFromInfoByCloseBox", kEventMenuAction, "Window1#Info", "ChildWindow2", true, kEventWindowClose, "ChildWindow2"},
    {"InformationByOk", kEventMenuAction, "Window1#Informationen", "ChildWindow12", false, kEventGadgetAction, "SmartButton36"},
    {"InformationByCloseBox", kEventMenuAction, "Window1#Informationen", "ChildWindow12", false, kEventWindowClose, "ChildWindow12"},
    {"BackupFromButton", kEventGadgetAction, "SmartButton26", "ChildWindow13", true, kEventWindowClose, "ChildWindow13"},
    {"BackupAndDeleteFromButton", kEventGadgetAction, "SmartButton31", "ChildWindow13", true, kEventWindowClose, "ChildWindow13"},
    {"BackupFromMenu", kEventMenuAction, "Window1#ModBackup", "ChildWindow13", true, kEventWindowClose, "ChildWindow13"},
    {"BackupAndDeleteFromMenu", kEventMenuAction, "Window1#ModBackupdel", "ChildWindow13", true, kEventWindowClose, "ChildWindow13"},
    {"SettingsFromMenu", kEventMenuAction, "Window1#Programm", "ChildWindow6", true, kEventWindowClose, "ChildWindow6"},
    {"DeleteFromButtonByCancel", kEventGadgetAction, "SmartButton28", "ChildWindow4", true, kEventGadgetAction, "SmartButton38"},
    {"DeleteFromMenuByCloseBox", kEventMenuAction, "Window1#ModLoeschen", "ChildWindow4", true, kEventWindowClose, "ChildWindow4"},
    {"InstallFromButtonByCancel", kEventGadgetAction, "SmartButton27", "ChildWindow4_c5", true, kEventGadgetAction, "SmartButton44"},
    {"InstallFromMenuByCloseBox", kEventMenuAction, "Window1#ModInstallieren", "ChildWindow4_c5", true, kEventWindowClose, "ChildWindow4_c5"},
};

// Uses Shell's Act, so picture-button openers and closers are pressed and released.
class Dialogs : public Shell, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(Dialogs, OpeningDisablesTheMainWindowAndClosingEnablesIt) {
  const DialogCase& dialog = GetParam();
  // Set before the first pass so that the mod commands used as openers are enabled.
  App().state.mod.modPath = "C:\\Spiele\\mods\\Traktor.zip";  // the mod commands are enabled
  shell_->HandlePending();
  EXPECT_TRUE(Act(dialog.openId, dialog.opener));
  EXPECT_TRUE(G(dialog.window).Shown());
  EXPECT_EQ(G("Window1").Enabled(), !dialog.disablesMain);
  EXPECT_TRUE(Act(dialog.closeId, dialog.closer));
  EXPECT_FALSE(G(dialog.window).Shown());
  EXPECT_TRUE(G("Window1").Enabled());
}

// The test name is the case's name.
INSTANTIATE_TEST_SUITE_P(Table, Dialogs, ::testing::ValuesIn(kDialogCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The delete window is opened while the information window is still shown; closing the information
// window with OK must leave the main window disabled until the delete window is cancelled.
TEST_F(Shell, InformationOkKeepsTheMainWindowDisabledWhileAnotherDialogIsOpen) {
  App().state.mod.modPath = "C:\\Spiele\\mods\\Traktor.zip";
  shell_->HandlePending();
  Send(kEventMenuAction, "Window1#Informationen");
  Press("SmartButton28");
  Press("SmartButton36");
  EXPECT_FALSE(G("ChildWindow12").Shown());
  EXPECT_TRUE(G("ChildWindow4").Shown());
  EXPECT_FALSE(G("Window1").Enabled()) << "the delete window still acts on the mod it shows";
  Press("SmartButton38");
  EXPECT_TRUE(G("Window1").Enabled());
}

TEST_F(Shell, TheSettingsCloseBoxReactivatesTheMainWindowAndSavesNothing) {
  shell_->HandlePending();
  Send(kEventMenuAction, "Window1#Programm");
  // The menu opens the settings dialog in NEW mode with the folder prompt.
  EXPECT_EQ(App().state.settingsDialog.mode, "NEW");
  EXPECT_EQ(G("TextArea1").GetText(),
            "Hier die Ordnerpfade zu eurer LS 2011 Installation angeben.Und noch einen Ordner zum erstellen der "
            "Backups angeben.");
  Send(kEventWindowClose, "ChildWindow6");
  EXPECT_TRUE(G("Window1").Enabled());
  EXPECT_FALSE(G("ChildWindow6").Shown());
}

TEST_F(Shell, TheDeleteWindowShowsTheFolderAsTheSystemWritesPathsWhateverItsOpener) {
  // The mod path mixes separators. Either opener shows the name in TextField9 and the folder, with
  // a trailing separator, in TextField15 in the system's form.
  App().state.mod.modPath = "C:\\Spiele/mods\\Traktor.zip";
  shell_->AfterEvent(nullptr);
  Press("SmartButton28");
  EXPECT_EQ(G("TextField9").GetText(), "Traktor.zip");
  EXPECT_EQ(G("TextField15").GetText(), Shown("C:/Spiele/mods/"));
  Press("SmartButton38");
  Send(kEventMenuAction, "Window1#ModLoeschen");
  EXPECT_EQ(G("TextField15").GetText(), Shown("C:/Spiele/mods/"));
}

// One way to end the program: an event id and its source.
struct ExitCase {
  const char* name;
  int id;
  const char* source;
};

const ExitCase kExitCases[] = {
    {"MainWindowCloseBox", kEventWindowClose, "Window1"},
    {"BeendenButton", kEventGadgetAction, "SmartButton29"},
    {"BeendenMenu", kEventMenuAction, "Window1#Beenden"},
    {"WaitWindowCloseRequest", kEventWindowClose, "ChildWindow11"},
};

class ExitPaths : public ShellFixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitPaths, TheLoopReturnsExitCodeZero) {
  const std::string source = GetParam().source;
  // A picture button gets only a press, after the first pass; other sources are emitted before
  // Run. Either way Run must return 0.
  if (source.starts_with("SmartButton")) {
    shell_->HandlePending();
    SimulatePointerPress(G(source), kMouseLeft, 10, 10);
  } else {
    Emit(GetParam().id, source);
  }
  EXPECT_EQ(shell_->Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ExitPaths, ::testing::ValuesIn(kExitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shell, TheCloseBoxOfTheMainWindowEndsTheRunWithoutTheToolkitClosingIt) {
  shell_->HandlePending();
  // The close request leaves the window shown, and Run still returns 0.
  SimulateCloseRequest(G("Window1"));
  EXPECT_TRUE(G("Window1").Shown()) << "the program decides, not the toolkit";
  EXPECT_EQ(shell_->Run(), 0);
}

TEST_F(Shell, OtherCloseBoxesDoNotEndTheRun) {
  shell_->HandlePending();
  // Send returning true for each of these close boxes means the loop goes on.
  for (const char* window : {"ChildWindow2", "ChildWindow12", "ChildWindow13", "ChildWindow6", "ChildWindow4", "ChildWindow4_c5"})
    EXPECT_TRUE(Send(kEventWindowClose, window)) << window;
}

TEST_F(Shell, CtrlBRunsTheHarmlessBackupOnly) {
  // A mod path is set so that ModBackup is enabled.
  App().state.mod.modPath = "C:\\mods\\Traktor.zip";
  shell_->HandlePending();
  G("Window1").Activate();
  shell_->HandlePending();
  std::vector<TObject*> menuSources;
  // A lambda without captures serves as the hook; the vector travels through the TObject* self
  // argument and is cast back inside.
  gui_->Hub().AddHook([](int id, TEvent* event, TObject* sources) {
    if (id == kEventMenuAction) reinterpret_cast<std::vector<TObject*>*>(sources)->push_back(event->source);
    return event;
  }, reinterpret_cast<TObject*>(&menuSources), 100);
  SimulateKeyChord(G("Window1"), "Ctrl+B");
  // Ctrl+B produces exactly one menu action, from ModBackup; it sets deleteAfterBackup to "NEIN"
  // and shows the backup window.
  ASSERT_EQ(menuSources.size(), 1u);
  EXPECT_EQ(menuSources[0], &G("Window1#ModBackup"));
  shell_->HandlePending();
  EXPECT_EQ(App().state.deleteAfterBackup, "NEIN");
  EXPECT_TRUE(G("ChildWindow13").Shown());
}

TEST_F(Shell, EnteringAnActivePanelIsFollowedByAMoveAtTheEntryPoint) {
  shell_->HandlePending();
  Trace trace;
  gui_->Hub().AddHook(&Trace::Hook, &trace, 100);
  SimulateMouseEnter(G("SmartButton25"), 12, 7);
  // Select events are removed; what remains must be exactly the enter, then a move from the panel
  // at the same (12, 7).
  std::erase_if(trace.events, [](const TEvent& event) { return event.id == kEventGadgetSelect; });
  ASSERT_EQ(trace.events.size(), 2u);
  EXPECT_EQ(trace.events[0].id, kEventMouseEnter);
  EXPECT_EQ(trace.events[1].id, kEventMouseMove);
  EXPECT_EQ(trace.events[1].source, &G("SmartButton25"));
  EXPECT_EQ(trace.events[1].x, 12);
  EXPECT_EQ(trace.events[1].y, 7);
}

TEST_F(Shell, ARealPressQueuesTheButtonsActionAheadOfThePressItself) {
  shell_->HandlePending();
  SimulateMouseEnter(G("SmartButton25"), 20, 10);
  // The queue is emptied after the enter, so only the press's events are counted.
  while (gui_->Queue().Pop()) {
  }
  SimulateMouseButton(G("SmartButton25"), true, kMouseLeft, 20, 10);
  // The action is queued first, with data 1, and the mouse-down from the press comes after it.
  ASSERT_EQ(gui_->Queue().Size(), 2);
  const TEvent action = *gui_->Queue().Pop();
  const TEvent press = *gui_->Queue().Pop();
  EXPECT_EQ(action.id, kEventGadgetAction);
  EXPECT_EQ(action.source, &G("SmartButton25"));
  EXPECT_EQ(action.data, 1) << "the number of the button's one region";
  EXPECT_EQ(press.id, kEventMouseDown);
  EXPECT_EQ(press.source, &G("SmartButton25"));
  EXPECT_EQ(press.x, 20);
}

TEST_F(Shell, EveryMouseAndTimerEventHasASource) {
  shell_->HandlePending();
  Trace trace;
  gui_->Hub().AddHook(&Trace::Hook, &trace, 100);
  TGadget& panel = G("SmartButton29");
  SimulateMouseEnter(panel, 3, 3);
  SimulateMouseMove(panel, 5, 4);
  SimulateMouseButton(panel, true, kMouseRight, 5, 4);
  SimulateMouseButton(panel, false, kMouseRight, 5, 4);
  SimulateMouseLeave(panel);
  // The wait goes on until the timer has ticked at least once.
  auto timer = TTimer::Create(*gui_, 100.0, TEvent{kEventTimerTick});
  while (timer->Ticks() == 0) gui_->WaitEvent();
  timer->Stop();
  // At least six events: enter, move, down, up, leave and a timer tick.
  ASSERT_GE(trace.events.size(), 6u);
  for (const TEvent& event : trace.events) EXPECT_NE(event.source, nullptr) << EventName(event.id);
  // The last event recorded is the tick, and its source is the timer object itself.
  EXPECT_EQ(trace.events.back().source, timer.get());
}

}  // namespace
}  // namespace strohvik
