#include "tools/inspect/inspection_run.h"

#include <unistd.h>

#include <functional>
#include <iostream>
#include <vector>

#include "modcheck/archive_check.h"
#include "modcheck/archive_name.h"
#include "modcheck/check_environment.h"
#include "modcheck/check_summary.h"
#include "modcheck/foreign_files.h"
#include "modcheck/parallel_reading.h"
#include "modcheck/savegame_check.h"
#include "modcheck/shared_checks.h"
#include "tools/inspect/record_output.h"
#include "tools/inspect/stop_signals.h"

namespace strohvik {
namespace {

// Fewer archives than this finish before a progress line would help.
constexpr size_t kProgressFrom = 51;

void ShowProgress(size_t done, size_t total) {
  std::cerr << "\rstrohvik-inspect: " << done << "/" << total << (done == total ? "\n" : "") << std::flush;
}

std::unique_ptr<RecordWriter> WriterFor(const InspectOptions& options) {
  const ReportColumns columns{options.check, options.savegames};
  return options.format == "csv" ? CsvRecordWriter(std::cout, columns) : JsonRecordWriter(std::cout, columns);
}

// Hands each archive's record, in order, to the sink until the end or a stop.
void ReadArchives(const InspectOptions& options, const std::vector<std::string>& archives,
                  const std::function<void(InspectionRecord)>& sink) {
  const bool progress = archives.size() >= kProgressFrom && isatty(STDERR_FILENO);
  const ReadArchive read = [&options](const std::string& archive) {
    return options.check ? ReadAndCheckArchive(archive, options.verify) : InspectArchive(CheckEnvironment(), archive);
  };
  ReadInOrder(archives, options.threads, read, [&](InspectionRecord record, size_t done) {
    sink(std::move(record));
    if (progress) ShowProgress(done, archives.size());
  }, StopRequested);
}

// A stopped report stays unfinished, so that nobody takes it for a whole one.
void FinishUnlessStopped(RecordWriter& writer) {
  if (!StopRequested()) writer.Finish();
}

int InspectOnly(const InspectOptions& options, const ArchiveList& list) {
  const auto writer = WriterFor(options);
  int exitCode = kAllRead;
  ReadArchives(options, list.archives, [&](const InspectionRecord& record) {
    if (!record.descriptionRead) exitCode = kSomeUnread;
    writer->Write(record);
  });
  FinishUnlessStopped(*writer);
  return exitCode;
}

// The savegames that use each archive, and those that miss one.
std::vector<SavegameRecord> ReadSavegames(const std::string& modsFolder, std::vector<InspectionRecord>& records) {
  std::vector<SavegameRecord> savegames = CheckSavegames(modsFolder, records);
  for (InspectionRecord& record : records) record.usedBy = UsedBy(savegames, FileNameOf(record.file));
  return savegames;
}

// Problems shared by several archives show only once all are read, so the check holds
// the records, which is a few kilobytes per mod, until the end.
int InspectAndCheck(const InspectOptions& options, const ArchiveList& list, const std::string& modsFolder) {
  std::vector<InspectionRecord> archives;
  ReadArchives(options, list.archives, [&](InspectionRecord record) { archives.push_back(std::move(record)); });
  CheckArchivesTogether(archives);
  // A stopped run reports only the archives read.
  std::vector<InspectionRecord> records =
      StopRequested() ? std::move(archives) : InListingOrder(std::move(archives), list.foreign);
  const std::vector<SavegameRecord> savegames =
      options.savegames && !StopRequested() ? ReadSavegames(modsFolder, records) : std::vector<SavegameRecord>{};
  const auto writer = WriterFor(options);
  int exitCode = kAllRead;
  for (const InspectionRecord& record : records) {
    if (!record.problems->empty()) exitCode = kSomeUnread;
    writer->Write(record);
  }
  for (const SavegameRecord& savegame : savegames) {
    if (!savegame.problems.empty()) exitCode = kSomeUnread;
    writer->WriteSavegame(savegame);
  }
  FinishUnlessStopped(*writer);
  if (isatty(STDERR_FILENO)) std::cerr << CheckSummary(records) << "\n";
  return exitCode;
}

}  // namespace

int RunInspection(const InspectOptions& options, const ArchiveList& list, const std::string& modsFolder) {
  return options.check ? InspectAndCheck(options, list, modsFolder) : InspectOnly(options, list);
}

}  // namespace strohvik
