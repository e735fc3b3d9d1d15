// apply on tables as spreadsheet programs write them: real ones that
// LibreOffice Calc, Gnumeric and pandas wrote (tables/, made by
// tables/make_tables.sh from the demo file), and ones made here as Excel
// writes them. Each is taken exactly, or refused by its cell with nothing
// written: a number is never guessed.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "clisupport.h"
#include "itemfixture.h"
#include "toolrun.h"

namespace tarvoss {
namespace {

using namespace testing::offsets;
using testing::Bytes;
using testing::Fixture;
using testing::ReadFile;
using testing::RunInProcess;
using testing::TempDir;
using testing::ToolRun;
using testing::Utf16;
using testing::WriteFile;

// A table, and what apply does with it: the changes it reports and the
// words it writes, or the error after "tarvoss-weapons: <table>: ".
struct SheetCase {
  std::string name;
  std::string text;
  std::string err = "";
  std::string out = "";
  std::vector<std::pair<std::size_t, std::uint32_t>> words = {};  // file position, bits
  std::vector<std::pair<std::size_t, std::string>> texts = {};    // file position, bytes
  std::vector<std::string> options = {};                          // apply's, after --backup
};

class SpreadsheetTest : public ::testing::Test {
 protected:
  // The file the tables in tables/ were made from: the demo file with
  // the values tables/make_tables.sh sets.
  void SetUp() override {
    const std::string demo = Fixture("demo.def");
    WriteFile(item, Bytes(demo.begin(), demo.end()));
    const std::vector<std::vector<std::string>> sets = {
        {"5", "Object=r\xC3\xA9volver.4ds", "Range=1150"},
        {"0",
         "Object=\xC3\xB8"
         "ez\xC3\xA1k.4ds"},
        {"1", "Range=1.875", "Damage=2.125"},
        {"2", "Range=12.375", "Damage=0.125"},
        {"3", "Range=1e-07", "Damage=-1"},
        {"4", "Range=Infinity", "Damage=-Infinity"},
        {"9", "Damage=NaN(0x7FC00000)"},
    };
    for (const auto& values : sets) {
      std::vector<std::string> args = {"set", item.string()};
      args.insert(args.end(), values.begin(), values.end());
      const ToolRun set = RunInProcess(args);
      ASSERT_EQ(set.status, 0) << set.err;
    }
    original = ReadFile(item);
  }

  void Check(const SheetCase& c) {
    SCOPED_TRACE(c.name + ": " + c.err + c.out);
    WriteFile(item, original);
    const auto table = dir / c.name;
    WriteFile(table, Bytes(c.text.begin(), c.text.end()));
    Bytes expected = original;
    for (const auto& [at, bits] : c.words) PutBits(expected, at, bits);
    for (const auto& [at, bytes] : c.texts) {
      std::copy(bytes.begin(), bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(at));
    }
    const bool changes = !c.words.empty() || !c.texts.empty();

    std::vector<std::string> args = {"apply", item.string(), table.string(), "--backup"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const ToolRun run = RunInProcess(args);
    if (c.err.empty()) {
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(run.out,
                changes ? "backup copy " + backup.string() + "\n" + c.out : "nothing to change\n");
    } else {
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "tarvoss-weapons: " + table.string() + ": " + c.err + "\n");
    }
    EXPECT_EQ(ReadFile(item), expected);
    EXPECT_EQ(std::filesystem::exists(backup), changes);
    std::filesystem::remove(backup);
  }

  TempDir dir;
  const std::filesystem::path item = dir / "item.def";
  const std::filesystem::path backup = dir / "item.bak";
  Bytes original;
};

const std::string OtherLanguage =
    ": a spreadsheet read some numbers of the table in another language than the others, or "
    "wrote cells formatted in another language with that language's mark (open list's table "
    "with the language English (USA), so that it reads every number, give the number columns "
    "the format General in the language Default, and save it again)";

// What follows the cells a spreadsheet rounded.
const std::string Rounded =
    " rounded to the digits its cell shows, as the program that saved the table rounds what it "
    "writes (Calc with \"Save cell content as shown\" on: turn it off; ssconvert with "
    "format=preserve: leave it out; pandas with float_format: leave it out): save the table "
    "again with all its digits, or give --take-rounded to write the values rounded";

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
       "object 2 (record 6), Object: null is no value (an empty Object is \"\")"},
  };
  for (const auto& c : cases) Check(c);
}

// The tables of records 0 to 4 and 9 (three decimals, an exponent, negatives,
// the values that are no number) in each language, as tables/make_tables.sh
// says.
TEST_F(SpreadsheetTest, TablesInThePlayersLanguagesAreTakenWholeOrRefusedWithTheCause) {
  const std::string times1000 =
      "line 3 (record 1), Range: '1875' is the stored 1.875 without its decimal mark: the "
      "spreadsheet read '.' as a thousands separator (open list's table with the language "
      "English (USA), or with Range and Damage as text, and save it again)";
  const std::string fixed =
      "line 3 (record 1), Range: '1.88' for the stored 1.875; line 4 (record 2), Range: '12.38' "
      "for the stored 12.375; line 5 (record 3), Range: '0.00' for the stored 1e-07: each the "
      "stored value" +
      Rounded;
  std::vector<SheetCase> cases = {
      // Calc's import defaults in German read "1.875" as 1875, saved with ',' or ';'.
      {"calc-defaults-de_DE.csv", Fixture("calc-defaults-de_DE.csv"), times1000},
      {"calc-defaults-de_DE-semicolon.csv", Fixture("calc-defaults-de_DE-semicolon.csv"),
       times1000},
      {"calc-defaults-en_US.csv", Fixture("calc-defaults-en_US.csv")},
      // Typed into Calc's cells in Czech: opened with the defaults, "40,5"
      // beside the "1.5" Calc kept as text; opened as the guide says, and in
      // German, taken.
      {"calc-typed-cs_CZ-defaults.csv", Fixture("calc-typed-cs_CZ-defaults.csv"),
       "line 2 (record 0), Damage: '40,5' has ',' as its decimal mark, but line 2 (record 0), "
       "Range: '1.5' has '.'" +
           OtherLanguage},
      {"calc-typed-cs_CZ-guide.csv",
       Fixture("calc-typed-cs_CZ-guide.csv"),
       "",
       "record 0 \"Brass Knuckles\"\n  Damage: 12.25 -> 40.5\n",
       {{At(0, DamageAt), 0x42220000}}},
      {"calc-typed-de_DE-guide.csv",
       Fixture("calc-typed-de_DE-guide.csv"),
       "",
       "record 1 \"Broken Bottle\"\n  Damage: 2.125 -> 2.5\n",
       {{At(1, DamageAt), 0x40200000}}},
      // Calc in Czech saving "?ezák.4ds" in Windows-1252.
      {"calc-cp1252-lost.csv", Fixture("calc-cp1252-lost.csv"),
       "line 2 (record 0), Object: '?ez\xC3\xA1k.4ds' is the record's Object "
       "\"\xC3\xB8"
       "ez\xC3\xA1k.4ds\" with '?' for letters the spreadsheet could not save in the "
       "table's encoding (no file name holds '?'): save the table as UTF-8"},
      // Range shown as "0.00" and saved as shown; pandas' float_format='%.2f'.
      {"calc-fixed.csv", Fixture("calc-fixed.csv"), fixed},
      {"pandas-float-format.csv", Fixture("pandas-float-format.csv"),
       "line 3 (record 1), Range: '1.88' for the stored 1.875; line 3 (record 1), Damage: '2.12' "
       "for the stored 2.125; line 4 (record 2), Range: '12.38' for the stored 12.375; line 4 "
       "(record 2), Damage: '0.12' for the stored 0.125; line 5 (record 3), Range: '0.00' for "
       "the stored 1e-07: each the stored value" +
           Rounded},
      // Gnumeric as shown: U+2212, and Windows-1252's en dash.
      {"gnumeric-minus.csv", Fixture("gnumeric-minus.csv")},
      {"gnumeric-minus-cp1252.csv", Fixture("gnumeric-minus-cp1252.csv")},
      // pandas: inf, nan, decimal=',' with ',' and with ';' and its index.
      {"pandas-inf.csv", Fixture("pandas-inf.csv")},
      {"pandas-nan.csv", Fixture("pandas-nan.csv")},
      {"pandas-decimal-comma.csv", Fixture("pandas-decimal-comma.csv")},
      {"pandas-semicolon-index.csv", Fixture("pandas-semicolon-index.csv"),
       "line 1: column 1 has no name, but a column after it has (pandas' index: write the table "
       "with index=False)"},
  };
  // Calc's defaults in the other languages keep "1.5" as text beside
  // "0,0000001", the 1e-07 it read.
  for (const std::string locale : {"cs_CZ", "pl_PL", "ru_RU", "fr_FR"}) {
    const std::string name = "calc-defaults-" + locale + ".csv";
    cases.push_back({name, Fixture(name),
                     "line 5 (record 3), Range: '0,0000001' has ',' as its decimal mark, but line "
                     "2 (record 0), Range: '1.5' has '.'" +
                         OtherLanguage});
  }
  // Gnumeric's ',' save in each decimal-comma language: "1,5" quoted.
  for (const std::string locale : {"cs_CZ", "pl_PL", "de_DE", "ru_RU", "fr_FR"}) {
    const std::string name = "gnumeric-comma-" + locale + ".csv";
    cases.push_back({name, Fixture(name)});
  }
  for (const auto& c : cases) Check(c);
}

// The guide's LibreOffice commands, as recipes.txt keeps them, are the
// guide's own; run in each language, each gave a table that changes nothing.
TEST_F(SpreadsheetTest, TheGuidesCommandsGiveTablesThatChangeNothingInEveryLanguage) {
  const std::string guide = Fixture("tool.md");
  std::string commands;
  std::size_t recipes = 0;
  for (std::size_t at = guide.find("\n    LC_ALL="); at != std::string::npos;
       at = guide.find("\n    LC_ALL=", at + 1)) {
    ++recipes;
    for (std::size_t line = at + 1;;) {
      const std::size_t end = guide.find('\n', line);
      const std::string text = guide.substr(line + 4, end - line - 4);
      commands += text + "\n";
      line = end + 1;
      if (!text.ends_with('\\')) break;
    }
    commands += "\n";
  }
  EXPECT_EQ(recipes, 3u);
  EXPECT_EQ(Fixture("recipes.txt"), commands)
      << "the guide's commands changed: make the tables again (tables/make_tables.sh)";
  for (std::size_t recipe = 1; recipe <= recipes; ++recipe) {
    for (const std::string locale : {"cs_CZ", "pl_PL", "de_DE", "ru_RU", "fr_FR", "en_US"}) {
      const std::string name = "recipe" + std::to_string(recipe) + "-" + locale + ".csv";
      Check({name, Fixture(name)});
    }
  }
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
            expected.begin() + static_cast<std::ptrdiff_t>(At(7, ObjectAt)));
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
              expected.begin() + static_cast<std::ptrdiff_t>(At(c.record, ObjectAt)));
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
       "digits, and no other number of the table shows '.' as its decimal mark): format the "
       "column without thousands separators, or with more or fewer than three decimals, and "
       "save the table again"},
      // Numbers with both marks: a spreadsheet read some cells in another
      // language. The mark fewer cells use is named, with a cell of the other.
      {"both.csv", "Index;Range;Damage\n5;1.150;31,5\n6;120.5;33,25\n",
       "line 3 (record 6), Range: '120.5' has '.' as its decimal mark, but line 2 (record 5), "
       "Damage: '31,5' has ','" +
           OtherLanguage},
      {"later.csv", "Index;Range;Damage\n5;1.150;31\n6;120.5;33\n7;210.25;55,75\n",
       "line 4 (record 7), Damage: '55,75' has ',' as its decimal mark, but line 3 (record 6), "
       "Range: '120.5' has '.'" +
           OtherLanguage},
      // The evidence comes from every float column: Damage shows ',' is the
      // decimal mark of Range's "1,875".
      {"columns.csv",
       "Index;Range;Damage\n5;1,875;18,5\n",
       "",
       record5 + "  Damage: 31.5 -> 18.5\n  Range: 1150 -> 1.875\n",
       {{At(5, DamageAt), 0x41940000}, {At(5, RangeAt), 0x3FF00000}}},
      // Where ',' separates the cells, a quoted "1,5" is one cell, and no
      // grouping: a decimal comma; before three digits only where the table
      // shows it so.
      {"quoted-comma.csv",
       "Index,Range,Damage\n5,\"1,875\",\"12,25\"\n",
       "",
       record5 + "  Damage: 31.5 -> 12.25\n  Range: 1150 -> 1.875\n",
       {{At(5, DamageAt), 0x41440000}, {At(5, RangeAt), 0x3FF00000}}},
      {"comma-alone.csv", "Index,Range,Damage\n5,\"1,875\",31\n",
       "line 2 (record 5), Range: '1,875' looks like a thousands separator (',' before three "
       "digits, and no other number of the table shows ',' as its decimal mark): format the "
       "column without thousands separators, or with more or fewer than three decimals, and "
       "save the table again"},
      {"comma-english.csv", "Index,Range,Damage\n5,\"1,875\",31.5\n6,120.5,33.25\n",
       "line 2 (record 5), Range: '1,875' looks like a thousands separator (',' before three "
       "digits, in a table whose decimal mark is '.'): " +
           NoGrouping},
      // The stored 1.875 read with '.' as a thousands separator.
      {"times1000.csv", "Index;Range\n1;1875\n",
       "line 2 (record 1), Range: '1875' is the stored 1.875 without its decimal mark: the "
       "spreadsheet read '.' as a thousands separator (open list's table with the language "
       "English (USA), or with Range and Damage as text, and save it again)"},
      // A value typed with its digits only is another value.
      {"typed.csv",
       "Index;Range\n1;1876\n",
       "",
       "record 1 \"Broken Bottle\"\n  Range: 1.875 -> 1876\n",
       {{At(1, RangeAt), 0x44EA8000}}},
      // Minus signs as shown, and pandas' names of the values that are no number.
      {"minus.csv",
       "Index;Range;Damage\n6;1E\xE2\x88\x92"
       "07;\xE2\x88\x92"
       "1\n7;inf;\xE2\x80\x93"
       "INF\n9;1;nan\n",
       "",
       record6 + "  Damage: 33.25 -> -1\n  Range: 120.5 -> 1e-07\n" +
           "record 7 \"Heavy Revolver\"\n  Damage: 55.75 -> -Infinity\n  Range: 210.25 -> "
           "Infinity\n"
           "record 9 \"Army Automatic\"\n  Range: 190.25 -> 1\n",
       {{At(6, DamageAt), 0xBF800000},
        {At(6, RangeAt), 0x33D6BF95},
        {At(7, DamageAt), 0xFF800000},
        {At(7, RangeAt), 0x7F800000},
        {At(9, RangeAt), 0x3F800000}}},
      {"nan.csv",
       "Index;Damage\n8;NaN\n",
       "",
       "record 8 \"Service Revolver\"\n  Damage: 40.5 -> NaN(0x7FC00000)\n",
       {{At(8, DamageAt), 0x7FC00000}}},
      // A letter the spreadsheet could not save; a '?' elsewhere is another text.
      {"lost.csv", "Index;Object\n5;r?volver.4ds\n",
       "line 2 (record 5), Object: 'r?volver.4ds' is the record's Object \"r\xC3\xA9volver.4ds\" "
       "with '?' for letters the spreadsheet could not save in the table's encoding (no file "
       "name holds '?'): save the table as UTF-8"},
      // One value rounded with decimals is the spreadsheet's rounding;
      // --take-rounded takes it, and the rounded values beside a typed one.
      {"one-rounded.csv", "Index;Range\n1;1.88\n",
       "line 2 (record 1), Range: '1.88' for the stored 1.875: the stored value" + Rounded},
      {"rounded-and-typed.csv",
       "Index;Range\n1;1.88\n2;12.38\n3;5\n",
       "",
       "record 1 \"Broken Bottle\"\n  Range: 1.875 -> 1.88\nrecord 2 \"Trench Knife\"\n  Range: "
       "12.375 -> 12.38\nrecord 3 \"Steel Crowbar\"\n  Range: 1e-07 -> 5\n",
       {{At(1, RangeAt), 0x3FF0A3D7}, {At(2, RangeAt), 0x4146147B}, {At(3, RangeAt), 0x40A00000}},
       {},
       {"--take-rounded"}},
      // Rounded to whole numbers, as people type them: two are taken, three
      // make a rounded column, unless --take-rounded.
      {"two-whole.csv",
       "Index;Range\n1;2\n2;12\n",
       "",
       "record 1 \"Broken Bottle\"\n  Range: 1.875 -> 2\nrecord 2 \"Trench Knife\"\n  Range: "
       "12.375 -> 12\n",
       {{At(1, RangeAt), 0x40000000}, {At(2, RangeAt), 0x41400000}}},
      {"three-whole.csv", "Index;Range\n1;2\n2;12\n3;0\n",
       "Range: each of its 3 changed values (the first: line 2 (record 1), '2' for 1.875) is the "
       "stored value rounded to 0 decimals: the spreadsheet saved the column rounded (its cells "
       "formatted with fixed decimals and saved as shown, or pandas' float_format): save it "
       "with all its digits (the General format, or no float_format), or give --take-rounded "
       "to write the values rounded"},
      {"three-whole-taken.csv",
       "Index;Range\n1;2\n2;12\n3;0\n",
       "",
       "record 1 \"Broken Bottle\"\n  Range: 1.875 -> 2\nrecord 2 \"Trench Knife\"\n  Range: "
       "12.375 -> 12\nrecord 3 \"Steel Crowbar\"\n  Range: 1e-07 -> 0\n",
       {{At(1, RangeAt), 0x40000000}, {At(2, RangeAt), 0x41400000}, {At(3, RangeAt), 0}},
       {},
       {"--take-rounded"}},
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

// An Object's bytes as a save writes them: the text and its zero.
std::string ObjectBytes(std::string_view text) { return std::string(text) + '\0'; }

const std::string MissingFix =
    "write missing texts as empty cells (pandas: na_rep=''; R: write.csv(..., na = \"\"))";

// Text cells as programs and people leave them, as tables/make_tables.sh
// says: blanks around a cell are no part of it, and an Object that is no
// file name a person typed is refused by its cause.
TEST_F(SpreadsheetTest, TextCellsAreTakenAsTypedOrRefusedByTheirCause) {
  const std::string magnum2 =
      "record 7 \"Heavy Revolver\"\n  Object: \"magnum.4ds\" -> \"magnum2.4ds\"\n  Damage: 55.75 "
      "-> 60\n";
  const std::vector<std::pair<std::size_t, std::uint32_t>> damage60 = {
      {At(7, DamageAt), 0x42700000}};
  const std::vector<std::pair<std::size_t, std::string>> object2 = {
      {At(7, ObjectAt), ObjectBytes("magnum2.4ds")}};
  const std::string replaced =
      "line 2 (record 0), Object: '\xC3\xB8"
      "ez\xC3\xA1k,4ds' is the record's Object \"\xC3\xB8"
      "ez\xC3\xA1k.4ds\" with ',' for '.': a Find & Replace of '.' with ',' over the whole "
      "sheet changed it (replace within the Range and Damage columns only, and save the table "
      "again)";
  const SheetCase cases[] = {
      // Calc saving a newly typed "řezák.4ds" in Windows-1252.
      {"calc-typed-cp1252-lost.csv", Fixture("calc-typed-cp1252-lost.csv"),
       "line 3 (record 1), Object: '?ez\xC3\xA1k.4ds' holds '?', which no Windows file name "
       "holds: most likely a letter the spreadsheet could not save in the table's encoding "
       "(save the table as UTF-8, and type the letter again)"},
      // Find & Replace of "." with "," over the whole sheet.
      {"calc-replaced-cs_CZ.csv", Fixture("calc-replaced-cs_CZ.csv"), replaced},
      {"calc-replaced-de_DE.csv", Fixture("calc-replaced-de_DE.csv"), replaced},
      {"calc-replaced-ru_RU.csv", Fixture("calc-replaced-ru_RU.csv"), replaced},
      // Blanks after ',', around a cell (a space, a tab), before quoted cells;
      // pandas writing the blanks it read.
      {"hand-blanks.csv", Fixture("hand-blanks.csv"), "", magnum2, damage60, object2},
      {"hand-trailing.csv", Fixture("hand-trailing.csv"), "", magnum2, damage60, object2},
      {"hand-quoted.csv", Fixture("hand-quoted.csv"), "", magnum2, damage60, object2},
      {"pandas-blanks.csv", Fixture("pandas-blanks.csv"), "", magnum2, damage60, object2},
      // Blanks after a closing quote: other programs read them into the cell.
      {"hand-quote-blank.csv", Fixture("hand-quote-blank.csv"),
       "line 2: blanks after the closing quote of a cell: remove them, or put them inside the "
       "quotes"},
      // Python's csv module read the quoted cells after blanks as texts, quotes and all.
      {"python-csv-quoted.csv", Fixture("python-csv-quoted.csv"),
       "line 2 (record 7), Name: ' \"Heavy Revolver\"' is not the name of record 7, \"Heavy "
       "Revolver\" (a program read a quoted cell with blanks before it as text, quotes and all; "
       "remove the quotes)"},
      // A caption emptied in pandas, written with na_rep='NA'.
      {"pandas-caption-NA.csv", Fixture("pandas-caption-NA.csv"),
       "line 4 (record 7), SoundTypeCaption: 'NA' marks a missing value (pandas' na_rep='NA', "
       "or R's write.csv), not a caption: " +
           MissingFix},
  };
  for (const auto& c : cases) Check(c);
}

// Record 6's Object empty, as tables/make_tables.sh makes it: the words
// scripts write for a missing text are refused, naming the writer and the fix.
TEST_F(SpreadsheetTest, MissingValueMarkersAreNoObject) {
  ASSERT_EQ(RunInProcess({"set", item.string(), "6", "Object="}).status, 0);
  original = ReadFile(item);
  const std::string line3 = "line 3 (record 6), Object: ";
  const SheetCase cases[] = {
      {"pandas-na-rep-NA.csv", Fixture("pandas-na-rep-NA.csv"),
       line3 +
           "'NA' marks a missing value (pandas' na_rep='NA', or R's write.csv), not a file "
           "name: " +
           MissingFix},
      {"pandas-na-rep-nan.csv", Fixture("pandas-na-rep-nan.csv"),
       line3 +
           "'nan' marks a missing value (pandas' na_rep='nan', or a NaN written as text), "
           "not a file name: " +
           MissingFix},
      {"python-none.csv", Fixture("python-none.csv"),
       line3 + "'None' marks a missing value (Python's None written as text), not a file name: " +
           MissingFix},
      {"r-write-csv.csv", Fixture("r-write-csv.csv"),
       line3 +
           "'NA' marks a missing value (pandas' na_rep='NA', or R's write.csv), not a file "
           "name: " +
           MissingFix},
      // The same tables with the empty cell they meant change nothing.
      {"empty.csv", "Index,Name,Object\n6,Snub Revolver,\n"},
      {"empty-quoted.csv", "\"Index\",\"Object\"\n6,\"\"\n"},
  };
  for (const auto& c : cases) Check(c);
}

// Made here: what a person typed is taken, a character the stored Object
// already holds is the file's own, and every other character no file name
// holds is refused, in CSV and JSON alike.
TEST_F(SpreadsheetTest, ObjectsAreRefusedOnlyForWhatTheStoredObjectLacks) {
  for (const auto& [index, object] : std::vector<std::pair<std::string, std::string>>{
           {"6", "what?.4ds"}, {"8", "NA"}, {"9", " pad.4ds "}}) {
    ASSERT_EQ(RunInProcess({"set", item.string(), index, "Object=" + object}).status, 0);
  }
  original = ReadFile(item);
  const std::string record7 = "record 7 \"Heavy Revolver\"\n  Object: \"magnum.4ds\" -> ";
  const std::string noFileName = ", which no Windows file name holds";
  const SheetCase cases[] = {
      // Letters of the code page, typed; blanks inside a name, and inside quotes.
      {"typed.csv",
       "Index;Object\n7;  r\xC3\xA9v magnum.4ds\t\n",
       "",
       record7 + "\"r\xC3\xA9v magnum.4ds\"\n",
       {},
       {{At(7, ObjectAt), ObjectBytes("r\xE9v magnum.4ds")}}},
      {"inside.csv",
       "Index,Object\n7, \" magnum.4ds\"\n",
       "",
       record7 + "\" magnum.4ds\"\n",
       {},
       {{At(7, ObjectAt), ObjectBytes(" magnum.4ds")}}},
      // A stored '?' stays, and may be kept in a new Object; a stored "NA" is the file's.
      {"stored.csv", "Index,Object\n6,what?.4ds\n8,NA\n"},
      {"kept.csv",
       "Index,Object\n6,\"what?2.4ds\"\n",
       "",
       "record 6 \"Snub Revolver\"\n  Object: \"what?.4ds\" -> \"what?2.4ds\"\n",
       {},
       {{At(6, ObjectAt), ObjectBytes("what?2.4ds")}}},
      // A stored Object with blanks at its ends, saved unquoted by a spreadsheet.
      {"ends.csv", "Index,Object\n9,pad.4ds\n"},
      {"star.csv", "Index,Object\n7,*.4ds\n",
       "line 2 (record 7), Object: '*.4ds' holds '*'" + noFileName},
      {"angle.json", "[{\"Index\": 7, \"Object\": \"<magnum>.4ds\"}]",
       "object 1 (record 7), Object: '<magnum>.4ds' holds '<'" + noFileName},
      {"bar.csv", "Index;Object\n7;a|b.4ds\n",
       "line 2 (record 7), Object: 'a|b.4ds' holds '|'" + noFileName},
      {"quote.json", "[{\"Index\": 7, \"Object\": \"\\\"magnum.4ds\\\"\"}]",
       "object 1 (record 7), Object: '\"magnum.4ds\"' holds '\"'" + noFileName +
           ": a program read a quoted cell with blanks before it as text, quotes and all; "
           "remove the quotes"},
      {"control.csv", "Index,Object\n7,\"magnum\t.4ds\"\n",
       "line 2 (record 7), Object: 'magnum\\x09.4ds' holds '\\x09', a control character" +
           noFileName},
      {"line.csv", "Index,Object\n7,\"magnum\r\n.4ds\"\n",
       "line 2 (record 7), Object: 'magnum\\x0D\\x0A.4ds' holds '\\x0D', a control character" +
           noFileName},
      // Every marker, in any case, where the stored Object is another.
      {"null.csv", "Index,Object\n7,null\n",
       "line 2 (record 7), Object: 'null' marks a missing value (a database's NULL), not a file "
       "name: " +
           MissingFix},
      {"pandas-na.csv", "Index,Object\n7,<NA>\n",
       "line 2 (record 7), Object: '<NA>' marks a missing value (pandas' <NA> written as text), "
       "not a file name: " +
           MissingFix},
      {"excel-na.csv", "Index,Object\n7,#n/a\n",
       "line 2 (record 7), Object: '#n/a' marks a missing value (a spreadsheet's #N/A), not a "
       "file name: " +
           MissingFix},
      // Only '.' turned into ',' is a Find & Replace; another change is typed.
      {"some-dots.csv", "Index;Name;Object\n7;Heavy Revolver;magnum,4ds\n",
       "line 2 (record 7), Object: 'magnum,4ds' is the record's Object \"magnum.4ds\" with ',' "
       "for '.': a Find & Replace of '.' with ',' over the whole sheet changed it (replace "
       "within the Range and Damage columns only, and save the table again)"},
      {"comma-typed.csv",
       "Index;Object\n7;magnum,5ds\n",
       "",
       record7 + "\"magnum,5ds\"\n",
       {},
       {{At(7, ObjectAt), ObjectBytes("magnum,5ds")}}},
      // A Name that missing-value markers or Find & Replace made.
      {"name-na.csv", "Index,Name\n7,NA\n",
       "line 2 (record 7), Name: 'NA' is not the name of record 7, \"Heavy Revolver\" (a "
       "missing-value marker: write missing texts as empty cells, pandas' na_rep='')"},
      // Blanks around header names and numbers, a tab where ';' separates.
      {"header.csv",
       " Index ;\tDamage\t\n 7 ; 60\t\n",
       "",
       "record 7 \"Heavy Revolver\"\n  Damage: 55.75 -> 60\n",
       {{At(7, DamageAt), 0x42700000}}},
      // In a tab-separated table a tab is a separator, a space a blank.
      {"tabs.txt",
       "Index\tObject\n7\t magnum2.4ds \n",
       "",
       record7 + "\"magnum2.4ds\"\n",
       {},
       {{At(7, ObjectAt), ObjectBytes("magnum2.4ds")}}},
  };
  for (const auto& c : cases) Check(c);
}

// The file of the tables of records 10 to 13 (tables/make_tables.sh's
// numbers.def), and record 14 with a value a person rounds by hand.
class NumbersTest : public SpreadsheetTest {
 protected:
  void SetUp() override {
    SpreadsheetTest::SetUp();
    const std::vector<std::vector<std::string>> sets = {
        {"10", "Range=1.1754944e-38", "Damage=123456.79"},
        {"11", "Range=0.33333334", "Damage=1.875"},
        {"12", "Range=2.125", "Damage=1e-07"},
        {"13", "Range=12.25"},
        {"14", "Range=1.4999", "Damage=-2.675"},
    };
    for (const auto& values : sets) {
      std::vector<std::string> args = {"set", item.string()};
      args.insert(args.end(), values.begin(), values.end());
      const ToolRun set = RunInProcess(args);
      ASSERT_EQ(set.status, 0) << set.err;
    }
    original = ReadFile(item);
  }
};

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

const std::string DateFix =
    ": the spreadsheet took what was typed (such as 1.5. in Czech, German or Russian, or 3/4 in "
    "English) for a date; format the column as a number before typing, type the value with the "
    "spreadsheet's decimal mark, and save the table again (a value this large on purpose is for "
    "set)";

const std::string DateText =
    " is a date (the spreadsheet took what was typed, such as 1.5. or 3/4, for one): format the "
    "column as a number, type the value again with the spreadsheet's decimal mark, and save the "
    "table again";

const std::string Money =
    " is an amount of money (the cell has a currency format): format the column as a number "
    "(General) and save the table again";

// What the programs wrote of records 10 to 13, as tables/make_tables.sh says.
TEST_F(NumbersTest, RoundedDatedAndFormattedCellsThatTheProgramsWroteAreRefusedOrTakenExactly) {
  const std::string record13 = "record 13 \"Riot Shotgun\"\n";
  const std::string general =
      "line 2 (record 10), Range: '1,2E\xE2\x88\x92"
      "38' for the stored 1.1754944e-38; line 2 (record 10), Damage: '123456,8' for the stored "
      "123456.79; line 3 (record 11), Range: '0,333333' for the stored 0.33333334: each the "
      "stored value" +
      Rounded;
  const std::string day =
      "line 2 (record 10), Range: '46508' is the date 2027-05-01 as "
      "spreadsheets count days (from 1899-12-30), where the stored value is "
      "1.1754944e-38" +
      DateFix;
  std::vector<SheetCase> cases = {
      // Gnumeric as shown, its General cells in narrow columns, in each language.
      {"gnumeric-general-cs_CZ.csv", Fixture("gnumeric-general-cs_CZ.csv"), general},
      {"gnumeric-general-de_DE.csv", Fixture("gnumeric-general-de_DE.csv"), general},
      {"gnumeric-general-en_US.csv", Fixture("gnumeric-general-en_US.csv"),
       "line 2 (record 10), Range: '1.2E\xE2\x88\x92"
       "38' for the stored 1.1754944e-38; line 2 (record 10), Damage: '123456.8' for the stored "
       "123456.79; line 3 (record 11), Range: '0.333333' for the stored 0.33333334: each the "
       "stored value" +
           Rounded},
      // Whoever meant the rounded values takes them.
      {"gnumeric-general-en_US.csv",
       Fixture("gnumeric-general-en_US.csv"),
       "",
       "record 10 \"Police Automatic\"\n  Damage: 123456.79 -> 123456.8\n  Range: 1.1754944e-38 "
       "-> 1.2e-38\nrecord 11 \"Drum Submachine Gun\"\n  Range: 0.33333334 -> 0.333333\n",
       {{At(10, DamageAt), Bits(123456.8f)},
        {At(10, RangeAt), Bits(1.2e-38f)},
        {At(11, RangeAt), Bits(0.333333f)}},
       {},
       {"--take-rounded"}},
      // pandas' float_format='%.3f'.
      {"pandas-float-format-3f.csv", Fixture("pandas-float-format-3f.csv"),
       "line 2 (record 10), Range: '0.000' for the stored 1.1754944e-38; line 3 (record 11), "
       "Range: '0.333' for the stored 0.33333334; line 4 (record 12), Damage: '0.000' for the "
       "stored 1e-07: each the stored value" +
           Rounded},
      // "1.5." (or in English "3/4") typed into Range, through xlsx and ssconvert.
      {"calc-date-cs_CZ-ssconvert.csv", Fixture("calc-date-cs_CZ-ssconvert.csv"), day},
      {"calc-date-de_DE-ssconvert.csv", Fixture("calc-date-de_DE-ssconvert.csv"), day},
      {"calc-date-ru_RU-ssconvert.csv", Fixture("calc-date-ru_RU-ssconvert.csv"), day},
      {"calc-date-en_US-ssconvert.csv", Fixture("calc-date-en_US-ssconvert.csv"),
       "line 2 (record 10), Range: '46450' is the date 2027-03-04 as spreadsheets count days "
       "(from 1899-12-30), where the stored value is 1.1754944e-38" +
           DateFix},
      // The same date saved by Calc as Text CSV.
      {"calc-date-cs_CZ.csv", Fixture("calc-date-cs_CZ.csv"),
       "line 2 (record 10), Range: '01.05.2027'" + DateText},
      // Calc's percent format: "1225%" is the stored 12.25, "1250%" 12.5; as shown "1225,00 %".
      {"calc-percent-cs_CZ.csv",
       Fixture("calc-percent-cs_CZ.csv"),
       "",
       record13 + "  Damage: 88.5 -> 12.5\n",
       {{At(13, DamageAt), Bits(12.5f)}}},
      {"calc-percent-shown-cs_CZ.csv", Fixture("calc-percent-shown-cs_CZ.csv")},
      // Its currency format, saved as shown.
      {"calc-currency-cs_CZ.csv", Fixture("calc-currency-cs_CZ.csv"),
       "line 3 (record 11), Damage: '1,88 K\xC4\x8D'" + Money},
      // Damage formatted in English inside a Czech sheet: '.' beside ','.
      {"calc-english-format-cs_CZ.csv", Fixture("calc-english-format-cs_CZ.csv"),
       "line 2 (record 10), Range: '1,1754944E-038' has ',' as its decimal mark, but line 2 "
       "(record 10), Damage: '123456.79' has '.'" +
           OtherLanguage},
      // pandas' Index "10.0" once a row of it was empty, and a Damage changed.
      {"pandas-float-index.csv",
       Fixture("pandas-float-index.csv"),
       "",
       record13 + "  Damage: 88.5 -> 90\n",
       {{At(13, DamageAt), Bits(90.0f)}}},
  };
  for (const auto& c : cases) Check(c);
}

// A cell is the spreadsheet's rounding only when it is exactly the stored
// value rounded to its own last digit, with fewer digits and decimals or an
// exponent; a date's day number only in the years 1990 to 2099 over a small
// value. Everything a person may have typed is taken.
TEST_F(NumbersTest, OnlyExactRoundingsAndDayNumbersAreRefused) {
  const std::string record10 = "record 10 \"Police Automatic\"\n";
  const std::string record12 = "record 12 \"Box Submachine Gun\"\n";
  const std::string record13 = "record 13 \"Riot Shotgun\"\n";
  const std::string record14 = "record 14 \"Farm Shotgun\"\n";
  const SheetCase cases[] = {
      {"exponent.csv", "Index;Range\n10;1.18E-38\n",
       "line 2 (record 10), Range: '1.18E-38' for the stored 1.1754944e-38: the stored value" +
           Rounded},
      // Not the stored value rounded: typed.
      {"exponent-typed.csv",
       "Index;Range\n10;1.17E-38\n",
       "",
       record10 + "  Range: 1.1754944e-38 -> 1.17e-38\n",
       {{At(10, RangeAt), Bits(1.17e-38f)}}},
      {"decimals-typed.csv",
       "Index;Range;Damage\n10;1;123456.7\n",
       "",
       record10 + "  Damage: 123456.79 -> 123456.7\n  Range: 1.1754944e-38 -> 1\n",
       {{At(10, DamageAt), Bits(123456.7f)}, {At(10, RangeAt), Bits(1.0f)}}},
      // A tie rounds either way; a rounding of a negative keeps its sign.
      {"tie-up.csv", "Index;Range\n12;2.13\n",
       "line 2 (record 12), Range: '2.13' for the stored 2.125: the stored value" + Rounded},
      {"negative.csv", "Index;Damage\n14;-2.68\n",
       "line 2 (record 14), Damage: '-2.68' for the stored -2.675: the stored value" + Rounded},
      {"sign-typed.csv",
       "Index;Damage\n14;2.68\n",
       "",
       record14 + "  Damage: -2.675 -> 2.68\n",
       {{At(14, DamageAt), Bits(2.68f)}}},
      {"negative-zero.csv",
       "Index;Damage\n12;\xE2\x88\x92"
       "0.00\n",
       "line 2 (record 12), Damage: '\xE2\x88\x92"
       "0.00' for the stored 1e-07: the stored value" +
           Rounded},
      // One decimal is a rounding too, however few the digits; whoever meant
      // it says so.
      {"short.csv", "Index;Range\n7;210.3\n14;1.5\n",
       "line 2 (record 7), Range: '210.3' for the stored 210.25; line 3 (record 14), Range: "
       "'1.5' for the stored 1.4999: each the stored value" +
           Rounded},
      {"short-meant.csv",
       "Index;Range\n7;210.3\n14;1.5\n",
       "",
       "record 7 \"Heavy Revolver\"\n  Range: 210.25 -> 210.3\n" + record14 +
           "  Range: 1.4999 -> 1.5\n",
       {{At(7, RangeAt), Bits(210.3f)}, {At(14, RangeAt), Bits(1.5f)}},
       {},
       {"--take-rounded"}},
      // Not the rounding of the stored value: typed.
      {"short-typed.csv",
       "Index;Range\n7;210.5\n",
       "",
       "record 7 \"Heavy Revolver\"\n  Range: 210.25 -> 210.5\n",
       {{At(7, RangeAt), Bits(210.5f)}}},
      // Day numbers: over a value of 1000 or more, or a NaN, beyond the
      // years, or with a fraction, they are values.
      {"day-over-large.csv",
       "Index;Range\n5;46508\n",
       "",
       "record 5 \"Pocket Revolver\"\n  Range: 1150 -> 46508\n",
       {{At(5, RangeAt), Bits(46508.0f)}}},
      {"day-over-nan.csv",
       "Index;Damage\n9;46508\n",
       "",
       "record 9 \"Army Automatic\"\n  Damage: NaN(0x7FC00000) -> 46508\n",
       {{At(9, DamageAt), Bits(46508.0f)}}},
      {"day-before.csv",
       "Index;Range;Damage\n12;32873;46508.5\n",
       "",
       record12 + "  Damage: 1e-07 -> 46508.5\n  Range: 2.125 -> 32873\n",
       {{At(12, DamageAt), Bits(46508.5f)}, {At(12, RangeAt), Bits(32873.0f)}}},
      {"day-last.csv", "Index;Range\n12;73050\n",
       "line 2 (record 12), Range: '73050' is the date 2099-12-31 as spreadsheets count days "
       "(from 1899-12-30), where the stored value is 2.125" +
           DateFix},
      {"day-first.csv", "Index;Damage\n12;32874,0\n",
       "line 2 (record 12), Damage: '32874,0' is the date 1990-01-01 as spreadsheets count days "
       "(from 1899-12-30), where the stored value is 1e-07" +
           DateFix},
      {"date-iso.csv", "Index;Range\n13;2027-05-01\n",
       "line 2 (record 13), Range: '2027-05-01'" + DateText},
      {"date-slash.csv", "Index;Damage\n13;3/4\n", "line 2 (record 13), Damage: '3/4'" + DateText},
      {"date-typed.csv", "Index;Range\n13;1.5.\n", "line 2 (record 13), Range: '1.5.'" + DateText},
      // Percent cells, with a no-break space before the sign, and as an exponent.
      {"percent.csv",
       "Index;Range;Damage;RoundsPerClip\n13;1225,00\xC2\xA0%;1250 %;600%\n10;1,1754944E-036%;"
       "12345679%;700%\n",
       "",
       record13 + "  Damage: 88.5 -> 12.5\n",
       {{At(13, DamageAt), Bits(12.5f)}}},
      {"percent-fraction.csv", "Index;RoundsPerClip\n13;750%\n",
       "line 2 (record 13), RoundsPerClip: '7.50' is not a whole number: an integer field takes "
       "no fraction ('750%' is in a percent format, read as its number divided by 100: format "
       "the column as a number, General, and save the table again)"},
      // No-break spaces around a number are blanks.
      {"nbsp-around.csv",
       "Index;Damage\n13;\xC2\xA0"
       "12,5\xE2\x80\xAF\n",
       "",
       record13 + "  Damage: 88.5 -> 12.5\n",
       {{At(13, DamageAt), Bits(12.5f)}}},
      {"dollars.csv", "Index,Damage\n13,$12.5\n", "line 2 (record 13), Damage: '$12.5'" + Money},
      {"euros.csv", "Index;Damage\n13;-12,25 \xE2\x82\xAC\n",
       "line 2 (record 13), Damage: '-12,25 \xE2\x82\xAC'" + Money},
      // An Index with a zero fraction, as pandas writes it; not with another.
      {"index-zero.csv",
       "Index;Damage\n13,00;12,5\n",
       "",
       record13 + "  Damage: 88.5 -> 12.5\n",
       {{At(13, DamageAt), Bits(12.5f)}}},
      {"index-fraction.csv", "Index,Damage\n13.5,12.5\n",
       "line 2, Index: '13.5' is not a record index 0-34"},
      {"index-grouped.csv", "Index,Damage\n1.000,12.5\n",
       "line 2, Index: '1.000' is not a record index 0-34"},
  };
  for (const auto& c : cases) Check(c);
}

}  // namespace
}  // namespace tarvoss
