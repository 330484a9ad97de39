#pragma once
// A repair as its planner makes it: what the player is asked, and the work that asking
// agrees to. The work checks again what it relies on, as the folder may have changed
// since the check.

#include <functional>
#include <optional>
#include <string>

#include "modcheck/problem.h"
#include "modcheck/repairs.h"
#include "mods/backup_moves.h"

namespace strohvik {

struct RepairSubject {
  std::string file;  // system path of the file or folder with the problem
  const Problem& problem;
  std::string backup;  // system path of the backup folder; may be unset
};

struct PlannedRepair {
  RepairKind kind;
  std::string question;
  std::function<RepairOutcome()> carryOut;
};

using RepairPlanner = std::optional<PlannedRepair> (*)(const RepairSubject& subject);

// Words the repairs share: a name in quotes, a category folder as the question names
// it, and the outcomes.
std::string Quoted(const std::string& name);
std::string BackupCategoryShown(const std::string& backup, const char* category);
std::string NotOpened(const std::string& archive);
std::string NameTaken(const std::string& name, const std::string& folder);
RepairOutcome Refused(std::string status);
RepairOutcome Done(std::string status);

}  // namespace strohvik
