#pragma once
// Which mods each savegame needs, and which of them the game would not load from the mods
// folder: when the game loads a savegame it leaves out every vehicle of such a mod
// without a word, and its next save writes only the vehicles left. Nothing here writes
// into a savegame.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "modcheck/inspection_record.h"
#include "modcheck/problem.h"
#include "modcheck/savegame_problems.h"

namespace strohvik {

struct SavegameRecord {
  std::string savegame;                // the folder's name, "savegame1"
  std::map<std::string, size_t> uses;  // mod name -> its vehicles in the savegame
  std::vector<MissingMod> missing;     // the mods used that the game would not load, in name order
  size_t baseVehicles = 0;             // the game's own vehicles
  Problems problems;                   // "missing-mod" for each missing mod, "vehicles-unreadable"
};

// The problems the check found for the file or folder of this name in the mods folder.
using ProblemsOfFile = std::function<Problems(const std::string& fileName)>;

// The savegames beside the mods folder (a system path) against the names in it. A mod is
// missing when no archive bears its name exactly (the game looks names up with their
// letter case) or when the game would not load the archive of that name.
std::vector<SavegameRecord> CheckSavegames(const std::string& modsFolder, const std::vector<std::string>& fileNames,
                                           const ProblemsOfFile& problemsOf);
// Against the records of a check of the whole mods folder.
std::vector<SavegameRecord> CheckSavegames(const std::string& modsFolder, const std::vector<InspectionRecord>& records);
// Reads only the archives the savegames use, and of each only what decides whether the
// game loads it, so that it costs little before a game start.
std::vector<SavegameRecord> CheckSavegamesOfFolder(const std::string& modsFolder);
// Which mods the savegames use, without reading any archive: the missing are only those
// the folder lacks.
std::vector<SavegameRecord> ReadSavegameUses(const std::string& modsFolder);

// The savegames that use the mod of the archive named fileName, in their order.
std::vector<std::string> UsedBy(const std::vector<SavegameRecord>& savegames, const std::string& fileName);
// The names of the missing mods.
std::vector<std::string> MissingNames(const SavegameRecord& savegame);

}  // namespace strohvik
