#pragma once
// "Umbenennen": a file the game does not load under its name gets one it loads.

#include "modcheck/planned_repair.h"

namespace strohvik {

// name-invalid: to the loadable name the check suggests.
std::optional<PlannedRepair> PlanLoadableName(const RepairSubject& subject);
// probable-copy without its original beside it: back to the original's name; beside a
// different original: to a loadable name of its own. Made loadable either way.
std::optional<PlannedRepair> PlanCopyRename(const RepairSubject& subject);

}  // namespace strohvik
