/*
 * Orders two mods by their version numbers and, when those do not decide, by file time. A version
 * becomes its list of digit runs, and lists are compared lexicographically. AgeOf reads one
 * archive's version through a fresh check environment.
 */
#include "modcheck/mod_age.h"

#include <vector>

#include "modcheck/check_environment.h"
#include "modcheck/inspection_record.h"
#include "platform/file_system.h"
#include "platform/host_path.h"

namespace strohvik {
namespace {

// A number too long for 64 bits is as large as the largest one.
constexpr unsigned long long kLargest = ~0ULL;

std::vector<unsigned long long> NumbersOf(const std::string& version) {
  std::vector<unsigned long long> numbers;
  bool inNumber = false;
  for (const char c : version) {
    if (c < '0' || c > '9') {
      inNumber = false;
      continue;
    }
    if (!inNumber) numbers.push_back(0);
    inNumber = true;
    unsigned long long& number = numbers.back();
    // Saturates instead of overflowing: once a number is above (max - 9) / 10, any further digit
    // leaves it at the largest value.
    number = number > (kLargest - 9) / 10 ? kLargest : number * 10 + static_cast<unsigned>(c - '0');
  }
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

// The check shows "0" and no version alike as none.
bool HasVersion(const std::string& version) { return !NumbersOf(version).empty(); }

}  // namespace

int CompareVersions(const std::string& a, const std::string& b) {
  const auto first = NumbersOf(a);
  const auto second = NumbersOf(b);
  if (first == second) return 0;
  return first < second ? -1 : 1;
}

std::optional<AgeOrder> CompareAges(const ModAge& a, const ModAge& b) {
  if (HasVersion(a.version) && HasVersion(b.version)) {
    const int order = CompareVersions(a.version, b.version);
    // The first value is true when a's version is lower. For example, "1.10" against "1.9"
    // compares 10 with 9, so it is false.
    if (order != 0) return AgeOrder{order < 0, true};
  }
  // A negative time or two equal times leave the order open.
  if (a.writtenAt < 0 || b.writtenAt < 0 || a.writtenAt == b.writtenAt) return std::nullopt;
  return AgeOrder{a.writtenAt < b.writtenAt, false};
}

ModAge AgeOf(const std::string& file) {
  const InspectionRecord record = InspectArchive(CheckEnvironment(), HostPath(file));
  return {record.descriptionRead ? record.version : "", static_cast<long long>(ModificationTime(file))};
}

}  // namespace strohvik
