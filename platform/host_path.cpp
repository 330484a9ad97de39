/*
 * Converts paths between the system's "\" form and the host's form, and builds std::filesystem
 * paths from UTF-8 bytes so that Windows calls get wide names. HostFilePath rests on HostPath, and
 * AbsoluteHostPath and OpenHostFile rest on HostFilePath, so every path that reaches the host has
 * its separators changed first.
 */
#include "platform/host_path.h"

#include <algorithm>

namespace strohvik {

std::string HostPath(std::string_view systemPath) {
  std::string host(systemPath);
  std::replace(host.begin(), host.end(), '\\', '/');
  return host;
}

std::string SystemPath(std::string_view hostPath) {
  std::string system(hostPath);
  std::replace(system.begin(), system.end(), '/', '\\');
  return system;
}

std::string ShownPath(std::string_view systemPath) {
#ifdef _WIN32
  constexpr char kSeparator = '\\';
#else
  constexpr char kSeparator = '/';
#endif
  // A folder typed with a separator at its end is stored with one more; the player reads
  // one. The two at the start of a network path stay.
  std::string shown;
  for (const char c : systemPath) {
    const bool separator = c == '\\' || c == '/';
    // For "C:\a\\b" the second "\" of the pair is skipped, because shown already ends in a
    // separator and holds more than one character. For "\\srv" shown holds a single character when
    // the second "\" comes, so both stay.
    if (separator && shown.size() > 1 && shown.back() == kSeparator) continue;
    shown += separator ? kSeparator : c;
  }
  return shown;
}

std::filesystem::path HostFilePath(std::string_view systemPath) {
  const std::string host = HostPath(systemPath);
  // The bytes are copied into a u8string so the path reads them as UTF-8, not as the narrow code
  // page.
  return std::filesystem::path(std::u8string(host.begin(), host.end()));
}

std::string Utf8Text(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string AbsoluteHostPath(std::string_view systemPath) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(HostFilePath(systemPath), error);
  // On failure the host form of the path as given is returned, not an empty string.
  return error ? HostPath(systemPath) : Utf8Text(absolute.lexically_normal());
}

std::FILE* OpenHostFile(std::string_view systemPath, const char* mode) {
#ifdef _WIN32
  const std::string narrow(mode);
  return ::_wfopen(HostFilePath(systemPath).c_str(), std::wstring(narrow.begin(), narrow.end()).c_str());
#else
  return std::fopen(HostFilePath(systemPath).c_str(), mode);
#endif
}

}  // namespace strohvik
