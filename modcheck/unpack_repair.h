#pragma once
// "Auspacken": the mod archives inside a pack become mods of their own in the pack's
// folder, and the pack moves into the backup folder.

#include "modcheck/planned_repair.h"

namespace strohvik {

std::optional<PlannedRepair> PlanUnpack(const RepairSubject& subject);

}  // namespace strohvik
