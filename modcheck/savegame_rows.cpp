/*
 * Turns the savegame records into the window's table rows. SavegameRows gives one row per mod a
 * savegame uses, with its state taken from the savegame's missing list, then one row per other
 * problem. UnusedRows picks out the check rows of the files that no savegame uses. StateOf links
 * the two record lists by mod name, and UnusedRows matches archive files to savegames through
 * FileNameOf and UsedBy.
 */
#include "modcheck/savegame_rows.h"

#include <map>

#include "modcheck/archive_name.h"
#include "modcheck/savegame_warning.h"

namespace strohvik {
namespace {

// Empty when the mod is not in the savegame's missing list. When several entries share the name,
// the first one decides.
std::string StateOf(const SavegameRecord& savegame, const std::string& mod) {
  for (const MissingMod& missing : savegame.missing) {
    if (missing.name == mod) return MissingReason(missing);
  }
  return "";
}

}  // namespace

std::vector<std::vector<std::string>> SavegameRows(const std::vector<SavegameRecord>& savegames) {
  std::vector<std::vector<std::string>> rows;
  for (const SavegameRecord& savegame : savegames) {
    for (const auto& [mod, vehicles] : savegame.uses)
      rows.push_back({savegame.savegame, mod, std::to_string(vehicles), StateOf(savegame, mod)});
    for (const Problem& problem : savegame.problems) {
      // Missing-mod problems are left out here, because their reasons already reach the use rows
      // through StateOf.
      if (problem.code != "missing-mod") rows.push_back({savegame.savegame, "", "", problem.text});
    }
    // Only a savegame with no rows so far gets this one, so each savegame appears at least once.
    if (savegame.uses.empty() && savegame.problems.empty()) rows.push_back({savegame.savegame, "", "", "keine Mods"});
  }
  return rows;
}

std::vector<CheckRow> UnusedRows(const std::vector<CheckRow>& rows, const std::vector<InspectionRecord>& records,
                                 const std::vector<SavegameRecord>& savegames) {
  // Pointers into rows, grouped by path, so each record's problem rows are found without searching
  // the whole list. A path with several problems keeps their order.
  std::map<std::string, std::vector<const CheckRow*>> rowsOf;
  for (const CheckRow& row : rows) rowsOf[row.path].push_back(&row);
  std::vector<CheckRow> unused;
  for (const InspectionRecord& record : records) {
    const std::string file = FileNameOf(record.file);
    // A file that any savegame uses is skipped whole, problems included.
    if (!UsedBy(savegames, file).empty()) continue;
    const auto found = rowsOf.find(record.file);
    if (found == rowsOf.end()) {
      // A file with no problem rows still gets a row, so every unused file is listed. Its empty
      // fields leave no repair to act on.
      unused.push_back({record.file, {}, file, "keine Probleme", ""});
      continue;
    }
    for (const CheckRow* row : found->second) unused.push_back(*row);
  }
  return unused;
}

}  // namespace strohvik
