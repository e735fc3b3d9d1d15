// apply: a table as list writes it, edited or not, taken back into the item
// file. Runs the tool on item files made here and compares every
// byte of them afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "clisupport.h"
#include "itemfixture.h"
#include "os/codepage.h"
#include "toolrun.h"
#include "weaponbuilder.h"

namespace tarvoss {
namespace {

using namespace testing::offsets;
using testing::Bytes;
using testing::Lines;
using testing::PlainCells;
using testing::Put;
using testing::ReadFile;
using testing::RunInProcess;
using testing::TempDir;
using testing::ToolRun;
using testing::Utf16;
using testing::WeaponFileBytes;
using testing::WriteFile;

// 35 weapons named "Weapon i" with the builder's values (Damage 25, codes
// 67 and 1), except for what list and apply find hardest to carry: names
// with commas, quotes, line breaks, a lone carriage return, tabs and
// Windows-1252 characters, a name and an Object filling their fields with
// no zero byte, an empty Object, codes in no table, the int32 extremes,
// and floats that are NaNs with payloads (quiet, signalling, negative),
// signed zeros, infinities, subnormals and the largest float. Stale bytes
// after one Object and 100 bytes after the weapons.
Bytes EdgeItemFile() {
  Bytes bytes = WeaponFileBytes([](std::uint32_t i, examples::WeaponValues& values) {
    switch (i) {
      case 0:
        values.name = "Caf\xE9, \"Le\"\nGun\r\n";
        values.object = "\x80uro\x9D";  // 0x9D: a byte the code page leaves undefined
        break;
      case 1:
        values.name = "Semi;colon\tTab \"\"";
        values.object = "sixteen_chars_ab";
        break;
      case 2:
        values.name = "lone\rreturn";
        values.object = "";
        break;
      case 3:
        values.name = std::string(NameWidth, 'N');
        break;
      case 5:
        values.soundType = 64;
        values.holdingType = 9;
        break;
      case 6:
        values.soundType = -1;
        values.holdingType = std::numeric_limits<std::int32_t>::max();
        break;
      case 7:
        values.roundsPerClip = std::numeric_limits<std::int32_t>::min();
        values.totalRounds = std::numeric_limits<std::int32_t>::max();
        values.recoilStyle = -1;
        break;
      default:
        break;
    }
  });
  const std::uint32_t floats[][2] = {
      // {Damage, Range} of records 10 to 15
      {0x7FC00001, 0xFFBADBAD}, {0x7F800001, 0x80000000}, {0x7F800000, 0xFF800000},
      {0x00000001, 0x807FFFFF}, {0x7F7FFFFF, 0xFF7FFFFF}, {0x00800000, 0x3DCCCCCD},
  };
  for (std::size_t r = 0; r < std::size(floats); ++r) {
    PutBits(bytes, At(10 + r, DamageAt), floats[r][0]);
    PutBits(bytes, At(10 + r, RangeAt), floats[r][1]);
  }
  Put(bytes, At(16, ObjectAt + 11), {'X', 'Y', 'Z'});  // after "pistol.4ds" and its zero
  return bytes;
}

class ApplyTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteFile(item, original); }

  ToolRun Run(const std::vector<std::string>& args, const std::string& input = "") {
    return RunInProcess(args, input);
  }

  // list's output in `format`, checked to have succeeded.
  std::string Listed(const std::string& format) {
    const ToolRun list = Run({"list", item.string(), "--format", format});
    EXPECT_EQ(list.status, 0) << list.err;
    return list.out;
  }

  std::filesystem::path Table(const std::string& name, const std::string& text) {
    const auto path = dir / name;
    WriteFile(path, Bytes(text.begin(), text.end()));
    return path;
  }

  TempDir dir;
  const std::filesystem::path item = dir / "item.def";
  const std::filesystem::path backup = dir / "item.bak";
  const Bytes original = EdgeItemFile();
};

// list, then apply of what it wrote, leaves every byte as it was, in both
// formats, from a file or from standard input.
TEST_F(ApplyTest, UneditedTableChangesNothing) {
  const std::string csv = Listed("csv");
  // The fixture's hard values are in the table as list prints them.
  for (const std::string shown :
       {"NaN(0xFFBADBAD)", "NaN(0x7F800001)", ",-0,", "-Infinity", "1e-45", "-1.1754942e-38",
        "3.4028235e+38", ",64,,9,", ",-1,,2147483647,", "\"Caf\xC3\xA9, \"\"Le\"\"\nGun\r\n\"",
        "\xE2\x82\xACuro\xC2\x9D", "sixteen_chars_ab", "-2147483648"}) {
    EXPECT_NE(csv.find(shown), std::string::npos) << shown;
  }
  const std::string json = Listed("json");
  for (const auto& [name, text] : {std::pair<std::string, std::string>{"weapons.csv", csv},
                                   {"weapons.json", json},
                                   {"weapons-table", json},
                                   {"weapons.txt", csv}}) {
    SCOPED_TRACE(name);
    const auto table = Table(name, text);
    for (const std::string& given : {table.string(), std::string("-")}) {
      const ToolRun run =
          Run({"apply", item.string(), given, "--backup"}, given == "-" ? text : "");
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.out, "nothing to change\n");
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(ReadFile(item), original);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(backup));
}

// list's CSV with the cells of record 4 replaced as given (no cell of record
// 4 holds a comma; others have line breaks in theirs).
std::string WithCells(const std::string& csv,
                      std::vector<std::pair<std::size_t, std::string>> cells) {
  std::vector<std::string> lines = Lines(csv);
  const auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& text) {
    return text.rfind("4,\"Weapon 4\",", 0) == 0;
  });
  EXPECT_NE(line, lines.end());
  if (line == lines.end()) return csv;
  std::vector<std::string> row = PlainCells(*line);
  for (const auto& [column, text] : cells) row.at(column) = text;
  std::string joined;
  for (const std::string& cell : row) joined += (joined.empty() ? "" : ",") + cell;
  *line = joined;
  std::string text;
  for (const std::string& each : lines) text += each + '\n';
  return text;
}

struct EditCase {
  std::string name;  // the table's file name
  std::string text;  // empty: list's CSV edited by `cells`
  std::vector<std::pair<std::size_t, std::string>> cells;
  std::vector<std::pair<std::size_t, std::uint32_t>> words;  // expected: file position, bits
  std::vector<std::pair<std::size_t, std::vector<std::uint8_t>>> bytes;  // expected, for texts
  std::string out;
};

// An edited table changes exactly the edited fields: every other byte of
// the file stays as it was.
TEST_F(ApplyTest, EditedTableChangesExactlyTheEditedFields) {
  const std::string record4 = "record 4 \"Weapon 4\"\n";
  const std::string damage190 = record4 + "  Damage: 25 -> 190.25\n";
  const EditCase cases[] = {
      // list's CSV: Damage, and SoundType by its code with the caption emptied.
      {"weapons.csv",
       "",
       {{6, "30.5"}, {10, "68"}, {11, ""}},
       {{At(4, DamageAt), 0x41F40000}, {At(4, SoundTypeAt), 68}},
       {},
       record4 + "  Damage: 25 -> 30.5\n  SoundType: 67 Colt Detective -> 68 Magnum\n"},
      // The caption edited and the code emptied; Object; a float with more digits than a
      // double holds, just above the midpoint of two floats: it must not be rounded twice.
      {"weapons.csv",
       "",
       {{2, "knife.4ds"}, {10, ""}, {11, "70 colt 1911"}, {5, "1.0000000596046447753906251"}},
       {{At(4, RangeAt), 0x3F800001}, {At(4, SoundTypeAt), 70}},
       {{At(4, ObjectAt), {'k', 'n', 'i', 'f', 'e', '.', '4', 'd', 's', 0}}},
       record4 + "  Object: \"pistol.4ds\" -> \"knife.4ds\"\n  Range: 150.75 -> 1.0000001\n"
                 "  SoundType: 67 Colt Detective -> 70 Colt 1911\n"},
      // By hand: columns in another order and case, no Name, CRLF, a few rows.
      {"hand.csv",
       "damage,INDEX,holdingtypecaption\r\n30.5,4,\r\n25,5,7 Swing\r\n\r\n",
       {},
       {{At(4, DamageAt), 0x41F40000}, {At(5, HoldingTypeAt), 7}},
       {},
       record4 + "  Damage: 25 -> 30.5\nrecord 5 \"Weapon 5\"\n  HoldingType: 9 -> 7 Swing\n"},
      {"hand.json",
       R"j([{"Index": 11, "Damage": -0, "Range": "Infinity"},
           {"Index": "4", "Damage": 1.0000000596046447753906251, "Object": "\u0081\u20ac"},
           {"Index": 7, "RoundsPerClip": 2147483647, "TotalRounds": -2147483648}])j",
       {},
       {{At(11, DamageAt), 0x80000000},
        {At(11, RangeAt), 0x7F800000},
        {At(4, DamageAt), 0x3F800001},
        {At(7, RoundsPerClipAt), 0x7FFFFFFF},
        {At(7, TotalRoundsAt), 0x80000000}},
       {{At(4, ObjectAt), {0x81, 0x80, 0}}},
       record4 +
           "  Object: \"pistol.4ds\" -> \"\\x81\xE2\x82\xAC\"\n  Damage: 25 -> 1.0000001\n"
           "record 7 \"Weapon 7\"\n  RoundsPerClip: -2147483648 -> 2147483647\n"
           "  TotalRounds: 2147483647 -> -2147483648\n"
           "record 11 \"Weapon 11\"\n  Damage: NaN(0x7F800001) -> -0\n  Range: -0 -> Infinity\n"},
      // One object alone, its format told by its content.
      {"one",
       R"j(  {"Index": 13, "Range": "NaN(0x7FBADBAD)"})j",
       {},
       {{At(13, RangeAt), 0x7FBADBAD}},
       {},
       "record 13 \"Weapon 13\"\n  Range: -1.1754942e-38 -> NaN(0x7FBADBAD)\n"},
      // As spreadsheets save tables: Excel in German (";", decimal comma,
      // Windows-1252 with a quoted accented name that must match the file's).
      {"de.csv",
       "Index;Name;Damage\r\n0;\"Caf\xE9, \"\"Le\"\"\nGun\r\n\";25\r\n4;Weapon 4;190,25\r\n",
       {},
       {{At(4, DamageAt), 0x433E4000}},
       {},
       damage190},
      // pandas with sep=';': "." decimals, and a UTF-8 byte order mark.
      {"pandas.csv",
       "\xEF\xBB\xBFIndex;Damage\n4;190.25\n",
       {},
       {{At(4, DamageAt), 0x433E4000}},
       {},
       damage190},
      // Excel's "Unicode Text": tabs, UTF-16 LE, a name holding ";" and a tab.
      {"unicode.txt",
       Utf16(
           "Index\tName\tDamage\r\n1\t\"Semi;colon\tTab \"\"\"\"\"\t25\r\n4\tWeapon 4\t190,25\r\n",
           false),
       {},
       {{At(4, DamageAt), 0x433E4000}},
       {},
       damage190},
      {"be.txt",
       Utf16("Index\tObject\n4\t\xE2\x82\xACuro\n", true),
       {},
       {},
       {{At(4, ObjectAt), {0x80, 'u', 'r', 'o', 0}}},
       record4 + "  Object: \"pistol.4ds\" -> \"\xE2\x82\xACuro\"\n"},
      // Empty columns at the end, and rows of bare separators.
      {"blank.csv",
       "Index;Damage;;\r\n;;;\r\n4;190,25;;\r\n;;;\r\n;;\r\n",
       {},
       {{At(4, DamageAt), 0x433E4000}},
       {},
       damage190},
      {"blank2.csv",
       "Index,Damage,,\n,,,\n4,190.25,,\n",
       {},
       {{At(4, DamageAt), 0x433E4000}},
       {},
       damage190},
      // JSON Lines, and a stream of objects as jq '.[]' prints them.
      {"t.jsonl",
       "{\"Index\": 4, \"Damage\": 190.25}\n{\"Index\": 5, \"Damage\": 25}\n",
       {},
       {{At(4, DamageAt), 0x433E4000}},
       {},
       damage190},
      {"jq-stream",
       "{\n  \"Index\": 5,\n  \"Damage\": 25\n}\n{\n  \"Index\": 4,\n  \"Damage\": \"190.25\"\n}\n",
       {},
       {{At(4, DamageAt), 0x433E4000}},
       {},
       damage190},
  };
  const std::string csv = Listed("csv");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + ": " + c.out);
    WriteFile(item, original);
    Bytes expected = original;
    for (const auto& [at, bits] : c.words) PutBits(expected, at, bits);
    for (const auto& [at, values] : c.bytes) {
      for (std::size_t i = 0; i < values.size(); ++i) expected.at(at + i) = values[i];
    }
    const auto table = Table(c.name, c.text.empty() ? WithCells(csv, c.cells) : c.text);
    const ToolRun run = Run({"apply", item.string(), table.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadFile(item), expected);
  }
}

// --dry-run prints what a save would print and writes nothing; the save
// itself makes one backup, of the file as it was, however many records change.
TEST_F(ApplyTest, DryRunReportsTheSaveAndWritesNothing) {
  const auto table = Table("t.csv", "Index,Name,Damage,Object\n9,Weapon 9,1,a\n4,Weapon 4,2,b\n");
  const std::string report =
      "record 4 \"Weapon 4\"\n  Object: \"pistol.4ds\" -> \"b\"\n  Damage: 25 -> 2\n"
      "record 9 \"Weapon 9\"\n  Object: \"pistol.4ds\" -> \"a\"\n  Damage: 25 -> 1\n";

  const ToolRun dry = Run({"apply", item.string(), table.string(), "--dry-run", "--backup"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_EQ(dry.out, "read " + table.string() + " as UTF-8, separator ',', decimal mark '.'\n" +
                         report + "dry run: nothing written\n");
  EXPECT_EQ(ReadFile(item), original);
  EXPECT_FALSE(std::filesystem::exists(backup));

  const ToolRun save = Run({"apply", item.string(), table.string(), "--backup"});
  EXPECT_EQ(save.status, 0) << save.err;
  EXPECT_EQ(save.out, "backup copy " + backup.string() + "\n" + report);
  EXPECT_EQ(ReadFile(backup), original);
  const ToolRun diff = Run({"diff", backup.string(), item.string()});
  EXPECT_EQ(diff.out, report);
}

// The rows of a CSV text as list writes it: "," between cells, quoted cells
// with doubled quotes.
std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (quoted && c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
      rows.back().back() += c;
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == ',') {
      rows.back().emplace_back();
    } else if (!quoted && c == '\n') {
      if (i + 1 < csv.size()) rows.emplace_back(1);
    } else {
      rows.back().back() += c;
    }
  }
  return rows;
}

// The rows written as a spreadsheet program saves them: `separator` between
// cells, CRLF after rows, cells quoted where they must be, and the cells of
// the float columns and the figures with `decimalMark`.
std::string SpreadsheetText(const std::vector<std::vector<std::string>>& rows, char separator,
                            char decimalMark) {
  const std::vector<std::string>& header = rows.front();
  std::string text;
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      std::string cell = row[c];
      const bool isFloat = header[c] == "Range" || header[c] == "Damage" ||
                           header[c].ends_with("DPS") || header[c] == "RoundsPerMinute" ||
                           header[c] == "SupplyDamage";
      if (&row != &rows.front() && isFloat)
        std::replace(cell.begin(), cell.end(), '.', decimalMark);
      if (cell.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string::npos) {
        std::string quoted = "\"";
        for (const char ch : cell) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        cell = quoted + "\"";
      }
      text += (c == 0 ? "" : std::string(1, separator)) + cell;
    }
    text += "\r\n";
  }
  return text;
}

// list's table, saved again as Excel in German saves it (";", decimal
// comma, Windows-1252), as Excel's "Unicode Text" (tabs, UTF-16 LE) and as
// pandas with sep=';' ("." decimals), is taken back without a change.
TEST_F(ApplyTest, TablesSavedBySpreadsheetsChangeNothing) {
  const auto rows = CsvRows(Listed("csv"));
  ASSERT_EQ(rows.size(), 36u);
  const auto cp1252 = os::CodePage::Open(1252)->Encode(SpreadsheetText(rows, ';', ','));
  ASSERT_TRUE(cp1252);
  const std::string excelGerman = cp1252.value();
  const std::string unicodeText = Utf16(SpreadsheetText(rows, '\t', '.'), false);
  const std::string pandas = SpreadsheetText(rows, ';', '.');
  // The fixture's hard cells are there as each program writes them.
  EXPECT_NE(excelGerman.find(";-1,1754942e-38;"), std::string::npos);
  EXPECT_NE(excelGerman.find("\"Caf\xE9, \"\"Le\"\"\nGun\r\n\""), std::string::npos);
  EXPECT_NE(pandas.find(";-1.1754942e-38;"), std::string::npos);
  const std::pair<std::string, std::string> reads[] = {
      {excelGerman, "Windows-1252, separator ';', decimal mark ','"},
      {unicodeText, "UTF-16LE, separator tab, decimal mark '.'"},
      {pandas, "UTF-8, separator ';', decimal mark '.'"},
  };
  for (const auto& [text, read] : reads) {
    SCOPED_TRACE(read);
    const auto table = Table("weapons.csv", text);
    const ToolRun dry = Run({"apply", item.string(), table.string(), "--dry-run"});
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_EQ(dry.out, "read " + table.string() + " as " + read + "\nnothing to change\n");
    const ToolRun run = Run({"apply", item.string(), table.string(), "--backup"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "nothing to change\n");
    EXPECT_EQ(ReadFile(item), original);
  }
  EXPECT_FALSE(std::filesystem::exists(backup));
}

// A wide table is refused by its header, before its rows are read, in
// about the time it takes to read it once: whatever its size, apply reads
// no more than 16 MiB and holds one row at a time.
TEST_F(ApplyTest, WideTableIsRefusedByItsHeaderAtOnce) {
  const std::string emptyRow = std::string(3999, ',') + "\n";
  std::string named = "Index";
  for (int c = 1; c < 4000; ++c) named += ",c" + std::to_string(c);
  const std::pair<std::string, std::string> cases[] = {
      {named + "\n", "line 1: unknown column 'c1' (known: "},
      {emptyRow, "line 1: the header row names no columns, its cells are empty"},
  };
  for (const auto& [header, err] : cases) {
    std::string text = header;
    for (int r = 0; r < 4188; ++r) text += emptyRow;
    ASSERT_LT(text.size(), std::size_t{16} << 20);
    const auto table = Table("wide.csv", text);
    const auto start = std::chrono::steady_clock::now();
    const ToolRun run = Run({"apply", item.string(), table.string(), "--backup"});
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("tarvoss-weapons: " + table.string() + ": " + err, 0), 0u) << run.err;
    // Reading every row first took 8 s here; the 1 s bound itself is the benchmark's, which
    // runs optimised, while this test also runs under the sanitizers and under wine.
    EXPECT_LT(elapsed, std::chrono::seconds(3));
    EXPECT_EQ(ReadFile(item), original);
    EXPECT_FALSE(std::filesystem::exists(backup));
  }
}

struct TableErrorCase {
  std::string name;  // the table's file name
  std::string text;
  std::string err;  // after "tarvoss-weapons: <table path>: "
};

// Any fault anywhere in the table stops apply before anything is written,
// with a message that names the row and the column; the valid rows before
// it are written no more than the rest.
TEST_F(ApplyTest, AnyFaultInTheTableWritesNothing) {
  using namespace std::string_literals;
  const std::string valid = "Index,Name,Damage\n9,Weapon 9,30.5\n";  // a change before the fault
  const std::string codes = "(codes 0, 63, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 189)";
  const TableErrorCase cases[] = {
      {"t.csv", "Index,Speed\n4,1\n",
       "line 1: unknown column 'Speed' (known: Index, Name, Object, RoundsPerClip, TotalRounds, "
       "Range, Damage, BurstRateMS, ReloadRateMS, RecoilStyle, SoundType, SoundTypeCaption, "
       "HoldingType, HoldingTypeCaption, RoundsPerMinute, FiringDPS, ClipTimeMS, SustainedDPS, "
       "SupplyDamage)"},
      {"t.csv", "Index,Damage,damage\n4,1,1\n", "line 1: column 'damage' given twice"},
      {"t.csv", "Name,Damage\nWeapon 4,1\n", "line 1: no column Index"},
      {"t.csv", valid + ",Weapon 4,1\n", "line 3: no Index"},
      {"t.csv", valid + "35,Weapon 4,1\n", "line 3, Index: '35' is not a record index 0-34"},
      {"t.csv", valid + "+4,Weapon 4,1\n", "line 3, Index: '+4' is not a record index 0-34"},
      {"t.csv", valid + "four,Weapon 4,1\n", "line 3, Index: 'four' is not a record index 0-34"},
      {"t.csv", valid + "009,Weapon 9,1\n", "line 3, Index: record 9 is also on line 2"},
      {"t.csv", valid + "4,Weapon 5,1\n",
       "line 3 (record 4), Name: 'Weapon 5' is not the name of record 4, \"Weapon 4\" (a table "
       "of another file?)"},
      {"t.csv", valid + "4,Weapon 4,abc\n",
       "line 3 (record 4), Damage: 'abc' is not a valid floating point value"},
      {"t.csv", valid + "4,Weapon 4,nan0\n",
       "line 3 (record 4), Damage: 'nan0' is not a valid floating point value"},
      {"t.csv", "Index,RoundsPerClip\n9,1\n4,2147483648\n",
       "line 3 (record 4), RoundsPerClip: '2147483648' is outside the 32-bit integer range "
       "(-2147483648 to 2147483647)"},
      {"t.csv", "Index,SoundType\n9,68\n4,64\n",
       "line 3 (record 4), SoundType: 64 is not a code of its table " + codes},
      // A code and a caption that name different codes, whichever of them the
      // file holds: taking the one that differs would flip on every apply.
      {"t.csv", "Index,SoundType,SoundTypeCaption\n9,68,\n4,68,70 Colt 1911\n",
       "line 3 (record 4), SoundType '68' and SoundTypeCaption '70 Colt 1911' name different "
       "codes; edit one column or empty the other"},
      {"t.csv", "Index,SoundType,SoundTypeCaption\n9,68,\n4,68,67 Colt Detective\n",
       "line 3 (record 4), SoundType '68' and SoundTypeCaption '67 Colt Detective' name "
       "different codes; edit one column or empty the other"},
      {"t.json",
       R"j([{"Index": 9, "Damage": 30.5}, {"Index": 4, "HoldingType": 1, "HoldingTypeCaption": "7 Swing"}])j",
       "object 2 (record 4), HoldingType '1' and HoldingTypeCaption '7 Swing' name different "
       "codes; edit one column or empty the other"},
      {"t.csv", "Index,SoundTypeCaption\n9,68 Magnum\n4,Laser\n",
       "line 3 (record 4), SoundTypeCaption: 'Laser' is neither a code nor a caption of its "
       "table " +
           codes},
      {"t.csv", "Index,Object\n9,a\n4,abcdefghijklmnopq\n",
       "line 3 (record 4), Object: 'abcdefghijklmnopq' is longer than 16 characters"},
      // A zero byte would end the text early and write the rest after it.
      {"t.csv", "Index,Object\n9,a\n4,magnum.4ds\0x\n"s,
       "line 3 (record 4), Object: 'magnum.4ds\\x00x' holds a NUL character, which would end "
       "the text there"},
      {"t.json", R"j([{"Index": 9, "Damage": 30.5}, {"Index": 4, "Object": "magnum.4ds\u0000x"}])j",
       "object 2 (record 4), Object: 'magnum.4ds\\x00x' holds a NUL character, which would end "
       "the text there"},
      {"t.csv", valid + "4,Weapon 4\n",
       "line 3: 2 cells, but the header (line 1) has 3, separated by ','"},
      {"t.csv", valid + "4,\"Weapon 4,1\n", "line 3: a quoted cell is not closed"},
      {"t.csv", valid + "4,\"Weapon\" 4,1\n", "line 3: text after the closing quote of a cell"},
      {"t.csv", "", "the table is empty: not even a header row"},
      {"t.csv", "Index,Damage\n4," + std::string(3000, '9') + "x\n",
       "line 2 (record 4), Damage: '" + std::string(40, '9') +
           "...' (3001 bytes) is not a valid floating point value"},
      {"t.json", R"j([{"Index": 9, "Damage": 30.5}, {"Index": 4, "Damage": tru}])j",
       "not valid JSON at line 1, column 58"},
      {"t.json", "[{\"Index\": 9, \"Damage\": 30.5},\n {\"Index\": 4, \"Object\": \"\xE9\"}]",
       "not valid JSON at line 2, column 27"},
      {"t.json", "4", "the table is neither an array of objects nor an object"},
      {"t.json", R"j([{"Index": 9, "Damage": 30.5}, 4])j", "item 2: not an object"},
      {"t.json", R"j([{"Index": 9, "Damage": 30.5}, [4]])j", "item 2: not an object"},
      {"t.json", R"j([{"Index": 9, "Damage": [30.5]}])j",
       "object 1, 'Damage': an array is neither a number nor a text"},
      {"t.json", R"j([{"Index": 9, "Damage": {"a": 1}}])j",
       "object 1, 'Damage': an object is neither a number nor a text"},
      {"t.json", R"j([{"Index": 9, "Damage": 30.5}, {"Index": 4, "Damage": true}])j",
       "object 2, 'Damage': true is neither a number nor a text"},
      {"t.json", R"j([{"Index": 9, "Damage": 30.5}, {"Index": 4, "Damage": null}])j",
       "object 2 (record 4), Damage: null is no value (give a number, or leave the key out)"},
      {"t.json", R"j([{"Index": 9, "Damage": 30.5}, {"Damage": 1}])j", "object 2: no column Index"},
      {"t.json", R"j([{"Index": 9, "Damage": 30.5}, {"Index": 4.5, "Damage": 1}])j",
       "object 2, Index: '4.5' is not a record index 0-34"},
      {"t.json", R"j([{"Index": 9, "Damage": 30.5}, {"Index": 4, "Name": null}])j",
       "object 2 (record 4), Name: null is not the name of record 4, \"Weapon 4\" (a table of "
       "another file?)"},
      {"t.json", R"j([{"Index": 9, "Damage": 30.5, "Index": 4}])j",
       "object 1: column 'Index' given twice"},
      // What spreadsheets do to numbers and names: a thousands separator is
      // never guessed.
      {"t.csv", "Index;Damage\n9;30,5\n4;1.125,5\n",
       "line 3 (record 4), Damage: '1.125,5' looks like a thousands separator (both '.' and ','): "
       "format the column without thousands separators (\"0\" rather than \"#,##0\") and save "
       "the table again"},
      {"t.csv", "Index\tRange\n9\t1\n4\t1.000.000\n",
       "line 3 (record 4), Range: '1.000.000' looks like a thousands separator (more than one "
       "'.'): format the column without thousands separators (\"0\" rather than \"#,##0\") and "
       "save the table again"},
      {"t.csv", valid + "4,Weapon 4,\"1,000.5\"\n",
       "line 3 (record 4), Damage: '1,000.5' looks like a thousands separator (both '.' and ','): "
       "format the column without thousands separators (\"0\" rather than \"#,##0\") and save "
       "the table again"},
      {"t.csv", "Index,TotalRounds\n9,1\n4,\"1,000\"\n",
       "line 3 (record 4), TotalRounds: '1,000' looks like a thousands separator (',' before "
       "three digits, in an integer field): format the column without "
       "thousands separators (\"0\" rather than \"#,##0\") and save the table again"},
      {"t.json", R"j({"Index": 4, "Damage": "190,25"})j",
       "object 1 (record 4), Damage: '190,25' has a decimal comma: JSON numbers take '.' as the "
       "decimal mark"},
      {"t.csv", valid + "4,12,1\n",
       "line 3 (record 4), Name: '12' is not the name of record 4, \"Weapon 4\" (a spreadsheet "
       "read the name as a number: import the Name and Object columns as text)"},
      {"t.csv", "Index;Name\n0;Caf\xC3\x83\xC2\xA9\n",
       "line 2 (record 0), Name: 'Caf\xC3\x83\xC2\xA9' is not the name of record 0, "
       "\"Caf\xC3\xA9, \"Le\"\\x0AGun\\x0D\\x0A\" (a table of another file, or saved in another "
       "encoding than UTF-8, or read so by a spreadsheet: open and save it as UTF-8)"},
      // The name exactly as a spreadsheet's Windows-1252 import of the UTF-8 table gives it.
      {"t.csv", "Index;Name\n0;\"Caf\xC3\x83\xC2\xA9, \"\"Le\"\"\nGun\r\n\"\n",
       "line 2 (record 0), Name: 'Caf\xC3\x83\xC2\xA9, \"Le\"\\x0AGun\\x0D\\x0A' is not the name "
       "of record 0, \"Caf\xC3\xA9, \"Le\"\\x0AGun\\x0D\\x0A\" (its UTF-8 read as Windows-1252: "
       "saved in another encoding than UTF-8, or read so by a spreadsheet: open and save it as "
       "UTF-8)"},
      // A header split by none of the separators, and cells a header lacks.
      {"t.csv", "Index;Name,Damage\n4;Weapon 4,1\n",
       "line 1: unknown column 'Name,Damage' (known: Index, Name, Object, RoundsPerClip, "
       "TotalRounds, Range, Damage, BurstRateMS, ReloadRateMS, RecoilStyle, SoundType, "
       "SoundTypeCaption, HoldingType, HoldingTypeCaption, RoundsPerMinute, FiringDPS, "
       "ClipTimeMS, SustainedDPS, SupplyDamage); a separator in the name: save the "
       "table with ',', ';' or tab between cells, the same one throughout"},
      {"t.csv", "Index,,Damage\n4,,1\n", "line 1: column 2 has no name, but a column after it has"},
      {"t.csv", "Index,Damage,\n9,1,\n4,1,x\n",
       "line 3: cell 3, 'x', is beyond the 2 columns of the header (line 1)"},
      {"t.csv", "\r\n,,\n,,\n", "line 2: the header row names no columns, its cells are empty"},
      {"t.csv",
       "Index;Name\n9;Weapon 9\n4;\"" + std::string(std::size_t{64} << 10, '\x80') + "\"\n",
       "line 3, cell 2: longer than 64 KiB, which no value of a weapon record is"},
      {"t.jsonl",
       "{\"Index\": 9, \"Damage\": 30.5}\n{\"Index\": 4, \"Name\": \"" +
           std::string(std::size_t{64} << 10, 'a') + "a\"}\n",
       "line 2, column 23: a text or number longer than 64 KiB, which no value of a weapon "
       "record is"},
      {"t.json",
       "[{\"Index\": 9, \"Damage\": 30.5},\n {\"Index\": 4, \"Damage\": " +
           std::string(std::size_t{64} << 10, '9') + "9}]",
       "line 2, column 25: a text or number longer than 64 KiB, which no value of a weapon "
       "record is"},
      {"t.csv", "\xFF\xFEI\0n\0d\0", "UTF-16 text with an odd number of bytes"},
      {"t.csv", "\xFF\xFEI\0\0\xDC"s, "not valid UTF-16: a lone surrogate at byte 2"},
      {"t.jsonl", "{\"Index\": 9, \"Damage\": 30.5}\n{\"Index\": 4, \"Speed\": 1}\n",
       "object 2: unknown column 'Speed' (known: Index, Name, Object, RoundsPerClip, "
       "TotalRounds, Range, Damage, BurstRateMS, ReloadRateMS, RecoilStyle, SoundType, "
       "SoundTypeCaption, HoldingType, HoldingTypeCaption, RoundsPerMinute, FiringDPS, "
       "ClipTimeMS, SustainedDPS, SupplyDamage)"},
      {"t.json", "[{\"Index\": 9, \"Damage\": 30.5}]\n{\"Index\": 4}",
       "text after the table's array"},
      {"t.jsonl", "{\"Index\": 9, \"Damage\": 30.5}\n{\"Index\": 4,\n \"Damage\": tru}",
       "not valid JSON at line 3, column 15"},
      // The content tells the format when the name does not.
      {"t.txt", R"j( [{"Index": 35}])j", "object 1, Index: '35' is not a record index 0-34"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const auto table = Table(c.name, c.text);
    const ToolRun run = Run({"apply", item.string(), table.string(), "--backup"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarvoss-weapons: " + table.string() + ": " + c.err + "\n");
    EXPECT_EQ(ReadFile(item), original);
    EXPECT_FALSE(std::filesystem::exists(backup));
  }
}

// ---- figures ----

// The figures of list --figures are computed, so apply reads past them: a
// table with them changes nothing unedited, in CSV and JSON (the fixture's
// NaNs, infinities and int32 extremes give no figure, or ones beyond the
// largest float), and --dry-run names the figure columns once, as the table
// first gives them, whatever its rows hold. The values beside them are
// taken, with figures that are no longer theirs.
TEST_F(ApplyTest, FigureColumnsAreReadPastAndNamedOnceInTheDryRun) {
  const ToolRun csv = Run({"list", item.string(), "--format", "csv", "--figures"});
  const ToolRun json = Run({"list", item.string(), "--format", "json", "--figures"});
  ASSERT_EQ(csv.status, 0);
  ASSERT_EQ(json.status, 0);
  // Record 14: FloatMax x 1000 / 300, beyond the largest float.
  EXPECT_NE(csv.out.find(",1.13427e+39,"), std::string::npos);
  const std::string all =
      "ignored, as figures computed from the values: RoundsPerMinute, FiringDPS, ClipTimeMS, "
      "SustainedDPS, SupplyDamage\n";
  const std::string record4 = "record 4 \"Weapon 4\"\n  Damage: 25 -> 30.5\n";
  // As Excel in German saves it: ";", decimal commas in the figures too, Windows-1252.
  const auto german = os::CodePage::Open(1252)->Encode(SpreadsheetText(CsvRows(csv.out), ';', ','));
  ASSERT_TRUE(german);
  EXPECT_NE(german.value().find(";83,3333;1800;41,6667;1200\r\n"), std::string::npos);
  const std::string csvRead = "UTF-8, separator ',', decimal mark '.'";
  struct FigureTable {
    std::string name;
    std::string text;
    std::string read;     // how the dry run says it read the table
    std::string ignored;  // the dry run's line
    std::string out;      // after it
  };
  const FigureTable tables[] = {
      {"list.csv", csv.out, csvRead, all, "nothing to change\n"},
      {"list.json", json.out, "UTF-8, JSON", all, "nothing to change\n"},
      {"german.csv", german.value(), "Windows-1252, separator ';', decimal mark ','", all,
       "nothing to change\n"},
      // Record 4's figures were 83.3333 and 1200 before the edit: stale, and ignored.
      {"edited.csv", "Index,SupplyDamage,Damage,firingdps\n4,1200,30.5,83.3333\n9,1,25,1\n",
       csvRead, "ignored, as figures computed from the values: SupplyDamage, FiringDPS\n", record4},
      {"rows.jsonl",
       "{\"Index\": 9, \"ClipTimeMS\": 1800}\n{\"Index\": 4, \"Damage\": 30.5, \"FiringDPS\": "
       "90}\n{\"Index\": 5, \"ClipTimeMS\": 1, \"SustainedDPS\": null}\n",
       "UTF-8, JSON",
       "ignored, as figures computed from the values: ClipTimeMS, FiringDPS, SustainedDPS\n",
       record4},
  };
  for (const FigureTable& t : tables) {
    SCOPED_TRACE(t.name);
    const auto table = Table(t.name, t.text);
    const std::string read = "read " + table.string() + " as " + t.read + "\n";
    const ToolRun dry = Run({"apply", item.string(), table.string(), "--dry-run"});
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_EQ(dry.out,
              read + t.ignored + t.out + (t.out == record4 ? "dry run: nothing written\n" : ""));
    const ToolRun run = Run({"apply", item.string(), table.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, t.out);
    Bytes expected = original;
    if (t.out == record4) PutBits(expected, At(4, DamageAt), 0x41F40000);  // 30.5
    EXPECT_EQ(ReadFile(item), expected);
    WriteFile(item, original);
  }
}

// A table that changes no value but holds a figure cell that is not its
// row's figure is refused, with the values to change instead, with or
// without --dry-run; a cell that is the figure rounded to the digits it
// shows, written with a decimal comma or an exponent, or empty, null or a
// missing-value marker changes nothing. Weapon 4 has the builder's values:
// 60000 / 300 = 200 rounds a minute, 25 x 1000 / 300 = 83.3333 damage a
// second, 6 x 300 = 1800 ms a clip, 25 x 6 x 1000 / (1800 + 1800) = 41.6667
// sustained, 48 x 25 = 1200 in all. Record 7 has RoundsPerClip -2147483648.
TEST_F(ApplyTest, ATableThatChangesOnlyFiguresIsRefused) {
  const std::string refused = ": a figure is computed; change ";
  const TableErrorCase cases[] = {
      {"t.csv", "Index,Damage,FiringDPS\n4,25,90\n",
       "line 2 (record 4), FiringDPS: '90' is not the figure of the row's values (83.3333)" +
           refused + "Damage, BurstRateMS instead"},
      {"t.csv", "Index,RoundsPerMinute\n9,200\n4,201\n",
       "line 3 (record 4), RoundsPerMinute: '201' is not the figure of the row's values (200)" +
           refused + "BurstRateMS instead"},
      {"t.csv", "Index,ClipTimeMS\n4,1800.5\n",
       "line 2 (record 4), ClipTimeMS: '1800.5' is not the figure of the row's values (1800)" +
           refused + "RoundsPerClip, BurstRateMS instead"},
      {"t.csv", "Index;SustainedDPS\n4;41,6\n",
       "line 2 (record 4), SustainedDPS: '41,6' is not the figure of the row's values (41.6667)" +
           refused + "Damage, RoundsPerClip, BurstRateMS, ReloadRateMS instead"},
      {"t.csv", "Index,SupplyDamage\n4,\"1,200.0\"\n",
       "line 2 (record 4), SupplyDamage: '1,200.0' is not the figure of the row's values (1200)" +
           refused + "TotalRounds, Damage instead"},
      {"t.csv", "Index,SupplyDamage\n4,12%\n",
       "line 2 (record 4), SupplyDamage: '12%' is not the figure of the row's values (1200)" +
           refused + "TotalRounds, Damage instead"},
      {"t.csv", "Index,ClipTimeMS\n7,0\n",
       "line 2 (record 7), ClipTimeMS: '0' where the row's values give no figure (RoundsPerClip "
       "is -2147483648, below zero)" +
           refused + "RoundsPerClip, BurstRateMS instead"},
      {"t.json", "[{\"Index\": 4, \"FiringDPS\": 90}]",
       "object 1 (record 4), FiringDPS: '90' is not the figure of the row's values (83.3333)" +
           refused + "Damage, BurstRateMS instead"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const auto table = Table(c.name, c.text);
    for (const bool dryRun : {false, true}) {
      std::vector<std::string> args = {"apply", item.string(), table.string(), "--backup"};
      if (dryRun) args.push_back("--dry-run");
      const ToolRun run = Run(args);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.err, "tarvoss-weapons: " + table.string() + ": " + c.err + "\n");
      EXPECT_EQ(ReadFile(item), original);
      EXPECT_FALSE(std::filesystem::exists(backup));
    }
  }

  const std::string unchanged[] = {
      "Index,FiringDPS\n4,83.3333\n",
      "Index,FiringDPS\n4,83.33\n",
      "Index,FiringDPS\n4,83\n",
      "Index;FiringDPS\n4;83,3333\n",
      "Index,FiringDPS\n4,8.33333E+01\n",
      "Index,FiringDPS\n4,  83.333333333 \n",
      "Index,FiringDPS\n4,\n",
      "Index,FiringDPS\n4,NA\n",
      "Index,SustainedDPS\n4,41.7\n",
      "Index,ClipTimeMS\n4,1.8e3\n",
      "Index,ClipTimeMS\n7,\n",
      "[{\"Index\": 4, \"FiringDPS\": null}]",
      "[{\"Index\": 4, \"FiringDPS\": \"83.3333\", \"SupplyDamage\": 1200.0}]",
  };
  for (const std::string& text : unchanged) {
    SCOPED_TRACE(text);
    const auto table = Table(text.starts_with('[') ? "t.json" : "t.csv", text);
    const ToolRun run = Run({"apply", item.string(), table.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "nothing to change\n");
    EXPECT_EQ(ReadFile(item), original);
  }
}

}  // namespace
}  // namespace tarvoss
