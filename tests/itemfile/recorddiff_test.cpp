#include "itemfile/recorddiff.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "itemfixture.h"

namespace tarvoss {
namespace {

using namespace testing::offsets;
using testing::Bytes;
using testing::ItemFileBytes;
using testing::TempDir;
using testing::WriteFile;
using State = BackupComparison::State;

// What the backup question says Yes would replace, from the files on disk.
TEST(CompareBackup, CountsWhatAReplacedBackupWouldLose) {
  struct Case {
    std::string name;
    std::function<void(Bytes&)> backupFrom;  // the backup made from the item file's bytes
    BackupComparison expected;
  };
  const auto put = [](Bytes& bytes, std::size_t at) { bytes[at] ^= 0x5A; };
  const Case cases[] = {
      {"same bytes", [](Bytes&) {}, {State::Same}},
      // Record 0's Damage and Range, record 7's ReloadRateMS: three values of two weapons.
      {"values",
       [&](Bytes& b) {
         put(b, DamageAt);
         put(b, RangeAt);
         put(b, At(7, ReloadRateMSAt));
       },
       {State::Differs, 3, 2}},
      // A word no field names, and a byte after the weapons: bytes, no value.
      {"other bytes",
       [&](Bytes& b) {
         put(b, At(3, WordsAt + 8));
         put(b, WeaponsEnd + 4);
       },
       {State::Differs, 0, 0}},
      // A name counts as a value, as the All Weapons table counts it.
      {"name and a value",
       [&](Bytes& b) {
         put(b, At(2, 0));
         put(b, At(4, 0));
         put(b, At(4, DamageAt));
       },
       {State::Differs, 3, 2}},
      {"longer", [](Bytes& b) { b.push_back(0); }, {State::Differs, 0, 0}},
      {"too short", [](Bytes& b) { b.resize(100); }, {State::Unreadable}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const Bytes item = ItemFileBytes(37, 3);
    Bytes backup = item;
    c.backupFrom(backup);
    WriteFile(dir / "a.def", item);
    WriteFile(dir / "a.bak", backup);
    const BackupComparison got = CompareBackup(dir / "a.def", dir / "a.bak");
    EXPECT_EQ(got.state, c.expected.state);
    EXPECT_EQ(got.values, c.expected.values);
    EXPECT_EQ(got.weapons, c.expected.weapons);
  }

  TempDir dir;
  WriteFile(dir / "a.def", ItemFileBytes());
  EXPECT_EQ(CompareBackup(dir / "a.def", dir / "a.bak").state, State::Missing);
  std::filesystem::create_directory(dir / "folder.bak");
  EXPECT_EQ(CompareBackup(dir / "a.def", dir / "folder.bak").state, State::Unreadable);
}

}  // namespace
}  // namespace tarvoss
