#include "paths.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
  const char* path;
  const char* fileName;
  const char* backup;
};

class PathsTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathsTest, FileNameAndBackupStayBesideTheFile) {
  const PathCase& c = GetParam();
  EXPECT_EQ(tarvoss::FileNamePart(c.path), c.fileName);
  EXPECT_EQ(tarvoss::BackupPathOf(c.path), c.backup);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathsTest,
    ::testing::Values(
        PathCase{"x.def", "x.def", "x.bak"}, PathCase{"x", "x", "x.bak"}, PathCase{"", "", ".bak"},
        PathCase{"x.bak", "x.bak", "x.bak"}, PathCase{"a.b.def", "a.b.def", "a.b.bak"},
        PathCase{"x.", "x.", "x.bak"}, PathCase{"x.v/item", "item", "x.v/item.bak"},
        PathCase{"/games/tarvoss/predmety.def", "predmety.def", "/games/tarvoss/predmety.bak"},
        PathCase{"C:\\Games\\x.v\\predmety", "predmety", "C:\\Games\\x.v\\predmety.bak"},
        PathCase{"C:\\Games\\predmety.def", "predmety.def", "C:\\Games\\predmety.bak"},
        PathCase{"C:predmety.def", "predmety.def", "C:predmety.bak"},
        PathCase{"C:x.v", "x.v", "C:x.bak"}, PathCase{"saves/", "", "saves/.bak"}));

}  // namespace
