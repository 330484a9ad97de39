/*
 * Checks the archives against each other and adds the problems to each record's list.
 * CheckArchivesTogether runs three passes. FindDuplicates groups files by size, then by tail
 * fingerprint, then by full content, and gives each record the index of the first file in its
 * byte-equal group. FindSameMods uses that identity to report an equal title and author only
 * between archives whose bytes differ. FindCopies finds names that NameBeforeCopy reads as copies
 * and compares each with its original in the same folder. A duplicate or same-mod problem goes to
 * each record of the pair, and each names the other.
 */
#include "modcheck/shared_checks.h"

#include <map>
#include <utility>

#include "modcheck/archive_name.h"
#include "modcheck/file_compare.h"
#include "mods/mod_texts.h"
#include "platform/file_system.h"
#include "platform/host_path.h"
#include "platform/paths.h"

namespace strohvik {
namespace {

using Group = std::vector<size_t>;

void Add(InspectionRecord& record, std::string code, std::string text, Suggestion suggestion) {
  // The problems list is dereferenced here, so each record's list must exist before these checks
  // run.
  record.problems->push_back({std::move(code), std::move(text), std::move(suggestion)});
}

std::string Quoted(const InspectionRecord& record) { return "„" + FileNameOf(record.file) + "“"; }

// One file named twice on the command line ("a.zip ./a.zip") is no second copy for the
// game; two names of one file in a folder (links) are, as the game reads both.
bool SamePath(const InspectionRecord& a, const InspectionRecord& b) {
  // Absolute host paths are compared, so "a.zip" and "./a.zip" match, while two links to one file
  // have different paths.
  return AbsoluteHostPath(a.file) == AbsoluteHostPath(b.file);
}

// Groups the candidates by equal bytes, reading them side by side.
std::vector<Group> EqualBytesInFull(const std::vector<InspectionRecord>& records, const Group& candidates) {
  std::vector<Group> groups;
  for (const size_t index : candidates) {
    // Each candidate is compared with the first member of each group in turn and joins the first
    // group that matches. With no match it starts a new group, so n distinct files cost up to
    // n·(n−1)/2 full comparisons.
    auto group = groups.begin();
    const auto differs = [&](const Group& group) {
      return !SameContent(SystemPath(records[group.front()].file), SystemPath(records[index].file));
    };
    while (group != groups.end() && differs(*group)) ++group;
    if (group == groups.end()) {
      groups.push_back({index});
    } else {
      group->push_back(index);
    }
  }
  return groups;
}

// Splits archives of one size into groups of equal bytes. Their tails are compared first,
// so that hundreds of archives of one size are not read whole against each other; only
// archives with equal tails are.
std::vector<Group> EqualBytes(const std::vector<InspectionRecord>& records, const Group& sameSize) {
  std::map<size_t, Group> byTail;
  // Equal files have equal tails, so only files in the same tail bucket need a full comparison.
  for (const size_t index : sameSize) byTail[TailFingerprint(records[index].file)].push_back(index);
  std::vector<Group> groups;
  for (const auto& [tail, sameTail] : byTail) {
    for (Group& group : EqualBytesInFull(records, sameTail)) groups.push_back(std::move(group));
  }
  return groups;
}

// The identity of each record: the first record of its byte-equal group.
std::vector<size_t> FindDuplicates(std::vector<InspectionRecord>& records) {
  std::map<int64_t, Group> bySize;
  for (size_t index = 0; index < records.size(); ++index) {
    const int64_t size = FileSize(SystemPath(records[index].file));
    // A file whose size comes back negative joins no comparison and keeps its own identity.
    if (size >= 0) bySize[size].push_back(index);
  }
  std::vector<size_t> identity(records.size());
  for (size_t index = 0; index < records.size(); ++index) identity[index] = index;
  for (const auto& [size, sameSize] : bySize) {
    // A size held by only one file needs no reading, because the empty list of groups skips it.
    for (const Group& group : sameSize.size() > 1 ? EqualBytes(records, sameSize) : std::vector<Group>{}) {
      for (const size_t index : group) {
        // For example, if records 2, 5 and 7 are equal, all three get identity 2, and each gets a
        // duplicate problem for each of the other two.
        identity[index] = group.front();
        for (const size_t other : group) {
          // A record is never its own duplicate, and neither is the same path named twice; this is
          // also why a group of one adds nothing.
          if (SamePath(records[index], records[other])) continue;
          Add(records[index], "duplicate",
              "Gleicher Inhalt wie " + Quoted(records[other]) +
                  ": Das Spiel lädt den Mod doppelt. Eine der beiden Dateien kann gelöscht werden.",
              {.otherArchive = records[other].file});
        }
      }
    }
  }
  return identity;
}

std::string VersionText(const InspectionRecord& record) {
  // Both an empty version and "0" read as no version.
  return record.version.empty() || record.version == "0" ? "ohne Version" : "Version " + record.version;
}

// Byte-equal archives are told apart by "duplicate" already.
void FindSameMods(std::vector<InspectionRecord>& records, const std::vector<size_t>& identity) {
  std::map<std::pair<std::string, std::string>, Group> byTitle;
  for (size_t index = 0; index < records.size(); ++index) {
    const InspectionRecord& record = records[index];
    // Only archives whose description was read and that have a title are grouped. The key is title
    // and author together, so the same title by two authors counts as two mods.
    if (record.descriptionRead && record.title != kNoInfo) byTitle[{record.title, record.author}].push_back(index);
  }
  for (const auto& [key, group] : byTitle) {
    for (const size_t index : group) {
      for (const size_t other : group) {
        // Skips the record itself and any byte-equal partner, which already has a duplicate
        // problem.
        if (identity[other] == identity[index]) continue;
        Add(records[index], "same-mod",
            "Derselbe Mod („" + key.first + "“ von " + key.second + ") liegt zweimal vor: " + Quoted(records[index]) +
                " (" + VersionText(records[index]) + ") und " + Quoted(records[other]) + " (" +
                VersionText(records[other]) + "). Das Spiel lädt beide: Bitte nur eine behalten.",
            {.otherArchive = records[other].file});
      }
    }
  }
}

std::string OriginalInWords(CopyOriginal state) {
  static const std::map<CopyOriginal, std::string> kWords = {
      {CopyOriginal::Absent, "liegt nicht im selben Ordner."},
      {CopyOriginal::Equal, "liegt daneben und ist gleich: Diese Datei kann gelöscht werden."},
      {CopyOriginal::Different, "liegt daneben, ist aber verschieden: Bitte nur die neuere behalten."},
  };
  // at throws for a state missing from the table; FindCopies passes only the three listed states.
  return kWords.at(state);
}

void FindCopies(std::vector<InspectionRecord>& records) {
  for (InspectionRecord& record : records) {
    const auto original = NameBeforeCopy(FileNameOf(record.file));
    // Names that are not read as a copy are skipped.
    if (!original) continue;
    // The original is looked for only in the copy's own folder.
    const std::string originalPath = JoinPath(FolderPart(SystemPath(record.file)), *original);
    const CopyOriginal state = !IsFile(originalPath)                               ? CopyOriginal::Absent
                               : SameContent(SystemPath(record.file), originalPath) ? CopyOriginal::Equal
                                                                                    : CopyOriginal::Different;
    Add(record, "probable-copy",
        "Der Name sieht nach einer Kopie oder einem zweiten Download aus. Das Original „" + *original + "“ " +
            OriginalInWords(state),
        {.original = *original, .originalState = state});
  }
}

}  // namespace

void CheckArchivesTogether(std::vector<InspectionRecord>& records) {
  // Duplicates must come first, because the identity they produce keeps FindSameMods from
  // reporting byte-equal pairs a second time.
  const std::vector<size_t> identity = FindDuplicates(records);
  FindSameMods(records, identity);
  FindCopies(records);
}

}  // namespace strohvik
