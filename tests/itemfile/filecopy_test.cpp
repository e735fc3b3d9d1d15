/*
 * Checks that CopyItemFile either turns the target into a byte copy of the source or leaves both
 * as they were, and that its CopyResult says which. Each test builds its files in a TempDir of its
 * own, copies, and reads the result back. Counting the folder's entries afterwards reveals a
 * temporary that stayed behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "filecopy.h"
#include "itemfixture.h"

namespace tarvoss {
namespace {

using testing::Bytes;
using testing::EntriesIn;
using testing::ItemFileBytes;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(CopyItemFile, MakesAByteCopy) {
  TempDir dir;
  const Bytes source = ItemFileBytes(38, 2, 5);
  WriteFile(dir / "item.def", source);
  EXPECT_EQ(CopyItemFile(dir / "item.def", dir / "item.bak"), CopyResult::Copied);
  EXPECT_EQ(ReadFile(dir / "item.bak"), source);
  EXPECT_EQ(EntriesIn(dir.path()), 2u);  // no temporary left behind
}

TEST(CopyItemFile, ReplacesAnExistingTarget) {
  TempDir dir;
  const Bytes source = ItemFileBytes(35, 2);
  WriteFile(dir / "item.def", source);
  WriteFile(dir / "item.bak", ItemFileBytes(40, 3));  // longer: must not keep its tail
  EXPECT_EQ(CopyItemFile(dir / "item.def", dir / "item.bak"), CopyResult::Copied);
  EXPECT_EQ(ReadFile(dir / "item.bak"), source);
  EXPECT_EQ(ReadFile(dir / "item.def"), source);
  EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

TEST(CopyItemFile, NeverCopiesAFileOntoItself) {
  TempDir dir;
  const Bytes source = ItemFileBytes(35, 4);
  WriteFile(dir / "item.bak", source);
  // The folder must exist because POSIX looks up "sub" before it applies the "..".
  std::filesystem::create_directory(dir / "sub");
  // A hard link is a second name for the same file, so comparing path texts cannot reveal it; the
  // file's identity must be compared.
  std::filesystem::create_hard_link(dir / "item.bak", dir / "link.bak");

  EXPECT_EQ(CopyItemFile(dir / "item.bak", dir / "item.bak"), CopyResult::SameFile);
  EXPECT_EQ(CopyItemFile(dir / "item.bak", dir / "sub" / ".." / "item.bak"), CopyResult::SameFile);
  EXPECT_EQ(CopyItemFile(dir / "item.bak", dir / "link.bak"), CopyResult::SameFile);
  EXPECT_EQ(ReadFile(dir / "item.bak"), source);
  EXPECT_EQ(EntriesIn(dir.path()), 3u);
}

TEST(CopyItemFile, FailsWithoutTouchingTheTarget) {
  TempDir dir;
  const Bytes source = ItemFileBytes(35, 6);
  const Bytes target = ItemFileBytes(35, 7);
  WriteFile(dir / "item.def", source);
  WriteFile(dir / "item.bak", target);
  std::filesystem::create_directory(dir / "folder.bak");

  // In order: the target's folder is missing, the source is missing, the source is a folder, the
  // target is a folder. The middle two aim at item.bak, whose old bytes must survive.
  EXPECT_EQ(CopyItemFile(dir / "item.def", dir / "nowhere" / "item.bak"), CopyResult::Failed);
  EXPECT_EQ(CopyItemFile(dir / "missing.def", dir / "item.bak"), CopyResult::Failed);
  EXPECT_EQ(CopyItemFile(dir / "folder.bak", dir / "item.bak"), CopyResult::Failed);
  EXPECT_EQ(CopyItemFile(dir / "item.def", dir / "folder.bak"), CopyResult::Failed);

  EXPECT_EQ(ReadFile(dir / "item.bak"), target);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.bak"));
  EXPECT_TRUE(std::filesystem::is_empty(dir / "folder.bak"));
  EXPECT_EQ(EntriesIn(dir.path()), 3u);  // no temporary left behind
}

}  // namespace
}  // namespace tarvoss
