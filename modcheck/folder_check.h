#pragma once
// The check of a whole mods folder, as the window runs it: on a worker thread of its
// own that reads the archives on further threads and reports through callbacks.

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "modcheck/check_rows.h"
#include "modcheck/parallel_reading.h"
#include "modcheck/savegame_check.h"

namespace strohvik {

struct FolderCheckResult {
  std::vector<CheckRow> rows;
  std::string summary;   // the inspector's summary line over the archives read
  bool stopped = false;  // the rows are those of the archives read before the stop
  // Both empty after a stop: a mod not yet read would look missing to every savegame.
  std::vector<SavegameRecord> savegames;  // beside the folder, against the archives read
  std::vector<CheckRow> unusedRows;       // of the files no savegame uses, clean ones too
};

struct FolderCheckReports {
  std::function<void(size_t done, size_t total)> progress;
  std::function<void(FolderCheckResult result)> finished;
};

// Reads and checks every archive of the folder (a host path), its foreign files too, and
// the savegames beside it against what it read, so that no archive is read twice.
FolderCheckResult CheckFolder(const std::string& folder, bool verify, const FolderCheckReports& reports,
                              const StopAsked& stopped);

// Runs CheckFolder on a worker thread; both reports are called on that thread. The
// destructor asks the worker to stop and waits for it, so the run never outlives its
// owner; a stopped run still reports what it read.
class FolderCheckRun {
 public:
  FolderCheckRun(std::string folder, bool verify, FolderCheckReports reports);
  ~FolderCheckRun();
  FolderCheckRun(const FolderCheckRun&) = delete;
  FolderCheckRun& operator=(const FolderCheckRun&) = delete;

  void Stop() { worker_.request_stop(); }

 private:
  std::jthread worker_;
};

}  // namespace strohvik
