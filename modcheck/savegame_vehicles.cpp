/*
 * Reads a savegame's vehicles.xml into the vehicles it names, split into mod vehicles grouped by
 * mod name and the game's own vehicles. ReadSavegameVehicles parses the file and marks it whole
 * only when the last real tag closes the root at level 0. It then takes the filename of each
 * vehicle element in document order. AddVehicle splits a "$moddir$" path at its first slash or
 * backslash into the mod name and the file inside the mod.
 */
#include "modcheck/savegame_vehicles.h"

#include <string_view>

#include "modcheck/entity_text.h"
#include "platform/file_system.h"
#include "platform/utf8_text.h"
#include "xml/xml_attributes.h"
#include "xml/xml_file.h"

namespace strohvik {
namespace {

constexpr std::string_view kModFolder = "$moddir$";
constexpr char kRootName[] = "careerVehicles";

bool IsElement(const XMLNode& node, std::string_view name) {
  // A self-closing vehicle element counts as well as an opening tag. Its end tag does not count,
  // so no vehicle is taken twice.
  return node.name == name && (node.typ == kStartTag || node.typ == kEmptyElementTag);
}

// The bytes are whatever the declaration says, most often ISO-8859-1; names are
// compared with the mods folder's, which are UTF-8.
std::string FileNameOf(const XMLNode& vehicle) {
  const std::string value = ReadAttribute(vehicle.values, "filename");
  // A filename of "0" becomes empty, and the caller drops it.
  return value == "0" ? std::string() : WithoutEntities(AsUtf8(value));
}

void AddVehicle(const std::string& file, SavegameVehicles& vehicles) {
  if (!file.starts_with(kModFolder)) {
    vehicles.baseVehicles.push_back(file);
    return;
  }
  const std::string inMods = file.substr(kModFolder.size());
  const size_t separator = inMods.find_first_of("/\\");
  const std::string mod = inMods.substr(0, separator);
  // Without a separator the whole rest is the mod name and the file is empty; for example
  // "$moddir$Kipper" gives mod Kipper with file "".
  vehicles.modVehicles[mod].push_back(separator == std::string::npos ? std::string() : inMods.substr(separator + 1));
}

// A file the game finished writing ends with the root's end tag.
bool EndsWhole(const XMLNodeList& tags) {
  for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) {
    // Walking back from the end, markup tags are passed over. The first end tag found must be the
    // root's at level 0; any other tag means the file is not whole.
    if ((*tag)->typ == kEndTag) return (*tag)->name == kRootName && (*tag)->ebene == 0;
    if ((*tag)->typ != kMarkupTag) return false;
  }
  return false;
}

}  // namespace

SavegameVehicles ReadSavegameVehicles(const std::string& file) {
  SavegameVehicles vehicles;
  // A missing file leaves the state Absent and no vehicles.
  if (!IsFile(file)) return vehicles;
  XMLFile document;
  const bool parsed = document.Open(file) == 1;
  // Vehicles are still collected after a failed parse, from whatever tags were read.
  vehicles.state = parsed && EndsWhole(document.taglist) ? VehiclesFile::Whole : VehiclesFile::CutShort;
  for (const XMLNodePtr& tag : document.taglist) {
    if (!IsElement(*tag, "vehicle")) continue;
    const std::string name = FileNameOf(*tag);
    if (!name.empty()) AddVehicle(name, vehicles);
  }
  return vehicles;
}

}  // namespace strohvik
