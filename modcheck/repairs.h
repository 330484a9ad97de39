#pragma once
// The repairs the folder check offers on a problem of the mods folder. Each moves or
// writes whole files only: a new file is written, flushed and checked whole beside its
// target before any source is moved, and a source is never deleted but moved into the
// backup folder. A repair that fails leaves the folder as it found it.

#include <optional>
#include <string>

#include "modcheck/problem.h"

namespace strohvik {

enum class RepairKind { Rename, ToBackup, Unpack, Repack, PutAway };

// The button's text: "Umbenennen", "Ins Backup", "Auspacken", "Neu packen", "Wegräumen".
const char* RepairButtonText(RepairKind kind);

struct RepairFolders {
  std::string mods;    // host path of the mods folder
  std::string backup;  // host path of the backup folder; empty: none is set
};

struct RepairPlan {
  RepairKind kind;
  std::string question;  // asked once before the repair: what it will do, naming the files
};

// The repair that applies to this problem of the file (a host path, as the check's record
// has it), or nothing where none applies.
std::optional<RepairPlan> PlanRepair(const std::string& file, const Problem& problem, const RepairFolders& folders);

struct RepairOutcome {
  bool done = false;
  std::string status;  // for the status line: what was done, or why nothing was
};

// Carries out the planned repair of the problem of the file.
RepairOutcome CarryOutRepair(const std::string& file, const Problem& problem, const RepairFolders& folders);

}  // namespace strohvik
