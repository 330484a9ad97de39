#pragma once
// The copy of a mod that a source may be deleted after: made under a temporary name
// beside the target and checked there, so that the target's name only ever holds a
// complete copy, and on disk with its name before the call returns, so that a power cut
// after the source is deleted still finds the copy.

#include <string>

namespace strohvik {

// What becomes of a file that has the target's name already: an install replaces the
// mod of its name, a backup under a name it chose keeps what lies there.
enum class ExistingTarget { Replace, Keep };

// compareContent reads both files through where the source is about to be deleted; else
// the sizes must match. What a killed run left in the target's folder goes first. False,
// with nothing left of the copy, when any step fails or the target is kept.
bool CopyVerified(const std::string& source, const std::string& target, bool compareContent,
                  ExistingTarget existing);

}  // namespace strohvik
