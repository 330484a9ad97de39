// The "Mods Prüfen" window: the check of the mods folder, its progress, its result and
// the repairs, and the window that asks before a repair.
#include "app/repair_buttons.h"
#include "app/windows.h"

namespace strohvik {
namespace {

using K = GadgetKind;

// Background texture shared by the panels of both windows.
constexpr const char* kAluminium = "Images/gebuerstetealuminiumtextur.png";
constexpr const char* kWindowIcon = "Images\\16x16-images.png";
// Gadgets anchored to the left and bottom edges. kBottomWide also adds the right edge, for gadgets
// that span the width.
constexpr int kBottomLeft = kAnchorLeft | kAnchorBottom;
constexpr int kBottomWide = kAnchorLeft | kAnchorRight | kAnchorBottom;

// Each entry's parent comes earlier in the array: window, then panel, then its gadgets. The five
// repair buttons carry no text here; BuildModsCheckWindow sets it from kRepairButtons. The top
// table is the only child besides the panel with kAnchorAll, while everything below it is anchored
// to the bottom.
const GadgetSpec kModsCheckWindow[] = {
    {.name = "ModsPruefen", .kind = K::Window, .parent = nullptr, .shape = {0, 0, 760, 562}, .text = "Mods Prüfen",
     .style = kWindowTitleBar | kWindowResizable | kWindowClientSize | kWindowCentred, .picture = kWindowIcon},
    {.name = "ModsPruefenPanel", .kind = K::Panel, .parent = "ModsPruefen", .shape = {0, 0, 760, 562},
     .picture = kAluminium, .anchor = kAnchorAll},
    {.name = "ModsPruefenUnbenutzt", .kind = K::CheckBox, .parent = "ModsPruefenPanel", .shape = {8, 6, 320, 22},
     .text = "Von keinem Spielstand benutzt"},
    {.name = "ModsPruefenTabelle", .kind = K::Table, .parent = "ModsPruefenPanel", .shape = {8, 32, 744, 200},
     .anchor = kAnchorAll},
    {.name = "ModsPruefenSpielstaendeTitel", .kind = K::Label, .parent = "ModsPruefenPanel",
     .shape = {8, 240, 744, 18}, .text = "Spielstände", .anchor = kBottomLeft},
    {.name = "ModsPruefenSpielstaende", .kind = K::Table, .parent = "ModsPruefenPanel", .shape = {8, 260, 744, 170},
     .anchor = kBottomWide},
    {.name = "ModsPruefenUmbenennen", .kind = K::Button, .parent = "ModsPruefenPanel", .shape = {8, 438, 140, 26},
     .anchor = kBottomLeft},
    {.name = "ModsPruefenInsBackup", .kind = K::Button, .parent = "ModsPruefenPanel", .shape = {159, 438, 140, 26},
     .anchor = kBottomLeft},
    {.name = "ModsPruefenAuspacken", .kind = K::Button, .parent = "ModsPruefenPanel", .shape = {310, 438, 140, 26},
     .anchor = kBottomLeft},
    {.name = "ModsPruefenNeuPacken", .kind = K::Button, .parent = "ModsPruefenPanel", .shape = {461, 438, 140, 26},
     .anchor = kBottomLeft},
    {.name = "ModsPruefenWegraeumen", .kind = K::Button, .parent = "ModsPruefenPanel", .shape = {612, 438, 140, 26},
     .anchor = kBottomLeft},
    {.name = "ModsPruefenFortschritt", .kind = K::ProgressBar, .parent = "ModsPruefenPanel",
     .shape = {8, 474, 420, 22}, .anchor = kBottomWide},
    {.name = "ModsPruefenGanz", .kind = K::CheckBox, .parent = "ModsPruefenPanel", .shape = {438, 474, 190, 22},
     .text = "Archive ganz prüfen", .anchor = kAnchorRight | kAnchorBottom},
    {.name = "ModsPruefenAbbrechen", .kind = K::Button, .parent = "ModsPruefenPanel", .shape = {636, 472, 116, 26},
     .text = "Abbrechen", .anchor = kAnchorRight | kAnchorBottom},
    {.name = "ModsPruefenZusammenfassung", .kind = K::Label, .parent = "ModsPruefenPanel",
     .shape = {8, 506, 744, 22}, .text = "", .style = kLabelFrameThin, .colour = kWhite, .textColour = kBlack,
     .anchor = kBottomWide},
    {.name = "ModsPruefenStatus", .kind = K::Label, .parent = "ModsPruefenPanel", .shape = {8, 532, 744, 22},
     .text = "", .style = kLabelFrameThin, .colour = kWhite, .textColour = kBlack, .anchor = kBottomWide},
};

// Asks once before a repair, naming what it will do.
const GadgetSpec kRepairQuestionWindow[] = {
    {.name = "ModsPruefenFrage", .kind = K::Window, .parent = nullptr, .shape = {0, 0, 440, 170},
     .text = "Mods Prüfen", .style = kWindowTitleBar | kWindowClientSize | kWindowCentred, .picture = kWindowIcon},
    {.name = "ModsPruefenFragePanel", .kind = K::Panel, .parent = "ModsPruefenFrage", .shape = {0, 0, 440, 170},
     .picture = kAluminium},
    {.name = "ModsPruefenFrageText", .kind = K::TextArea, .parent = "ModsPruefenFragePanel",
     .shape = {10, 10, 420, 110}, .style = kTextAreaWordWrap},
    {.name = "ModsPruefenJa", .kind = K::Button, .parent = "ModsPruefenFragePanel", .shape = {196, 132, 110, 28},
     .text = "Ja"},
    {.name = "ModsPruefenNein", .kind = K::Button, .parent = "ModsPruefenFragePanel", .shape = {320, 132, 110, 28},
     .text = "Abbrechen"},
};

}  // namespace

// The question window is a separate top-level window (parent nullptr). AskForRepair shows it and
// disables this one. The first table's three columns follow the order of the cells AddNextShare
// adds: file, problem, hint.
void BuildModsCheckWindow(TGui& gui) {
  BuildGadgets(gui, kModsCheckWindow);
  BuildGadgets(gui, kRepairQuestionWindow);
  gui.Get("ModsPruefenTabelle").SetColumns({{"Datei", 180}, {"Problem", 0}, {"Hinweis", 220}});
  gui.Get("ModsPruefenSpielstaende")
      .SetColumns({{"Spielstand", 110}, {"Mod", 220}, {"Fahrzeuge", 80}, {"Zustand", 0}});
  // Every repair button starts disabled. ShowRepairButtons enables one only once a selected row
  // has a plan of its kind.
  for (const RepairButton& button : kRepairButtons) {
    TGadget& gadget = gui.Get(button.gadget);
    gadget.SetText(RepairButtonText(button.kind));
    gadget.SetEnabled(false);
  }
}

}  // namespace strohvik
