/*
 * Turns inspection records into the window's rows, one per distinct problem code of an archive,
 * with further problems of that code counted into the row's hint. SuggestionHint picks one text
 * from a suggestion's fields in a fixed priority. ProblemTextsByFile gathers each file's problem
 * texts for the folder tree.
 */
#include "modcheck/check_rows.h"

#include "modcheck/archive_name.h"

namespace strohvik {
namespace {

std::string CopyHint(const Suggestion& suggestion) {
  switch (suggestion.originalState) {
    case CopyOriginal::Equal: return "Kopie von " + suggestion.original + ", gleich dem Original";
    case CopyOriginal::Different: return "Kopie von " + suggestion.original + ", verschieden vom Original";
    case CopyOriginal::Absent: return "Kopie von " + suggestion.original + ", das Original fehlt";
  }
  return "";
}

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

CheckRow RowOf(const InspectionRecord& record, const Problem& problem) {
  return {record.file, problem, FileNameOf(record.file), problem.code + ": " + problem.text,
          SuggestionHint(problem.suggestion)};
}

// Only this record's own rows are searched, because the search starts at first. Example: problems
// duplicate(a), duplicate(b) and duplicate(c) give one row, whose hint names a and ends in " und 2
// weitere".
void AddRows(const InspectionRecord& record, std::vector<CheckRow>& rows) {
  const size_t first = rows.size();
  std::vector<size_t> others;  // per row of this record: further problems of its code
  for (const Problem& problem : record.problems.value_or(Problems{})) {
    size_t row = first;
    while (row < rows.size() && rows[row].found.code != problem.code) ++row;
    if (row < rows.size()) {
      // others is indexed from first, so it runs in step with the rows this record added.
      ++others[row - first];
      continue;
    }
    rows.push_back(RowOf(record, problem));
    others.push_back(0);
  }
  for (size_t row = first; row < rows.size(); ++row) {
    if (others[row - first] > 0) rows[row].hint += " und " + std::to_string(others[row - first]) + " weitere";
  }
}

}  // namespace

// Only the first non-empty field in this order is named. A suggestion with both a loadable name
// and an original gives only the rename hint.
std::string SuggestionHint(const Suggestion& suggestion) {
  if (!suggestion.loadableName.empty()) return "Umbenennen in " + suggestion.loadableName;
  if (!suggestion.original.empty()) return CopyHint(suggestion);
  if (!suggestion.otherArchive.empty()) return "Siehe " + FileNameOf(suggestion.otherArchive);
  if (!suggestion.innerArchives.empty()) return "Enthält " + Joined(suggestion.innerArchives);
  if (!suggestion.nestedDescription.empty()) return "modDesc.xml liegt in " + suggestion.nestedDescription;
  return "";
}

std::vector<CheckRow> CheckRows(const std::vector<InspectionRecord>& records) {
  std::vector<CheckRow> rows;
  for (const InspectionRecord& record : records) AddRows(record, rows);
  return rows;
}

// Keyed by the row's file name, not its path, so two archives of the same name in different
// folders share one entry.
std::map<std::string, std::string> ProblemTextsByFile(const std::vector<CheckRow>& rows) {
  std::map<std::string, std::string> texts;
  for (const CheckRow& row : rows) {
    std::string& text = texts[row.file];
    text += (text.empty() ? "" : "\n") + row.found.text;
  }
  return texts;
}

}  // namespace strohvik
