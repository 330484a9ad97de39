#pragma once
// The savegames as the window lists them: the mods each one needs, and the archives of
// the mods folder that none of them needs.

#include <string>
#include <vector>

#include "modcheck/check_rows.h"
#include "modcheck/savegame_check.h"

namespace strohvik {

// The cells (Spielstand, Mod, Fahrzeuge, Zustand) of one row per mod a savegame uses, in
// the savegames' order; the state is empty where the game loads the mod. A savegame
// that uses no mod, or whose vehicles could not be read, has a row that says so.
std::vector<std::vector<std::string>> SavegameRows(const std::vector<SavegameRecord>& savegames);

// The rows of every file no savegame uses, in the records' order: its problem rows, or
// one row "keine Probleme" that no repair acts on. Without savegames no file is used.
std::vector<CheckRow> UnusedRows(const std::vector<CheckRow>& rows, const std::vector<InspectionRecord>& records,
                                 const std::vector<SavegameRecord>& savegames);

}  // namespace strohvik
