/*
 * Builds the German texts of the two savegame problems. A missing mod's text says how many
 * vehicles need the mod and of which kinds, and why the game would not load it; the case-differing
 * archive name is carried along as the suggestion.
 */
#include "modcheck/savegame_problems.h"

#include <utility>

namespace strohvik {
namespace {

// More kinds of vehicle than this are summed up, so the text stays readable.
constexpr size_t kVehicleKindsNamed = 5;

// "kipper.xml, 2× anhaenger.xml", in the savegame's order.
std::string VehicleKinds(const std::vector<std::string>& vehicles) {
  std::vector<std::pair<std::string, size_t>> kinds;
  for (const std::string& vehicle : vehicles) {
    auto kind = kinds.begin();
    while (kind != kinds.end() && kind->first != vehicle) ++kind;
    if (kind == kinds.end()) kinds.emplace_back(vehicle, 1);
    else ++kind->second;
  }
  std::string text;
  for (size_t index = 0; index < kinds.size() && index < kVehicleKindsNamed; ++index) {
    const auto& [file, count] = kinds[index];
    // An empty vehicle file name is shown as "?".
    text += (index > 0 ? ", " : "") + (count > 1 ? std::to_string(count) + "× " : "") + (file.empty() ? "?" : file);
  }
  // Only the first five kinds are written; the trailing ", …" marks that more exist.
  return kinds.size() > kVehicleKindsNamed ? text + ", …" : text;
}

std::string WhyMissing(const MissingMod& mod) {
  // A refused archive is reported before a case-differing name, and absence comes last.
  if (!mod.archive.empty()) return "Das Spiel lädt „" + mod.archive + "“ nicht: " + mod.refusal;
  if (!mod.meantArchive.empty()) {
    return "Im Mods-Ordner liegt nur „" + mod.meantArchive + "“, und das Spiel unterscheidet Groß- und "
           "Kleinschreibung. Bitte das Archiv in „" + mod.name + ".zip“ umbenennen.";
  }
  return "Im Mods-Ordner gibt es kein „" + mod.name + ".zip“.";
}

}  // namespace

// Singular only for exactly one; 0 takes the plural.
std::string VehicleCount(size_t count) { return std::to_string(count) + (count == 1 ? " Fahrzeug" : " Fahrzeuge"); }

Problem MissingModProblem(const MissingMod& mod) {
  return {"missing-mod",
          "Der Spielstand braucht den Mod „" + mod.name + "“ für " + VehicleCount(mod.vehicles.size()) + " (" +
              VehicleKinds(mod.vehicles) + "). " + WhyMissing(mod) +
              " Beim Laden lässt das Spiel diese Fahrzeuge ohne Meldung weg, und das nächste Speichern löscht sie "
              "für immer.",
          {.meantArchive = mod.meantArchive}};
}

Problem UnreadableVehiclesProblem() {
  return {"vehicles-unreadable",
          "Die vehicles.xml des Spielstands ist leer, unvollständig oder beschädigt; gezählt sind nur die Fahrzeuge "
          "vor dem Fehler. Das Spiel lädt davon womöglich keines."};
}

}  // namespace strohvik
