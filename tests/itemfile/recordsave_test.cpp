#include "itemfile/recordsave.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "itemfile/loader.h"
#include "itemfixture.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif
#ifdef __linux__
#include <sys/resource.h>

#include <csignal>
#endif

namespace tarvoss {
namespace {

using testing::Bytes;
using namespace testing::offsets;
using testing::DifferingBytes;
using testing::EntriesIn;
using testing::ItemFileBytes;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;
namespace fs = std::filesystem;

// An item file made on the spot, and one of its records as loaded.
struct Item {
  explicit Item(std::size_t records = 37, std::int32_t at = 5, std::string name = "item.def")
      : path(dir / name), bytes(ItemFileBytes(records, 9, 7)), index(at) {
    WriteFile(path, bytes);
    Reload();
  }

  void Reload() {
    auto loaded = LoadItemFile(path);
    if (!loaded) throw std::runtime_error("fixture does not load");
    record = loaded.value().Records[static_cast<std::size_t>(index)];
    offset = loaded.value().RecordOffsets[static_cast<std::size_t>(index)];
    identity = loaded.value().Identity;
  }

  std::size_t At(std::size_t inRecord) const { return static_cast<std::size_t>(offset) + inRecord; }

  TempDir dir;
  fs::path path;
  Bytes bytes;  // the file as made
  std::int32_t index;
  WeaponRecord record;
  std::int32_t offset = 0;
  std::optional<os::FileIdentity> identity;
};

// Changes bytes in place, neither truncating nor replacing the file.
void PatchFile(const fs::path& path, std::size_t position, const Bytes& patch) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(position));
  file.write(reinterpret_cast<const char*>(patch.data()),
             static_cast<std::streamsize>(patch.size()));
  if (!file) throw std::runtime_error("cannot patch " + path.string());
}

Bytes TextBytes(std::string_view text, bool terminated = true) {
  Bytes bytes(text.begin(), text.end());
  if (terminated) bytes.push_back(0);
  return bytes;
}

FieldChange IntChange(Field field, std::int32_t value) { return {field, FieldValue{value}}; }
FieldChange FloatChange(Field field, float value) { return {field, FieldValue{value}}; }
FieldChange TextChange(std::string text) { return {Field::Object, FieldValue{std::move(text)}}; }

RecordSave BeginOn(const Item& item) {
  auto save = RecordSave::Begin(item.path, item.offset, item.record);
  if (!save) throw std::runtime_error("Begin refused the fixture");
  return std::move(save).value();
}

TEST(SaveErrorPhrase, IsTheFixedTextBeforeThePath) {
  EXPECT_EQ(SaveErrorPhrase(SaveError::CutShort),
            "file cut short, it no longer holds 35 weapon records; nothing was written: ");
  EXPECT_EQ(SaveErrorPhrase(SaveError::NotThere),
            "file no longer there, moved or deleted since it was read: ");
  EXPECT_EQ(SaveErrorPhrase(SaveError::CannotOpen), "unable to open file for writing ");
  EXPECT_EQ(SaveErrorPhrase(SaveError::ChangedOnDisk),
            "file changed on disk since it was read; open it again: ");
  EXPECT_EQ(SaveErrorPhrase(SaveError::BackupFailed), "unable to make backup copy ");
  EXPECT_EQ(SaveErrorPhrase(SaveError::WriteFailed), "unable to write to file ");
  EXPECT_EQ(SaveErrorPhrase(SaveError::Busy), "file is busy, another save is writing it: ");
}

// ---- Write: exactly the bytes each value needs, nothing else ----

struct WriteCase {
  std::string name;
  std::size_t records;  // in the file
  std::int32_t index;   // of the record written
  std::vector<FieldChange> changes;
  // What the file must then hold, by position within the record, in the
  // order the changes apply.
  std::vector<std::pair<std::size_t, Bytes>> expected;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class RecordSaveWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(RecordSaveWrite, ChangesOnlyTheBytesOfEachValue) {
  const WriteCase& c = GetParam();
  Item item(c.records, c.index);
  Bytes want = item.bytes;
  for (const auto& [position, bytes] : c.expected) {
    std::copy(bytes.begin(), bytes.end(),
              want.begin() + static_cast<std::ptrdiff_t>(item.At(position)));
  }

  WeaponRecord held = item.record;
  auto save = BeginOn(item);
  const auto failure = save.Write(c.changes, held);
  ASSERT_FALSE(failure) << SaveErrorPhrase(failure->error);

  EXPECT_EQ(ReadFile(item.path), want);
  const Bytes heldBytes(held.bytes.begin(), held.bytes.end());
  const auto from = want.begin() + item.offset;
  EXPECT_EQ(heldBytes, Bytes(from, from + FixtureRecordSize));
}

const WriteCase WriteCases[] = {
    {"Int",
     37,
     5,
     {IntChange(Field::RoundsPerClip, 0x01020304)},
     {{RoundsPerClipAt, {4, 3, 2, 1}}}},
    {"NegativeInt",
     37,
     5,
     {IntChange(Field::TotalRounds, -2)},
     {{TotalRoundsAt, {0xFE, 0xFF, 0xFF, 0xFF}}}},
    {"Floats",
     37,
     5,
     {FloatChange(Field::Damage, 1.5f), FloatChange(Field::Range, -0.5f)},
     {{DamageAt, {0, 0, 0xC0, 0x3F}}, {RangeAt, {0, 0, 0, 0xBF}}}},
    {"ShortText", 37, 5, {TextChange("knife.4ds")}, {{ObjectAt, TextBytes("knife.4ds")}}},
    {"EmptyText", 37, 5, {TextChange("")}, {{ObjectAt, {0}}}},
    // Fills the field: no terminator, and the next field's first byte kept.
    {"FullText",
     37,
     5,
     {TextChange("0123456789abcdef")},
     {{ObjectAt, TextBytes("0123456789abcdef", false)}}},
    // The last weapon of a file that ends with it: the file must not grow.
    {"LastRecordOfExactFile",
     35,
     34,
     {TextChange("0123456789abcdef"), IntChange(Field::HoldingType, 7)},
     {{ObjectAt, TextBytes("0123456789abcdef", false)}, {HoldingTypeAt, {7, 0, 0, 0}}}},
    // In order: the shorter text's terminator lands inside the longer one,
    // whose tail stays.
    {"InOrder",
     37,
     0,
     {TextChange("a long name.4ds"), IntChange(Field::SoundType, 189), TextChange("ab"),
      IntChange(Field::SoundType, 65)},
     {{ObjectAt, TextBytes("a long name.4ds")},
      {ObjectAt, TextBytes("ab")},
      {SoundTypeAt, {65, 0, 0, 0}}}},
};

INSTANTIATE_TEST_SUITE_P(Values, RecordSaveWrite, ::testing::ValuesIn(WriteCases),
                         [](const auto& test) { return test.param.name; });

// ---- Begin: the record must still be the one read ----

struct DiskChange {
  std::string name;
  std::function<void(const Item&)> change;
  bool refused;  // Begin must refuse; otherwise it accepts
  SaveError error = SaveError::ChangedOnDisk;
};

void PrintTo(const DiskChange& c, std::ostream* os) { *os << c.name; }

class RecordSaveBegin : public ::testing::TestWithParam<DiskChange> {};

TEST_P(RecordSaveBegin, RefusesARecordThatChangedAndNothingIsWritten) {
  const DiskChange& c = GetParam();
  Item item;
  c.change(item);
  const Bytes before = ReadFile(item.path);

  auto save = RecordSave::Begin(item.path, item.offset, item.record);
  if (!c.refused) {
    EXPECT_TRUE(save.ok());
    return;
  }
  ASSERT_FALSE(save.ok());
  EXPECT_EQ(save.error().error, c.error);
  EXPECT_EQ(save.error().path, item.path);
  EXPECT_EQ(ReadFile(item.path), before);

  // The record put back as it was read, the same save goes through.
  WriteFile(item.path, item.bytes);
  auto again = RecordSave::Begin(item.path, item.offset, item.record);
  ASSERT_TRUE(again.ok());
  WeaponRecord held = item.record;
  const FieldChange change = IntChange(Field::ReloadRateMS, 2500);
  EXPECT_FALSE(again.value().Write({&change, 1}, held));
  EXPECT_EQ(held.Int(Field::ReloadRateMS), 2500);
}

void FlipByte(const Item& item, std::size_t position) {
  PatchFile(item.path, position, {static_cast<std::uint8_t>(item.bytes[position] ^ 0xFF)});
}

void ReplaceWith(const Item& item, const Bytes& bytes) {
  const auto other = item.dir / "other.def";
  WriteFile(other, bytes);
  fs::rename(other, item.path);
}

const DiskChange DiskChanges[] = {
    {"FirstByteOfRecord", [](const Item& i) { FlipByte(i, i.At(0)); }, true},
    {"LastByteOfRecord", [](const Item& i) { FlipByte(i, i.At(187)); }, true},
    {"ReplacedByAnotherFile", [](const Item& i) { ReplaceWith(i, ItemFileBytes(37, 10)); }, true},
    {"CutInsideRecord", [](const Item& i) { fs::resize_file(i.path, i.At(187)); }, true,
     SaveError::CutShort},
    {"CutBeforeRecord", [](const Item& i) { fs::resize_file(i.path, i.At(0)); }, true,
     SaveError::CutShort},
    // The record saved is whole, but the file holds no 35 records any more.
    {"CutAfterRecord", [](const Item& i) { fs::resize_file(i.path, 6000); }, true,
     SaveError::CutShort},
    {"CutByOneByte", [](const Item& i) { fs::resize_file(i.path, WeaponsEnd - 1); }, true,
     SaveError::CutShort},
    {"CutToTheWeapons", [](const Item& i) { fs::resize_file(i.path, WeaponsEnd); }, false},
    // Only the record being saved matters.
    {"NextRecordChanged", [](const Item& i) { FlipByte(i, i.At(FixtureRecordSize)); }, false},
    {"ReplacedBySameBytes", [](const Item& i) { ReplaceWith(i, i.bytes); }, false},
};

INSTANTIATE_TEST_SUITE_P(DiskChanges, RecordSaveBegin, ::testing::ValuesIn(DiskChanges),
                         [](const auto& test) { return test.param.name; });

// A file renamed into the path is another file, however alike its bytes;
// given the identity it was read with, the save tells them apart, and one
// written in place is still the file read.
TEST(RecordSaveBegin, TellsAFileRenamedIntoThePathByItsIdentity) {
  Item item;
  ASSERT_TRUE(item.identity.has_value());
  WriteFile(item.path, item.bytes);
  EXPECT_TRUE(RecordSave::Begin(item.path, item.offset, item.record, item.identity).ok());

  ReplaceWith(item, item.bytes);
  auto save = RecordSave::Begin(item.path, item.offset, item.record, item.identity);
  ASSERT_FALSE(save.ok());
  EXPECT_EQ(save.error().error, SaveError::ChangedOnDisk);
  EXPECT_EQ(ReadFile(item.path), item.bytes);

  item.Reload();
  EXPECT_TRUE(RecordSave::Begin(item.path, item.offset, item.record, item.identity).ok());
}

struct UnopenableCase {
  std::string name;
  std::function<fs::path(const TempDir&)> make;
};

void PrintTo(const UnopenableCase& c, std::ostream* os) { *os << c.name; }

class RecordSaveCannotOpen : public ::testing::TestWithParam<UnopenableCase> {};

TEST_P(RecordSaveCannotOpen, RefusesWithoutBlocking) {
  TempDir dir;
  const fs::path path = GetParam().make(dir);
  auto save = RecordSave::Begin(path, 0, WeaponRecord{});
  ASSERT_FALSE(save.ok());
  EXPECT_EQ(save.error().error, SaveError::CannotOpen);
  EXPECT_EQ(save.error().path, path);
}

// Nothing at the path: it is said to be gone, not unwritable.
TEST(RecordSaveBegin, TellsAFileNoLongerThere) {
  Item item;
  fs::rename(item.path, item.dir / "moved.def");
  auto save = RecordSave::Begin(item.path, item.offset, item.record, item.identity);
  ASSERT_FALSE(save.ok());
  EXPECT_EQ(save.error().error, SaveError::NotThere);
  EXPECT_EQ(save.error().path, item.path);
}

const UnopenableCase UnopenableCases[] = {
    {"EmptyPath", [](const TempDir&) { return fs::path(); }},
    {"Folder",
     [](const TempDir& d) {
       fs::create_directory(d / "folder.def");
       return d / "folder.def";
     }},
#ifndef _WIN32
    // Opening a pipe with no writer would wait; the test's timeout catches
    // that.
    {"Fifo",
     [](const TempDir& d) {
       const auto path = d / "pipe.def";
       EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
       return path;
     }},
    {"Device", [](const TempDir&) { return fs::path("/dev/null"); }},
#else
    {"Device", [](const TempDir&) { return fs::path("NUL"); }},
#endif
};

INSTANTIATE_TEST_SUITE_P(Paths, RecordSaveCannotOpen, ::testing::ValuesIn(UnopenableCases),
                         [](const auto& test) { return test.param.name; });

// ---- Write refuses before anything is written ----

TEST(RecordSaveWrite, WritesNothingWhenAnyChangeCannotBeMade) {
  struct Case {
    std::string name;
    std::vector<FieldChange> changes;
    std::function<void(const Item&)> afterBegin;
    SaveError error;
  };
  const Case cases[] = {
      {"TextLongerThanItsField",
       {IntChange(Field::TotalRounds, 3), TextChange("0123456789abcdefg")},
       [](const Item&) {},
       SaveError::WriteFailed},
      {"RecordChangedAfterBegin",
       {IntChange(Field::TotalRounds, 3)},
       [](const Item& i) { FlipByte(i, i.At(10)); },
       SaveError::ChangedOnDisk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item item;
    WeaponRecord held = item.record;
    auto save = BeginOn(item);
    c.afterBegin(item);
    const Bytes before = ReadFile(item.path);
    const auto failure = save.Write(c.changes, held);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->error, c.error);
    EXPECT_EQ(failure->path, item.path);
    EXPECT_EQ(ReadFile(item.path), before);
    EXPECT_EQ(held, item.record);
  }
}

#ifdef __linux__
// A file size limit below the second field makes its write fail after the
// first one went through: the first must be put back.
TEST(RecordSaveWrite, PutsBackWhatWasWrittenWhenALaterWriteFails) {
  Item item(37, 0);
  WeaponRecord held = item.record;
  auto save = BeginOn(item);
  const std::vector<FieldChange> changes = {TextChange("knife.4ds"),
                                            FloatChange(Field::Damage, 2.0f)};

  rlimit original{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
  rlimit limited = original;
  limited.rlim_cur = 100;  // past the Object field, before Damage at 120
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const auto failure = save.Write(changes, held);
  setrlimit(RLIMIT_FSIZE, &original);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->error, SaveError::WriteFailed);
  EXPECT_EQ(failure->path, item.path);
  EXPECT_FALSE(failure->leftChanged);  // the failed write itself changed nothing
  EXPECT_EQ(ReadFile(item.path), item.bytes);
  EXPECT_EQ(held, item.record);

  // Nothing is left half done: the same save can still write.
  ASSERT_FALSE(save.Write(changes, held));
  EXPECT_EQ(held.Object(), "knife.4ds");
  EXPECT_EQ(held.Float(Field::Damage), 2.0f);
}
#endif

// ---- Several records through one save ----

// A writer that takes no lock changed a later record while the save ran:
// the records already written are put back, so that the failure still
// means nothing was changed.
TEST(RecordSaveWriteRecords, PutsBackEveryRecordWrittenWhenALaterOneChangedOnDisk) {
  Item item;
  const auto loaded = LoadItemFile(item.path);
  ASSERT_TRUE(loaded.ok());
  std::vector<HeldRecord> held;
  for (const std::size_t index : {2u, 5u, 9u}) {
    held.push_back({loaded.value().RecordOffsets[index], loaded.value().Records[index]});
  }
  const std::vector<std::vector<FieldChange>> changes = {
      {IntChange(Field::RoundsPerClip, 1), TextChange("knife.4ds")},
      {FloatChange(Field::Damage, 2.0f)},
      {IntChange(Field::TotalRounds, 3)},
  };
  auto begun = RecordSave::Begin(item.path, held);
  ASSERT_TRUE(begun.ok());
  RecordSave save = std::move(begun).value();

  const std::size_t foreign = static_cast<std::size_t>(held[2].offset) + 150;
  Bytes expected = item.bytes;
  expected[foreign] ^= 0xFF;
  std::size_t writtenBefore = 0;  // bytes of the file changed when the last record is checked
  save.SetBeforeRecordCheck([&](std::size_t record) {
    if (record != 2) return;
    writtenBefore = DifferingBytes(item.bytes, ReadFile(item.path)).size();
    PatchFile(item.path, foreign, {expected[foreign]});  // one byte of record 9
  });

  const auto failure = save.WriteRecords(changes);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->error, SaveError::ChangedOnDisk);
  EXPECT_EQ(failure->path, item.path);
  EXPECT_FALSE(failure->leftChanged);
  EXPECT_GT(writtenBefore, 0u) << "the first records were not written before the last was checked";
  EXPECT_EQ(ReadFile(item.path), expected);
}

// ---- The lock: one save at a time ----

TEST(RecordSaveLock, WaitsForAnotherSaveThenGivesUpWithNothingWritten) {
  Item item;
  std::optional<RecordSave> other = BeginOn(item);  // its own open file, as another program's
  const auto start = std::chrono::steady_clock::now();
  const auto busy = RecordSave::Begin(item.path, item.offset, item.record);
  const auto waited = std::chrono::steady_clock::now() - start;
  ASSERT_FALSE(busy.ok());
  EXPECT_EQ(busy.error().error, SaveError::Busy);
  EXPECT_EQ(busy.error().path, item.path);
  EXPECT_GE(waited, LockWait);
  EXPECT_LT(waited, LockWait + std::chrono::seconds(2));
  EXPECT_EQ(ReadFile(item.path), item.bytes);

  // Another save that ends within the wait lets this one through.
  std::thread ending([&] {
    std::this_thread::sleep_for(LockWait / 4);
    other.reset();
  });
  auto save = RecordSave::Begin(item.path, item.offset, item.record);
  ending.join();
  ASSERT_TRUE(save.ok()) << SaveErrorPhrase(save.error().error);
  WeaponRecord held = item.record;
  const FieldChange change = IntChange(Field::RecoilStyle, 4);
  ASSERT_FALSE(save.value().Write({&change, 1}, held));
  item.Reload();
  EXPECT_EQ(item.record.Int(Field::RecoilStyle), 4);
}

// ---- Backup ----

TEST(RecordSaveBackup, CopiesTheFileAsReadBeforeAnyWriteAndReplacesAnOldBackup) {
  Item item;
  const fs::path backup = item.dir / "item.bak";
  WriteFile(backup, ItemFileBytes(40, 3));  // longer: none of it may remain
  WeaponRecord held = item.record;
  auto save = BeginOn(item);

  auto copied = save.Backup(backup);
  ASSERT_TRUE(copied.ok());
  EXPECT_EQ(ReadFile(backup), item.bytes);
  EXPECT_EQ(ReadFile(item.path), item.bytes);
  EXPECT_EQ(EntriesIn(item.dir.path()), 2u);  // no temporary left

  // Two writes through one save: both land, the backup keeps the original.
  const FieldChange first = IntChange(Field::BurstRateMS, 80);
  const FieldChange second = TextChange("bat02.4ds");
  ASSERT_FALSE(save.Write({&first, 1}, held));
  ASSERT_FALSE(save.Write({&second, 1}, held));
  item.Reload();
  EXPECT_EQ(item.record, held);
  EXPECT_EQ(held.Int(Field::BurstRateMS), 80);
  EXPECT_EQ(held.Object(), "bat02.4ds");
  EXPECT_EQ(ReadFile(backup), item.bytes);
}

// A backup entry that reaches the item file through a link is another entry:
// it becomes a real copy, and the item file itself stays where it is.
TEST(RecordSaveBackup, ReplacesALinkToTheItemFileWithACopy) {
  struct Case {
    std::string name;
    std::function<void(const fs::path& item, const fs::path& backup)> link;
  };
  const Case cases[] = {
      {"HardLink", [](const fs::path& i, const fs::path& b) { fs::create_hard_link(i, b); }},
#ifndef _WIN32
      {"SymbolicLink", [](const fs::path& i, const fs::path& b) { fs::create_symlink(i, b); }},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item item;
    const fs::path backup = item.dir / "item.bak";
    c.link(item.path, backup);
    WeaponRecord held = item.record;
    auto save = BeginOn(item);

    auto copied = save.Backup(backup);
#ifdef _WIN32
    // Windows refuses to rename over any name of a file that is open, so
    // there the backup fails cleanly instead: link and item file untouched.
    ASSERT_FALSE(copied.ok());
    EXPECT_EQ(copied.error().error, SaveError::BackupFailed);
    EXPECT_TRUE(fs::equivalent(backup, item.path));
    EXPECT_EQ(ReadFile(item.path), item.bytes);
    EXPECT_EQ(EntriesIn(item.dir.path()), 2u);
    continue;
#endif
    ASSERT_TRUE(copied.ok());
    EXPECT_FALSE(fs::is_symlink(backup));
    EXPECT_FALSE(fs::equivalent(backup, item.path));
    EXPECT_EQ(ReadFile(backup), item.bytes);
    EXPECT_EQ(ReadFile(item.path), item.bytes);

    // The save still writes to the item file, not to the copy.
    const FieldChange change = IntChange(Field::RecoilStyle, 3);
    ASSERT_FALSE(save.Write({&change, 1}, held));
    item.Reload();
    EXPECT_EQ(item.record.Int(Field::RecoilStyle), 3);
    EXPECT_EQ(ReadFile(backup), item.bytes);
  }
}

// A file is no backup of itself: when the backup path is the entry the item
// file was opened by, or the one that leads to, however reached, the backup
// fails and nothing is made or written.
TEST(RecordSaveBackup, RefusesTheItemFileItself) {
  struct Case {
    std::string name;
    std::function<fs::path(const Item&)> opened;  // the item path, made ready
    std::function<fs::path(const Item&)> backup;
  };
  const Case cases[] = {
      {"BackupOpened", [](const Item& i) { return i.path; },
       [](const Item& i) { return i.dir / "item.bak"; }},
      {"SpelledAnotherWay", [](const Item& i) { return i.path; },
       [](const Item& i) {
         fs::create_directory(i.dir / "sub");
         return i.dir / "sub" / ".." / "item.bak";
       }},
#ifndef _WIN32
      // The item path is a link to the backup, which is the file opened.
      {"ItemPathLinksToBackup",
       [](const Item& i) {
         fs::create_symlink("item.bak", i.dir / "item.def");
         return i.dir / "item.def";
       },
       [](const Item& i) { return i.dir / "item.bak"; }},
      // Opened by a link whose own backup name is that link again.
      {"OpenedThroughALink",
       [](const Item& i) {
         fs::create_symlink("item.bak", i.dir / "link.bak");
         return i.dir / "link.bak";
       },
       [](const Item& i) { return i.dir / "link.bak"; }},
      {"FolderReachedThroughALink",
       [](const Item& i) {
         fs::create_directory_symlink(i.dir.path(), i.dir / "linked");
         return i.dir / "linked" / "item.bak";
       },
       [](const Item& i) { return i.dir / "linked" / "item.bak"; }},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item item(37, 5, "item.bak");
    item.path = c.opened(item);
    const fs::path backup = c.backup(item);
    const std::size_t entries = EntriesIn(item.dir.path());
    const bool link = fs::is_symlink(item.path);
    auto save = BeginOn(item);

    auto result = save.Backup(backup);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().error, SaveError::BackupFailed);
    EXPECT_EQ(result.error().path, backup);
    EXPECT_EQ(EntriesIn(item.dir.path()), entries);
    EXPECT_EQ(fs::is_symlink(item.path), link);  // not replaced by a copy
    EXPECT_EQ(ReadFile(item.dir / "item.bak"), item.bytes);
  }
}

// The backup may be the only copy of the original: a file cut short or
// changed by a writer that takes no lock, after Begin checked it (while the
// question was asked, say), is never copied over it.
TEST(RecordSaveBackup, NeverCopiesAFileThatIsNoLongerWholeOrTheOneChecked) {
  struct Case {
    std::string name;
    std::function<void(const Item&)> change;
    SaveError error;
  };
  const Case cases[] = {
      {"CutShort", [](const Item& i) { fs::resize_file(i.path, 6000); }, SaveError::CutShort},
      {"CutToNothing", [](const Item& i) { fs::resize_file(i.path, 0); }, SaveError::CutShort},
      {"RecordChanged", [](const Item& i) { FlipByte(i, i.At(DamageAt)); },
       SaveError::ChangedOnDisk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item item;
    const fs::path backup = item.dir / "item.bak";
    const Bytes oldBackup = ItemFileBytes(35, 4);
    WriteFile(backup, oldBackup);
    auto save = BeginOn(item);
    c.change(item);

    auto result = save.Backup(backup);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().error, c.error);
    EXPECT_EQ(result.error().path, item.path);
    EXPECT_EQ(ReadFile(backup), oldBackup);
    EXPECT_EQ(EntriesIn(item.dir.path()), 2u);
  }
}

// What the window tells before it asks: the reasons Backup would fail for.
TEST(FindBackupObstacle, TellsWhyNoBackupCanBeMade) {
  Item item;
  const fs::path backup = item.dir / "item.bak";
  EXPECT_EQ(FindBackupObstacle(item.path, backup), BackupObstacle::None);
  WriteFile(backup, {1, 2, 3});
  EXPECT_EQ(FindBackupObstacle(item.path, backup), BackupObstacle::None);
  EXPECT_EQ(FindBackupObstacle(item.path, item.path), BackupObstacle::IsTheItemFile);
  fs::create_directory(item.dir / "folder.bak");
  EXPECT_EQ(FindBackupObstacle(item.path, item.dir / "folder.bak"), BackupObstacle::Folder);
  fs::permissions(backup, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_EQ(FindBackupObstacle(item.path, backup), BackupObstacle::ReadOnly);
  std::error_code ignored;
  fs::permissions(backup, fs::perms::owner_write, fs::perm_options::add, ignored);

  // Every temporary name held by what no save removes; a leftover copy among
  // them frees its name, as the save removes it first.
  const fs::path crowded = item.dir / "crowded.bak";
  for (int n = 0; n < BackupTemporaryNames; ++n) {
    fs::create_directory(BackupTemporaryPath(crowded, n));
  }
  EXPECT_EQ(FindBackupObstacle(item.path, crowded), BackupObstacle::TemporaryNamesTaken);
  const fs::path last = BackupTemporaryPath(crowded, BackupTemporaryNames - 1);
  fs::remove(last);
  WriteFile(last, {7});
  fs::last_write_time(last, fs::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_EQ(FindBackupObstacle(item.path, crowded), BackupObstacle::None);
}

// What a save cut off before its rename left at the temporary names goes
// before the next backup, however many there are; anything else there stays:
// a folder, a link, a copy another save has open (locked), one written as
// this save began.
TEST(RecordSaveBackup, RemovesLeftoverCopiesAndLeavesAloneWhateverElseHasATemporaryName) {
  Item item;
  const fs::path backup = item.dir / "item.bak";
  // Left by saves an hour ago.
  const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (int n = 0; n < BackupTemporaryNames; ++n) {
    WriteFile(BackupTemporaryPath(backup, n), {static_cast<std::uint8_t>(n)});
    fs::last_write_time(BackupTemporaryPath(backup, n), anHourAgo);
  }
  const fs::path folder = BackupTemporaryPath(backup, 3);
  fs::remove(folder);
  fs::create_directory(folder);
  WriteFile(folder / "inside", {1, 2, 3});
  const fs::path inUse = BackupTemporaryPath(backup, 4);
  auto held = os::File::OpenExisting(inUse, os::Access::ReadWrite);
  ASSERT_TRUE(held);
  ASSERT_EQ(held->TryLock(), os::LockResult::Locked);
  const fs::path link = BackupTemporaryPath(backup, 5);
  fs::remove(link);
  std::error_code linkError;
  fs::create_symlink(item.path, link, linkError);  // not on Windows without a privilege
  const fs::path newer = BackupTemporaryPath(backup, 6);
  fs::remove(newer);
  auto save = BeginOn(item);
  WriteFile(newer, {6});  // as the save began: perhaps another save's

  auto copied = save.Backup(backup);
  ASSERT_TRUE(copied.ok());
  EXPECT_EQ(ReadFile(backup), item.bytes);
  EXPECT_EQ(ReadFile(folder / "inside"), (Bytes{1, 2, 3}));
  EXPECT_EQ(ReadFile(inUse), (Bytes{4}));
  EXPECT_EQ(ReadFile(newer), (Bytes{6}));
  if (!linkError) {
    EXPECT_TRUE(fs::is_symlink(link));
  }
  // The item file, its backup and the four kept.
  EXPECT_EQ(EntriesIn(item.dir.path()), linkError ? 5u : 6u);
}

TEST(RecordSaveBackup, FailsWithoutTouchingTheItemFileOrTheOldBackup) {
  struct Case {
    std::string name;
    std::function<fs::path(const Item&)> backup;  // prepared
  };
  const Case cases[] = {
      {"FolderMissing", [](const Item& i) { return i.dir / "nowhere" / "item.bak"; }},
      // Every temporary name taken: nothing of theirs may be removed, and
      // the old backup must stay.
      {"NoFreeTemporaryName",
       [](const Item& i) {
         const auto backup = i.dir / "item.bak";
         WriteFile(backup, ItemFileBytes(35, 4));
         for (int n = 0; n < BackupTemporaryNames; ++n) {
           fs::create_directory(BackupTemporaryPath(backup, n));
         }
         return backup;
       }},
      // Made read-only by the user, as Windows' CopyFile refuses to replace
      // it; as root too.
      {"ReadOnlyBackup",
       [](const Item& i) {
         const auto backup = i.dir / "item.bak";
         WriteFile(backup, ItemFileBytes(35, 4));
         fs::permissions(backup,
                         fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
         return backup;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item item;
    const fs::path backup = c.backup(item);
    const bool hadBackup = fs::exists(backup);
    const Bytes oldBackup = hadBackup ? ReadFile(backup) : Bytes{};
    const std::size_t entries = EntriesIn(item.dir.path());
    auto save = BeginOn(item);

    auto result = save.Backup(backup);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().error, SaveError::BackupFailed);
    EXPECT_EQ(result.error().path, backup);
    EXPECT_EQ(result.error().reason,
              c.name == "NoFreeTemporaryName"
                  ? "every temporary name beside it, .0.tmp to .99.tmp, is taken"
                  : "");
    EXPECT_EQ(ReadFile(item.path), item.bytes);
    EXPECT_EQ(EntriesIn(item.dir.path()), entries);
    EXPECT_EQ(fs::exists(backup), hadBackup);
    if (hadBackup) {
      EXPECT_EQ(ReadFile(backup), oldBackup);
    }
    std::error_code ignored;  // so that the folder can go on Windows too
    fs::permissions(backup, fs::perms::owner_write, fs::perm_options::add, ignored);
  }
}

}  // namespace
}  // namespace tarvoss
