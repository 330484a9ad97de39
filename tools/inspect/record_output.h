#pragma once
// The inspector's report formats. Records are written one at a time as they are read,
// so a large folder is never held in memory.

#include <iosfwd>
#include <memory>

#include "modcheck/inspection_record.h"
#include "modcheck/savegame_check.h"

namespace strohvik {

// What every record carries besides what loading the archive shows; its records must
// carry what is asked for.
struct ReportColumns {
  bool problems = false;  // the problems the check found
  bool usedBy = false;    // the savegames that use the mod
};

class RecordWriter {
 public:
  virtual ~RecordWriter() = default;
  virtual void Write(const InspectionRecord& record) = 0;
  // After the archives' records.
  virtual void WriteSavegame(const SavegameRecord& savegame) = 0;
  // Ends the report after its last record.
  virtual void Finish() = 0;
};

// One JSON array of objects, UTF-8; absent values are null; problems are a list of
// objects with "code" and "text". The savegames' records follow the archives' in the
// same array.
std::unique_ptr<RecordWriter> JsonRecordWriter(std::ostream& out, ReportColumns columns);
// A header row, then one row per record; absent values are empty, fill types are
// joined with "|", and so are the problem codes and, in a column of their own, the texts.
// The savegames follow as a table of their own, after an empty line.
std::unique_ptr<RecordWriter> CsvRecordWriter(std::ostream& out, ReportColumns columns);

}  // namespace strohvik
