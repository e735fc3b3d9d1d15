// The file operations a save relies on, each where it must refuse: what is
// no regular file, a name already taken, a second lock, and a rename over a
// link.

#include "os/osfile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "itemfixture.h"

#ifndef _WIN32
#include <sys/stat.h>  // mkfifo
#endif

namespace tarvoss::os {
namespace {

using testing::Bytes;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(OpenExisting, OpensOnlyARegularFileThatIsThere) {
  TempDir dir;
  WriteFile(dir / "item.def", Bytes{1, 2, 3});
  std::filesystem::create_directory(dir / "folder");
  for (const Access access : {Access::Read, Access::ReadWrite}) {
    EXPECT_TRUE(File::OpenExisting(dir / "item.def", access));
    EXPECT_FALSE(File::OpenExisting(dir / "missing.def", access));
    EXPECT_FALSE(File::OpenExisting(dir / "folder", access));
  }
  // Never made: a missing file stays missing.
  EXPECT_FALSE(std::filesystem::exists(dir / "missing.def"));
#ifndef _WIN32
  // A pipe with no writer would block an ordinary open for ever.
  ASSERT_EQ(mkfifo((dir / "pipe.def").c_str(), 0600), 0);
  EXPECT_FALSE(File::OpenExisting(dir / "pipe.def", Access::Read));
#endif
}

TEST(File, ReadsAndWritesAtAnOffsetAndNowhereElse) {
  TempDir dir;
  WriteFile(dir / "item.def", Bytes{0, 1, 2, 3, 4, 5, 6, 7});
  {
    auto file = File::OpenExisting(dir / "item.def", Access::ReadWrite);
    ASSERT_TRUE(file);
    const std::array<std::uint8_t, 2> bytes = {0xAA, 0xBB};
    ASSERT_TRUE(file->WriteAt(5, bytes));
    std::array<std::uint8_t, 4> read{};
    // Up to the end of the file, no further.
    EXPECT_EQ(file->ReadAt(6, read), std::optional<std::size_t>(2));
    EXPECT_EQ(read[0], 0xBB);
    EXPECT_EQ(read[1], 7);
    EXPECT_EQ(file->ReadAt(8, read), std::optional<std::size_t>(0));
    EXPECT_TRUE(file->Sync());
    EXPECT_TRUE(file->Close());
  }
  EXPECT_EQ(ReadFile(dir / "item.def"), (Bytes{0, 1, 2, 3, 4, 0xAA, 0xBB, 7}));
}

TEST(File, LockIsHeldByTheOpenFileUntilItCloses) {
  TempDir dir;
  WriteFile(dir / "item.def", Bytes{1});
  auto first = File::OpenExisting(dir / "item.def", Access::ReadWrite);
  auto second = File::OpenExisting(dir / "item.def", Access::ReadWrite);
  ASSERT_TRUE(first && second);
  ASSERT_EQ(first->TryLock(), LockResult::Locked);
  // Another open file of the same process is another holder.
  EXPECT_EQ(second->TryLock(), LockResult::Busy);
  ASSERT_TRUE(first->Close());
  EXPECT_EQ(second->TryLock(), LockResult::Locked);
}

TEST(CreateNew, TakesOnlyAFreeName) {
  TempDir dir;
  WriteFile(dir / "taken.bak", Bytes{9});
  std::optional<File> created;
  EXPECT_EQ(File::CreateNew(dir / "taken.bak", created), CreateResult::NameTaken);
  EXPECT_FALSE(created);
  EXPECT_EQ(ReadFile(dir / "taken.bak"), Bytes{9});
#ifndef _WIN32
  // A link to nowhere is a name taken too: nothing is made where it points.
  std::filesystem::create_symlink(dir / "elsewhere", dir / "link.bak");
  EXPECT_EQ(File::CreateNew(dir / "link.bak", created), CreateResult::NameTaken);
  EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
#endif
  ASSERT_EQ(File::CreateNew(dir / "new.bak", created), CreateResult::Created);
  ASSERT_TRUE(created);
  const std::array<std::uint8_t, 1> byte = {7};
  ASSERT_TRUE(created->WriteAt(0, byte));
  ASSERT_TRUE(created->Close());
  EXPECT_EQ(ReadFile(dir / "new.bak"), Bytes{7});
}

TEST(ReplaceEntry, ReplacesTheEntryItselfAndGivesANewIdentity) {
  TempDir dir;
  WriteFile(dir / "item.def", Bytes{1});
  WriteFile(dir / "new.tmp", Bytes{2});
  const auto before = File::OpenExisting(dir / "item.def", Access::Read)->Identity();
  ASSERT_TRUE(ReplaceEntry(dir / "new.tmp", dir / "item.def"));
  EXPECT_EQ(ReadFile(dir / "item.def"), Bytes{2});
  EXPECT_FALSE(std::filesystem::exists(dir / "new.tmp"));
  const auto after = File::OpenExisting(dir / "item.def", Access::Read)->Identity();
  ASSERT_TRUE(before && after);
  EXPECT_NE(*before, *after);
  EXPECT_TRUE(SyncFolder(dir.path()));
#ifndef _WIN32
  // Over a link, the link goes and what it pointed to stays as it was.
  WriteFile(dir / "target.def", Bytes{3});
  std::filesystem::create_symlink(dir / "target.def", dir / "link.bak");
  WriteFile(dir / "copy.tmp", Bytes{4});
  ASSERT_TRUE(ReplaceEntry(dir / "copy.tmp", dir / "link.bak"));
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "link.bak"));
  EXPECT_EQ(ReadFile(dir / "link.bak"), Bytes{4});
  EXPECT_EQ(ReadFile(dir / "target.def"), Bytes{3});
#endif
}

TEST(IsReadOnlyFile, TellsAFileMadeReadOnly) {
  TempDir dir;
  WriteFile(dir / "item.bak", Bytes{1});
  EXPECT_EQ(IsReadOnlyFile(dir / "item.bak"), std::optional<bool>(false));
  std::filesystem::permissions(dir / "item.bak", std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
  EXPECT_EQ(IsReadOnlyFile(dir / "item.bak"), std::optional<bool>(true));
  EXPECT_EQ(IsReadOnlyFile(dir / "missing.bak"), std::optional<bool>(false));
  std::filesystem::permissions(dir / "item.bak", std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

}  // namespace
}  // namespace tarvoss::os
