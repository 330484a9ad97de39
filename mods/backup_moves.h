#pragma once
// Taking a file out of the mods folder into a category folder of the backup folder,
// where the player finds it again: never deleted, and never over another file there.
// The move is a verified copy first; the source goes only once the copy is on disk.

#include <memory>
#include <string>

namespace strohvik {

class CreatedFolders;

// The categories the folder check's repairs move into.
inline constexpr char kDoubleCategory[] = "Doppelt";
inline constexpr char kPackCategory[] = "Pakete";
inline constexpr char kNestedCategory[] = "Verschachtelt";
inline constexpr char kPutAwayCategory[] = "Weggeräumt";
inline constexpr const char* kRepairCategories[] = {kDoubleCategory, kPackCategory, kNestedCategory,
                                                     kPutAwayCategory};

// How a text for the status line ends when a step failed before anything changed.
inline constexpr const char* kNothingChanged = "; nichts geändert.";

// The path for the name in the folder: the name itself while nothing has it, else the
// first free of "Name (2).zip" to "Name (1000).zip"; "" when none is free.
std::string FreePathIn(const std::string& folder, const std::string& name);

// A verified copy of a file in a category folder of the backup folder (made as needed),
// under a free name. Unless Keep is called, the copy and the folders made for it go
// again, so that a step that fails after it leaves the backup folder as it was.
class BackupCopy {
 public:
  BackupCopy(const std::string& file, const std::string& backupFolder, const std::string& category);
  ~BackupCopy();
  BackupCopy(const BackupCopy&) = delete;
  BackupCopy& operator=(const BackupCopy&) = delete;

  // "" when the copy is there, else the status text that says why not.
  const std::string& Failure() const { return failure_; }
  const std::string& Path() const { return path_; }
  void Keep();

 private:
  std::unique_ptr<CreatedFolders> category_;
  std::string path_;
  std::string failure_;
  bool kept_ = false;
};

// Deletes the file whose copy was made, and makes the deletion durable; "" or why not.
std::string RemoveCopiedFile(const std::string& file);

// Moves a file (a BackupCopy, then the file removed) or a folder (renamed, on the same
// drive only) into the category; "" with kept set to the new path, or why not. Nothing
// changes when it fails.
std::string MoveIntoBackup(const std::string& path, const std::string& backupFolder, const std::string& category,
                           std::string& kept);

}  // namespace strohvik
