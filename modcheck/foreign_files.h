#pragma once
// The files of a mods folder that are no mod archive: the game tries a folder named like
// an archive and fails on it, and any other file only clutters the folder.

#include <string>
#include <vector>

#include "modcheck/archive_list.h"
#include "modcheck/inspection_record.h"

namespace strohvik {

// "not-zip" for a folder, "foreign-file" for any other file at the host path file.
InspectionRecord ForeignRecord(const std::string& file);
// The archives' records with those of the other files where the listing had them.
std::vector<InspectionRecord> InListingOrder(std::vector<InspectionRecord> archives,
                                             const std::vector<ForeignFile>& foreign);

}  // namespace strohvik
