#pragma once
// What a savegame's vehicles.xml holds: the vehicles the player bought, each named by its
// file. A mod's vehicle is written as "$moddir$" + the mod's name (its archive's name
// without ".zip") + "/" + its file inside the mod; the game's own vehicles by their path
// below the game's data folder.

#include <map>
#include <string>
#include <vector>

namespace strohvik {

enum class VehiclesFile { Absent, Whole, CutShort };

struct SavegameVehicles {
  VehiclesFile state = VehiclesFile::Absent;
  // Mod name -> the file of each of its vehicles, in the order of the savegame.
  std::map<std::string, std::vector<std::string>> modVehicles;
  std::vector<std::string> baseVehicles;
};

// Reads the vehicles.xml at the system path file. Names are UTF-8 whatever the file's
// declaration; a file cut short or damaged gives the vehicles before the fault.
SavegameVehicles ReadSavegameVehicles(const std::string& file);

}  // namespace strohvik
