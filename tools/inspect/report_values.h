#pragma once
// The values of the inspector's reports as JSON and CSV text: names are UTF-8 whatever
// bytes they came in, and lists are arrays in JSON and joined with "|" in a CSV cell.

#include <string>
#include <vector>

#include "modcheck/problem.h"

namespace strohvik {

std::string JsonString(const std::string& bytes);
std::string JsonList(const std::vector<std::string>& texts);
// A list of objects with "code" and "text".
std::string JsonProblems(const Problems& problems);

std::string CsvCell(const std::string& bytes);
std::string CsvList(const std::vector<std::string>& texts);

// The problems' codes or texts, in their order.
std::vector<std::string> ProblemParts(const Problems& problems, std::string Problem::*part);

}  // namespace strohvik
