#pragma once
// The problems of a mod's description as the game reads it: what it leaves out, the
// store items the game leaves out of its shop, and the files it names in vain.

#include "modcheck/inspection_record.h"
#include "modcheck/problem.h"
#include "mods/entry_copies.h"
#include "zip/zip_reader.h"

namespace strohvik {

// "moddesc-unreadable" with the status the mod page shows for it.
Problem UnreadableDescriptionProblem(const std::string& status);
// record is the archive's inspection; copies hold what its reading took out of the
// archive read by reader.
Problems DescriptionProblems(const InspectionRecord& record, const EntryCopies& copies, const ZipReader& reader);

}  // namespace strohvik
