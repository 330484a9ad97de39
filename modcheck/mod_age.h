#pragma once
// Which of two versions of one mod is the older: the one whose description gives the
// lower version, or, where the versions tell nothing, the file written earlier.

#include <optional>
#include <string>

namespace strohvik {

// The version numbers of a description's text, "1.10b" read as 1, 10. Versions that
// differ only in words or in trailing zeros are equal.
int CompareVersions(const std::string& a, const std::string& b);

struct ModAge {
  std::string version;  // as the description gives it
  long long writtenAt;  // the file's modification time
};

struct AgeOrder {
  bool firstIsOlder;
  bool byVersion;  // the versions told; else the file times
};

// Nothing when the two cannot be told apart.
std::optional<AgeOrder> CompareAges(const ModAge& a, const ModAge& b);

// The age of the archive at the system path.
ModAge AgeOf(const std::string& file);

}  // namespace strohvik
