#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "itemfile/loader.h"
#include "itemfixture.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
// Set where mkfifo exists, so the pipe case is built only there.
#define TARVOSS_HAVE_FIFO 1
#endif

namespace tarvoss {
namespace {

using namespace testing::offsets;
using testing::Bytes;
using testing::ItemFileBytes;
using testing::TempDir;
using testing::WriteFile;

// Weapon bytes with the values a text-mode read would stop at or rewrite.
Bytes WeaponFixture() {
  Bytes bytes = ItemFileBytes(35, 3);
  bytes[5] = 26;  // end-of-file mark of text streams
  bytes[200] = 0x0D;
  bytes[201] = 0x0A;
  bytes[300] = 0x0A;
  bytes[At(34, FixtureRecordSize - 1)] = 0;
  return bytes;
}

void ExpectRecordsAre(const ItemFile& file, const Bytes& bytes) {
  ASSERT_EQ(file.Records.size(), 35u);
  ASSERT_EQ(file.RecordOffsets.size(), 35u);
  for (std::size_t i = 0; i < 35; ++i) {
    EXPECT_EQ(file.RecordOffsets[i], static_cast<std::int32_t>(At(i, 0)));
    const Bytes got(file.Records[i].bytes.begin(), file.Records[i].bytes.end());
    const Bytes want(bytes.begin() + static_cast<std::ptrdiff_t>(At(i, 0)),
                     bytes.begin() + static_cast<std::ptrdiff_t>(At(i + 1, 0)));
    EXPECT_EQ(got, want) << "record " << i;
  }
}

TEST(LoadItemFile, ReadsTheWeaponRecordsByteForByte) {
  TempDir dir;
  const Bytes weapons = WeaponFixture();
  WriteFile(dir / "exact.def", weapons);
  auto loaded = LoadItemFile(dir / "exact.def");
  ASSERT_TRUE(loaded.ok());
  ExpectRecordsAre(loaded.value(), weapons);
}

TEST(LoadItemFile, IgnoresEverythingAfterTheWeapons) {
  TempDir dir;
  const Bytes weapons = WeaponFixture();
  // Two longer files whose tails differ entirely, one ending mid-record.
  for (const auto& [name, tail] :
       {std::pair{"a.def", ItemFileBytes(3, 11)}, std::pair{"b.bak", ItemFileBytes(0, 12, 1)}}) {
    // Copied afresh on each pass, so that one tail does not pile up on the other.
    Bytes bytes = weapons;
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    WriteFile(dir / name, bytes);
    auto loaded = LoadItemFile(dir / name);
    ASSERT_TRUE(loaded.ok()) << name;
    ExpectRecordsAre(loaded.value(), weapons);
  }
}

TEST(LoadItemFile, ReadsNamesUpToTheirZeroByte) {
  TempDir dir;
  Bytes bytes = WeaponFixture();
  const std::string name("Pocket Revolver\0stale", 21);
  std::copy(name.begin(), name.end(), bytes.begin() + At(1, 0));
  std::fill(bytes.begin() + At(2, 0), bytes.begin() + At(2, WordsAt), 'w');  // no zero at all
  WriteFile(dir / "names.def", bytes);

  auto loaded = LoadItemFile(dir / "names.def");
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.value().Records[1].Name(), "Pocket Revolver");
  EXPECT_EQ(loaded.value().Records[2].Name(), std::string(NameWidth, 'w'));
  EXPECT_EQ(loaded.value().Records[2].Object(), std::string(ObjectWidth, 'w'));
}

// The path comes from a function, not a value, because the TempDir it lies in exists only once the
// test runs.
struct RefusedCase {
  std::string name;
  std::function<std::filesystem::path(const TempDir&)> make;
  LoadError error;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class LoadItemFileRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(LoadItemFileRefuses, WithTheRightError) {
  TempDir dir;
  const auto path = GetParam().make(dir);
  auto loaded = LoadItemFile(path);
  // Must be fatal: error() below has a meaning only when loading failed.
  ASSERT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.error(), GetParam().error);
}

std::filesystem::path FileOf(const TempDir& dir, std::size_t size) {
  WriteFile(dir / "short.def", Bytes(size, 0x55));
  return dir / "short.def";
}

const RefusedCase RefusedCases[] = {
    {"Empty", [](const TempDir& d) { return FileOf(d, 0); }, LoadError::TooShort},
    {"OneByteShort", [](const TempDir& d) { return FileOf(d, WeaponsEnd - 1); },
     LoadError::TooShort},
    {"Missing", [](const TempDir& d) { return d / "missing.def"; }, LoadError::CannotOpen},
    {"EmptyPath", [](const TempDir&) { return std::filesystem::path(); }, LoadError::CannotOpen},
    {"Folder",
     [](const TempDir& d) {
       std::filesystem::create_directory(d / "folder.def");
       return d / "folder.def";
     },
     LoadError::CannotOpen},
#ifdef TARVOSS_HAVE_FIFO
    // Opening a pipe for reading waits for a writer unless the open never
    // blocks; the pipe is then refused on the open file (the test's timeout
    // catches a hang).
    {"Fifo",
     [](const TempDir& d) {
       const auto path = d / "pipe.def";
       EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
       return path;
     },
     LoadError::CannotOpen},
#endif
};

// The case name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Paths, LoadItemFileRefuses, ::testing::ValuesIn(RefusedCases),
                         [](const auto& test) { return test.param.name; });

// Records whose Name fields hold these bytes, each padded with `fill` to
// its 36 bytes, then the rest of the record patterned.
std::vector<WeaponRecord> Named(const std::vector<std::string>& names, std::uint8_t fill = 0) {
  std::vector<WeaponRecord> records(35);
  const Bytes pattern = ItemFileBytes(35, 9);
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::copy_n(pattern.begin() + static_cast<std::ptrdiff_t>(At(i, 0)), FixtureRecordSize,
                records[i].bytes.begin());
    const std::string& name = names[i % names.size()];
    std::fill_n(records[i].bytes.begin(), NameWidth, fill);
    std::copy(name.begin(), name.end(), records[i].bytes.begin());
  }
  return records;
}

// A Name holds text when a zero ends it within its 36 bytes after at least
// one byte, none of them a control byte; what follows the zero is no part.
TEST(NamesAreText, TellsANameByItsBytes) {
  const std::string z("\0", 1);
  const struct {
    std::string name;  // the field's bytes; zeros after them
    bool text;
  } cases[] = {
      {"Heavy Revolver", true},
      {"caf\xE9 \x80\x81\xFF", true},           // bytes of any code page
      {"Knife" + z + "\x01\x02stale", true},    // stale bytes after the zero
      {std::string(NameWidth - 1, 'x'), true},  // the longest, its zero last
      {" ", true},
      {"", false},                           // empty: no text
      {std::string(NameWidth, 'x'), false},  // no zero in the field
      {"\x01Gun", false},
      {"two\nlines", false},
      {"tab\tname", false},
      {"del\x7F", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NamesAreText(Named({c.name})), c.text);
  }
}

// More than half of the 35 Names without text make the file no item file:
// 17 pass, 18 do not.
TEST(NamesAreText, HoldsWhenMostNamesAreText) {
  for (const std::size_t bad : {0u, 1u, 17u, 18u, 35u}) {
    SCOPED_TRACE(bad);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < 35; ++i) {
      names.push_back(i < bad ? std::string(NameWidth, 'n') : "Weapon " + std::to_string(i));
    }
    EXPECT_EQ(NamesAreText(Named(names)), bad <= 17);
  }
  // Whole files that are none: a text, random bytes, zeros.
  TempDir dir;
  const struct {
    const char* name;
    Bytes bytes;
  } files[] = {
      {"text.def", testing::TextFileBytes()},
      {"random.def", ItemFileBytes(36, 4)},
      {"zeros.def", Bytes(WeaponsEnd, 0)},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    WriteFile(dir / file.name, file.bytes);
    const auto loaded = LoadItemFile(dir / file.name);
    ASSERT_TRUE(loaded.ok());
    EXPECT_FALSE(NamesAreText(loaded.value().Records));
  }
  EXPECT_EQ(English(NotItemFileText("text.def")),
            "text.def is not an item file: most of its weapon names are not text");
}

// The trailing space is part of each phrase, as the path follows directly.
TEST(LoadErrorPhrase, IsTheFixedTextBeforeThePath) {
  EXPECT_EQ(LoadErrorPhrase(LoadError::CannotOpen), "unable to open file for reading ");
  EXPECT_EQ(LoadErrorPhrase(LoadError::TooShort), "file too short to hold 35 weapon records ");
}

}  // namespace
}  // namespace tarvoss
