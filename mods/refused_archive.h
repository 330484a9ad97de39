#pragma once
// What a file the zip reader refused is, in words for the player: a download that stopped
// early (or an empty file), an archive of another kind, a folder. The mod page's status
// line and the folder check read such a file alike.

#include <optional>
#include <string>

namespace strohvik {

struct ArchiveRefusal {
  std::string code;  // "damaged" or "not-zip", as the folder check reports it
  std::string text;  // what it is and what helps
};

// The folder check's words for a folder named like an archive.
extern const char* const kFolderIsNoZip;

// The refusal its first bytes (six at most) show.
ArchiveRefusal RefusalOfStart(const std::string& start);
// The refusal of the file or folder at the path; none when nothing can be read there.
std::optional<ArchiveRefusal> WhyNoZipArchive(const std::string& path);

}  // namespace strohvik
