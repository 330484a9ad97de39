/*
 * Savegames are sought in the parent of the mods folder, taking every subfolder whose name starts
 * with the prefix in any letter case, sorted by the number after that prefix.
 */
#include "modcheck/savegame_folders.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "platform/file_system.h"
#include "platform/host_path.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace strohvik {
namespace {

constexpr std::string_view kPrefix = "savegame";

std::string ParentOf(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return FolderPart(SystemPath(AbsoluteHostPath(folder)));
}

bool IsSavegameName(const std::string& name) {
  return name.size() >= kPrefix.size() && EqualsIgnoringAsciiCase(std::string_view(name).substr(0, kPrefix.size()), kPrefix);
}

// "savegame10" after "savegame9": the number after the prefix, then the name.
std::tuple<size_t, std::string_view, std::string_view> OrderOf(const SavegameFolder& savegame) {
  const std::string_view rest = std::string_view(savegame.name).substr(kPrefix.size());
  // digits is the length of the leading run of digits, and start skips its leading zeros:
  // "savegame007" gives (1, "7") and "savegame10" gives (2, "10"), so a shorter number sorts first
  // and equal lengths compare as numbers. No digits give (0, ""), as "savegame0" does, and the
  // full name breaks such ties.
  const size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
  const size_t start = std::min(rest.find_first_not_of('0'), digits);
  return {digits - start, rest.substr(start, digits - start), savegame.name};
}

}  // namespace

std::vector<SavegameFolder> SavegameFolders(const std::string& modsFolder) {
  const std::string parent = ParentOf(modsFolder);
  std::vector<SavegameFolder> savegames;
  for (const std::string& name : ListFolder(parent)) {
    const std::string path = JoinPath(parent, name);
    if (IsSavegameName(name) && IsFolder(path)) savegames.push_back({name, path});
  }
  std::sort(savegames.begin(), savegames.end(),
            [](const SavegameFolder& a, const SavegameFolder& b) { return OrderOf(a) < OrderOf(b); });
  return savegames;
}

std::string VehiclesFileOf(const SavegameFolder& savegame) { return JoinPath(savegame.path, "vehicles.xml"); }

}  // namespace strohvik
