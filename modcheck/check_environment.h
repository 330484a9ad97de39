#pragma once
// What the reading of one archive needs for the check: copies in memory, the archive
// kept open for the check that follows the reading, no trace lines (the inspector's
// standard output carries its report).

#include "mods/mod_environment.h"

namespace strohvik {

ModEnvironment CheckEnvironment();

}  // namespace strohvik
