/*
 * At start-up, collects every folder this program writes into and calls RemoveLeftovers on each.
 * The list covers the working, temp and work folders and the mods folder when it is set. When the
 * backup folder is set, it adds that folder, its "Ersetzt" folder, the repair categories and every
 * category that the stored category tree resolves to a folder.
 */
#include "mods/leftovers.h"

#include <string>
#include <vector>

#include "mods/backup_moves.h"
#include "mods/file_operations.h"
#include "platform/owned_files.h"
#include "platform/paths.h"
#include "settings/backup_categories.h"
#include "settings/folder_value.h"

namespace strohvik {
namespace {

std::vector<std::string> FoldersWeWriteIn(const WorkingFolders& folders, const SettingsValues& settings) {
  std::vector<std::string> written = {folders.workingDirectory, folders.Temp(), folders.Work()};
  if (IsFolderSet(settings.modsFolder)) written.push_back(settings.modsFolder);
  // Without a backup folder, none of its subfolders are listed either.
  if (!IsFolderSet(settings.backupFolder)) return written;
  written.push_back(settings.backupFolder);
  written.push_back(JoinPath(settings.backupFolder, kReplacedFolder));
  for (const char* category : kRepairCategories) written.push_back(JoinPath(settings.backupFolder, category));
  for (const CategoryNode& category : ReadCategoryTree(folders.workingDirectory)) {
    for (const std::string& child : category.children) {
      // Children that CategoryFolderOf cannot resolve are skipped.
      const auto folder = CategoryFolderOf(folders.workingDirectory, settings.backupFolder, child);
      if (folder) written.push_back(*folder);
    }
  }
  return written;
}

}  // namespace

void RemoveLeftoversOfKilledRuns(const WorkingFolders& folders, const SettingsValues& settings) {
  for (const std::string& folder : FoldersWeWriteIn(folders, settings)) RemoveLeftovers(folder);
}

}  // namespace strohvik
