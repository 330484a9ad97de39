#pragma once
// The savegame problems in words for the player.

#include <string>
#include <vector>

#include "modcheck/problem.h"

namespace strohvik {

// A mod a savegame uses that the game would not load.
struct MissingMod {
  std::string name;                   // as the savegame writes it
  std::vector<std::string> vehicles;  // the file in the mod of each vehicle that would be lost
  std::string archive;                // the archive of that name the game refuses; empty: there is none
  std::string refusal;                // why the game refuses it
  std::string meantArchive;           // an archive whose name differs only in letter case
};

// "1 Fahrzeug", "3 Fahrzeuge".
std::string VehicleCount(size_t count);
// "missing-mod"; its suggestion names the archive meant.
Problem MissingModProblem(const MissingMod& mod);
// "vehicles-unreadable": the vehicles.xml is empty, cut short or damaged.
Problem UnreadableVehiclesProblem();

}  // namespace strohvik
