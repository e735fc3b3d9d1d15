/*
 * Runs a table of paths through FileNamePart and BackupPathOf, comparing the results as text, so
 * no file needs to exist.
 */
#include "itemfile/paths.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
  const char* path;
  const char* fileName;
  const char* backup;
  // Where POSIX reads the path otherwise: "\" and ":" are characters of a
  // file's name there, not folder separators.
  const char* posixBackup = nullptr;
};

class PathsTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathsTest, FileNameAndBackupStayBesideTheFile) {
  const PathCase& c = GetParam();
  // One expectation serves every platform: the name is cut after "\" and ":" on POSIX too, unlike
  // the backup path.
  EXPECT_EQ(tarvoss::FileNamePart(c.path), c.fileName);
#ifdef _WIN32
  const char* backup = c.backup;
#else
  const char* backup = c.posixBackup != nullptr ? c.posixBackup : c.backup;
#endif
  EXPECT_EQ(tarvoss::BackupPathOf(c.path).string(), backup);
}

// Only the last extension is replaced, and a dot in a folder name is none: "x.v/item" gives
// "x.v/item.bak". With "\" as a plain character, POSIX sees that dot as the file's own, hence the
// one case with a fourth value.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathsTest,
    ::testing::Values(
        PathCase{"x.def", "x.def", "x.bak"}, PathCase{"x", "x", "x.bak"}, PathCase{"", "", ".bak"},
        PathCase{"x.bak", "x.bak", "x.bak"}, PathCase{"a.b.def", "a.b.def", "a.b.bak"},
        PathCase{"x.", "x.", "x.bak"}, PathCase{"x.v/item", "item", "x.v/item.bak"},
        PathCase{".def", ".def", ".bak"},
        PathCase{"/games/tarvoss/predmety.def", "predmety.def", "/games/tarvoss/predmety.bak"},
        PathCase{"C:\\Games\\x.v\\predmety", "predmety", "C:\\Games\\x.v\\predmety.bak",
                 "C:\\Games\\x.bak"},
        PathCase{"C:\\Games\\predmety.def", "predmety.def", "C:\\Games\\predmety.bak"},
        PathCase{"C:predmety.def", "predmety.def", "C:predmety.bak"},
        PathCase{"C:x.v", "x.v", "C:x.bak"}, PathCase{"saves/", "", "saves/.bak"}));

}  // namespace
