/*
 * Puts the savegames' missing and used mods into German text for the window. MissingReason gives
 * the short reason shown both by StartWarning and by the savegame rows. UsedByLine lists the
 * vehicle count per savegame for one archive.
 */
#include "modcheck/savegame_warning.h"

#include "platform/paths.h"

namespace strohvik {

std::string MissingReason(const MissingMod& mod) {
  // Checked in this order: an archive of that name that the game refuses, then an archive that
  // matches only in other letter case, then nothing at all.
  if (!mod.archive.empty()) return "„" + mod.archive + "“ lädt nicht";
  if (!mod.meantArchive.empty()) return "im Mods-Ordner nur „" + mod.meantArchive + "“";
  return "fehlt im Mods-Ordner";
}

std::string StartWarning(const std::vector<SavegameRecord>& savegames) {
  std::string list;
  for (const SavegameRecord& savegame : savegames) {
    if (savegame.missing.empty()) continue;
    list += "\n" + savegame.savegame + ":\n";
    for (const MissingMod& mod : savegame.missing) {
      list += "    " + mod.name + ": " + VehicleCount(mod.vehicles.size()) + " (" + MissingReason(mod) + ")\n";
    }
  }
  // When no savegame misses a mod, there is no warning at all, not even the heading.
  if (list.empty()) return list;
  return "Diese Spielstände brauchen Mods, die das Spiel nicht laden wird. Es lässt deren Fahrzeuge ohne Meldung "
         "weg, und das nächste Speichern löscht sie für immer.\n" + list;
}

std::string UsedByLine(const std::vector<SavegameRecord>& savegames, const std::string& fileName) {
  // Only an archive the game loads by this name.
  if (UsedBy(savegames, fileName).empty()) return {};
  // The savegames' uses are keyed by mod name, which is the archive name without its extension;
  // for example "Kipper.zip" gives "Kipper".
  const std::string mod = WithoutExtension(fileName);
  std::string line;
  for (const SavegameRecord& savegame : savegames) {
    const auto use = savegame.uses.find(mod);
    if (use == savegame.uses.end()) continue;
    line += (line.empty() ? "Fahrzeuge in " : ", ") + savegame.savegame + " (" + std::to_string(use->second) + ")";
  }
  return line;
}

}  // namespace strohvik
