/*
 * Writes inspection records as one JSON array or as CSV rows. Both writers build a record's fields
 * from the same common list, then add problems and usedBy as ReportColumns asks, so JSON keys and
 * CSV columns come in one order. The expected call order is Write for each archive, then
 * WriteSavegame for each savegame, then Finish. The JSON writer tracks whether a record came yet
 * to place commas. The CSV writer prints its header at construction and a second header before the
 * first savegame.
 */
#include "tools/inspect/record_output.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/inspect/report_values.h"
#include "tools/inspect/savegame_output.h"

namespace strohvik {
namespace {

// A field of the report: a text, an absent value, or a list of texts.
struct Field {
  // Used both as JSON key and CSV header name.
  const char* name;
  // Used when isList is false; nullopt gives null in JSON and an empty cell in CSV.
  std::optional<std::string> text;
  std::vector<std::string> list;
  bool isList = false;
  // When set, it takes precedence over text and list; it points into the record, so the field must
  // not outlive it.
  const Problems* problems = nullptr;  // JSON only: a list of objects
};

// This order is the column order of both formats.
std::vector<Field> CommonFields(const InspectionRecord& record) {
  return {
      {"file", record.file, {}},
      {"title", record.title, {}},
      {"author", record.author, {}},
      {"version", record.version, {}},
      {"description", record.description, {}},
      {"price", record.price, {}},
      {"multiplayer", record.multiplayer, {}},
      {"storePicture", record.storePicture, {}},
      {"vehicleFile", record.vehicleFile, {}},
      {"capacity", record.capacity, {}},
      {"fuelCapacity", record.fuelCapacity, {}},
      {"fillTypes", std::nullopt, record.fillTypes, true},
      {"status", record.status, {}},
  };
}

Field UsedByField(const InspectionRecord& record) {
  // An absent usedBy is written as an empty list, not as null.
  return {"usedBy", std::nullopt, record.usedBy.value_or(std::vector<std::string>{}), true};
}

std::vector<Field> JsonFields(const InspectionRecord& record, ReportColumns columns) {
  std::vector<Field> fields = CommonFields(record);
  // The record's problems must hold a value here, as the optional is dereferenced without a check.
  if (columns.problems) fields.push_back({"problems", std::nullopt, {}, false, &*record.problems});
  if (columns.usedBy) fields.push_back(UsedByField(record));
  return fields;
}

// A spreadsheet shows codes and texts best in columns of their own.
std::vector<Field> CsvFields(const InspectionRecord& record, ReportColumns columns) {
  std::vector<Field> fields = CommonFields(record);
  // Unlike JSON, an absent problems list is taken as empty.
  const Problems problems = record.problems.value_or(Problems{});
  if (columns.problems) {
    // Codes and texts keep the same order, so the nth code belongs to the nth text.
    fields.push_back({"problems", std::nullopt, ProblemParts(problems, &Problem::code), true});
    fields.push_back({"problemTexts", std::nullopt, ProblemParts(problems, &Problem::text), true});
  }
  if (columns.usedBy) fields.push_back(UsedByField(record));
  return fields;
}

std::string JsonValue(const Field& field) {
  if (field.problems) return JsonProblems(*field.problems);
  if (!field.isList) return field.text ? JsonString(*field.text) : "null";
  return JsonList(field.list);
}

class JsonWriter : public RecordWriter {
 public:
  // The opening bracket is written at once, so even a report with no records is a valid array once
  // finished.
  JsonWriter(std::ostream& out, ReportColumns columns) : out_(out), columns_(columns) { out_ << "["; }
  void Write(const InspectionRecord& record) override {
    StartRecord();
    const auto fields = JsonFields(record, columns_);
    out_ << "{";
    for (size_t index = 0; index < fields.size(); ++index) {
      out_ << (index > 0 ? ", " : "") << JsonString(fields[index].name) << ": " << JsonValue(fields[index]);
    }
    out_ << "}";
  }
  void WriteSavegame(const SavegameRecord& savegame) override {
    StartRecord();
    out_ << JsonSavegame(savegame);
  }
  // With no records this gives "[]\n"; with two it ends the text as "[\n  {...},\n  {...}\n]\n".
  void Finish() override { out_ << (first_ ? "]\n" : "\n]\n"); }

 private:
  // Every record after the first is preceded by a comma, and each starts on its own indented line.
  void StartRecord() {
    out_ << (first_ ? "\n  " : ",\n  ");
    first_ = false;
  }

  std::ostream& out_;
  ReportColumns columns_;
  bool first_ = true;
};

std::string CsvValue(const Field& field) {
  if (!field.isList) return field.text ? CsvCell(*field.text) : "";
  return CsvList(field.list);
}

class CsvWriter : public RecordWriter {
 public:
  CsvWriter(std::ostream& out, ReportColumns columns) : out_(out), columns_(columns) {
    // Header names come from an empty record's fields, so they always match the columns Write
    // produces.
    const auto fields = CsvFields(InspectionRecord{}, columns_);
    for (size_t index = 0; index < fields.size(); ++index) out_ << (index > 0 ? "," : "") << fields[index].name;
    out_ << "\n";
  }
  void Write(const InspectionRecord& record) override {
    const auto fields = CsvFields(record, columns_);
    for (size_t index = 0; index < fields.size(); ++index) out_ << (index > 0 ? "," : "") << CsvValue(fields[index]);
    out_ << "\n";
  }
  void WriteSavegame(const SavegameRecord& savegame) override {
    // The savegames' table starts once, after an empty line.
    if (!savegamesStarted_) out_ << "\n" << CsvSavegameHeader() << "\n";
    savegamesStarted_ = true;
    out_ << CsvSavegame(savegame) << "\n";
  }
  // CSV has nothing to close, so finishing only flushes.
  void Finish() override { out_.flush(); }

 private:
  std::ostream& out_;
  ReportColumns columns_;
  bool savegamesStarted_ = false;
};

}  // namespace

std::unique_ptr<RecordWriter> JsonRecordWriter(std::ostream& out, ReportColumns columns) {
  return std::make_unique<JsonWriter>(out, columns);
}
std::unique_ptr<RecordWriter> CsvRecordWriter(std::ostream& out, ReportColumns columns) {
  return std::make_unique<CsvWriter>(out, columns);
}

}  // namespace strohvik
