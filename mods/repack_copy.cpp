/*
 * Manages a repack copy through its steps: the constructor names it beside the archive, Make
 * copies the archive there, and ReplaceOriginal flushes it and renames it over the archive.
 * Discard, which the destructor also calls, deletes the copy and its ".tmp" files unless the copy
 * has already replaced the original.
 */
#include "mods/repack_copy.h"

#include "platform/debug_log.h"
#include "platform/file_system.h"
#include "platform/owned_files.h"
#include "platform/paths.h"

namespace strohvik {

RepackCopy::RepackCopy(std::string archive) : archive_(std::move(archive)), path_(OwnedTemporaryName(archive_)) {}

RepackCopy::~RepackCopy() { Discard(); }

bool RepackCopy::Make() { return CopyFileReplacing(archive_, path_, Durability::Scratch); }

bool RepackCopy::ReplaceOriginal() {
  if (!FlushToDisk(path_) || !RenameReplacing(path_, archive_)) return false;
  replaced_ = true;
  // By this point the rename has happened, so a failed folder flush is only logged and still
  // counts as success.
  if (!FlushToDisk(FolderPart(archive_))) DebugLog("repack: the folder of " + archive_ + " was not flushed");
  return true;
}

std::string RepackCopy::Discard() {
  if (replaced_) return "";
  const std::string copy = FilePart(path_);
  std::string left;
  for (const std::string& name : ListFolder(FolderPart(path_))) {
    // Matches the copy itself and every name starting with the copy's name plus ".tmp".
    if (name != copy && !name.starts_with(copy + ".tmp")) continue;
    const std::string leftover = JoinPath(FolderPart(path_), name);
    if (!DeleteFile(leftover) && left.empty()) left = leftover;
  }
  return left;
}

}  // namespace strohvik
