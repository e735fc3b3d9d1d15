/*
 * Checks the functions that write one field straight into an item file on disk, both when they
 * succeed and when they must refuse. Two tables drive most of it: a row of the first gives the
 * bytes a write has to leave, a row of the second a target and the result expected from it. Each
 * row works in its own temporary folder, and files are read back whole, so damage outside the
 * field fails as well. Single tests cover reading a text back through the loader, a read-only file
 * and the message phrases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "itemfixture.h"
#include "loader.h"
#include "writer.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#include <unistd.h>
#define TARVOSS_HAVE_POSIX 1
#endif

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace tarvoss {
namespace {

using testing::Bytes;
using testing::DifferingBytes;
using testing::ItemFileBytes;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

using Writer = std::function<WriteResult(const std::filesystem::path&)>;

// position counts from the start of the file, so it is the record offset plus the field offset: 3
// * 188 + 120 = 684 for the first row. The writer gets the two apart and has to add them itself.
struct WriteCase {
  std::string name;
  Writer write;
  std::size_t position;  // where the new bytes go in the file
  Bytes bytes;           // exactly the bytes that change
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class Writers : public ::testing::TestWithParam<WriteCase> {};

// A whole-file comparison: the writer's bytes are in place and no other byte
// of the file, before or after the 35 weapons, changed.
TEST_P(Writers, ChangeExactlyTheirOwnBytes) {
  TempDir dir;
  const auto path = dir / "item.def";
  Bytes original = ItemFileBytes(38, 5);  // three records past the weapons
  // The Object field of record 0 holds a 12-character name, a zero and stale bytes.
  const std::string oldObject("twelve_chars\0abc", 16);
  std::copy(oldObject.begin(), oldObject.end(), original.begin() + 36);
  WriteFile(path, original);

  ASSERT_EQ(GetParam().write(path), WriteResult::Written);

  // The expected file is the original with the row's bytes laid over it, made without any writer,
  // so a writer's mistake cannot appear on both sides.
  Bytes expected = original;
  std::copy(GetParam().bytes.begin(), GetParam().bytes.end(),
            expected.begin() + static_cast<std::ptrdiff_t>(GetParam().position));
  EXPECT_EQ(DifferingBytes(ReadFile(path), expected), std::vector<std::size_t>{});
}

// Record 34 starts at 6392 and its last int fills 6576 to 6579, right up to the end of the 35
// weapons at 6580; record 37 lies beyond them and is still writable. Texts under 16 characters
// bring one zero byte with them, while a text of exactly 16 fills the field and brings none.
const WriteCase WriteCases[] = {
    {"FloatRecord3Damage",
     [](const auto& p) { return WriteFloatField(p, 3 * 188, 120, 12.5f); },  // 0x41480000
     684,
     {0x00, 0x00, 0x48, 0x41}},
    {"IntRecord2TotalRounds",
     [](const auto& p) { return WriteIntField(p, 376, 100, -2); },
     476,
     {0xFE, 0xFF, 0xFF, 0xFF}},
    {"IntLastWordOfLastWeapon",
     [](const auto& p) { return WriteIntField(p, 34 * 188, 184, 0x01020304); },
     34 * 188 + 184,
     {0x04, 0x03, 0x02, 0x01}},
    {"IntRecordAfterTheWeapons",
     [](const auto& p) { return WriteIntField(p, 37 * 188, 0, 7); },
     37 * 188,
     {7, 0, 0, 0}},
    // Three characters over twelve: the text and one zero byte; the old
    // name's last eight characters, its zero and the stale bytes stay.
    {"TextShorterKeepsStaleBytes",
     [](const auto& p) { return WriteTextField(p, 0, 36, "abc"); },
     36,
     {'a', 'b', 'c', 0}},
    {"TextEmptyIsOneZero",
     [](const auto& p) { return WriteTextField(p, 188, 36, ""); },
     188 + 36,
     {0}},
    {"TextFifteenCharsAndZero",
     [](const auto& p) { return WriteTextField(p, 0, 36, "fifteen_chars.4"); },
     36,
     {'f', 'i', 'f', 't', 'e', 'e', 'n', '_', 'c', 'h', 'a', 'r', 's', '.', '4', 0}},
    {"TextSixteenCharsHasNoTerminator",
     [](const auto& p) { return WriteTextField(p, 0, 36, "sixteen_chars.4d"); },
     36,
     {'s', 'i', 'x', 't', 'e', 'e', 'n', '_', 'c', 'h', 'a', 'r', 's', '.', '4', 'd'}},
    {"TextHighBytesAsTheyAre",
     [](const auto& p) { return WriteTextField(p, 188, 36, "\x80\xFF\x1A"); },
     188 + 36,
     {0x80, 0xFF, 0x1A, 0}},
};

// The row's name becomes part of the gtest name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fields, Writers, ::testing::ValuesIn(WriteCases),
                         [](const auto& test) { return test.param.name; });

TEST(WriteTextField, ThreeOverTwelveShowsOnlyTheNewText) {
  TempDir dir;
  const auto path = dir / "item.def";
  Bytes bytes = ItemFileBytes(35, 9);
  const std::string oldObject("twelve_chars\0abc", 16);
  std::copy(oldObject.begin(), oldObject.end(), bytes.begin() + 188 + 36);
  WriteFile(path, bytes);

  ASSERT_EQ(WriteTextField(path, 188, 36, "abc"), WriteResult::Written);
  auto loaded = LoadItemFile(path);
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.value().Records[1].Object(), "abc");
  EXPECT_EQ(loaded.value().Records[1].TextAt(40, 12), "ve_chars");
  // Four bytes: a, b, c and the zero, which replace t, w, e and l. The rest of the old name stays
  // in the file although Object() no longer shows it.
  EXPECT_EQ(DifferingBytes(bytes, ReadFile(path)).size(), 4u);
}

struct RefusalCase {
  std::string name;
  // Makes the path to write to; the file there, if any, must not change.
  std::function<std::filesystem::path(const TempDir&)> target;
  Writer write;
  WriteResult result;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class WritersRefuse : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(WritersRefuse, AndLeaveTheFileAsItWas) {
  TempDir dir;
  const auto path = GetParam().target(dir);
  std::error_code error;
  // The error_code form returns false for a missing or empty path instead of throwing. A pipe is
  // not a regular file either, so it is not read here, which would block with no writer at the
  // other end.
  const bool existed = std::filesystem::is_regular_file(path, error);
  const Bytes before = existed ? ReadFile(path) : Bytes{};

  EXPECT_EQ(GetParam().write(path), GetParam().result);

  if (existed) {
    EXPECT_EQ(ReadFile(path), before);  // same bytes, same size
  } else {
    EXPECT_FALSE(std::filesystem::is_regular_file(path, error)) << "writer created a file";
  }
}

// Exactly 35 * 188 = 6580 bytes, so the first offset past the last weapon is also past the end of
// the file.
std::filesystem::path ExactItemFile(const TempDir& dir) {
  WriteFile(dir / "item.def", ItemFileBytes(35, 4));
  return dir / "item.def";
}

// IntStraddlesTheEnd starts inside the file, at 6392 + 186 = 6578, but needs four bytes where two
// are left. NegativeFieldOffset adds up to 188 - 4 = 184, a place inside record 0, and must be
// refused all the same: a negative offset counts as outside even when the sum is not.
const RefusalCase RefusalCases[] = {
    {"TextTooLong", ExactItemFile,
     [](const auto& p) { return WriteTextField(p, 0, 36, "seventeen_chars.4"); },
     WriteResult::TooLong},
    {"IntStraddlesTheEnd", ExactItemFile,
     [](const auto& p) { return WriteIntField(p, 34 * 188, 186, 1); }, WriteResult::OutsideFile},
    {"FloatPastTheEnd", ExactItemFile,
     [](const auto& p) { return WriteFloatField(p, 35 * 188, 0, 1.0f); }, WriteResult::OutsideFile},
    {"TextPastTheEnd", ExactItemFile,
     [](const auto& p) { return WriteTextField(p, 35 * 188, 36, "a"); }, WriteResult::OutsideFile},
    {"TextTerminatorPastTheEnd",
     [](const TempDir& d) {
       // In 38 bytes the letters a and b fit at 36 and 37, but their zero would land at 38, so the
       // whole write is refused.
       WriteFile(d / "cut.def", Bytes(38, 0x41));
       return d / "cut.def";
     },
     [](const auto& p) { return WriteTextField(p, 0, 36, "ab"); }, WriteResult::OutsideFile},
    {"NegativeRecordOffset", ExactItemFile,
     [](const auto& p) { return WriteIntField(p, -188, 84, 1); }, WriteResult::OutsideFile},
    {"NegativeFieldOffset", ExactItemFile,
     [](const auto& p) { return WriteIntField(p, 188, -4, 1); }, WriteResult::OutsideFile},
    {"MissingFile", [](const TempDir& d) { return d / "missing.def"; },
     [](const auto& p) { return WriteIntField(p, 0, 84, 1); }, WriteResult::CannotOpen},
    {"EmptyPath", [](const TempDir&) { return std::filesystem::path(); },
     [](const auto& p) { return WriteIntField(p, 0, 84, 1); }, WriteResult::CannotOpen},
    {"Folder",
     [](const TempDir& d) {
       std::filesystem::create_directory(d / "folder.def");
       return d / "folder.def";
     },
     [](const auto& p) { return WriteTextField(p, 0, 36, "a"); }, WriteResult::CannotOpen},
#ifdef TARVOSS_HAVE_POSIX
    {"Fifo",
     [](const TempDir& d) {
       // EXPECT_EQ and not ASSERT_EQ: a fatal assertion returns without a value, which does not
       // compile in a lambda that returns a path.
       EXPECT_EQ(mkfifo((d / "pipe.def").c_str(), 0600), 0);
       return d / "pipe.def";
     },
     [](const auto& p) { return WriteFloatField(p, 0, 120, 1.0f); }, WriteResult::CannotOpen},
#endif
};

INSTANTIATE_TEST_SUITE_P(Cases, WritersRefuse, ::testing::ValuesIn(RefusalCases),
                         [](const auto& test) { return test.param.name; });

TEST(Writers, CannotOpenAReadOnlyFile) {
#ifdef TARVOSS_HAVE_POSIX
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
#endif
  TempDir dir;
  const auto path = ExactItemFile(dir);
  const Bytes before = ReadFile(path);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
#ifdef _WIN32
  // Wine keeps the read-only mark as Unix permission bits, which do not stop
  // root either: there the file still opens for writing.
  const HANDLE probe = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
  // The probe opens with no sharing, so its handle has to be closed before anything else can open
  // the file. Write permission comes back before GTEST_SKIP because that macro leaves the test at
  // once.
  if (probe != INVALID_HANDLE_VALUE) {
    CloseHandle(probe);
    std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    GTEST_SKIP() << "the read-only mark does not stop this user";
  }
#endif
  EXPECT_EQ(WriteIntField(path, 0, 84, 1), WriteResult::CannotOpen);
  EXPECT_EQ(WriteTextField(path, 0, 36, "a"), WriteResult::CannotOpen);
  EXPECT_EQ(ReadFile(path), before);
  std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

// Each failure phrase ends in a space so that the path can follow directly; Written has nothing to
// say.
TEST(WriteResultPhrase, IsTheFixedTextBeforeThePath) {
  EXPECT_EQ(WriteResultPhrase(WriteResult::Written), "");
  EXPECT_EQ(WriteResultPhrase(WriteResult::CannotOpen), "unable to open file for writing ");
  EXPECT_EQ(WriteResultPhrase(WriteResult::OutsideFile), "field lies past the end of file ");
  EXPECT_EQ(WriteResultPhrase(WriteResult::TooLong), "text too long for its field in file ");
  EXPECT_EQ(WriteResultPhrase(WriteResult::Failed), "unable to write to file ");
}

}  // namespace
}  // namespace tarvoss
