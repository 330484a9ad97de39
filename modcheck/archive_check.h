#pragma once
// The problems one archive has on its own: whether the game can read it at all, whether
// its description is where the game looks for it, and what the mod page showed missing.

#include <string>

#include "modcheck/inspection_record.h"
#include "modcheck/problem.h"

namespace strohvik {

// record is the archive's inspection with the environment given; verify also reads
// every entry to its end.
Problems CheckArchive(const ModEnvironment& environment, const InspectionRecord& record, bool verify);
// The record of the archive at the host path file with its own problems, read in memory.
InspectionRecord ReadAndCheckArchive(const std::string& file, bool verify);
// Of the problems CheckArchive finds, those of the name, of opening the archive at the
// host path file, of where its description lies and of reading it: all that can keep the
// game from loading the mod. The store picture and the vehicle file are not read.
Problems LoadingProblems(const std::string& file);

}  // namespace strohvik
