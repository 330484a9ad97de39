#pragma once
// "Neu packen": a mod whose description lies in a folder of its archive is packed again
// with that folder's contents at the top, where the game looks; the archive as it was
// moves into the backup folder.

#include "modcheck/planned_repair.h"

namespace strohvik {

std::optional<PlannedRepair> PlanNestedRepack(const RepairSubject& subject);

}  // namespace strohvik
