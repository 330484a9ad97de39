/*
 * Runs a folder check. It lists the archives, reads and checks them on all cores with progress
 * reports, checks them against each other, then builds the rows and summary and, unless stopped,
 * the savegame and unused-file results. FolderCheckRun owns the jthread that runs the check and
 * ends it when destroyed.
 */
#include "modcheck/folder_check.h"

#include <algorithm>

#include "modcheck/archive_check.h"
#include "modcheck/archive_list.h"
#include "modcheck/check_summary.h"
#include "modcheck/foreign_files.h"
#include "modcheck/savegame_rows.h"
#include "modcheck/shared_checks.h"
#include "platform/host_path.h"

namespace strohvik {

FolderCheckResult CheckFolder(const std::string& folder, bool verify, const FolderCheckReports& reports,
                              const StopAsked& stopped) {
  const ArchiveList list = ListArchives({folder});
  const size_t total = list.archives.size();
  reports.progress(0, total);
  std::vector<InspectionRecord> records;
  const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  ReadInOrder(
      list.archives, threads, [verify](const std::string& archive) { return ReadAndCheckArchive(archive, verify); },
      [&](InspectionRecord record, size_t done) {
        records.push_back(std::move(record));
        reports.progress(done, total);
      },
      stopped);
  // Runs before the rows are built, so problems found between archives reach the rows and the
  // summary.
  CheckArchivesTogether(records);
  FolderCheckResult result;
  result.stopped = stopped();
  // Foreign files are merged in only after a full run; a stopped run keeps just the archives read.
  if (!result.stopped) records = InListingOrder(std::move(records), list.foreign);
  result.rows = CheckRows(records);
  result.summary = CheckSummary(records);
  if (result.stopped) return result;
  result.savegames = CheckSavegames(SystemPath(folder), records);
  result.unusedRows = UnusedRows(result.rows, records, result.savegames);
  return result;
}

FolderCheckRun::FolderCheckRun(std::string folder, bool verify, FolderCheckReports reports)
    : worker_([folder = std::move(folder), verify, reports = std::move(reports)](const std::stop_token& stop) {
        // The stop token is asked through this lambda on each call, so a Stop() or the
        // destructor's request reaches the reading and the check after it.
        reports.finished(CheckFolder(folder, verify, reports, [&stop] { return stop.stop_requested(); }));
      }) {}

FolderCheckRun::~FolderCheckRun() {
  worker_.request_stop();
  worker_.join();
}

}  // namespace strohvik
