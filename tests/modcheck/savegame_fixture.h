#pragma once
// Savegame folders as the game writes them: "savegameN" beside the mods folder, with a
// careerSavegame.xml and a vehicles.xml in ISO-8859-1 under its declaration, names with
// the characters XML reserves as entities, vehicles with their attachments, and items
// (pallets, bales) that are no vehicles.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace strohvik::savegametest {

// The vehicle file of the count vehicles of one mod, as the savegame names them.
inline std::vector<std::string> ModVehicles(const std::string& mod, const std::string& file, size_t count) {
  return std::vector<std::string>(count, "$moddir$" + mod + "/" + file);
}

// The vehicle files of several parts, one after another.
inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// UTF-8 as the game writes it: ISO-8859-1, with "&", "<", ">" and '"' as entities.
inline std::string GameText(const std::string& utf8) {
  std::string bytes;
  for (size_t at = 0; at < utf8.size(); ++at) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte == 0xc3 && at + 1 < utf8.size()) {
      bytes += static_cast<char>(0xc0 | (static_cast<unsigned char>(utf8[++at]) & 0x3f));
    } else if (utf8[at] == '&') {
      bytes += "&amp;";
    } else if (utf8[at] == '<') {
      bytes += "&lt;";
    } else if (utf8[at] == '>') {
      bytes += "&gt;";
    } else if (utf8[at] == '"') {
      bytes += "&quot;";
    } else {
      bytes += utf8[at];
    }
  }
  return bytes;
}

// The bytes of a vehicles.xml holding a vehicle for each file, in that order.
inline std::string VehiclesXml(const std::vector<std::string>& vehicleFiles) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"iso-8859-1\" standalone=\"no\" ?>\n<careerVehicles>\n";
  for (size_t index = 0; index < vehicleFiles.size(); ++index) {
    const std::string at = std::to_string(100 + index % 400) + ".25";
    xml += "    <vehicle filename=\"" + GameText(vehicleFiles[index]) + "\" isAbsolute=\"true\" xPosition=\"" + at +
           "\" yPosition=\"86.1\" zPosition=\"-" + at + "\" yRotation=\"1.57\" absXRotation=\"0\" "
           "fuelFillLevel=\"250\" fillLevel=\"0\" fillType=\"wheat\">\n"
           "        <attachment id=\"" + std::to_string(index) + "\" jointIndex=\"0\" moveDown=\"true\" />\n"
           "    </vehicle>\n";
  }
  xml += "    <item className=\"FillablePallet\" filename=\"data/maps/models/objects/pallets/woolPallet.i3d\" "
         "position=\"12.5 86.1 -40\" rotation=\"0 0 0\" fillLevel=\"1000\" />\n"
         "    <item className=\"Bale\" filename=\"data/maps/models/objects/strawbale/strawbaleBaler.i3d\" "
         "position=\"14 86 -41\" rotation=\"0 1.2 0\" fillLevel=\"4000\" />\n"
         "</careerVehicles>\n";
  return xml;
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A savegame folder with the game's career file and the vehicles given.
inline void WriteSavegame(const std::filesystem::path& folder, const std::vector<std::string>& vehicleFiles) {
  WriteBytes(folder / "careerSavegame.xml",
             "<?xml version=\"1.0\" encoding=\"iso-8859-1\" standalone=\"no\" ?>\n"
             "<careerSavegame revision=\"2\" valid=\"true\">\n    <settings><money>125000</money></settings>\n"
             "</careerSavegame>\n");
  WriteBytes(folder / "vehicles.xml", VehiclesXml(vehicleFiles));
}

}  // namespace strohvik::savegametest
