/*
 * Checks the path helpers: splitting a path into folder, file, extension and the path without its
 * extension, with '\' and '/' treated alike, and joining two parts with exactly one backslash. On
 * systems other than Windows, it also checks how a path is shown to the user.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include "platform/host_path.h"

namespace strohvik {
namespace {

struct PathCase {
  const char* path;
  const char* folder;
  const char* file;
  const char* extension;
  const char* withoutExtension;
};

TEST(Paths, SplitsBothSeparatorsAlike) {
  // A trailing separator leaves an empty file part, a dot in a folder name is no extension, and a
  // trailing dot gives an empty extension but is still cut off.
  const PathCase cases[] = {
      {"C:\\Mods\\tractor.zip", "C:\\Mods", "tractor.zip", "zip", "C:\\Mods\\tractor"},
      {"a/b\\c.tar.gz", "a/b", "c.tar.gz", "gz", "a/b\\c.tar"},
      {"mods\\", "mods", "", "", "mods\\"},
      {"noext", "", "noext", "", "noext"},
      {"dir.v2\\file", "dir.v2", "file", "", "dir.v2\\file"},
      {"store.", "", "store.", "", "store"},
      {"", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FolderPart(c.path), c.folder);
    EXPECT_EQ(FilePart(c.path), c.file);
    EXPECT_EQ(Extension(c.path), c.extension);
    EXPECT_EQ(WithoutExtension(c.path), c.withoutExtension);
  }
}

TEST(Paths, JoinPutsExactlyOneBackslashBetween) {
  EXPECT_EQ(JoinPath("C:\\Games", "LS.exe"), "C:\\Games\\LS.exe");
  EXPECT_EQ(JoinPath("C:\\Games\\", "LS.exe"), "C:\\Games\\LS.exe");
  EXPECT_EQ(JoinPath("C:\\Games/", "\\LS.exe"), "C:\\Games\\LS.exe");
  EXPECT_EQ(JoinPath("", "LS.exe"), "LS.exe");
  // A lone root separator is not stripped, so joining keeps the path absolute.
  EXPECT_EQ(JoinPath("\\", "tmp"), "\\tmp") << "the root keeps its separator";
  EXPECT_EQ(JoinPath("/", "tmp"), "\\tmp");
}

#ifndef _WIN32
// Mixed separators come out as '/', a doubled separator at the end collapses to one, and a leading
// "\\" network start keeps both of its characters.
TEST(Paths, ShownAsTheSystemWritesThemWithOneSeparatorBetweenNames) {
  EXPECT_EQ(ShownPath("C:\\Spiele/mods\\Traktor.zip"), "C:/Spiele/mods/Traktor.zip");
  EXPECT_EQ(ShownPath("/home/bauer/mods/\\"), "/home/bauer/mods/") << "a folder typed with its separator";
  EXPECT_EQ(ShownPath("\\\\server\\mods\\"), "//server/mods/") << "a network path keeps its start";
  EXPECT_EQ(ShownPath(""), "");
}
#endif

}  // namespace
}  // namespace strohvik
