#pragma once
// The temporary files this program leaves beside durable ones while it writes them, and
// their removal after a crash. Each name is the target's name followed by a mark
// ".~strohvik-<process id>-<n>", so it never ends in ".zip" (neither the game nor the
// mods check takes it for a mod, even where a leading dot hides nothing) and it tells
// which process owns it. Files a helper program makes beside such a file (the archiver's
// own ".tmp" files) begin with its name and so carry the same mark.

#include <string>

namespace strohvik {

// A name beside the target that no other writer picks: this process's mark and a counter.
std::string OwnedTemporaryName(const std::string& target);

// Deletes the files standing directly in the folder whose mark names a process that has
// ended, and the repack and install copies the version before this one left. Files of
// running processes (another instance's, our own) and other files stay; subfolders are
// not looked into.
void RemoveLeftovers(const std::string& folder);

}  // namespace strohvik
