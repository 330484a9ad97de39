/*
 * Each savegame's vehicles.xml yields the mods it uses with their vehicle files, and each mod name
 * is looked up among the folder's zip archives, exactly and regardless of case. ProblemsOfFile is
 * asked only for an archive whose name matches exactly, and the mod is missing when none matches
 * exactly or that archive has a code from kUnloadable. The public variants differ only in where
 * the problems come from: the records of a full check, a fresh loading check per archive, or none
 * at all.
 */
#include "modcheck/savegame_check.h"

#include <algorithm>
#include <optional>
#include <set>

#include "modcheck/archive_check.h"
#include "modcheck/archive_name.h"
#include "modcheck/savegame_folders.h"
#include "modcheck/savegame_problems.h"
#include "modcheck/savegame_vehicles.h"
#include "platform/file_system.h"
#include "platform/host_path.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace strohvik {
namespace {

// The codes of an archive the game does not load at all; the others leave it loadable.
const std::set<std::string> kUnloadable = {"damaged",  "mod-pack",   "moddesc-unreadable", "name-invalid",
                                           "nested",   "no-moddesc", "not-zip",            "unreadable"};

// The mod name the game gives the archive of this file name; none for other files.
std::optional<std::string> ModNameOf(const std::string& fileName) {
  // Zip by extension in any letter case, but not a name that begins with a dot: "Trailer.ZIP"
  // gives "Trailer", ".zip" gives nothing.
  if (AsciiLower(Extension(fileName)) != "zip" || fileName.find('.') == 0) return std::nullopt;
  return WithoutExtension(fileName);
}

// The mods folder by the names the game looks up, exactly and regardless of case.
struct FolderNames {
  std::map<std::string, std::string> exact;     // mod name -> file name
  std::map<std::string, std::string> caseless;  // lower-case mod name -> file name
};

FolderNames NamesOf(const std::vector<std::string>& fileNames) {
  FolderNames names;
  for (const std::string& fileName : fileNames) {
    const auto mod = ModNameOf(fileName);
    if (!mod) continue;
    // emplace keeps the first file of a name, so of "Mod.zip" and "mod.zip" the caseless map keeps
    // whichever comes first in the list.
    names.exact.emplace(*mod, fileName);
    names.caseless.emplace(AsciiLower(*mod), fileName);
  }
  return names;
}

std::optional<MissingMod> WhyMissing(const std::string& mod, const FolderNames& names, const ProblemsOfFile& problemsOf) {
  MissingMod missing{mod, {}, {}, {}, {}};
  const auto exact = names.exact.find(mod);
  if (exact == names.exact.end()) {
    const auto caseless = names.caseless.find(AsciiLower(mod));
    // Reached only without an exact match, so a caseless hit differs in letter case alone and is
    // offered as the archive meant.
    if (caseless != names.caseless.end()) missing.meantArchive = caseless->second;
    return missing;
  }
  for (const Problem& problem : problemsOf(exact->second)) {
    // The first unloadable problem supplies the refusal; an archive with only other problems
    // loads, so its mod is not missing.
    if (!kUnloadable.contains(problem.code)) continue;
    missing.archive = exact->second;
    missing.refusal = problem.text;
    return missing;
  }
  return std::nullopt;
}

SavegameRecord CheckSavegame(const SavegameFolder& folder, const FolderNames& names, const ProblemsOfFile& problemsOf) {
  const SavegameVehicles vehicles = ReadSavegameVehicles(VehiclesFileOf(folder));
  SavegameRecord record{folder.name, {}, {}, vehicles.baseVehicles.size(), {}};
  for (const auto& [mod, files] : vehicles.modVehicles) {
    record.uses[mod] = files.size();
    auto missing = WhyMissing(mod, names, problemsOf);
    if (!missing) continue;
    missing->vehicles = files;
    record.problems.push_back(MissingModProblem(*missing));
    record.missing.push_back(std::move(*missing));
  }
  // Appended after every missing-mod problem of the savegame.
  if (vehicles.state == VehiclesFile::CutShort) record.problems.push_back(UnreadableVehiclesProblem());
  return record;
}

}  // namespace

std::vector<SavegameRecord> CheckSavegames(const std::string& modsFolder, const std::vector<std::string>& fileNames,
                                           const ProblemsOfFile& problemsOf) {
  const FolderNames names = NamesOf(fileNames);
  std::vector<SavegameRecord> records;
  for (const SavegameFolder& folder : SavegameFolders(modsFolder)) records.push_back(CheckSavegame(folder, names, problemsOf));
  return records;
}

std::vector<SavegameRecord> CheckSavegames(const std::string& modsFolder, const std::vector<InspectionRecord>& records) {
  std::map<std::string, const InspectionRecord*> byName;
  // A file name seen twice keeps its first record, and the map hands the names on in sorted order.
  for (const InspectionRecord& record : records) byName.emplace(FileNameOf(record.file), &record);
  std::vector<std::string> fileNames;
  for (const auto& entry : byName) fileNames.push_back(entry.first);
  return CheckSavegames(modsFolder, fileNames, [&byName](const std::string& fileName) {
    // at cannot miss, as only names from fileNames reach problemsOf; a record without problems
    // counts as loadable.
    return byName.at(fileName)->problems.value_or(Problems{});
  });
}

std::vector<SavegameRecord> CheckSavegamesOfFolder(const std::string& modsFolder) {
  return CheckSavegames(modsFolder, ListFolder(modsFolder), [&modsFolder](const std::string& fileName) {
    // Called only for archives whose name a savegame uses exactly, so only those are read.
    return LoadingProblems(HostPath(JoinPath(modsFolder, fileName)));
  });
}

std::vector<SavegameRecord> ReadSavegameUses(const std::string& modsFolder) {
  // With no problems for any file, a mod counts as missing only when no archive bears its name.
  return CheckSavegames(modsFolder, ListFolder(modsFolder), [](const std::string&) { return Problems{}; });
}

std::vector<std::string> MissingNames(const SavegameRecord& savegame) {
  std::vector<std::string> names;
  for (const MissingMod& mod : savegame.missing) names.push_back(mod.name);
  return names;
}

std::vector<std::string> UsedBy(const std::vector<SavegameRecord>& savegames, const std::string& fileName) {
  std::vector<std::string> users;
  const auto mod = ModNameOf(fileName);
  // A file that is no zip archive by its name is used by no savegame.
  if (!mod) return users;
  for (const SavegameRecord& savegame : savegames) {
    if (savegame.uses.contains(*mod)) users.push_back(savegame.savegame);
  }
  return users;
}

}  // namespace strohvik
