#pragma once
// The check's result as the window lists it: one row per problem of an archive, and the
// marks the folder tree shows beside the archives with problems.

#include <map>
#include <string>
#include <vector>

#include "modcheck/inspection_record.h"

namespace strohvik {

struct CheckRow {
  std::string path;     // the archive's host path, as its record has it
  Problem found;        // the problem itself, which a repair acts on
  std::string file;     // the archive's file name
  std::string problem;  // "code: text"
  std::string hint;     // what the suggestion names; empty where it names nothing

  bool operator==(const CheckRow&) const = default;
};

// A duplicate or a same mod is found once for each other archive; its row names the
// first other and counts the rest, so that many copies of one archive give one row each.
std::vector<CheckRow> CheckRows(const std::vector<InspectionRecord>& records);
std::string SuggestionHint(const Suggestion& suggestion);

// The file name of each archive with a problem, and its problem texts, one per line.
std::map<std::string, std::string> ProblemTextsByFile(const std::vector<CheckRow>& rows);

}  // namespace strohvik
