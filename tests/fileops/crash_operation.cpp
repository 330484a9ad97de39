// The file operations as the program runs them, one per process, for a test that kills
// them: crash_operation WORKING_FOLDER repack PRICE | install | unpack | nested | start.
// "repack" saves the price into mods\tractor.zip with the real archiver, "install" copies
// downloads\tractor.zip into the mods folder, "unpack" and "nested" are the folder check's
// repairs of mods\pack.zip (holding Egge.zip and Pflug.zip) and of mods\Walze.zip (its
// description in the folder Walze), "start" is what a start of the program does with the
// folders of the settings file before the window is used.
#include <cstdio>
#include <string>

#include "modcheck/repairs.h"
#include "mods/file_operations.h"
#include "mods/leftovers.h"
#include "mods/repack_save.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "settings/settings_file.h"

namespace {

using namespace strohvik;

// The archive each repair acts on, and its problem as the check reports it.
struct RepairCase {
  const char* archive;
  Problem problem;
};

RepairCase RepairOf(const std::string& operation) {
  if (operation == "unpack") return {"pack.zip", {"mod-pack", "", Suggestion{.innerArchives = {"Egge.zip", "Pflug.zip"}}}};
  return {"Walze.zip", {"nested", "", Suggestion{.nestedDescription = "Walze/modDesc.xml"}}};
}

int Run(const WorkingFolders& folders, const std::string& operation, const std::string& price) {
  const SettingsValues settings = LoadSettings(folders.workingDirectory);
  if (operation == "start") {
    RemoveLeftoversOfKilledRuns(folders, settings);
    return 0;
  }
  std::string status;
  if (operation == "repack") {
    const LoadedMod mod{JoinPath(settings.modsFolder, "tractor.zip"), "JA", "0", "0"};
    status = SaveModChanges(folders, mod, price, "", *SystemProcessRunner()).status;
  } else if (operation == "install") {
    status = InstallLoadedMod(JoinPath(folders.workingDirectory, "downloads\\tractor.zip"), settings.modsFolder,
                              settings.backupFolder)
                 .status;
  } else if (operation == "unpack" || operation == "nested") {
    const RepairCase repair = RepairOf(operation);
    status = CarryOutRepair(JoinPath(settings.modsFolder, repair.archive), repair.problem,
                            RepairFolders{settings.modsFolder, settings.backupFolder})
                 .status;
  }
  std::printf("%s\n", status.c_str());
  return status.starts_with("Fehler") ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  return Run(WorkingFolders{argv[1]}, argv[2], argc > 3 ? argv[3] : "");
}
