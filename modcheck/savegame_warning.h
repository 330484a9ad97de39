#pragma once
// What the window tells a player before the game throws vehicles away: before the start,
// the savegames that miss mods; before a mod is deleted or moved out of the mods folder,
// the savegames that use it.

#include <string>
#include <vector>

#include "modcheck/savegame_check.h"

namespace strohvik {

// Why the game would not load the mod, in a few words: "fehlt im Mods-Ordner",
// "„Kipper.zip“ lädt nicht", or the archive meant when only the letter case differs.
std::string MissingReason(const MissingMod& mod);
// Each savegame that misses a mod, with each such mod, the vehicles it would lose and
// why; empty when no savegame misses one.
std::string StartWarning(const std::vector<SavegameRecord>& savegames);
// "Fahrzeuge in savegame1 (3), savegame3 (1)": the vehicles of the archive named fileName
// in each savegame that uses it; empty when none does. Short, for one line of a window.
std::string UsedByLine(const std::vector<SavegameRecord>& savegames, const std::string& fileName);

}  // namespace strohvik
