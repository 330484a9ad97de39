/*
 * Builds the list of files a mod description names and reports the ones its archive cannot supply.
 * NamedFiles gathers the candidates in a fixed order: the element image/active, each store item's
 * image, each store item's xmlFilename, and then the first icon path that is set. It drops any "0"
 * and any name already taken. EntryNames collects the archive's file entries, normalised the same
 * way. InArchive matches each name against that set. MissingNamedFiles runs these steps and keeps
 * the files that match nothing.
 */
#include "mods/named_entries.h"

#include <algorithm>
#include <set>

#include "mods/store_items.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace strohvik {
namespace {

// The value that ReadStoreItems gives an absent field; a name equal to it is never checked.
constexpr char kNone[] = "0";

// "Data\Icon.PNG" and "data/icon.png" both become "data/icon.png", so entries and names compare
// alike.
std::string Normalised(const std::string& name) {
  std::string normalised = AsciiLower(name);
  std::replace(normalised.begin(), normalised.end(), '\\', '/');
  return normalised;
}

std::set<std::string> EntryNames(const ZipReader& reader) {
  std::set<std::string> names;
  for (int index = 0; index < reader.getFileCount(); ++index) {
    const ZipEntryPtr entry = reader.getFileInfo(index);
    // Directory entries are left out, so a folder can never answer a named file.
    if (!entry->IsDirectory()) names.insert(Normalised(entry->zipFileName));
  }
  return names;
}

bool InArchive(const NamedFile& file, const std::set<std::string>& entries) {
  const std::string name = Normalised(file.name);
  if (entries.contains(name)) return true;
  // A missing "store.png" still counts as present when a ".dds" entry has the same name apart from
  // its extension; a vehicle file must match exactly.
  return file.role != NamedFileRole::VehicleFile && entries.contains(WithoutExtension(name) + ".dds");
}

std::vector<NamedFile> NamedFiles(const XMLFile& description) {
  const std::vector<StoreItem> items = ReadStoreItems(description);
  std::vector<NamedFile> candidates;
  const std::string elementPicture = description.ReadNodeText("modDesc/storeItems/storeItem/image/active");
  // An empty or extensionless element text adds no candidate.
  if (!Extension(elementPicture).empty()) candidates.push_back({elementPicture, NamedFileRole::StorePicture});
  for (const StoreItem& item : items) candidates.push_back({item.image, NamedFileRole::StorePicture});
  for (const StoreItem& item : items) candidates.push_back({item.xmlFilename, NamedFileRole::VehicleFile});
  // The first icon found, as the window takes it: a path query for iconFilename/de would
  // also find the <de> of an element after a plain <iconFilename>.
  for (const char* icon : {"modDesc/iconFilename", "modDesc/iconFilename/de", "modDesc/iconFilename/en"}) {
    const std::string name = description.ReadNodeText(icon);
    if (name == kNone) continue;
    candidates.push_back({name, NamedFileRole::Icon});
    break;
  }
  std::vector<NamedFile> files;
  std::set<std::string> seen;
  for (NamedFile& file : candidates) {
    // The first role wins for a duplicate: an image also named as an xmlFilename stays a
    // StorePicture.
    if (file.name != kNone && seen.insert(Normalised(file.name)).second) files.push_back(std::move(file));
  }
  return files;
}

}  // namespace

std::vector<NamedFile> MissingNamedFiles(const XMLFile& description, const ZipReader& reader) {
  const std::set<std::string> entries = EntryNames(reader);
  std::vector<NamedFile> missing;
  for (NamedFile& file : NamedFiles(description)) {
    if (!InArchive(file, entries)) missing.push_back(std::move(file));
  }
  return missing;
}

}  // namespace strohvik
