/*
 * Copies the source to a temporary name beside the target, checks its size and optionally its
 * bytes there, then renames it onto the target and flushes the target's folder.
 */
#include "mods/verified_copy.h"

#include "platform/file_system.h"
#include "platform/owned_files.h"
#include "platform/paths.h"

namespace strohvik {

bool CopyVerified(const std::string& source, const std::string& target, bool compareContent, ExistingTarget existing) {
  RemoveLeftovers(FolderPart(target));
  const std::string partial = OwnedTemporaryName(target);
  const auto rename = existing == ExistingTarget::Replace ? RenameReplacing : RenameWithoutReplacing;
  const bool copied = CopyFileReplacing(source, partial, Durability::Durable) &&
                      FileSize(partial) == FileSize(source) && (!compareContent || SameContent(source, partial)) &&
                      rename(partial, target);
  // Any failed step, including a kept target that refuses the rename, removes the partial copy.
  if (!copied) DeleteFile(partial);
  return copied && FlushToDisk(FolderPart(target));
}

}  // namespace strohvik
