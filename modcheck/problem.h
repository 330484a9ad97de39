#pragma once
// A finding of the check: a code that stays the same from release to release, for
// scripts, a text in German for the player, and what a repair can act on.

#include <string>
#include <vector>

namespace strohvik {

// Whether the original of a probable copy lies in the same folder, and whether its bytes
// are the copy's.
enum class CopyOriginal { Absent, Equal, Different };

// Each field is filled by the codes named beside it and left empty by every other; each
// has an initializer, so that a problem names only the fields it fills.
struct Suggestion {
  std::string loadableName = {};                // name-invalid: a file name the game loads
  std::string original = {};                    // probable-copy: the file name before the copy, in the same folder
  CopyOriginal originalState = CopyOriginal::Absent;  // probable-copy
  std::string otherArchive = {};                // duplicate, same-mod: the other archive's path, as its record has it
  std::vector<std::string> innerArchives = {};  // mod-pack: the zip archives inside, in the archive's order
  std::string nestedDescription = {};           // nested: the entry of the modDesc.xml found in a folder
  std::string meantArchive = {};                // missing-mod: an archive whose name differs only in letter case

  bool operator==(const Suggestion&) const = default;
};

struct Problem {
  std::string code;
  std::string text;
  Suggestion suggestion = {};

  bool operator==(const Problem&) const = default;
};

using Problems = std::vector<Problem>;

}  // namespace strohvik
