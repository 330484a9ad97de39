#pragma once
// The check's result as the window lists it: one row per problem of an archive.

#include <string>
#include <vector>

#include "modcheck/inspection_record.h"

namespace strohvik {

struct CheckRow {
  std::string file;     // the archive's file name
  std::string problem;  // "code: text"
  std::string hint;     // what the suggestion names; empty where it names nothing

  bool operator==(const CheckRow&) const = default;
};

std::vector<CheckRow> CheckRows(const std::vector<InspectionRecord>& records);
std::string SuggestionHint(const Suggestion& suggestion);

}  // namespace strohvik
