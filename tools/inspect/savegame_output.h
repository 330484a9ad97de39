#pragma once
// A savegame's record in the inspector's report formats.

#include <string>

#include "modcheck/savegame_check.h"

namespace strohvik {

// One JSON object; "uses" is an object of mod names and vehicle counts.
std::string JsonSavegame(const SavegameRecord& savegame);
// The header row of the savegames' table and one row of it, without line ends; "uses"
// joins name=count with "|".
std::string CsvSavegameHeader();
std::string CsvSavegame(const SavegameRecord& savegame);

}  // namespace strohvik
