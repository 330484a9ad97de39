#pragma once
// The check of a whole mods folder as text, for a window that has no table for it.

#include <string>

namespace strohvik {

// The summary line, then each file with a problem and the problems' texts; every archive
// of the folder (a system path) is read, on all cores.
std::string FolderCheckReport(const std::string& modsFolder);

}  // namespace strohvik
