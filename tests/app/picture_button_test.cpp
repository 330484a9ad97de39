// The picture buttons of the real windows, pressed with the mouse as a person presses
// them: what each one runs, how it looks under the pointer, and how it looks and
// behaves while disabled.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fake_search_path.h"
#include "gui/input_simulation.h"
#include "platform/audio.h"
#include "shell_fixture.h"
#include "smartbutton/picture_filters.h"
#include "smartbutton/smart_action.h"
#include "smartbutton/smart_button.h"
#include "smartbutton/sound_action.h"
#include "tests/platform/environment_variable.h"

namespace strohvik {
namespace {
namespace fs = std::filesystem;

// Compares sizes first and then every pixel through ReadPixel, stopping at the first difference.
// The tests compare the shown picture with one computed from the button's own picture by the same
// filters.
bool SamePixels(const TPixmap& a, const TPixmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.ReadPixel(x, y) != b.ReadPixel(x, y)) return false;
  return true;
}

// Public, so that the steps of the table cases can reach the helpers.
class PictureButtons : public ShellFixture {
 public:
  using ShellFixture::App;
  using ShellFixture::driver_;
  using ShellFixture::G;
  using ShellFixture::Press;
  using ShellFixture::Read;
  using ShellFixture::Sys;
  using ShellFixture::Write;
  using ShellFixture::shell_;

  void SetUp() override {
    ShellFixture::SetUp();
    shell_->HandlePending();  // the first pass reads the settings file
  }

  // Loads an archive outside the mods folder through the button bar, as a player does.
  void LoadMod() {
    // Queues the archive's path as the answer to the file request that SmartButton25 makes, then
    // presses it. The modDesc names no store picture. A failure prints Label41's text.
    driver_->fileAnswers.push_back(
        WriteArchive("downloads/Traktor.zip", {{"modDesc.xml", modtest::ModDescription("")}}));
    ASSERT_TRUE(Press("SmartButton25"));
    ASSERT_FALSE(App().state.mod.modPath.empty()) << G("Label41").GetText();
  }
  // Sends the menu action event with the item's name, as a menu choice would.
  void OpenFromMenu(const std::string& item) { Send(kEventMenuAction, item); }
  bool Exists(const std::string& relative) const { return fs::exists(folder_ / relative); }

  // The TSmartButton is the gadget's context. The reference dynamic_cast throws if the context is
  // another type.
  TSmartButton& Button(const std::string& name) { return dynamic_cast<TSmartButton&>(*G(name).Context()); }
  // What the gadget shows now, as opposed to Button(name).PixMap(), the button's own picture.
  const TPixmap& Shown(const std::string& name) { return *G(name).Pixmap(); }
};

// prepare builds the state the button needs, and ranItsCommand reports its effect, which must be
// false before the press and true after. programGoesOn is what Press returns, and it is false for
// the two cases whose buttons end the program.
struct ButtonCase {
  const char* button;
  void (*prepare)(PictureButtons&);
  bool (*ranItsCommand)(PictureButtons&);
  bool programGoesOn = true;
};

// prepare steps. The last two open the delete and install windows, where the buttons that confirm
// or cancel those windows live.
void Nothing(PictureButtons&) {}
void Loaded(PictureButtons& t) { t.LoadMod(); }
void InDeleteWindow(PictureButtons& t) {
  t.LoadMod();
  t.Press("SmartButton28");
}
void InInstallWindow(PictureButtons& t) {
  t.LoadMod();
  t.Press("SmartButton27");
}

// Every picture button of the program, pressed in the middle of its face.
const ButtonCase kButtons[] = {
    {"SmartButton25", [](PictureButtons& t) { t.driver_->fileAnswers.push_back(t.Sys("mods\\nichts.zip")); },
     [](PictureButtons& t) { return t.driver_->requests.size() == 1 && t.driver_->requests[0].kind == "file"; }},
    {"SmartButton26", Loaded,
     [](PictureButtons& t) { return t.G("ChildWindow13").Shown() && t.App().state.deleteAfterBackup == "NEIN"; }},
    {"SmartButton27", Loaded, [](PictureButtons& t) { return t.G("ChildWindow4_c5").Shown(); }},
    {"SmartButton28", Loaded, [](PictureButtons& t) { return t.G("ChildWindow4").Shown(); }},
    {"SmartButton34", Loaded,
     [](PictureButtons& t) { return t.G("Label41").GetText().find("7-Zip") != std::string::npos; }},
    {"SmartButton30", [](PictureButtons& t) { t.Write("Spiel/FarmingSimulator2011.exe", ""); },
     [](PictureButtons& t) { return t.driver_->startedProcesses.size() == 1; }, false},
    {"SmartButton31", Loaded,
     [](PictureButtons& t) { return t.G("ChildWindow13").Shown() && t.App().state.deleteAfterBackup == "JA"; }},
    {"SmartButton32", Nothing, [](PictureButtons& t) { return t.G("TextArea5").GetText() == "Backup Ordner :"; }},
    {"SmartButton33", Nothing, [](PictureButtons& t) { return t.G("TextArea5").GetText() == "Mods Ordner :"; }},
    {"SmartButton29", Nothing, [](PictureButtons& t) { return t.App().exitCode == 0; }, false},
    {"SmartButton35", [](PictureButtons& t) { t.OpenFromMenu("Window1#Info"); },
     [](PictureButtons& t) { return !t.G("ChildWindow2").Shown() && t.G("Window1").Enabled(); }},
    {"SmartButton36", [](PictureButtons& t) { t.OpenFromMenu("Window1#Informationen"); },
     [](PictureButtons& t) { return !t.G("ChildWindow12").Shown(); }},
    {"SmartButton39",
     [](PictureButtons& t) {
       // Opens the program settings window and fills TextField11 with the game folder before the
       // press.
       t.OpenFromMenu("Window1#Programm");
       t.G("TextField11").SetText(t.Sys("Spiel") + "\\");
     },
     [](PictureButtons& t) { return !t.G("ChildWindow6").Shown() && t.G("Window1").Enabled(); }},
    {"SmartButton37", InDeleteWindow, [](PictureButtons& t) { return !t.Exists("downloads/Traktor.zip"); }},
    {"SmartButton38", InDeleteWindow,
     [](PictureButtons& t) { return !t.G("ChildWindow4").Shown() && t.Exists("downloads/Traktor.zip"); }},
    {"SmartButton43", InInstallWindow, [](PictureButtons& t) { return t.Exists("mods/Traktor.zip"); }},
    {"SmartButton44", InInstallWindow,
     [](PictureButtons& t) { return !t.G("ChildWindow4_c5").Shown() && !t.Exists("mods/Traktor.zip"); }},
};

class EveryButton : public PictureButtons, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(EveryButton, ALeftPressInItsFaceRunsItsCommand) {
  // A search path under the test folder is in place for the whole case.
  const FakeSearchPath path(folder_ / "bin", true);
  const ButtonCase& button = GetParam();
  button.prepare(*this);
  // Runs one after-event pass so the buttons take on the state prepare left, such as being enabled
  // once a mod is loaded.
  shell_->AfterEvent(nullptr);
  // Without this guard, a case whose effect held already would pass without the press doing
  // anything.
  ASSERT_FALSE(button.ranItsCommand(*this)) << "already so before the press";
  EXPECT_EQ(Press(button.button), button.programGoesOn);
  EXPECT_TRUE(button.ranItsCommand(*this)) << G("Label41").GetText();
}

INSTANTIATE_TEST_SUITE_P(Table, EveryButton, ::testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.button); });

// A face wider than 131 pixels is pressed at its far corner (width - 1, height - 1) and at its
// origin (0, 0). Both presses must run the button's command.
TEST_F(PictureButtons, TheWholeFaceAnswersItsCornersIncluded) {
  const TRect face = G("SmartButton32").Shape();
  ASSERT_GT(face.width, 131) << "a face wider than the old region";
  EXPECT_TRUE(Press("SmartButton32", TPoint{face.width - 1, face.height - 1}));
  EXPECT_EQ(G("TextArea5").GetText(), "Backup Ordner :");
  EXPECT_TRUE(Press("SmartButton33", TPoint{0, 0}));
  EXPECT_EQ(G("TextArea5").GetText(), "Mods Ordner :");
}

// Under the pointer the face shows Tint applied to the own picture with the same arguments, and it
// differs from the own picture. Leaving restores the very same pixmap object, not just equal
// pixels, and the pointer returns to the default.
TEST_F(PictureButtons, ThePointerTintsTheButtonGreenAndLeavingRestoresItsOwnPicture) {
  TSmartButton& button = Button("SmartButton25");
  const PixmapPtr own = button.PixMap();
  SimulateMouseEnter(G("SmartButton25"), 30, 12);
  EXPECT_TRUE(SamePixels(Shown("SmartButton25"), *Tint(*own, 8, 2, 8)));
  EXPECT_FALSE(SamePixels(Shown("SmartButton25"), *own));
  EXPECT_EQ(gui_->Pointer(), kPointerHand);
  SimulateMouseLeave(G("SmartButton25"));
  EXPECT_EQ(G("SmartButton25").Pixmap(), own);
  EXPECT_EQ(gui_->Pointer(), kPointerDefault);
}

TEST_F(PictureButtons, APressBrightensTheButtonAndClicks) {
  // Selects OpenAL Soft's null output, so the sound can play where no audio device exists.
  testenv::Set("ALSOFT_DRIVERS", "null", false);
  TSmartButton& button = Button("SmartButton33");
  const PixmapPtr own = button.PixMap();
  SimulatePointerPress(G("SmartButton33"), kMouseLeft, 30, 12);
  // The pressed look is HighLight applied on top of the hover tint, since the press happens with
  // the pointer already over the face.
  EXPECT_TRUE(SamePixels(Shown("SmartButton33"), *HighLight(*Tint(*own, 8, 2, 8), 2)));
  if (AudioAvailable()) {
    // The fourth action of the first smart region is taken as the press sound. A null result of
    // the dynamic_cast means it is no TActionSound.
    const auto* pressSound = dynamic_cast<const TActionSound*>(button.SmartRegions()[0]->Actions().Items()[3].get());
    ASSERT_NE(pressSound, nullptr);
    EXPECT_TRUE(pressSound->Channel()->Playing());
  }
  SimulateMouseButton(G("SmartButton33"), false, kMouseLeft, 30, 12);
  EXPECT_TRUE(SamePixels(Shown("SmartButton33"), *Tint(*own, 8, 2, 8))) << "the release tints it again";
}

// Disabled because no mod is loaded. Grey is applied to the own picture, and a press changes
// neither the look nor opens the delete window. Once a mod is loaded, the shown pixmap is the own
// picture itself.
TEST_F(PictureButtons, ADisabledButtonIsGreyAndAPressDoesNothing) {
  TSmartButton& button = Button("SmartButton28");
  ASSERT_FALSE(G("SmartButton28").Enabled()) << "no mod is loaded";
  EXPECT_TRUE(SamePixels(Shown("SmartButton28"), *Grey(*button.PixMap())));
  SimulatePointerPress(G("SmartButton28"), kMouseLeft, 30, 12);
  EXPECT_TRUE(SamePixels(Shown("SmartButton28"), *Grey(*button.PixMap()))) << "no tint, no highlight";
  EXPECT_TRUE(shell_->HandlePending());
  EXPECT_FALSE(G("ChildWindow4").Shown());

  LoadMod();
  EXPECT_EQ(G("SmartButton28").Pixmap(), button.PixMap()) << "enabled: its own picture again";
}

// The button goes disabled while hovered and without a leave event. One after-event pass must grey
// it and take the hand pointer away.
TEST_F(PictureButtons, DisablingAButtonUnderThePointerLeavesNoTintBehind) {
  LoadMod();
  TSmartButton& button = Button("SmartButton28");
  SimulateMouseEnter(G("SmartButton28"), 30, 12);
  ASSERT_EQ(gui_->Pointer(), kPointerHand);
  App().state.mod.modPath.clear();
  shell_->AfterEvent(nullptr);
  EXPECT_TRUE(SamePixels(Shown("SmartButton28"), *Grey(*button.PixMap())));
  EXPECT_EQ(gui_->Pointer(), kPointerDefault);
}

// dialog is the window the press opens, and close leaves it without acting.
struct DialogButtonCase {
  const char* button;
  const char* dialog;
  void (*close)(PictureButtons&);
};

// Asks the window to close, then lets the program handle the request.
void CloseBox(PictureButtons& t, const char* window) {
  SimulateCloseRequest(t.G(window));
  t.shell_->HandlePending();
}

// The buttons whose press opens a dialog, which disables the main window while the
// mouse button is still down, and the way each dialog is left without doing anything.
const DialogButtonCase kDialogButtons[] = {
    {"SmartButton28", "ChildWindow4", [](PictureButtons& t) { t.Press("SmartButton38"); }},     // "Abbrechen"
    {"SmartButton27", "ChildWindow4_c5", [](PictureButtons& t) { t.Press("SmartButton44"); }},  // "Abbrechen"
    {"SmartButton26", "ChildWindow13", [](PictureButtons& t) { CloseBox(t, "ChildWindow13"); }},
    {"SmartButton31", "ChildWindow13", [](PictureButtons& t) { CloseBox(t, "ChildWindow13"); }},
};

class DialogButton : public PictureButtons, public ::testing::WithParamInterface<DialogButtonCase> {};

// The face is photographed before the press. The dialog opens and disables Window1 while the mouse
// button is still down. After release and close, the button must show its own pixmap, and the
// pixels must match the earlier photograph.
TEST_P(DialogButton, LetsGoOfTheHandAndThePressedLookOnceItsDialogIsOpen) {
  const DialogButtonCase& button = GetParam();
  LoadMod();
  const PixmapPtr own = Button(button.button).PixMap();
  const PixmapPtr face = Photograph(G(button.button));
  SimulatePointerPress(G(button.button), kMouseLeft, 30, 12);
  ASSERT_EQ(gui_->Pointer(), kPointerHand);
  ASSERT_TRUE(shell_->HandlePending());
  ASSERT_TRUE(G(button.dialog).Shown());
  ASSERT_FALSE(G("Window1").Enabled());
  SimulatePointerRelease(G(button.button), kMouseLeft, 30, 12);  // and off towards the dialog
  EXPECT_EQ(gui_->Pointer(), kPointerDefault) << "no hand over the dialog";
  button.close(*this);
  ASSERT_FALSE(G(button.dialog).Shown());
  EXPECT_EQ(gui_->Pointer(), kPointerDefault);
  EXPECT_EQ(G(button.button).Pixmap(), own);
  EXPECT_TRUE(SamePixels(*Photograph(G(button.button)), *face)) << "its own face, neither bright nor tinted";
}

INSTANTIATE_TEST_SUITE_P(Table, DialogButton, ::testing::ValuesIn(kDialogButtons),
                         [](const auto& info) { return std::string(info.param.button); });

class FirstStartButtons : public ShellFixture {
 protected:
  // With false, the program starts so that its first pass shows the settings dialog ChildWindow6,
  // which the test asserts.
  FirstStartButtons() : ShellFixture(false) {}
};

TEST_F(FirstStartButtons, ModCommandsAreGreyUnderTheSettingsDialogAndAfterItCloses) {
  shell_->HandlePending();
  ASSERT_TRUE(G("ChildWindow6").Shown());
  // A button counts as grey when its shown pixels equal Grey applied to its own picture.
  const auto grey = [this](const char* name) {
    const auto& button = dynamic_cast<TSmartButton&>(*G(name).Context());
    return SamePixels(*G(name).Pixmap(), *Grey(*button.PixMap()));
  };
  EXPECT_TRUE(grey("SmartButton28")) << "disabled while the dialog had disabled the whole window";
  SimulateCloseRequest(G("ChildWindow6"));
  shell_->HandlePending();
  EXPECT_TRUE(grey("SmartButton28"));
  // SmartButton28 stays grey because no mod is loaded, while SmartButton25 needs no mod and turns
  // enabled.
  EXPECT_FALSE(grey("SmartButton25"));
}

// With Window1 disabled by the about window, the press is still handled (Press returns true).
// TextArea5 keeps "Freier Ordner :" rather than the "Backup Ordner :" that SmartButton32 sets when
// it is enabled.
TEST_F(PictureButtons, ButtonsOfTheMainWindowDoNothingWhileADialogHasItDisabled) {
  OpenFromMenu("Window1#Info");
  ASSERT_FALSE(G("Window1").Enabled());
  EXPECT_TRUE(Press("SmartButton32"));
  EXPECT_EQ(G("TextArea5").GetText(), "Freier Ordner :");
}

}  // namespace
}  // namespace strohvik
