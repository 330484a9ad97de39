// The "Mods Prüfen" window: the check of the mods folder, its progress and its result.
#include "app/windows.h"

namespace strohvik {
namespace {

using K = GadgetKind;

constexpr const char* kAluminium = "Images/gebuerstetealuminiumtextur.png";

const GadgetSpec kModsCheckWindow[] = {
    {.name = "ModsPruefen", .kind = K::Window, .parent = nullptr, .shape = {0, 0, 760, 440}, .text = "Mods Prüfen",
     .style = kWindowTitleBar | kWindowResizable | kWindowClientSize | kWindowCentred,
     .picture = "Images\\16x16-images.png"},
    {.name = "ModsPruefenPanel", .kind = K::Panel, .parent = "ModsPruefen", .shape = {0, 0, 760, 440},
     .picture = kAluminium, .anchor = kAnchorAll},
    {.name = "ModsPruefenTabelle", .kind = K::Table, .parent = "ModsPruefenPanel", .shape = {8, 8, 744, 338},
     .anchor = kAnchorAll},
    {.name = "ModsPruefenFortschritt", .kind = K::ProgressBar, .parent = "ModsPruefenPanel",
     .shape = {8, 354, 420, 22}, .anchor = kAnchorLeft | kAnchorRight | kAnchorBottom},
    {.name = "ModsPruefenGanz", .kind = K::CheckBox, .parent = "ModsPruefenPanel", .shape = {438, 354, 190, 22},
     .text = "Archive ganz prüfen", .anchor = kAnchorRight | kAnchorBottom},
    {.name = "ModsPruefenAbbrechen", .kind = K::Button, .parent = "ModsPruefenPanel", .shape = {636, 352, 116, 26},
     .text = "Abbrechen", .anchor = kAnchorRight | kAnchorBottom},
    {.name = "ModsPruefenZusammenfassung", .kind = K::Label, .parent = "ModsPruefenPanel",
     .shape = {8, 386, 744, 22}, .text = "", .style = kLabelFrameThin, .colour = kWhite, .textColour = kBlack,
     .anchor = kAnchorLeft | kAnchorRight | kAnchorBottom},
};

}  // namespace

void BuildModsCheckWindow(TGui& gui) {
  BuildGadgets(gui, kModsCheckWindow);
  gui.Get("ModsPruefenTabelle").SetColumns({{"Datei", 180}, {"Problem", 0}, {"Hinweis", 220}});
}

}  // namespace strohvik
