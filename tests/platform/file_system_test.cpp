/*
 * Tests the platform file layer on paths in the backslash form the program uses: file kinds and
 * sizes, folder listing, folder chains, replacing copies, renames that refuse to overwrite,
 * deleting, and atomic writes. Each test gets its own fresh TestFolder. The functions under test
 * are always given paths built by Sys. The effects are then checked with std::filesystem and plain
 * streams, so a fault in the layer cannot hide itself.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>

#include "tests/test_folder.h"

namespace strohvik {
namespace {
namespace fs = std::filesystem;

class FileSystemTest : public testing::Test {
 protected:
  // The system's own form of a path below the test folder.
  std::string Sys(const std::string& relative) const { return root_.string() + "\\" + relative; }
  // Binary mode, so the content's bytes reach the file unchanged on both systems.
  void Write(const std::string& relative, const std::string& content) const {
    std::ofstream(root_ / relative, std::ios::binary) << content;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // folder_ must be declared before root_: members are built in declaration order, and root_ is
  // taken from folder_.Path().
  TestFolder folder_{"fs"};
  fs::path root_ = folder_.Path();
};

TEST_F(FileSystemTest, KindsSizesAndListing) {
  Write("b.zip", "12345");
  Write("Ä-umlaut.zip", "");
  fs::create_directories(root_ / "sub");
  EXPECT_EQ(KindOf(Sys("b.zip")), FileKind::File);
  EXPECT_EQ(KindOf(Sys("sub")), FileKind::Folder);
  EXPECT_EQ(KindOf(Sys("none")), FileKind::None);
  // An empty path is no file and no folder, not the current directory.
  EXPECT_EQ(KindOf(""), FileKind::None);
  EXPECT_EQ(FileSize(Sys("b.zip")), 5);
  // A folder has no size; -1 marks it.
  EXPECT_EQ(FileSize(Sys("sub")), -1);
  // Folders are listed beside files, and the list must come in exactly this order, the byte order
  // of the UTF-8 names, so "Ä-umlaut.zip" comes last.
  EXPECT_EQ(ListFolder(root_.string()), (std::vector<std::string>{"b.zip", "sub", "Ä-umlaut.zip"}));
  EXPECT_TRUE(ListFolder(Sys("none")).empty());
}

TEST_F(FileSystemTest, CreatesFolderChains) {
  // Both separators may appear in one path, and every missing level is created.
  EXPECT_TRUE(CreateFolderWithParents(Sys("x\\y/z")));
  EXPECT_TRUE(fs::is_directory(root_ / "x/y/z"));
  // A folder that already exists counts as success.
  EXPECT_TRUE(CreateFolderWithParents(Sys("x")));
  Write("file", "");
  // A file standing in the chain makes the creation fail.
  EXPECT_FALSE(CreateFolderWithParents(Sys("file\\below")));
}

TEST_F(FileSystemTest, CopyReplacesTargetAndRefusesItself) {
  Write("source.zip", "new content");
  Write("target.zip", "old");
  EXPECT_TRUE(CopyFileReplacing(Sys("source.zip"), Sys("target.zip"), Durability::Durable));
  EXPECT_EQ(Read("target.zip"), "new content");
  // The same file named another way, through "./", must be refused instead of opened as both
  // source and target.
  EXPECT_FALSE(CopyFileReplacing(Sys("source.zip"), Sys("./source.zip"), Durability::Durable));
  EXPECT_EQ(Read("source.zip"), "new content") << "a copy onto itself must not truncate";
  // A target in a missing folder and a missing source both fail, and the target seen next still
  // holds the earlier copy.
  EXPECT_FALSE(CopyFileReplacing(Sys("source.zip"), Sys("missing\\target.zip"), Durability::Durable));
  EXPECT_FALSE(CopyFileReplacing(Sys("absent.zip"), Sys("target.zip"), Durability::Durable));
  EXPECT_EQ(Read("target.zip"), "new content");
  // Only source.zip and target.zip remain: no failed copy leaves a temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 2) << "no temporary left";
}

TEST_F(FileSystemTest, RenameWithoutReplacingLeavesANameThatExists) {
  Write("Mäher neu.zip", "new");
  Write("Mäher.zip", "old");
  fs::create_directories(root_ / "Ordner.zip" / "inner");
  // Both an existing file and an existing folder block the rename, and the files on both sides
  // stay as they were.
  EXPECT_FALSE(RenameWithoutReplacing(Sys("Mäher neu.zip"), Sys("Mäher.zip")));
  EXPECT_FALSE(RenameWithoutReplacing(Sys("Mäher neu.zip"), Sys("Ordner.zip")));
  EXPECT_EQ(Read("Mäher neu.zip"), "new");
  EXPECT_EQ(Read("Mäher.zip"), "old");

  EXPECT_TRUE(RenameWithoutReplacing(Sys("Mäher neu.zip"), Sys("Mäher_neu.zip")));
  EXPECT_EQ(Read("Mäher_neu.zip"), "new");
  EXPECT_FALSE(fs::exists(root_ / "Mäher neu.zip"));
  // Folders are renamed too, with their contents.
  EXPECT_TRUE(RenameWithoutReplacing(Sys("Ordner.zip"), Sys("Ordner")));
  EXPECT_TRUE(fs::is_directory(root_ / "Ordner" / "inner"));
}

TEST_F(FileSystemTest, DeleteRemovesOnlyFiles) {
  Write("mod.zip", "x");
  fs::create_directories(root_ / "folder");
  // A folder is never deleted; only a file is, and a second delete of the same file reports
  // failure.
  EXPECT_FALSE(DeleteFile(Sys("folder")));
  EXPECT_TRUE(fs::exists(root_ / "folder"));
  EXPECT_TRUE(DeleteFile(Sys("mod.zip")));
  EXPECT_FALSE(DeleteFile(Sys("mod.zip")));
}

TEST_F(FileSystemTest, AtomicFileLeavesTargetUntilCommit) {
  Write("settings.xml", "old");
  {
    auto file = AtomicFile::Create(Sys("settings.xml"), Durability::Durable);
    ASSERT_NE(file, nullptr);
    file->Stream().WriteBytes("half", 4);
  }
  EXPECT_EQ(Read("settings.xml"), "old");
  EXPECT_TRUE(WriteFileAtomically(Sys("settings.xml"), "new", Durability::Durable));
  EXPECT_EQ(Read("settings.xml"), "new");
  EXPECT_FALSE(WriteFileAtomically(Sys("missing\\settings.xml"), "new", Durability::Durable));
  // One entry left: neither the abandoned AtomicFile nor the failed write keeps a temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
}

TEST(CurrentDirectory, UsesBackslashes) {
  std::string expected = fs::current_path().string();
  // The expected value is the system's own current path with every '/' turned into '\'.
  std::replace(expected.begin(), expected.end(), '/', '\\');
  EXPECT_EQ(CurrentDirectory(), expected);
}

}  // namespace
}  // namespace strohvik
