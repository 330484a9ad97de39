/*
 * Runs the whole folder check without progress reports or a stop, and writes the result as text.
 * The archives are read in parallel and checked against each other, then merged with the foreign
 * files in listing order. The summary comes first, followed by each file with problems.
 */
#include "modcheck/folder_report.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "modcheck/archive_check.h"
#include "modcheck/archive_list.h"
#include "modcheck/archive_name.h"
#include "modcheck/check_summary.h"
#include "modcheck/foreign_files.h"
#include "modcheck/parallel_reading.h"
#include "modcheck/shared_checks.h"
#include "platform/host_path.h"

namespace strohvik {

std::string FolderCheckReport(const std::string& modsFolder) {
  const ArchiveList list = ListArchives({HostPath(modsFolder)});
  std::vector<InspectionRecord> archives;
  const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  ReadInOrder(
      list.archives, threads, [](const std::string& archive) { return ReadAndCheckArchive(archive, false); },
      [&archives](InspectionRecord record, size_t) { archives.push_back(std::move(record)); }, [] { return false; });
  CheckArchivesTogether(archives);
  const std::vector<InspectionRecord> records = InListingOrder(std::move(archives), list.foreign);
  std::string report = CheckSummary(records) + "\n";
  for (const InspectionRecord& record : records) {
    // Files without problems get no section; each problem line is indented four spaces under its
    // file name.
    if (record.problems->empty()) continue;
    report += "\n" + FileNameOf(record.file) + ":\n";
    for (const Problem& problem : *record.problems) report += "    " + problem.code + ": " + problem.text + "\n";
  }
  return report;
}

}  // namespace strohvik
