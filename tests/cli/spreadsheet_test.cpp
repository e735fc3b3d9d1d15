// apply on tables as spreadsheet programs write them: real ones that
// LibreOffice Calc, Gnumeric and pandas wrote (tables/, made by
// tables/make_tables.sh from the demo file), and ones made here as Excel
// writes them. Each is taken exactly, or refused by its cell with nothing
// written: a number is never guessed.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "clisupport.h"
#include "fixturefiles.h"
#include "itemfixture.h"
#include "toolrun.h"

namespace tarvoss {
namespace {

using testing::At;
using testing::Bytes;
using testing::PutBits;
using testing::ReadFile;
using testing::RunInProcess;
using testing::TempDir;
using testing::ToolRun;
using testing::Utf16;
using testing::WriteFile;

constexpr std::size_t RangeAt = 116;
constexpr std::size_t DamageAt = 120;
constexpr std::size_t RoundsPerClipAt = 96;

std::string Fixture(std::string_view name) {
  for (const auto& file : testing::FixtureFiles) {
    if (file.name == name) return std::string(file.bytes);
  }
  ADD_FAILURE() << "no fixture " << name;
  return {};
}

// A table, and what apply does with it: the changes it reports and the
// words it writes, or the error after "tarvoss-weapons: <table>: ".
struct SheetCase {
  std::string name;
  std::string text;
  std::string err = "";
  std::string out = "";
  std::vector<std::pair<std::size_t, std::uint32_t>> words = {};  // file position, bits
};

class SpreadsheetTest : public ::testing::Test {
 protected:
  // The file the tables in tables/ were made from: the demo file with
  // record 5's Object "révolver.4ds" and Range 1150.
  void SetUp() override {
    const std::string demo = Fixture("demo.def");
    WriteFile(item, Bytes(demo.begin(), demo.end()));
    const ToolRun set =
        RunInProcess({"set", item.string(), "5", "Object=r\xC3\xA9volver.4ds", "Range=1150"});
    ASSERT_EQ(set.status, 0) << set.err;
    original = ReadFile(item);
  }

  void Check(const SheetCase& c) {
    SCOPED_TRACE(c.name + ": " + c.err + c.out);
    WriteFile(item, original);
    const auto table = dir / c.name;
    WriteFile(table, Bytes(c.text.begin(), c.text.end()));
    Bytes expected = original;
    for (const auto& [at, bits] : c.words) PutBits(expected, at, bits);

    const ToolRun run = RunInProcess({"apply", item.string(), table.string(), "--backup"});
    if (c.err.empty()) {
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(run.out, c.words.empty() ? "nothing to change\n"
                                         : "backup copy " + backup.string() + "\n" + c.out);
    } else {
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "tarvoss-weapons: " + table.string() + ": " + c.err + "\n");
    }
    EXPECT_EQ(ReadFile(item), expected);
    EXPECT_EQ(std::filesystem::exists(backup), !c.words.empty());
    std::filesystem::remove(backup);
  }

  TempDir dir;
  const std::filesystem::path item = dir / "item.def";
  const std::filesystem::path backup = dir / "item.bak";
  Bytes original;
};

const std::string NoGrouping =
    "format the column without thousands separators (\"0\" rather than \"#,##0\") and save the "
    "table again";

// What each program wrote, as tables/make_tables.sh says.
TEST_F(SpreadsheetTest, TablesTheProgramsWroteAreTakenExactlyOrRefusedByTheCell) {
  const SheetCase cases[] = {
      // Calc in German, integer columns shown as "#,##0", saved as shown.
      {"calc-de-grouped.csv", Fixture("calc-de-grouped.csv"),
       "line 2 (record 5), ReloadRateMS: '2.600' looks like a thousands separator ('.' before "
       "three digits, in an integer field): " +
           NoGrouping},
      // The same in English, tab-separated UTF-16.
      {"calc-en-grouped.txt", Fixture("calc-en-grouped.txt"),
       "line 2 (record 5), ReloadRateMS: '2,600' looks like a thousands separator (',' before "
       "three digits, in an integer field): " +
           NoGrouping},
      // One Range cell shown with grouping in a German table: "1.150" beside "31,5".
      {"calc-de-range.csv", Fixture("calc-de-range.csv"),
       "line 2 (record 5), Range: '1.150' looks like a thousands separator ('.' before three "
       "digits, in a table whose decimal mark is ','): " +
           NoGrouping},
      // Calc read list's UTF-8 as Windows-1252, then saved UTF-8.
      {"calc-cp1252-import.csv", Fixture("calc-cp1252-import.csv"),
       "line 2 (record 5), Object: 'r\xC3\x83\xC2\xA9volver.4ds' is the record's Object "
       "\"r\xC3\xA9volver.4ds\" (its UTF-8 read as Windows-1252: saved in another encoding "
       "than UTF-8, or read so by a spreadsheet: open and save it as UTF-8)"},
      // Gnumeric in German, TotalRounds shown in scientific format, format=preserve.
      {"gnumeric-de-scientific.csv", Fixture("gnumeric-de-scientific.csv"),
       "line 2 (record 5), TotalRounds: '3E+01' is in scientific notation: an integer field "
       "takes its digits (format the column as a number without exponent)"},
      // Gnumeric's UTF-16 has no byte order mark; its Mac line ends are CR alone.
      {"gnumeric-utf16.txt", Fixture("gnumeric-utf16.txt")},
      {"gnumeric-mac.csv", Fixture("gnumeric-mac.csv")},
      // pandas: its index column; "7.0" in an integer column that had a missing value.
      {"pandas-index.csv", Fixture("pandas-index.csv"),
       "line 1: column 1 has no name, but a column after it has (pandas' index: write the table "
       "with index=False)"},
      {"pandas-filled.csv",
       Fixture("pandas-filled.csv"),
       "",
       "record 8 \"Service Revolver\"\n  RoundsPerClip: 6 -> 7\n",
       {{At(8, RoundsPerClipAt), 7}}},
      {"pandas-null.json", Fixture("pandas-null.json"),
       "object 2, Object: null is no value (an empty Object is \"\")"},
  };
  for (const auto& c : cases) Check(c);
}

// Calc on a Czech system saves "Text CSV" in Windows-1250, with ';' and a
// decimal comma: the table is read in the code page in force, which
// --code-page names (or the system's), and the Object typed as "řezák.4ds"
// is stored as those bytes and shown so by list and diff.
TEST_F(SpreadsheetTest, ATableOfACzechSystemIsReadInItsCodePage) {
  const auto table = dir / "calc-cs-cp1250.csv";
  const std::string text = Fixture("calc-cs-cp1250.csv");
  WriteFile(table, Bytes(text.begin(), text.end()));
  const std::string change = "record 7 \"Heavy Revolver\"\n  Object: \"magnum.4ds\" -> ";
  const std::string rezak =
      "\xC5\x99"
      "ez\xC3\xA1k.4ds";  // řezák.4ds

  struct Case {
    std::vector<std::string> options;
    std::string encoding;
    std::string shown;
  };
  const Case cases[] = {
      {{"--code-page", "1250"}, "Windows-1250", rezak},
      {{"--code-page=Windows-1250"}, "Windows-1250", rezak},
      // Read in Windows-1252, the same bytes are other letters.
      {{"--code-page", "1252"},
       "Windows-1252",
       "\xC3\xB8"
       "ez\xC3\xA1k.4ds"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"apply", item.string(), table.string(), "--dry-run"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const ToolRun run = RunInProcess(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "read " + table.string() + " as " + c.encoding +
                           ", separator ';', decimal mark ','\n" + change + '"' + c.shown +
                           "\"\ndry run: nothing written\n");
    EXPECT_EQ(ReadFile(item), original);
  }

#ifndef _WIN32
  {
    // Without the option, the system's: the one Windows has for the locale's language.
    const char* const was = std::getenv("LC_ALL");
    const std::string kept = was != nullptr ? was : "";
    setenv("LC_ALL", "cs_CZ.UTF-8", 1);
    const ToolRun czech = RunInProcess({"apply", item.string(), table.string(), "--dry-run"});
    if (was != nullptr) {
      setenv("LC_ALL", kept.c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
    EXPECT_EQ(czech.out.substr(0, czech.out.find(',')),
              "read " + table.string() + " as Windows-1250");
  }
#endif
  const ToolRun run = RunInProcess({"apply", "--code-page", "1250", item.string(), table.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, change + '"' + rezak + "\"\n");
  // The nine bytes and a zero; the rest of the field as it was.
  Bytes expected = original;
  const std::string stored("\xF8\x65\x7A\xE1\x6B\x2E\x34\x64\x73\0", 10);
  std::copy(stored.begin(), stored.end(),
            expected.begin() + static_cast<std::ptrdiff_t>(At(7, 36)));
  EXPECT_EQ(ReadFile(item), expected);

  const auto before = dir / "before.def";
  WriteFile(before, original);
  const ToolRun diff =
      RunInProcess({"diff", before.string(), item.string(), "--code-page", "1250"});
  EXPECT_EQ(diff.status, 1) << diff.err;
  EXPECT_EQ(diff.out, change + '"' + rezak + "\"\n");
  const ToolRun list =
      RunInProcess({"list", item.string(), "--format", "csv", "--code-page", "1250"});
  EXPECT_NE(list.out.find("\n7,\"Heavy Revolver\",\"" + rezak + "\","), std::string::npos)
      << list.out;
}

// The same from a Russian Calc (Windows-1251) and a Polish Gnumeric
// (Windows-1250): each table's letters stored as the bytes of its code page.
TEST_F(SpreadsheetTest, TablesOfOtherSystemsAreStoredInTheirCodePage) {
  struct Case {
    std::string fixture;
    std::string codePage;
    std::string change;  // the report's lines
    std::size_t record;
    std::string stored;  // the Object's bytes, with their zero
  };
  const Case cases[] = {
      {"calc-ru-cp1251.csv", "1251",
       "record 8 \"Service Revolver\"\n  Object: \"service_rev.4ds\" -> "
       "\"\xD0\xBE\xD0\xB1\xD1\x80\xD0\xB5\xD0\xB7.4ds\"\n",  // обрез.4ds
       8, std::string("\xEE\xE1\xF0\xE5\xE7.4ds\0", 10)},
      {"gnumeric-pl-cp1250.csv", "1250",
       "record 6 \"Snub Revolver\"\n  Object: \"revolver02.4ds\" -> "
       "\"\xC5\x82uk_\xC5\x9B.4ds\"\n",  // łuk_ś.4ds
       6, std::string("\xB3uk_\x9C.4ds\0", 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    WriteFile(item, original);
    const auto table = dir / c.fixture;
    const std::string text = Fixture(c.fixture);
    WriteFile(table, Bytes(text.begin(), text.end()));
    const ToolRun dry = RunInProcess(
        {"apply", item.string(), table.string(), "--dry-run", "--code-page", c.codePage});
    EXPECT_EQ(dry.out, "read " + table.string() + " as Windows-" + c.codePage +
                           ", separator ';', decimal mark ','\n" + c.change +
                           "dry run: nothing written\n");
    const ToolRun run =
        RunInProcess({"apply", item.string(), table.string(), "--code-page", c.codePage});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.change);
    Bytes expected = original;
    std::copy(c.stored.begin(), c.stored.end(),
              expected.begin() + static_cast<std::ptrdiff_t>(At(c.record, 36)));
    EXPECT_EQ(ReadFile(item), expected);
  }
}

// Tables as Excel and other programs write them, made here: what one
// reading fits is taken, everything else is refused by its first bad cell.
TEST_F(SpreadsheetTest, NumbersAreTakenOnlyWhenOneReadingFits) {
  const std::string record5 = "record 5 \"Pocket Revolver\"\n";
  const std::string record6 = "record 6 \"Snub Revolver\"\n";
  const SheetCase cases[] = {
      // Excel's first line names the separator.
      {"sep.csv",
       "sep=;\r\nIndex;Damage\r\n5;31,5\r\n6;40,25\r\n",
       "",
       record6 + "  Damage: 33.25 -> 40.25\n",
       {{At(6, DamageAt), 0x42210000}}},
      // CR alone ends lines.
      {"mac.csv",
       "Index;Name;Damage\r6;\"Snub Revolver\";40,25\r",
       "",
       record6 + "  Damage: 33.25 -> 40.25\n",
       {{At(6, DamageAt), 0x42210000}}},
      {"be.txt",
       Utf16("Index\tDamage\n6\t40.25\n", true, false),
       "",
       record6 + "  Damage: 33.25 -> 40.25\n",
       {{At(6, DamageAt), 0x42210000}}},
      // Where ',' separates the cells, '.' is the decimal mark: "1.150" is 1.15.
      {"comma.csv",
       "Index,Range\n5,1.150\n",
       "",
       record5 + "  Range: 1150 -> 1.15\n",
       {{At(5, RangeAt), 0x3F933333}}},
      // A column whose other cells show '.' as the decimal mark, in a table that uses no ','.
      {"point.csv",
       "Index;Range\n5;1.150\n6;120.5\n",
       "",
       record5 + "  Range: 1150 -> 1.15\n",
       {{At(5, RangeAt), 0x3F933333}}},
      // No thousands separator follows a leading zero.
      {"zero.csv",
       "Index;Range\n5;0.125\n",
       "",
       record5 + "  Range: 1150 -> 0.125\n",
       {{At(5, RangeAt), 0x3E000000}}},
      // A whole number with a zero fraction, in either mark.
      {"whole.csv",
       "Index;RoundsPerClip;Damage\n5;5,0;31,5\n8;7,00;40,5\n",
       "",
       "record 8 \"Service Revolver\"\n  RoundsPerClip: 6 -> 7\n",
       {{At(8, RoundsPerClipAt), 7}}},
      // "1.150" whose column shows no decimal mark: 1.15 and 1150 both fit.
      {"alone.csv", "Index;Range;Damage\n5;1.150;31\n",
       "line 2 (record 5), Range: '1.150' looks like a thousands separator ('.' before three "
       "digits, and no other number of its column shows '.' as its decimal mark): format the "
       "column without thousands separators, or with more or fewer than three decimals, and "
       "save the table again"},
      // Its column shows '.', but another column ','.
      {"both.csv", "Index;Range;Damage\n5;1.150;31,5\n6;120.5;33,25\n",
       "line 2 (record 5), Range: '1.150' looks like a thousands separator ('.' before three "
       "digits, in a table that uses both '.' and ',' as decimal marks): " +
           NoGrouping},
      // The same cell judged after the whole table, the first one named.
      {"later.csv", "Index;Range;Damage\n5;1.150;31\n6;120.5;33\n7;210.25;55,75\n",
       "line 2 (record 5), Range: '1.150' looks like a thousands separator ('.' before three "
       "digits, in a table that uses both '.' and ',' as decimal marks): " +
           NoGrouping},
      {"two-marks.csv", "Index;Range\n5;1.150,25\n",
       "line 2 (record 5), Range: '1.150,25' looks like a thousands separator (both '.' and "
       "','): " +
           NoGrouping},
      {"space.csv", "Index;ReloadRateMS\n5;2 600\n",
       "line 2 (record 5), ReloadRateMS: '2 600' looks like a thousands separator (a space "
       "between its digits): " +
           NoGrouping},
      {"nbsp.csv",
       "Index;Range\n5;1\xE2\x80\xAF"
       "150,5\n",
       "line 2 (record 5), Range: '1\xE2\x80\xAF"
       "150,5' looks like a thousands separator (a "
       "space between its digits): " +
           NoGrouping},
      {"fraction.csv", "Index;RoundsPerClip\n5;7,5\n",
       "line 2 (record 5), RoundsPerClip: '7,5' is not a whole number: an integer field takes no "
       "fraction"},
      {"empty.csv", "Index;Damage;ReloadRateMS\n5;31,5;\n",
       "line 2 (record 5), ReloadRateMS: the cell is empty, but ReloadRateMS is an integer "
       "field: give it a whole number"},
      {"empty-float.csv", "Index,Range\n5,\n",
       "line 2 (record 5), Range: the cell is empty: give Range a number"},
      // The first bad cell of the row is named, not the first in the file's order.
      {"order.csv", "Index,Range,Damage\n5,\"1,5\",\"12,25\"\n",
       "line 2 (record 5), Range: '1,5' has a decimal comma, but ',' separates this table's "
       "cells: save it with '.' as the decimal mark (the language of the numbers: English) or "
       "with ';' between cells"},
      {"rows.csv", "Index,Name,Damage\n5,Pocket Revolver,31.5\n6;Snub Revolver;40\n",
       "line 3: 1 cell, but the header (line 1) has 3, separated by ',', and this row by ';': "
       "save the table with one separator throughout"},
      {"sep-bar.csv", "sep=|\nIndex|Damage\n",
       "line 1: 'sep=|' names no separator this tool reads (',', ';' or a tab)"},
      // One Windows-1252 byte in a UTF-8 table.
      {"mixed.csv",
       "Index;Name;Object\n5;Pocket Revolver;r\xC3\xA9volver.4ds\n6;Snub Revolver;r\xE9v\n",
       "mixed encodings: the byte \\xE9 at line 3, column 18 is not UTF-8, but other text of the "
       "table is: save the whole table as UTF-8"},
      {"big.json", "[{\"Index\": 6, \"Damage\": 1e400}]",
       "object 1, 'Damage': '1e400' is valid JSON, but outside the range of a 32-bit float "
       "(-3.4028235e+38 to 3.4028235e+38)"},
  };
  for (const auto& c : cases) Check(c);
}

}  // namespace
}  // namespace tarvoss
