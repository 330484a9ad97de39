#pragma once
// Where the game keeps its savegames: folders "savegame1", "savegame2", ... in the same
// folder as the mods folder (the player's "My Games\FarmingSimulator2011").

#include <string>
#include <vector>

namespace strohvik {

struct SavegameFolder {
  std::string name;  // "savegame3"
  std::string path;  // system path
};

// The savegame folders beside the mods folder (a system path, with or without a final
// separator), in the order of their numbers; none when there are none or the parent
// cannot be listed.
std::vector<SavegameFolder> SavegameFolders(const std::string& modsFolder);
// The system path of the vehicles.xml of a savegame folder.
std::string VehiclesFileOf(const SavegameFolder& savegame);

}  // namespace strohvik
