/*
 * Phrases from which every repair builds its question and status; each failure text ends in
 * kNothingChanged, and Refused and Done differ only in the done flag.
 */
#include "modcheck/planned_repair.h"
#include "platform/host_path.h"
#include "platform/paths.h"
#include "settings/folder_value.h"

namespace strohvik {

std::string Quoted(const std::string& name) { return "„" + name + "“"; }

std::string BackupCategoryShown(const std::string& backup, const char* category) {
  // Without a backup folder set, the question names none instead of a path.
  if (!IsFolderSet(backup)) return "den Backup Ordner (keiner eingestellt)";
  // The trailing backslash goes first so that the join yields a single separator.
  return ShownPath(JoinPath(WithoutTrailingBackslash(backup), category));
}

std::string NotOpened(const std::string& archive) {
  return "Fehler: " + Quoted(FilePart(archive)) + " lässt sich nicht öffnen" + kNothingChanged;
}

std::string NameTaken(const std::string& name, const std::string& folder) {
  return "Fehler: " + Quoted(name) + " gibt es schon in " + ShownPath(folder) + kNothingChanged;
}

RepairOutcome Refused(std::string status) { return {false, std::move(status)}; }

RepairOutcome Done(std::string status) { return {true, std::move(status)}; }

}  // namespace strohvik
