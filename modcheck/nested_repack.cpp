#include "modcheck/nested_repack.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "mods/repack_copy.h"
#include "platform/host_path.h"
#include "platform/owned_files.h"
#include "platform/paths.h"
#include "zip/zip_reader.h"
#include "zip/zip_writer.h"

namespace strohvik {
namespace {

struct MovedEntry {
  std::string from;  // the name in the nested archive
  int32_t crc = 0;
  int32_t size = 0;
};

using NewEntries = std::map<std::string, MovedEntry>;  // by the name at the top

std::string FolderOf(const std::string& description) {
  return description.substr(0, description.size() - FilePart(description).size());
}

// The files of the description's folder under the names they get at the top. A name
// stored twice is read as its first entry, as the reader does.
NewEntries EntriesToMove(const ZipReader& archive, const std::string& folder) {
  NewEntries entries;
  for (int index = 0; index < archive.getFileCount(); ++index) {
    const ZipEntryPtr entry = archive.getFileInfo(index);
    const std::string& name = entry->zipFileName;
    if (entry->IsDirectory() || !name.starts_with(folder) || name.size() == folder.size()) continue;
    const SZIPFileDataDescriptor& data = entry->header.DataDescriptor;
    entries.try_emplace(name.substr(folder.size()), MovedEntry{name, data.CRC32, data.UncompressedSize});
  }
  return entries;
}

bool WriteTopLevel(ZipReader& archive, const NewEntries& entries, const std::string& copy) {
  ZipWriter writer;
  if (writer.OpenZip(copy, 0) != 1) return false;
  for (const auto& [name, moved] : entries) {
    const auto bytes = archive.ExtractFile(moved.from, 1, "");
    if (!bytes) return false;
    writer.AddStream(bytes, name, "");
  }
  const bool complete = writer.getFileCount() == static_cast<int>(entries.size());
  writer.CloseZip("");
  return complete;
}

// The written archive holds exactly the entries, each with the bytes it had, and reads
// whole.
bool WrittenWhole(const std::string& copy, const NewEntries& entries) {
  ZipReader written;
  if (written.OpenZip(copy) != 1 || written.getFileCount() != static_cast<int>(entries.size())) return false;
  for (int index = 0; index < written.getFileCount(); ++index) {
    const ZipEntryPtr entry = written.getFileInfo(index);
    const auto expected = entries.find(entry->zipFileName);
    const SZIPFileDataDescriptor& data = entry->header.DataDescriptor;
    if (expected == entries.end() || data.CRC32 != expected->second.crc ||
        data.UncompressedSize != expected->second.size || !written.CheckEntry(index)) {
      return false;
    }
  }
  return true;
}

// "" when the copy holds the repacked mod, else why not.
std::string FailedRepacking(const std::string& file, const std::string& description, const RepackCopy& copy) {
  ZipReader archive;
  if (archive.OpenZip(file) != 1) return NotOpened(file);
  const NewEntries entries = EntriesToMove(archive, FolderOf(description));
  if (!entries.contains(FilePart(description))) {
    return "Fehler: " + Quoted(description) + " ist nicht mehr im Archiv" + kNothingChanged;
  }
  if (!WriteTopLevel(archive, entries, copy.Path()) || !WrittenWhole(copy.Path(), entries)) {
    return "Fehler: Das neu gepackte Archiv konnte nicht ganz geschrieben werden (beschädigt oder kein Platz)" +
           std::string(kNothingChanged);
  }
  return "";
}

// The archive as it was is kept in the backup folder before the repacked one takes its
// name, so that the mods folder never lacks the mod.
RepairOutcome Repack(const std::string& file, const std::string& description, const std::string& backup) {
  RemoveLeftovers(FolderPart(file));
  RepackCopy copy(file);
  const std::string failure = FailedRepacking(file, description, copy);
  if (!failure.empty()) return Refused(failure);
  BackupCopy original(file, backup, kNestedCategory);
  if (!original.Failure().empty()) return Refused(original.Failure());
  if (!copy.ReplaceOriginal()) {
    return Refused("Fehler: Das neu gepackte Archiv konnte " + Quoted(FilePart(file)) + " nicht ersetzen" +
                   kNothingChanged);
  }
  original.Keep();
  return Done(Quoted(FilePart(file)) +
              " ist neu gepackt, mit der modDesc.xml ganz oben; das bisherige Archiv liegt in " +
              ShownPath(original.Path()) + ".");
}

}  // namespace

std::optional<PlannedRepair> PlanNestedRepack(const RepairSubject& subject) {
  const std::string& description = subject.problem.suggestion.nestedDescription;
  if (description.empty()) return std::nullopt;
  const std::string folder = FolderOf(description);
  return PlannedRepair{
      RepairKind::Repack,
      "Der Inhalt des Ordners " + Quoted(folder.substr(0, folder.size() - 1)) + " in " +
          Quoted(FilePart(subject.file)) +
          " wird neu gepackt, mit der modDesc.xml ganz oben. Das bisherige Archiv wird nach " +
          BackupCategoryShown(subject.backup, kNestedCategory) + " verschoben, nicht gelöscht.",
      [file = subject.file, description, backup = subject.backup] { return Repack(file, description, backup); }};
}

}  // namespace strohvik
