// Temporary files of ours after a crash: which ones the next start removes.
#include "platform/owned_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/text.h"
#include "tests/test_folder.h"

namespace strohvik {
namespace {
namespace fs = std::filesystem;

// The id of a process that has ended and been reaped.
std::string EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return std::to_string(child);
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

TEST(OwnedFiles, NamesCarryTheOwnerAndAreNeverTakenForAMod) {
  const std::string first = OwnedTemporaryName("C:\\mods\\Tractor.ZIP");
  const std::string mark = "C:\\mods\\Tractor.ZIP.~strohvik-" + std::to_string(::getpid()) + "-";
  EXPECT_EQ(first.rfind(mark, 0), 0u) << first;
  EXPECT_NE(first, OwnedTemporaryName("C:\\mods\\Tractor.ZIP")) << "two writers in one process";
  EXPECT_FALSE(EndsWithIgnoringAsciiCase(first, ".zip"));
}

TEST(OwnedFiles, OnlyFilesOfEndedProcessesAreRemoved) {
  TestFolder folder("owned");
  const fs::path& root = folder.Path();
  const std::string ended = EndedProcessId();
  const std::string own = std::to_string(::getpid());
  const std::set<std::string> removed = {
      "tractor.zip.~strohvik-" + ended + "-0",
      "tractor.zip.~strohvik-" + ended + "-3.tmp",  // the archiver's file beside our copy
      "tractor.zip.~strohvik-" + ended + "-1.~strohvik-" + ended + "-2",
      // What the version before this one left: its repack copy with the archiver's file,
      // its install copy, and a copy of that being written.
      ".strohvik-repack.tractor.zip",
      ".strohvik-repack.tractor.zip.tmp7",
      "tractor.zip.~copy",
      "tractor.zip.~copy.~tmp" + ended + "-0",
  };
  const std::set<std::string> kept = {
      "tractor.zip",
      "tractor.zip.~strohvik-" + own + "-0",  // ours, still being written
      "tractor.zip.~strohvik-1-0",            // a running process's (the first one)
      "tractor.zip.~strohvik-" + ended,       // no counter: not a name we make
      "tractor.zip.~strohvik--5-0",
      "tractor.zip.~strohvik-x-0",
      "tractor.zip.~tmp" + own + "-0",
      "strohvik-repack.tractor.zip",
      "tractor.zip.~copy.zip",
  };
  for (const std::string& name : removed) std::ofstream(root / name) << "left";
  for (const std::string& name : kept) std::ofstream(root / name) << "kept";
  fs::create_directory(root / ("folder.~strohvik-" + ended + "-0"));

  RemoveLeftovers(root.string());

  std::set<std::string> expected = kept;
  expected.insert("folder.~strohvik-" + ended + "-0");  // never a folder
  EXPECT_EQ(Names(root), expected);
}

}  // namespace
}  // namespace strohvik
