/*
 * Writes a savegame's record as one JSON object or as one CSV row. The CSV row follows
 * CsvSavegameHeader's column order: savegame, uses, missing, baseVehicles, problem codes, problem
 * texts.
 */
#include "tools/inspect/savegame_output.h"

#include "tools/inspect/report_values.h"

namespace strohvik {

std::string JsonSavegame(const SavegameRecord& savegame) {
  std::string uses = "{";
  for (const auto& [mod, count] : savegame.uses) {
    // A size above 1 means an entry follows the "{", so a separator is needed: {"a": 2, "b": 1}.
    uses += (uses.size() > 1 ? ", " : "") + JsonString(mod) + ": " + std::to_string(count);
  }
  // The "uses" object is built without its closing brace; the "}" written after it closes it.
  return "{" + JsonString("savegame") + ": " + JsonString(savegame.savegame) + ", " + JsonString("uses") + ": " +
         uses + "}, " + JsonString("missing") + ": " + JsonList(MissingNames(savegame)) + ", " + JsonString("baseVehicles") +
         ": " + std::to_string(savegame.baseVehicles) + ", " + JsonString("problems") + ": " +
         JsonProblems(savegame.problems) + "}";
}

std::string CsvSavegameHeader() { return "savegame,uses,missing,baseVehicles,problems,problemTexts"; }

std::string CsvSavegame(const SavegameRecord& savegame) {
  std::vector<std::string> uses;
  // Each mod becomes name=count, so uses of a with 2 and b with 1 give the cell a=2|b=1.
  for (const auto& [mod, count] : savegame.uses) uses.push_back(mod + "=" + std::to_string(count));
  return CsvCell(savegame.savegame) + "," + CsvList(uses) + "," + CsvList(MissingNames(savegame)) + "," +
         std::to_string(savegame.baseVehicles) + "," + CsvList(ProblemParts(savegame.problems, &Problem::code)) + "," +
         CsvList(ProblemParts(savegame.problems, &Problem::text));
}

}  // namespace strohvik
