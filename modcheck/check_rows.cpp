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

}  // namespace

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
  for (const InspectionRecord& record : records) {
    for (const Problem& problem : record.problems.value_or(Problems{}))
      rows.push_back({FileNameOf(record.file), problem.code + ": " + problem.text, SuggestionHint(problem.suggestion)});
  }
  return rows;
}

}  // namespace strohvik
