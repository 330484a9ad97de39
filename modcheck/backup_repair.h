#pragma once
// "Ins Backup" and "Wegräumen": what the game should not load moves into a category
// folder of the backup folder, whole, and is never deleted.

#include "modcheck/planned_repair.h"

namespace strohvik {

// duplicate: either of two archives of the same bytes.
std::optional<PlannedRepair> PlanDuplicateToBackup(const RepairSubject& subject);
// probable-copy whose original lies beside it with the same bytes.
std::optional<PlannedRepair> PlanCopyToBackup(const RepairSubject& subject);
// same-mod: only the older of the two versions.
std::optional<PlannedRepair> PlanOlderToBackup(const RepairSubject& subject);
// foreign-file and a folder named like an archive.
std::optional<PlannedRepair> PlanPutAway(const RepairSubject& subject);

}  // namespace strohvik
