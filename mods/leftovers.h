#pragma once
// After a crash: the temporary files a killed run left in the folders this program writes
// in (working, temp and work folders, the mods folder, the backup folder and its
// categories) are removed at start-up. Those of a running instance stay.

#include "mods/working_folders.h"
#include "settings/settings_values.h"

namespace strohvik {

void RemoveLeftoversOfKilledRuns(const WorkingFolders& folders, const SettingsValues& settings);

}  // namespace strohvik
