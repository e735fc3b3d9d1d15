// How set saves: what happens to the item file and its backup when the
// backup's name is taken by a link, a pipe or the file itself, and in which
// order the system calls of one save come.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "clisupport.h"
#include "itemfile/recordsave.h"
#include "itemfixture.h"
#include "systemcalls.h"
#include "toolrun.h"
#include "weaponbuilder.h"

namespace tarvoss {
namespace {

using namespace testing::offsets;
using testing::Bytes;
using testing::Call;
using testing::IsOpen;
using testing::IsRename;
using testing::IsSync;
using testing::IsWrite;
using testing::PatternBytes;
using testing::ReadCalls;
using testing::ReadFile;
using testing::RunInProcess;
using testing::RunTool;
using testing::TempDir;
using testing::ToolRun;
using testing::ToolStreams;
using testing::WeaponFileBytes;
using testing::WhyStraceCannotTrace;
using testing::Writable;
using testing::WriteFile;

// 35 plain weapons (Damage 25) and 100 bytes after them.
Bytes PlainItemFile() {
  return WeaponFileBytes([](std::uint32_t, examples::WeaponValues&) {});
}

constexpr std::uint32_t ThirtyPointFive = 0x41F40000;

class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(item, original);
    saved = original;
    PutBits(saved, At(4, DamageAt), ThirtyPointFive);
  }

  std::vector<std::string> SetDamageArgs() const {
    return {"set", item.string(), "4", "Damage=30.5", "--backup"};
  }
  ToolRun SetDamage() { return RunInProcess(SetDamageArgs()); }

  TempDir dir;
  const std::filesystem::path item = dir / "item.def";
  const std::filesystem::path backup = dir / "item.bak";
  const Bytes original = PlainItemFile();
  Bytes saved;  // the item file after the save
};

// A backup name that links to the item file would make the "backup" change
// with every save: it becomes a real copy instead, and the link is gone.
TEST_F(SaveTest, BackupThatLinksToTheItemFileBecomesACopy) {
  struct LinkCase {
    std::string name;
    bool (*link)(const std::filesystem::path& to, const std::filesystem::path& at);
  };
  const LinkCase cases[] = {
      {"symbolic link",
       [](const std::filesystem::path& to, const std::filesystem::path& at) {
         std::error_code error;
         std::filesystem::create_symlink(to, at, error);
         return !error;
       }},
      {"hard link",
       [](const std::filesystem::path& to, const std::filesystem::path& at) {
         std::error_code error;
         std::filesystem::create_hard_link(to, at, error);
         return !error;
       }},
  };
  int made = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(backup);
    WriteFile(item, original);
    // Windows makes symbolic links only with a privilege or in developer mode.
    if (!c.link(item, backup)) {
      std::cout << "cannot make a " << c.name << " here: that case is not run\n";
      continue;
    }
    ++made;
    const ToolRun run = SetDamage();
#ifdef _WIN32
    // Wine refuses to rename over a name of a file that is open (here the
    // item file, through its other name); then the save must fail whole.
    if (run.status == 2) {
      EXPECT_EQ(run.err, "tarvoss-weapons: unable to make backup copy " + backup.string() + "\n");
      EXPECT_EQ(ReadFile(item), original);
      EXPECT_TRUE(std::filesystem::equivalent(item, backup));
      continue;
    }
#endif
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "backup copy " + backup.string() + "\nrecord 4 \"Weapon 4\"\n  Damage: 25 -> 30.5\n");
    EXPECT_EQ(ReadFile(item), saved);
    EXPECT_FALSE(std::filesystem::is_symlink(backup));
    EXPECT_FALSE(std::filesystem::equivalent(item, backup));
    EXPECT_EQ(ReadFile(backup), original);
  }
  if (made == 0) GTEST_SKIP() << "no link to the item file can be made here";
}

// A pipe never makes the tool wait: at the item path it is refused, at the
// backup path it is replaced by the copy. Each run is bounded by a timeout.
TEST_F(SaveTest, PipesNeverBlock) {
#ifdef _WIN32
  GTEST_SKIP() << "no named pipes in the file system on Windows";
#else
  const ToolStreams bounded{"", "", {"timeout", "20"}};
  ASSERT_EQ(mkfifo(backup.c_str(), 0600), 0);
  const ToolRun run = RunTool(SetDamageArgs(), dir.path(), bounded);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(item), saved);
  EXPECT_TRUE(std::filesystem::is_regular_file(backup));
  EXPECT_EQ(ReadFile(backup), original);

  const auto pipe = dir / "pipe.def";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const ToolRun refused =
      RunTool({"set", pipe.string(), "4", "Damage=1", "--backup"}, dir.path(), bounded);
  EXPECT_EQ(refused.status, 2);  // not 124, the timeout's
  EXPECT_EQ(refused.err,
            "tarvoss-weapons: unable to open file for reading " + pipe.string() + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "pipe.bak"));

  // A pipe given as apply's table is refused as well ("-" reads standard
  // input).
  const auto table = dir / "table.csv";
  ASSERT_EQ(mkfifo(table.c_str(), 0600), 0);
  const ToolRun noTable =
      RunTool({"apply", item.string(), table.string(), "--backup"}, dir.path(), bounded);
  EXPECT_EQ(noTable.status, 2);
  EXPECT_EQ(noTable.err,
            "tarvoss-weapons: unable to open file for reading " + table.string() + "\n");
  EXPECT_EQ(ReadFile(item), saved);
#endif
}

// Copies left at every temporary name by saves cut off before their rename
// no longer stop a backup: they are removed first. Names that stay taken
// (here by folders, which are no copies) fail it, saying why.
TEST_F(SaveTest, LeftoverCopiesGoAndABackupThatStillCannotBeMadeSaysWhy) {
  const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (int n = 0; n < BackupTemporaryNames; ++n) {
    WriteFile(BackupTemporaryPath(backup, n), PatternBytes(10, 1));
    std::filesystem::last_write_time(BackupTemporaryPath(backup, n), anHourAgo);
  }
  const ToolRun run = SetDamage();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(backup), original);
  EXPECT_EQ(ReadFile(item), saved);
  EXPECT_EQ(testing::EntriesIn(dir.path()), 2u);

  WriteFile(item, original);
  for (int n = 0; n < BackupTemporaryNames; ++n) {
    std::filesystem::create_directory(BackupTemporaryPath(backup, n));
  }
  const ToolRun refused = SetDamage();
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "tarvoss-weapons: unable to make backup copy " + backup.string() +
                             " (every temporary name beside it, .0.tmp to .99.tmp, is taken)\n");
  EXPECT_EQ(ReadFile(item), original);
  EXPECT_EQ(ReadFile(backup), original);  // the one made before
}

// ---- one save at a time, all or nothing ----

// Another save holds the lock (an open file description lock, as this
// program's saves take, so one held here stops a save in this process too):
// the tool waits a second, then gives up with
// nothing written, not even the backup; once the lock is gone it saves.
TEST_F(SaveTest, ASaveWhileAnotherHoldsTheFileIsBusy) {
#ifndef F_OFD_SETLK
  GTEST_SKIP() << "no open file description locks here";
#else
  const int held = ::open(item.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(held, 0);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &lock), 0);

  const auto start = std::chrono::steady_clock::now();
  const ToolRun busy = SetDamage();
  const auto waited = std::chrono::steady_clock::now() - start;
  ::close(held);
  EXPECT_EQ(busy.status, 2);
  EXPECT_EQ(busy.out, "");
  EXPECT_EQ(busy.err,
            "tarvoss-weapons: file is busy, another save is writing it: " + item.string() + "\n");
  EXPECT_GE(waited, std::chrono::milliseconds(900));
  EXPECT_EQ(ReadFile(item), original);
  EXPECT_FALSE(std::filesystem::exists(backup));

  const ToolRun run = SetDamage();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(item), saved);
#endif
}

// A write that fails after another record was written (here a file size
// limit that the later record lies beyond) puts that record back: the
// error means nothing was changed.
TEST_F(SaveTest, AFailedWritePutsBackTheRecordsWrittenBeforeIt) {
#ifdef _WIN32
  GTEST_SKIP() << "no file size limit to set on Windows";
#else
  const auto table = dir / "table.csv";
  const std::string tableText = "Index,Damage\n4,30.5\n34,30.5\n";
  WriteFile(table, Bytes(tableText.begin(), tableText.end()));
  // 6 blocks, of 512 or 1024 bytes as the shell counts them: past record 4,
  // before record 34. The signal would end the tool; ignored, the write fails.
  const std::vector<std::string> limited = {"sh", "-c", "trap '' XFSZ; ulimit -f 6; exec \"$@\"",
                                            "sh"};
  const ToolRun run =
      RunTool({"apply", item.string(), table.string()}, dir.path(), {"", "", limited});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tarvoss-weapons: unable to write to file " + item.string() +
                         " (nothing was changed)\n");
  EXPECT_EQ(ReadFile(item), original);
#endif
}

// ---- the system calls of one save ----

struct TracedCase {
  std::string name;
  std::vector<std::string> args;
  std::size_t records;  // saved, each checked before the backup begins
};

// A read of a whole record: the check that it is still the one read.
bool IsRecordRead(const Call& call) {
  static const std::string size = ", " + std::to_string(FixtureRecordSize) + ", ";
  return call.name == "pread64" && call.arguments.find(size) != std::string::npos;
}

bool IsWriteLock(const Call& call) {
  return call.name == "fcntl" && call.arguments.find("F_OFD_SETLK") != std::string::npos &&
         call.arguments.find("F_WRLCK") != std::string::npos && call.result == 0;
}

// Durable, in order and locked: the item file is opened for writing once
// for the whole run, however many records, and locked against other saves
// right after, and every record checked then; the backup's temporary copy is synced before it is
// renamed over the old backup, that rename (the only one) comes before the first write to the item
// file, which is synced after its last write and only then closed, letting the lock go. Between
// the rename and the first write the folder is synced: without that barrier the rename may still
// be lost when the first changed values already reached the disk, losing old values and backup.
TEST_F(SaveTest, BackupIsSyncedAndInPlaceBeforeTheFirstWriteWhichIsSynced) {
  if (const auto why = WhyStraceCannotTrace()) GTEST_SKIP() << *why;
  const auto table = dir / "table.csv";
  const std::string tableText = "Index,Damage\n9,1\n4,30.5\n";
  WriteFile(table, Bytes(tableText.begin(), tableText.end()));
  const TracedCase cases[] = {
      {"set", {"set", item.string(), "4", "Damage=30.5", "--backup"}, 1},
      {"apply", {"apply", item.string(), table.string(), "--backup"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(item, original);
    WriteFile(backup, PatternBytes(10, 3));  // an old backup to replace
    const auto log = dir / "strace.log";
    // LeakSanitizer cannot run under ptrace: in a sanitized build it is
    // turned off for the traced run alone, the other checks stay on.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string noLeakCheck =
        "ASAN_OPTIONS=" + std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0";
    std::vector<std::string> prefix = {"env",
                                       noLeakCheck,
                                       "strace",
                                       "-f",
                                       "-e",
                                       "trace=openat,open,creat,write,pwrite64,fsync,fdatasync,"
                                       "rename,renameat,renameat2,close,fcntl,pread64",
                                       "-o",
                                       log.string()};
    const ToolRun run = RunTool(c.args, dir.path(), {"", "", prefix});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(backup), original);
    EXPECT_NE(ReadFile(item), original);

    const std::vector<Call> calls = ReadCalls(log);
    std::ostringstream trace;
    for (const Call& call : calls) {
      trace << call.name << '(' << call.arguments << ") = " << call.result << '\n';
    }
    SCOPED_TRACE(trace.str());

    std::vector<long> itemFds;
    std::vector<std::size_t> itemOpens, itemLocks, itemChecks, itemWrites, itemSyncs, itemCloses,
        tempSyncs, renames, folderSyncs;
    std::vector<long> folderFds;
    std::optional<std::size_t> tempOpen;
    long tempFd = -1;
    std::string tempPath;
    const auto isItemFd = [&](long fd) {
      return std::find(itemFds.begin(), itemFds.end(), fd) != itemFds.end();
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
      const Call& call = calls[i];
      const std::string path = call.paths.empty() ? "" : call.paths.front();
      if (IsOpen(call) && call.result >= 0 && Writable(call) &&
          std::filesystem::path(path) == item) {
        itemOpens.push_back(i);
        itemFds.push_back(call.result);
      } else if (IsOpen(call) && call.result >= 0 && Writable(call) &&
                 path.rfind(backup.string(), 0) == 0 && path.size() > backup.string().size()) {
        tempOpen = i;
        tempFd = call.result;
        tempPath = path;
      } else if (IsOpen(call) && call.result >= 0 &&
                 call.arguments.find("O_DIRECTORY") != std::string::npos &&
                 std::filesystem::path(path) == backup.parent_path()) {
        folderFds.push_back(call.result);
      } else if (IsSync(call) &&
                 std::find(folderFds.begin(), folderFds.end(), call.fd) != folderFds.end()) {
        folderSyncs.push_back(i);
      } else if (IsRename(call) && call.paths.size() == 2 &&
                 std::filesystem::path(call.paths[1]) == backup) {
        EXPECT_EQ(call.paths[0], tempPath) << "renamed over the backup: not the copy";
        renames.push_back(i);
      } else if (call.name == "close") {
        if (isItemFd(call.fd)) itemCloses.push_back(i);
        // A closed descriptor's number may come back for something else
        // (a sanitizer's pipe, say).
        itemFds.erase(std::remove(itemFds.begin(), itemFds.end(), call.fd), itemFds.end());
        if (call.fd == tempFd) tempFd = -1;
        folderFds.erase(std::remove(folderFds.begin(), folderFds.end(), call.fd), folderFds.end());
      } else if (IsRecordRead(call) && isItemFd(call.fd)) {
        itemChecks.push_back(i);
      } else if (IsWriteLock(call) && isItemFd(call.fd)) {
        itemLocks.push_back(i);
      } else if (IsWrite(call) && isItemFd(call.fd)) {
        itemWrites.push_back(i);
      } else if (IsSync(call) && isItemFd(call.fd)) {
        itemSyncs.push_back(i);
      } else if (IsSync(call) && tempOpen && call.fd == tempFd && renames.empty()) {
        tempSyncs.push_back(i);
      }
    }

    ASSERT_EQ(itemOpens.size(), 1u) << "one open file for every record";
    ASSERT_EQ(itemLocks.size(), 1u) << "the item file is not locked";
    ASSERT_TRUE(tempOpen.has_value()) << "no temporary copy";
    ASSERT_EQ(renames.size(), 1u) << "one backup for the whole run";
    EXPECT_FALSE(tempSyncs.empty()) << "the temporary copy is not synced before its rename";
    ASSERT_FALSE(itemWrites.empty());
    EXPECT_LT(renames.front(), itemWrites.front())
        << "the item file is written before the backup is in place";
    EXPECT_TRUE(std::any_of(folderSyncs.begin(), folderSyncs.end(), [&](std::size_t sync) {
      return sync > renames.front() && sync < itemWrites.front();
    })) << "the folder is not synced between the backup's rename and the first write";
    EXPECT_LT(itemOpens.front(), itemLocks.front());
    EXPECT_LT(itemLocks.front(), tempOpen.value()) << "locked only after the backup began";
    ASSERT_GE(itemChecks.size(), c.records);
    EXPECT_LT(itemLocks.front(), itemChecks.front()) << "a record checked before the lock";
    EXPECT_LT(itemChecks[c.records - 1], tempOpen.value())
        << "a record is checked only after the backup began";
    ASSERT_FALSE(itemSyncs.empty());
    EXPECT_GT(itemSyncs.back(), itemWrites.back()) << "no sync after the last write";
    ASSERT_EQ(itemCloses.size(), 1u);
    EXPECT_GT(itemCloses.front(), itemSyncs.back()) << "the lock let go before the sync";
  }
}

}  // namespace
}  // namespace tarvoss
