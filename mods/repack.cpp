/*
 * Updates a mod archive with edited files by running 7-Zip on a copy. Repack first checks that
 * there is something to pack and that 7-Zip exists, and clears leftovers. PackIntoCopy then works
 * in a fixed order: list the entries, run the refusal checks, make the copy, pack into the copy,
 * verify it, and replace the original. Any failure discards the copy, and the status names a copy
 * that could not be removed.
 */
#include "mods/repack.h"

#include "mods/repack_checks.h"
#include "mods/repack_copy.h"
#include "platform/file_system.h"
#include "platform/host_path.h"
#include "platform/owned_files.h"
#include "platform/paths.h"

namespace strohvik {
namespace {

// The exit code stays in the text as a detail for whoever helps the player.
std::string ArchiverFailure(const ProcessResult& result) {
  // A failed start is reported without an exit code.
  if (!result.started) return std::string("Fehler: 7-Zip konnte nicht gestartet werden") + kModUnchanged;
  const std::string code = " (Code " + std::to_string(result.exitCode) + ")";
  // Codes above 128 read as a stopped run: 130 gives "abgebrochen (Code 130)", while 2 gives
  // "konnte den Mod nicht packen (Code 2)".
  if (result.exitCode > 128) return "Fehler: 7-Zip wurde beim Packen abgebrochen" + code + kModUnchanged;
  return "Fehler: 7-Zip konnte den Mod nicht packen" + code + kModUnchanged;
}

// Runs the archiver on the copy and checks its work; "" when the copy may replace the
// original.
std::string PackIntoCopy(const WorkingFolders& folders, const std::string& archive, RepackCopy& copy,
                         const std::vector<std::string>& editedFiles, ProcessRunner& runner) {
  std::vector<std::string> names;
  // The original names are kept to compare the packed copy against.
  if (!ListEntryNames(archive, names)) return "Fehler: " + ShownPath(archive) + " ist kein vorhandenes Zip-Archiv.";
  std::string problem = RepackRefusal(archive, names, editedFiles);
  if (!problem.empty()) return problem;
  // The copy is made only after the refusals, so a refused save writes nothing.
  if (!copy.Make()) return std::string("Fehler: Die Arbeitskopie des Mods konnte nicht angelegt werden") + kModUnchanged;
  // 7-Zip updates the copy, never the archive itself, so a failure midway leaves the original
  // intact.
  const ProcessResult result = runner.Run(RepackArguments(folders, copy.Path(), editedFiles), folders.workingDirectory);
  if (!result.started || result.exitCode != 0) return ArchiverFailure(result);
  // The disk writes the new archive while we read it back.
  StartWritingToDisk(copy.Path());
  problem = RepackedCopyProblem(copy.Path(), names, editedFiles);
  if (!problem.empty()) return problem;
  // The original is replaced only after every check has passed.
  if (!copy.ReplaceOriginal()) return "Fehler: Der gepackte Mod konnte " + ShownPath(archive) + " nicht ersetzen" + kModUnchanged;
  return "";
}

}  // namespace

std::string ArchiverPath(const WorkingFolders& folders) { return JoinPath(folders.Tools(), "7z.exe"); }

std::vector<std::string> RepackArguments(const WorkingFolders& folders, const std::string& archive,
                                         const std::vector<std::string>& editedFiles) {
  // "u" updates the archive with the listed files, "-tzip" keeps it a zip archive, and "-y"
  // answers every prompt. The paths are absolute because the process runs in the working
  // directory.
  std::vector<std::string> arguments = {AbsoluteHostPath(ArchiverPath(folders)), "u", "-tzip", "-spd", "-ux2z2", "-y",
                                        AbsoluteHostPath(archive)};
  for (const std::string& file : editedFiles) arguments.push_back(AbsoluteHostPath(file));
  return arguments;
}

std::string Repack(const WorkingFolders& folders, const std::string& archive,
                   const std::vector<std::string>& editedFiles, ProcessRunner& runner) {
  // With nothing edited, the archive stays untouched and 7-Zip is not even required.
  if (editedFiles.empty()) return "";
  if (!IsFile(ArchiverPath(folders))) return "Fehler: 7-Zip fehlt (" + ShownPath(ArchiverPath(folders)) + ").";
  // Clears copies that an earlier killed run left beside the archive before a new copy is made.
  RemoveLeftovers(FolderPart(archive));
  RepackCopy copy(archive);
  const std::string failure = PackIntoCopy(folders, archive, copy, editedFiles, runner);
  if (failure.empty()) return "";
  const std::string left = copy.Discard();
  // Discard returns the first copy it could not remove, and the status points the player to it.
  return left.empty() ? failure : failure + " Eine Zwischenkopie liegt noch in " + ShownPath(left) + ".";
}

}  // namespace strohvik
