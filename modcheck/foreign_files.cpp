/*
 * Makes records for the files that are not archives and merges them among the archive records at
 * the positions the listing gave them.
 */
#include "modcheck/foreign_files.h"

#include "mods/refused_archive.h"
#include "platform/file_system.h"
#include "platform/host_path.h"

namespace strohvik {

InspectionRecord ForeignRecord(const std::string& file) {
  InspectionRecord record;
  record.file = file;
  if (IsFolder(SystemPath(file))) {
    record.problems = Problems{{"not-zip", kFolderIsNoZip}};
  } else {
    record.problems = Problems{{"foreign-file", "Die Datei ist kein Mod-Archiv (.zip) und gehört nicht in den "
                                                "Mods-Ordner. Bitte verschieben oder löschen."}};
  }
  return record;
}

std::vector<InspectionRecord> InListingOrder(std::vector<InspectionRecord> archives,
                                             const std::vector<ForeignFile>& foreign) {
  std::vector<InspectionRecord> records;
  auto next = foreign.begin();
  for (size_t index = 0; index <= archives.size(); ++index) {
    // archivesBefore places a foreign file just before the archive at that index, so 0 puts it
    // first. The loop runs up to and including archives.size() so files after the last archive
    // still come in. foreign must be ordered by archivesBefore, because next only moves forward.
    for (; next != foreign.end() && next->archivesBefore == index; ++next) records.push_back(ForeignRecord(next->path));
    if (index < archives.size()) records.push_back(std::move(archives[index]));
  }
  return records;
}

}  // namespace strohvik
