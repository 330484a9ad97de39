#include "platform/owned_files.h"

#include <atomic>
#include <charconv>
#include <string_view>

#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/running_program.h"

namespace strohvik {
namespace {

constexpr std::string_view kMark = ".~strohvik-";
// The mark the version before this one gave its temporary files.
constexpr std::string_view kEarlierMark = ".~tmp";

// The process id that follows the mark in the name, as "<id>-<n>"; 0 when it has none.
int OwnerAfter(std::string_view name, std::string_view mark) {
  const size_t at = name.find(mark);
  if (at == std::string_view::npos) return 0;
  const std::string_view rest = name.substr(at + mark.size());
  int owner = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), owner);
  const bool counted = error == std::errc() && end != rest.data() + rest.size() && *end == '-';
  return counted && owner > 0 ? owner : 0;
}

// The process id the name's mark holds, or 0 when the name has no mark of ours.
int OwnerOf(std::string_view name) {
  const int owner = OwnerAfter(name, kMark);
  return owner != 0 ? owner : OwnerAfter(name, kEarlierMark);
}

// The repack and install copies of the version before this one carried no owner; this
// version makes no such names, so they can only be what a killed run of it left.
bool LeftByTheEarlierVersion(std::string_view name) {
  return name.starts_with(".strohvik-repack.") || name.ends_with(".~copy");
}

}  // namespace

std::string OwnedTemporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  return target + std::string(kMark) + std::to_string(CurrentProcessId()) + "-" + std::to_string(counter++);
}

void RemoveLeftovers(const std::string& folder) {
  for (const std::string& name : ListFolder(folder)) {
    const int owner = OwnerOf(name);
    if ((owner != 0 && !ProcessIsRunning(owner)) || (owner == 0 && LeftByTheEarlierVersion(name))) {
      DeleteFile(JoinPath(folder, name));
    }
  }
}

}  // namespace strohvik
