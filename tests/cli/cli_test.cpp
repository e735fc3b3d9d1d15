// Runs tarvoss-weapons on item files made here and checks what a user sees:
// standard output, standard error, exit status, and every byte of the files
// afterwards. Most runs call its entry function in this process; those that
// need the real program's streams, or another user, run the built program.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "clisupport.h"
#include "demofigures.h"
#include "itemfile/paths.h"
#include "itemfile/textsafety.h"
#include "itemfixture.h"
#include "toolrun.h"
#include "weaponbuilder.h"

namespace tarvoss {
namespace {

using examples::WeaponValues;
using namespace testing::offsets;
using testing::Bytes;
using testing::ErrorCase;
using testing::Lines;
using testing::PatternBytes;
using testing::PlainCells;
using testing::Put;
using testing::ReadFile;
using testing::RunInProcess;
using testing::RunTool;
using testing::TempDir;
using testing::ToolRun;
using testing::UnprivilegedPrefix;
using testing::WeaponFileBytes;
using testing::WriteFile;

constexpr std::size_t TailBytes = 100;

std::string Spaces(std::size_t count) { return std::string(count, ' '); }

// A path as a JSON string holds it: Windows' backslashes doubled.
std::string JsonPath(const std::filesystem::path& path) {
  std::string text;
  for (const char c : path.string()) text += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return text;
}

// UTF-8 of the Windows-1252 texts below.
const std::string CafeName = "Caf\xC3\xA9, \"Le\" Gun";
const std::string CafeObject = "caf\xC3\xA9.4ds";

// 35 weapons named "Weapon i" with the builder's default values, except:
// 0 has Windows-1252 texts with a comma and quotes, 1 a control character
// and a backslash in its name and a Damage of 0.1, 2 codes missing from
// their tables, 3 no numbers for Range and Damage, 5 and 7 share a name,
// 6 has stale bytes after its Object text, 9 a Damage of 0. Then 100 bytes
// after the weapons.
Bytes FixtureBytes() {
  Bytes bytes = WeaponFileBytes(
      [](std::uint32_t i, WeaponValues& values) {
        if (i == 0) {
          values.name = "Caf\xE9, \"Le\" Gun";
          values.object = "caf\xE9.4ds";
        }
        if (i == 1) {
          values.name = "Ctl\x01 \\Gun";
          values.damage = 0.1f;
        }
        if (i == 2) {
          values.soundType = 64;
          values.holdingType = 9;
        }
        if (i == 3) values.range = -std::numeric_limits<float>::infinity();
        if (i == 5 || i == 7) values.name = "Twin";
        if (i == 6) values.object = "obj.4ds";
        if (i == 9) values.damage = 0.0f;
      },
      TailBytes);
  Put(bytes, At(3, DamageAt), {0x01, 0x00, 0xC0, 0x7F});  // a NaN with a payload
  Put(bytes, At(6, ObjectAt + 8), {'X', 'Y', 'Z'});       // stale bytes after "obj.4ds"
  return bytes;
}

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteFile(item, original); }

  ToolRun Run(const std::vector<std::string>& args) { return RunInProcess(args); }

  std::vector<std::string> Set(std::vector<std::string> args) {
    args.insert(args.begin(), {"set", item.string()});
    return args;
  }

  TempDir dir;
  const std::filesystem::path item = dir / "item.def";
  const std::filesystem::path backup = dir / "item.bak";
  const Bytes original = FixtureBytes();
};

// ---- list ----

struct ListCase {
  std::string format;
  std::vector<std::string> lines;  // the first lines of the output
  std::size_t lineCount;
};

TEST_F(CliTest, ListPrintsEachFormat) {
  const std::string prefix = "    0  " + CafeName + "  " + CafeObject + Spaces(2);
  const std::string numbers = "  " + Spaces(12) + "6  " + Spaces(9) + "48  ";
  const std::string rates = "  " + Spaces(8) + "300  " + Spaces(8) + "1800  " + Spaces(10) + "2  ";
  const std::string codes = "67 Colt Detective  1 Handgun";
  const ListCase cases[] = {
      {"table",
       {"Index  Name" + Spaces(10) + "  Object" + Spaces(4) +
            "  RoundsPerClip  TotalRounds      Range           Damage  BurstRateMS  ReloadRateMS  "
            "RecoilStyle  SoundType" +
            Spaces(8) + "  HoldingType",
        prefix + numbers + Spaces(3) + "150.75" + "  " + Spaces(13) + "25" + rates + codes,
        "    1  Ctl\\x01 \\Gun    pistol.4ds" + numbers + Spaces(3) + "150.75" + "  " + Spaces(12) +
            "0.1" + rates + codes,
        "    2  Weapon 2        pistol.4ds" + numbers + Spaces(3) + "150.75" + "  " + Spaces(13) +
            "25" + rates + "64" + Spaces(15) + "  9",
        "    3  Weapon 3        pistol.4ds" + numbers + "-Infinity  NaN(0x7FC00001)" + rates +
            codes},
       36},
      {"csv",
       {"Index,Name,Object,RoundsPerClip,TotalRounds,Range,Damage,BurstRateMS,ReloadRateMS,"
        "RecoilStyle,SoundType,SoundTypeCaption,HoldingType,HoldingTypeCaption",
        "0,\"Caf\xC3\xA9, \"\"Le\"\" Gun\",\"" + CafeObject +
            "\",6,48,150.75,25,300,1800,2,67,\"67 Colt Detective\",1,\"1 Handgun\"",
        "1,\"Ctl\x01 \\Gun\",\"pistol.4ds\",6,48,150.75,0.1,300,1800,2,67,\"67 Colt Detective\",1,"
        "\"1 Handgun\"",
        "2,\"Weapon 2\",\"pistol.4ds\",6,48,150.75,25,300,1800,2,64,,9,",
        "3,\"Weapon 3\",\"pistol.4ds\",6,48,-Infinity,NaN(0x7FC00001),300,1800,2,67,"
        "\"67 Colt Detective\",1,\"1 Handgun\""},
       36},
      {"json",
       {"[",
        R"j(  {"Index": 0, "Name": "Caf)j"
        "\xC3\xA9"
        R"j(, \"Le\" Gun", "Object": "caf)j"
        "\xC3\xA9"
        R"j(.4ds", "RoundsPerClip": 6, "TotalRounds": 48, "Range": 150.75, "Damage": 25, )j"
        R"j("BurstRateMS": 300, "ReloadRateMS": 1800, "RecoilStyle": 2, "SoundType": 67, )j"
        R"j("SoundTypeCaption": "67 Colt Detective", "HoldingType": 1, "HoldingTypeCaption": )j"
        R"j("1 Handgun"},)j",
        R"j(  {"Index": 1, "Name": "Ctl\u0001 \\Gun", "Object": "pistol.4ds", "RoundsPerClip": 6, )j"
        R"j("TotalRounds": 48, "Range": 150.75, "Damage": 0.1, "BurstRateMS": 300, )j"
        R"j("ReloadRateMS": 1800, "RecoilStyle": 2, "SoundType": 67, "SoundTypeCaption": )j"
        R"j("67 Colt Detective", "HoldingType": 1, "HoldingTypeCaption": "1 Handgun"},)j",
        R"j(  {"Index": 2, "Name": "Weapon 2", "Object": "pistol.4ds", "RoundsPerClip": 6, )j"
        R"j("TotalRounds": 48, "Range": 150.75, "Damage": 25, "BurstRateMS": 300, )j"
        R"j("ReloadRateMS": 1800, "RecoilStyle": 2, "SoundType": 64, "SoundTypeCaption": null, )j"
        R"j("HoldingType": 9, "HoldingTypeCaption": null},)j",
        R"j(  {"Index": 3, "Name": "Weapon 3", "Object": "pistol.4ds", "RoundsPerClip": 6, )j"
        R"j("TotalRounds": 48, "Range": "-Infinity", "Damage": "NaN(0x7FC00001)", )j"
        R"j("BurstRateMS": 300, "ReloadRateMS": 1800, "RecoilStyle": 2, "SoundType": 67, )j"
        R"j("SoundTypeCaption": "67 Colt Detective", "HoldingType": 1, "HoldingTypeCaption": )j"
        R"j("1 Handgun"},)j"},
       37},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    const ToolRun run = Run({"list", item.string(), "--format", c.format});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), c.lineCount);
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[i], c.lines[i]) << i;
    if (c.format == "json") {
      EXPECT_EQ(lines[35].back(), '}');  // no comma after the last record
      EXPECT_EQ(lines[36], "]");
    }
  }
  EXPECT_EQ(ReadFile(item), original);
}

// Texts that a spreadsheet reads as a number, a date or a time unless they
// are quoted: list quotes every text cell, numbers and missing captions not,
// and apply takes the table back unchanged.
TEST_F(CliTest, ListCsvQuotesEveryText) {
  struct TextCase {
    std::string name;
    std::string object;
  };
  const TextCase texts[] = {
      {"0012", "3/4"}, {"-0", "10:30"}, {"1E5", "$5"}, {"+5", "1.10"}, {"", "TRUE"},
  };
  const Bytes bytes = WeaponFileBytes([&texts](std::uint32_t i, WeaponValues& values) {
    if (i < std::size(texts)) {
      values.name = texts[i].name;
      values.object = texts[i].object;
    }
    if (i == 5) values.soundType = 64;  // no caption
  });
  WriteFile(item, bytes);
  const ToolRun list = Run({"list", item.string(), "--format", "csv"});
  ASSERT_EQ(list.status, 0) << list.err;
  const auto lines = Lines(list.out);
  ASSERT_EQ(lines.size(), 36u);
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_EQ(lines[i + 1], std::to_string(i) + ",\"" + texts[i].name + "\",\"" + texts[i].object +
                                "\",6,48,150.75,25,300,1800,2,67,\"67 Colt Detective\",1,"
                                "\"1 Handgun\"");
  }
  EXPECT_EQ(lines[6],
            "5,\"Weapon 5\",\"pistol.4ds\",6,48,150.75,25,300,1800,2,64,,1,\"1 Handgun\"");

  const auto table = dir / "table.csv";
  WriteFile(table, Bytes(list.out.begin(), list.out.end()));
  const ToolRun apply = Run({"apply", item.string(), table.string()});
  EXPECT_EQ(apply.status, 0) << apply.err;
  EXPECT_EQ(apply.out, "nothing to change\n");
  EXPECT_EQ(ReadFile(item), bytes);
}

// The words of a line of list's table, split at spaces: its last five are
// the figures (no figure cell is empty).
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  for (std::size_t at = 0; (at = line.find_first_not_of(' ', at)) != std::string::npos;) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// --figures adds the figures of each demo weapon, as worked out apart from
// the program (demofigures.h), after the values they come from, in every
// format: CSV cells (empty for no figure), JSON numbers (null), the table's
// words ("-"). The values beside them are the demo file's, so the worked-out
// table is the demo's.
TEST_F(CliTest, ListFiguresAddsTheFiguresOfEachWeapon) {
  const std::string demo = testing::Fixture("demo.def");
  WriteFile(item, Bytes(demo.begin(), demo.end()));
  const ToolRun csv = Run({"list", item.string(), "--format", "csv", "--figures"});
  const ToolRun json = Run({"list", item.string(), "--figures", "--format", "json"});
  const ToolRun table = Run({"list", "--figures", item.string()});
  for (const ToolRun* run : {&csv, &json, &table}) {
    EXPECT_EQ(run->status, 0);
    EXPECT_EQ(run->err, "");
  }
  const auto csvLines = Lines(csv.out);
  const auto jsonLines = Lines(json.out);
  const auto tableLines = Lines(table.out);
  ASSERT_EQ(csvLines.size(), 36u);
  ASSERT_EQ(jsonLines.size(), 37u);
  ASSERT_EQ(tableLines.size(), 36u);
  EXPECT_EQ(csvLines[0],
            "Index,Name,Object,RoundsPerClip,TotalRounds,Range,Damage,BurstRateMS,ReloadRateMS,"
            "RecoilStyle,SoundType,SoundTypeCaption,HoldingType,HoldingTypeCaption,"
            "RoundsPerMinute,FiringDPS,ClipTimeMS,SustainedDPS,SupplyDamage");
  const std::vector<std::string> tableHeader = Words(tableLines[0]);
  EXPECT_EQ(std::vector<std::string>(tableHeader.end() - 6, tableHeader.end()),
            (std::vector<std::string>{"HoldingType", "RoundsPerMinute", "FiringDPS", "ClipTimeMS",
                                      "SustainedDPS", "SupplyDamage"}));
  const char* const names[] = {"RoundsPerMinute", "FiringDPS", "ClipTimeMS", "SustainedDPS",
                               "SupplyDamage"};
  for (const auto& weapon : testing::DemoWeaponFigures) {
    const auto row = static_cast<std::size_t>(weapon.index) + 1;
    SCOPED_TRACE("demo record " + std::to_string(weapon.index));
    const std::vector<std::string> cells = PlainCells(csvLines[row]);
    ASSERT_EQ(cells.size(), 19u);
    EXPECT_EQ(cells[0], std::to_string(weapon.index));
    EXPECT_EQ(cells[3], std::to_string(weapon.roundsPerClip));
    EXPECT_EQ(cells[4], std::to_string(weapon.totalRounds));
    float damage = 0;
    std::from_chars(cells[6].data(), cells[6].data() + cells[6].size(), damage);
    EXPECT_EQ(damage, weapon.damage) << cells[6];
    EXPECT_EQ(cells[7], std::to_string(weapon.burstRateMS));
    EXPECT_EQ(cells[8], std::to_string(weapon.reloadRateMS));
    const std::vector<std::string> words = Words(tableLines[row]);
    std::string jsonFigures;
    for (std::size_t f = 0; f < 5; ++f) {
      const testing::WantedFigure& figure = weapon.figures[f];
      EXPECT_EQ(cells[14 + f], figure.none ? "" : std::string(figure.text)) << names[f];
      jsonFigures += std::string(", \"") + names[f] +
                     "\": " + (figure.none ? "null" : std::string(figure.text));
      EXPECT_EQ(words[words.size() - 5 + f], figure.none ? "-" : std::string(figure.text))
          << names[f];
    }
    EXPECT_TRUE(jsonLines[row].ends_with(jsonFigures + (row < 35 ? "}," : "}"))) << jsonLines[row];
  }
}

// The position of the first control character of UTF-8 `text` (C0 but the
// line break, DEL, C1), or npos.
std::size_t FirstControl(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte < 0x20 && byte != '\n') || byte == 0x7F) return i;
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      return i;
    }
  }
  return std::string::npos;
}

// An escape sequence in a name and a C1 character in an object: a file or a
// pipe gets their bytes, for apply; a terminal gets them escaped, in every
// format.
TEST_F(CliTest, ListEscapesControlsOnlyOnATerminal) {
  const Bytes bytes = WeaponFileBytes([](std::uint32_t i, WeaponValues& values) {
    if (i == 0) {
      values.name = "\x1B[31mRed\x1B]0;title\x07";
      values.object = "\x81obj.4ds";
    }
  });
  WriteFile(item, bytes);
  struct TargetCase {
    std::string format;
    cli::OutputTarget target;
    std::string row;  // record 0's line
  };
  const std::string numbers = ",6,48,150.75,25,300,1800,2,67,\"67 Colt Detective\",1,\"1 Handgun\"";
  const TargetCase cases[] = {
      {"csv", cli::OutputTarget::FileOrPipe,
       "0,\"\x1B[31mRed\x1B]0;title\x07\",\"\xC2\x81obj.4ds\"" + numbers},
      {"csv", cli::OutputTarget::Terminal,
       "0,\"\\x1B[31mRed\\x1B]0;title\\x07\",\"\\x81obj.4ds\"" + numbers},
      {"table", cli::OutputTarget::Terminal, ""},
      {"json", cli::OutputTarget::Terminal, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format + (c.target == cli::OutputTarget::Terminal ? " on a terminal" : ""));
    const ToolRun run = RunInProcess({"list", item.string(), "--format", c.format}, "", c.target);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), c.format == "json" ? 37u : 36u);
    if (!c.row.empty()) {
      EXPECT_EQ(lines[1], c.row);
    }
    if (c.target == cli::OutputTarget::Terminal) {
      EXPECT_EQ(FirstControl(run.out), std::string::npos) << run.out;
    }
  }
}

// A terminal too narrow for the table gets the codes without their captions
// first, then the fields from the last on, until every line is narrower than
// the terminal (Windows' console wraps a line as wide as itself), and a line
// that says what is missing. A file or a pipe gets the whole table, whatever
// the width; so does a terminal that does not say its width.
TEST_F(CliTest, ListFitsTheTableToATerminal) {
  const ToolRun whole = Run({"list", item.string()});
  ASSERT_EQ(whole.status, 0);
  std::size_t widest = 0;
  for (const std::string& line : Lines(whole.out)) widest = std::max(widest, DisplayWidth(line));
  constexpr auto Terminal = cli::OutputTarget::Terminal;
  struct WidthCase {
    std::optional<std::size_t> columns;
    cli::OutputTarget target;
    std::string header;  // empty: the whole table
    std::string row2;    // record 2's line, whose codes have no caption
    std::string note;
  };
  const std::string numbers =
      "    2  Weapon 2        pistol.4ds  " + Spaces(12) + "6  " + Spaces(9) + "48     150.75";
  const WidthCase cases[] = {
      {std::nullopt, Terminal, "", "", ""},
      {80, cli::OutputTarget::FileOrPipe, "", "", ""},
      {widest + 1, Terminal, "", "", ""},
      {widest, Terminal,
       "Index  Name" + Spaces(10) + "  Object" + Spaces(4) +
           "  RoundsPerClip  TotalRounds      Range           Damage  BurstRateMS  ReloadRateMS  "
           "RecoilStyle  SoundType  HoldingType",
       numbers + Spaces(15) + "25          300          1800            2         64            9",
       "the captions"},
      {120, Terminal,
       "Index  Name" + Spaces(10) + "  Object" + Spaces(4) +
           "  RoundsPerClip  TotalRounds      Range           Damage  BurstRateMS  ReloadRateMS",
       numbers + Spaces(15) + "25          300          1800", "RecoilStyle to HoldingType"},
      {80, Terminal,
       "Index  Name" + Spaces(10) + "  Object" + Spaces(4) +
           "  RoundsPerClip  TotalRounds      Range",
       numbers, "Damage to HoldingType"},
      {1, Terminal, "Index  Name", "    2  Weapon 2", "Object to HoldingType"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.columns ? std::to_string(*c.columns) + " columns" : "no width");
    const ToolRun run = RunInProcess({"list", item.string()}, "", c.target, c.columns);
    ASSERT_EQ(run.status, 0) << run.err;
    if (c.header.empty()) {
      EXPECT_EQ(run.out, whole.out);
      continue;
    }
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines[0], c.header);
    EXPECT_EQ(lines[3], c.row2);
    EXPECT_EQ(lines[36], "Left out to fit the terminal: " + c.note + "; --format csv has all.");
    if (*c.columns > c.header.size()) {
      for (const std::string& line : lines) EXPECT_LT(DisplayWidth(line), *c.columns) << line;
    }
  }
}

// With --figures, the figures (the last columns) go first: a terminal as
// wide as the whole table without them shows that table and says so.
TEST_F(CliTest, ListFitsTheFiguresLastOfAll) {
  const ToolRun values = Run({"list", item.string()});
  ASSERT_EQ(values.status, 0);
  std::size_t widest = 0;
  for (const std::string& line : Lines(values.out)) widest = std::max(widest, DisplayWidth(line));
  const ToolRun figures = RunInProcess({"list", item.string(), "--figures"}, "",
                                       cli::OutputTarget::Terminal, widest + 1);
  ASSERT_EQ(figures.status, 0) << figures.err;
  EXPECT_EQ(figures.out, values.out +
                             "Left out to fit the terminal: the figures; --format csv has all "
                             "(with --figures).\n");
  // Wide enough for them, the figures are there.
  const ToolRun wide = RunInProcess({"list", item.string(), "--figures"}, "",
                                    cli::OutputTarget::Terminal, std::size_t{1000});
  ASSERT_EQ(wide.status, 0) << wide.err;
  EXPECT_NE(Lines(wide.out)[0].find("SustainedDPS"), std::string::npos);
  EXPECT_EQ(wide.out.find("Left out"), std::string::npos);
  // Narrower, the last fields go too, after the figures.
  const ToolRun narrow = RunInProcess({"list", item.string(), "--figures"}, "",
                                      cli::OutputTarget::Terminal, std::size_t{120});
  ASSERT_EQ(narrow.status, 0) << narrow.err;
  EXPECT_EQ(Lines(narrow.out).back(),
            "Left out to fit the terminal: the figures, RecoilStyle to HoldingType; --format csv "
            "has all (with --figures).");
}

#ifndef _WIN32
// The real program decides by its own standard output: under a
// pseudo-terminal (util-linux's script) its CSV holds no control byte.
TEST_F(CliTest, ListOnARealTerminalEscapesControls) {
  const char* tool = std::getenv("TARVOSS_WEAPONS");
  ASSERT_NE(tool, nullptr);
  if (std::system("script -qec true /dev/null </dev/null >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no script(1) to run the program under a pseudo-terminal";
  }
  const Bytes bytes = WeaponFileBytes([](std::uint32_t i, WeaponValues& values) {
    if (i == 0) values.name = "\x1B[31mRed";
  });
  WriteFile(item, bytes);
  const auto out = dir / "terminal.txt";
  // The item file's path holds no quote: TempDir names are made here.
  const std::string command = "script -qec \"'" + std::string(tool) + "' list '" + item.string() +
                              "' --format csv\" /dev/null </dev/null >'" + out.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const Bytes shown = ReadFile(out);
  const std::string text(shown.begin(), shown.end());
  EXPECT_NE(text.find("0,\"\\x1B[31mRed\","), std::string::npos) << text;
  EXPECT_EQ(text.find('\x1B'), std::string::npos) << text;
}
#endif

// ---- diff ----

struct DiffCase {
  std::string name;
  std::function<void(Bytes& a, Bytes& b)> change;
  std::string out;
};

TEST_F(CliTest, DiffReportsEveryKindOfDifference) {
  const std::string weapon4 = "record 4 \"Weapon 4\"\n";
  const DiffCase cases[] = {
      {"field",
       [](Bytes&, Bytes& b) {
         Put(b, At(4, DamageAt), {0x00, 0x00, 0xF4, 0x41});
       },
       weapon4 + "  Damage: 25 -> 30.5\n"},
      {"zero sign", [](Bytes&, Bytes& b) { Put(b, At(9, 123), {0x80}); },
       "record 9 \"Weapon 9\"\n  Damage: 0 -> -0\n"},
      {"NaN bits", [](Bytes&, Bytes& b) { Put(b, At(3, DamageAt), {0x02}); },
       "record 3 \"Weapon 3\"\n  Damage: NaN(0x7FC00001) -> NaN(0x7FC00002)\n"},
      {"code", [](Bytes&, Bytes& b) { Put(b, At(4, SoundTypeAt), {68}); },
       weapon4 + "  SoundType: 67 Colt Detective -> 68 Magnum\n"},
      {"name", [](Bytes&, Bytes& b) { Put(b, At(4, 0), {'V'}); },
       weapon4 + "  Name: \"Weapon 4\" -> \"Veapon 4\"\n"},
      {"object text",
       [](Bytes&, Bytes& b) {
         Put(b, At(4, ObjectAt), {'k', 'n', 'i', 'f', 'e', '.', '4', 'd', 's', 0});
       },
       weapon4 + "  Object: \"pistol.4ds\" -> \"knife.4ds\"\n"},
      {"object stale bytes", [](Bytes&, Bytes& b) { Put(b, At(6, ObjectAt + 9), {'Q'}); },
       "record 6 \"Weapon 6\"\n  Object: bytes after the text differ at 9\n"},
      {"name stale bytes",
       [](Bytes&, Bytes& b) {
         Put(b, At(4, 30), {'x', 'x'});
       },
       weapon4 + "  Name: bytes after the text differ at 30-31\n"},
      {"words",
       [](Bytes& a, Bytes& b) {
         Put(a, At(4, WordsAt), {1, 2, 3, 4});
         Put(b, At(4, WordsAt), {1, 2, 3, 5});
         Put(a, At(4, LastWordAt), {0xFF, 0xFF, 0xFF, 0xFF});
         Put(b, At(4, LastWordAt), {0xFF, 0xFF, 0xFF, 0x7F});
       },
       weapon4 + "  word 0: 0x04030201 -> 0x05030201\n  word 33: 0xFFFFFFFF -> 0x7FFFFFFF\n"},
      {"two records",
       [](Bytes&, Bytes& b) {
         Put(b, At(1, RoundsPerClipAt), {7});
         Put(b, At(34, HoldingTypeAt), {2});
       },
       "record 1 \"Ctl\\x01 \\Gun\"\n  RoundsPerClip: 6 -> 7\n"
       "record 34 \"Weapon 34\"\n  HoldingType: 1 Handgun -> 2 Sniper\n"},
      {"tail byte", [](Bytes&, Bytes& b) { b.at(WeaponsEnd + 10) ^= 1; },
       "after the weapon records: first difference at byte 6590 (sizes 6680 and 6680)\n"},
      {"longer", [](Bytes&, Bytes& b) { b.push_back(0); },
       "after the weapon records: first difference at byte 6680 (sizes 6680 and 6681)\n"},
      {"shorter", [](Bytes&, Bytes& b) { b.resize(WeaponsEnd); },
       "after the weapon records: first difference at byte 6580 (sizes 6680 and 6580)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes a = original;
    Bytes b = original;
    c.change(a, b);
    WriteFile(dir / "a.def", a);
    WriteFile(dir / "b.def", b);
    const ToolRun run = Run({"diff", (dir / "a.def").string(), (dir / "b.def").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(CliTest, DiffOfIdenticalFilesIsSilentAndSucceeds) {
  WriteFile(backup, original);
  const ToolRun table = Run({"diff", item.string(), backup.string()});
  EXPECT_EQ(table.status, 0);
  EXPECT_EQ(table.out, "");
  EXPECT_EQ(table.err, "");
  const ToolRun json = Run({"diff", "--format=json", item.string(), backup.string()});
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.out, "{\n  \"version\": 1,\n  \"files\": {\"a\": \"" + JsonPath(item) +
                          "\", \"b\": \"" + JsonPath(backup) +
                          "\"},\n  \"equal\": true,\n  \"records\": [],\n  \"rest\": null\n}\n");
}

// Exit status 0 promises byte-identical files: whichever byte differs, in a
// record or after the records, the files are reported different. Each run
// changes one byte in each record, at a different position in each, so that
// all 188 positions are covered in a few runs; the tail's first and last
// bytes are changed in the first two.
TEST_F(CliTest, DiffFindsAChangeOfAnySingleByte) {
  for (std::size_t round = 0; round * 35 < FixtureRecordSize; ++round) {
    SCOPED_TRACE(round);
    Bytes changed = original;
    std::string expected;
    for (std::size_t record = 0; record < 35; ++record) {
      const std::size_t position = round * 35 + record;
      if (position >= FixtureRecordSize) break;
      changed[At(record, position)] ^= 0x01;
      expected += std::to_string(record) + ' ';
    }
    if (round < 2) changed[round == 0 ? WeaponsEnd : original.size() - 1] ^= 0x01;
    WriteFile(backup, changed);

    const ToolRun run = Run({"diff", item.string(), backup.string()});
    EXPECT_EQ(run.status, 1);
    std::string reported;
    bool rest = false;
    for (const std::string& line : Lines(run.out)) {
      if (line.rfind("record ", 0) == 0) reported += line.substr(7, line.find(' ', 7) - 6);
      rest = rest || line.rfind("after the weapon records", 0) == 0;
    }
    EXPECT_EQ(reported, expected);
    EXPECT_EQ(rest, round < 2);
  }
}

TEST_F(CliTest, DiffAsJson) {
  Bytes b = original;
  Put(b, At(3, DamageAt), {0x02});
  Put(b, At(4, DamageAt), {0x00, 0x00, 0xF4, 0x41});
  Put(b, At(6, ObjectAt + 9), {'Q'});
  b.at(WeaponsEnd + 10) ^= 1;
  Bytes a = original;
  Put(a, At(4, WordsAt), {0x01, 0x02, 0x03, 0x04});
  Put(b, At(4, WordsAt), {0x01, 0x02, 0x03, 0x05});
  WriteFile(dir / "a.def", a);
  WriteFile(dir / "b.def", b);
  const ToolRun run =
      Run({"diff", (dir / "a.def").string(), (dir / "b.def").string(), "--format", "json"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  const std::string head = "{\n  \"version\": 1,\n  \"files\": {\"a\": \"" +
                           JsonPath(dir / "a.def") + "\", \"b\": \"" + JsonPath(dir / "b.def") +
                           "\"},\n";
  EXPECT_EQ(run.out.substr(0, head.size()), head);
  EXPECT_EQ(run.out.substr(std::min(head.size(), run.out.size())),
            "  \"equal\": false,\n"
            "  \"records\": [\n"
            R"j(    {"Index": 3, "Name": "Weapon 3", "fields": [{"field": "Damage", )j"
            R"j("a": "NaN(0x7FC00001)", "b": "NaN(0x7FC00002)"}], "staleBytes": [], "words": []},)j"
            "\n"
            R"j(    {"Index": 4, "Name": "Weapon 4", "fields": [{"field": "Damage", "a": 25, )j"
            R"j("b": 30.5}], "staleBytes": [], "words": [{"word": 0, "a": 67305985, )j"
            R"j("b": 84083201}]},)j"
            "\n"
            R"j(    {"Index": 6, "Name": "Weapon 6", "fields": [], "staleBytes": [{"field": )j"
            R"j("Object", "positions": [9]}], "words": []})j"
            "\n"
            "  ],\n"
            "  \"rest\": {\"firstDifference\": 6590, \"sizes\": [6680, 6680]}\n"
            "}\n");
}

// ---- set ----

struct SetCase {
  std::vector<std::string> args;  // after FILE
  std::size_t at;                 // where the written bytes go
  std::vector<std::uint8_t> bytes;
  std::string out;
};

TEST_F(CliTest, SetWritesExactlyTheFieldsBytes) {
  const std::string weapon4 = "record 4 \"Weapon 4\"\n";
  const SetCase cases[] = {
      {{"4", "Damage=30.5"},
       At(4, DamageAt),
       {0x00, 0x00, 0xF4, 0x41},
       weapon4 + "  Damage: 25 -> 30.5\n"},
      // A whole number as tables write it once a column has a missing value.
      {{"Weapon 4", "roundsperclip=12.0"},
       At(4, RoundsPerClipAt),
       {12, 0, 0, 0},
       weapon4 + "  RoundsPerClip: 6 -> 12\n"},
      {{"4", "SOUNDTYPE=68 magnum"},
       At(4, SoundTypeAt),
       {68, 0, 0, 0},
       weapon4 + "  SoundType: 67 Colt Detective -> 68 Magnum\n"},
      {{"4", "HoldingType=7"},
       At(4, HoldingTypeAt),
       {7, 0, 0, 0},
       weapon4 + "  HoldingType: 1 Handgun -> 7 Swing\n"},
      {{"4", "Object=knife.4ds"},
       At(4, ObjectAt),
       {'k', 'n', 'i', 'f', 'e', '.', '4', 'd', 's', 0},
       weapon4 + "  Object: \"pistol.4ds\" -> \"knife.4ds\"\n"},
      {{CafeName, "Object=\xE2\x82\xACuro"},
       At(0, ObjectAt),
       {0x80, 'u', 'r', 'o', 0},
       "record 0 \"" + CafeName + "\"\n  Object: \"" + CafeObject + "\" -> \"\xE2\x82\xACuro\"\n"},
      {{"9", "Damage=-0"},
       At(9, DamageAt),
       {0, 0, 0, 0x80},
       "record 9 \"Weapon 9\"\n  Damage: 0 -> -0\n"},
      {{"3", "Range=1e3"},
       At(3, RangeAt),
       {0x00, 0x00, 0x7A, 0x44},
       "record 3 \"Weapon 3\"\n  Range: -Infinity -> 1000\n"},
      {{"2", "TotalRounds=-1"},
       At(2, TotalRoundsAt),
       {0xFF, 0xFF, 0xFF, 0xFF},
       "record 2 \"Weapon 2\"\n  TotalRounds: 48 -> -1\n"},
      {{"--", "4", "BurstRateMS=2147483647"},
       At(4, BurstRateMSAt),
       {0xFF, 0xFF, 0xFF, 0x7F},
       weapon4 + "  BurstRateMS: 300 -> 2147483647\n"},
      {{"4", "ReloadRateMS=-2147483648"},
       At(4, ReloadRateMSAt),
       {0x00, 0x00, 0x00, 0x80},
       weapon4 + "  ReloadRateMS: 1800 -> -2147483648\n"},
      // Digits are an index, however many.
      {{"003", "RoundsPerClip=7"},
       At(3, RoundsPerClipAt),
       {7, 0, 0, 0},
       "record 3 \"Weapon 3\"\n  RoundsPerClip: 6 -> 7\n"},
      {{"00000000000000000000034", "RoundsPerClip=7"},
       At(34, RoundsPerClipAt),
       {7, 0, 0, 0},
       "record 34 \"Weapon 34\"\n  RoundsPerClip: 6 -> 7\n"},
      // A code its table lacks may stay as it is while other fields change.
      {{"2", "SoundType=64", "HoldingType=9", "RoundsPerClip=2"},
       At(2, RoundsPerClipAt),
       {2, 0, 0, 0},
       "record 2 \"Weapon 2\"\n  RoundsPerClip: 6 -> 2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    WriteFile(item, original);
    Bytes expected = original;
    for (std::size_t i = 0; i < c.bytes.size(); ++i) expected[c.at + i] = c.bytes[i];

    const ToolRun run = Run(Set(c.args));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadFile(item), expected);
  }
  EXPECT_FALSE(std::filesystem::exists(backup));
}

struct RejectCase {
  std::vector<std::string> args;  // after FILE
  std::string err;
};

// Any bad argument or value stops the command before anything is written,
// whatever the other values.
TEST_F(CliTest, SetWritesNothingWhenAnyArgumentIsBad) {
  const std::string outside = " is outside the 32-bit integer range (-2147483648 to 2147483647)";
  const RejectCase cases[] = {
      {{"4", "Damage=30", "RoundsPerClip=1,5", "--backup"},
       "RoundsPerClip: '1,5' is not a whole number"},
      // An integer field takes a whole number: nothing is cut, rounded or guessed.
      {{"4", "RoundsPerClip=12.9"},
       "RoundsPerClip: '12.9' is not a whole number: an integer field takes no fraction"},
      {{"4", "TotalRounds=4E+01"},
       "TotalRounds: '4E+01' is in scientific notation: an integer field takes its digits "
       "(format the column as a number without exponent)"},
      {{"4", "ReloadRateMS=2.600"},
       "ReloadRateMS: '2.600' looks like a number with a thousands separator: an integer field "
       "takes its digits alone"},
      {{"4", "Damage=1e39"},
       "Damage: '1e39' is outside the range of a 32-bit float (-3.4028235e+38 to "
       "3.4028235e+38)"},
      {{"4", "Speed=3"},
       "unknown field 'Speed' (one of Object, RoundsPerClip, TotalRounds, Range, Damage, "
       "BurstRateMS, ReloadRateMS, RecoilStyle, SoundType, HoldingType)"},
      {{"4", "Damage"}, "'Damage' is not FIELD=VALUE"},
      {{"4", "Damage=1", "damage=2"}, "field Damage given twice"},
      {{"4", "Damage=1", "SoundType=64"},
       "SoundType: 64 is not a code of its table (codes 0, 63, 65, 66, 67, 68, 69, 70, 71, 72, "
       "73, 74, 189)"},
      {{"4", "HoldingType=Swing"},
       "HoldingType: 'Swing' is neither a code nor a caption of its table (codes 0, 1, 2, 3, 4, "
       "5, 6, 7)"},
      {{"4", "Object=abcdefghijklmnopq"},
       "Object: 'abcdefghijklmnopq' is longer than 16 characters"},
      {{"4", "Object=\xE6\x97\xA5"},
       "Object: '\xE6\x97\xA5' cannot be stored: '\xE6\x97\xA5' is not a character of "
       "Windows-1252 (Western)"},
      {{"35", "Damage=1"}, "no record index '35' (indices are 0-34)"},
      {{"99999999999999999999999", "Damage=1"},
       "no record index '99999999999999999999999' (indices are 0-34)"},
      {{"+3", "Damage=1"}, "no weapon record '+3' (give an index 0-34 or an exact name)"},
      {{" 3", "Damage=1"}, "no weapon record ' 3' (give an index 0-34 or an exact name)"},
      // Integers outside the int32 range are refused, not wrapped.
      {{"4", "RoundsPerClip=4294967296"}, "RoundsPerClip: '4294967296'" + outside},

      {{"4", "TotalRounds=2147483648"}, "TotalRounds: '2147483648'" + outside},

      {{"4", "BurstRateMS=-2147483649"}, "BurstRateMS: '-2147483649'" + outside},
      {{"4", "BurstRateMS=9223372036854775808"}, "BurstRateMS: '9223372036854775808'" + outside},
      {{"4", "SoundType=4294967363"}, "SoundType: '4294967363'" + outside},        // 67 + 2^32
      {{"4", "HoldingType=-4294967295"}, "HoldingType: '-4294967295'" + outside},  // 1 - 2^32
      // A mark alone holds no number: never written as 0 or -0.
      {{"4", "Damage=-."}, "Damage: '-.' is not a valid floating point value"},
      {{"4", "Range=."}, "Range: '.' is not a valid floating point value"},
      {{"4", "TotalRounds=."}, "TotalRounds: '.' is not a whole number"},
      // Values that are no number are taken only in list's and pandas' forms.
      {{"4", "Damage=NaN()"}, "Damage: 'NaN()' is not a valid floating point value"},
      {{"4", "Damage=infinit"}, "Damage: 'infinit' is not a valid floating point value"},
      {{"4", "Damage=-NaN(0x7FC00000)"},
       "Damage: '-NaN(0x7FC00000)' is not a valid floating point value"},
      {{"4", "Damage=NaN(0x7FC000000)"},
       "Damage: 'NaN(0x7FC000000)' is not a valid floating point value"},
      {{"4", "Damage=NaN(0x7FC00000"},
       "Damage: 'NaN(0x7FC00000' is not a valid floating point value"},
      {{"4", "Damage=NaN(0x3F800000)"}, "Damage: 'NaN(0x3F800000)' gives bits that are no NaN's"},
      {{"4", "Damage=NaN(0x7F800000)"}, "Damage: 'NaN(0x7F800000)' gives bits that are no NaN's"},
      {{"4", "Range=Infinityy"}, "Range: 'Infinityy' is not a valid floating point value"},
      {{"4", "RoundsPerClip=Infinity"}, "RoundsPerClip: 'Infinity' is not a whole number"},
      // A long value is echoed by its start and its length only.
      {{"4", "Object=" + std::string(5000, 'a')},
       "Object: '" + std::string(40, 'a') + "...' (5000 bytes) is longer than 16 characters"},
      {{"4", "Damage=1" + std::string(5000, 'x')},
       "Damage: '1" + std::string(39, 'x') +
           "...' (5001 bytes) is not a valid floating point value"},
      {{std::string(3000, 'W'), "Damage=1"},
       "no weapon record '" + std::string(40, 'W') +
           "...' (3000 bytes) (give an index 0-34 or an exact name)"},
      {{"4", std::string(3000, 'F') + "=1"},
       "unknown field '" + std::string(40, 'F') +
           "...' (3000 bytes) (one of Object, "
           "RoundsPerClip, TotalRounds, Range, Damage, BurstRateMS, ReloadRateMS, RecoilStyle, "
           "SoundType, HoldingType)"},
      {{"Twin", "Damage=1"}, "the name 'Twin' is shared by records 5, 7 (give an index)"},
      {{"4"},
       "set: missing arguments; usage: set FILE RECORD FIELD=VALUE... [--backup] [--code-page "
       "NUMBER]"},
      {{"4", "Damage=1", "--force"}, "set: unknown option '--force'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const ToolRun run = Run(Set(c.args));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarvoss-weapons: " + c.err + "\n");
    EXPECT_EQ(ReadFile(item), original);
    EXPECT_FALSE(std::filesystem::exists(backup));
  }
}

// Values equal to the stored ones as the file holds them (numbers by their
// bits, Object up to its zero byte) are not written, and with no change at
// all there is nothing to back up.
TEST_F(CliTest, SetSkipsValuesEqualToTheStoredOnes) {
  const std::vector<std::string> cases[] = {
      {"4", "Damage=25.0", "RoundsPerClip=6", "Object=pistol.4ds", "SoundType=67 colt detective",
       "Range=150.75", "--backup"},
      {"6", "Object=obj.4ds", "--backup"},
      {"9", "Damage=0", "--backup"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[0]);
    const ToolRun run = Run(Set(args));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "record " + args[0] + " \"Weapon " + args[0] + "\": nothing to change\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadFile(item), original);
    EXPECT_FALSE(std::filesystem::exists(backup));
  }
}

struct FloatCase {
  std::uint32_t bits;
  std::string text;  // as list prints it
};

// Whatever list prints for a float, set takes back to exactly the same bits:
// NaNs keep their payload and sign, zero its sign, and the extremes survive.
TEST_F(CliTest, SetTakesBackEveryFloatAsListPrintsIt) {
  const FloatCase cases[] = {
      {0x7FC00001, "NaN(0x7FC00001)"},
      {0x7F800001, "NaN(0x7F800001)"},  // signalling
      {0xFFFFFFFF, "NaN(0xFFFFFFFF)"},
      {0x80000000, "-0"},
      {0x7F800000, "Infinity"},
      {0xFF800000, "-Infinity"},
      {0x00000001, "1e-45"},
      {0x807FFFFF, "-1.1754942e-38"},  // subnormals
      {0x00800000, "1.1754944e-38"},
      {0x7F7FFFFF, "3.4028235e+38"},
      {0xFF7FFFFF, "-3.4028235e+38"},
      {0x3DCCCCCD, "0.1"},
      {0x4B800001, "16777218"},
      // Plain digits from 1e-6 up to 1e21, an exponent beyond.
      {0x4F32D05E, "3000000000"},
      {0x60AD78EC, "100000000000000000000"},
      {0x33D6BF95, "1e-07"},
      {0x6258D727, "1e+21"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteFile(item, original);
    Bytes expected = original;
    PutBits(expected, At(4, DamageAt), c.bits);

    const ToolRun set = Run(Set({"4", "Damage=" + c.text}));
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.out, "record 4 \"Weapon 4\"\n  Damage: 25 -> " + c.text + "\n");
    EXPECT_EQ(ReadFile(item), expected);

    const ToolRun list = Run({"list", item.string(), "--format", "csv"});
    ASSERT_EQ(list.status, 0);
    const auto lines = Lines(list.out);
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(PlainCells(lines[5]).at(6), c.text);  // record 4's Damage

    const ToolRun again = Run(Set({"4", "Damage=" + c.text, "--backup"}));
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "record 4 \"Weapon 4\": nothing to change\n");
    EXPECT_EQ(ReadFile(item), expected);
  }
  EXPECT_FALSE(std::filesystem::exists(backup));
}

// Once the file is changed, a report that cannot be printed is said on
// standard error, but the change stands and so does the status; before
// that, unprinted output is a failure.
TEST_F(CliTest, UnprintableReportFailsOnlyWhenNothingWasWritten) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  const testing::ToolStreams full{"", "/dev/full", {}};
  Bytes expected = original;
  Put(expected, At(4, DamageAt), {0x00, 0x00, 0xF4, 0x41});

  const ToolRun set = RunTool(Set({"4", "Damage=30.5", "--backup"}), dir.path(), full);
  EXPECT_EQ(set.status, 0);
  EXPECT_EQ(set.err,
            "tarvoss-weapons: the file was changed, but its report could not be written to "
            "standard output\n");
  EXPECT_EQ(ReadFile(item), expected);
  EXPECT_EQ(ReadFile(backup), original);

  const std::vector<std::string> unchanged[] = {
      Set({"4", "Damage=30.5"}), {"list", item.string()}, {"--help"}};
  for (const auto& args : unchanged) {
    SCOPED_TRACE(args.front());
    const ToolRun run = RunTool(args, dir.path(), full);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "tarvoss-weapons: unable to write to standard output\n");
    EXPECT_EQ(ReadFile(item), expected);
  }
}

// No argument reaches the terminal raw: control characters, C1 codes and
// bytes that are no UTF-8 are escaped as \xNN, in errors and reports alike.
TEST_F(CliTest, ArgumentsAreEscapedWhereverTheyArePrinted) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows passes arguments through its code page, not as raw bytes";
#else
  const ErrorCase cases[] = {
      {{"set", item.string(),
        "\x9B"
        "31m",
        "Damage=1"},
       "no weapon record '\\x9B31m' (give an index 0-34 or an exact name)"},
      {{"frob\xFF\xC3"}, "unknown command 'frob\\xFF\\xC3' (see tarvoss-weapons --help)"},
      {{"list", item.string(), "--format=\xC2\x9B\xED\xA0\x80"},
       "list: unknown format '\\x9B\\xED\\xA0\\x80' (one of table, csv, json)"},
      {{"set", item.string(), "4", "Object=\xC2\x85x"},
       "Object: '\\x85x' cannot be stored: '\\x85' is not a character of "
       "Windows-1252 (Western)"},
      {{"set", item.string(), "4", "Object=\xE9t\xE9"},
       "Object: '\\xE9t\\xE9' cannot be stored: '\xEF\xBF\xBD' is not a character of "
       "Windows-1252 (Western)"},
      {{"set", item.string(), "4", "\x1B[2J=1"},
       "unknown field '\\x1B[2J' (one of Object, RoundsPerClip, TotalRounds, Range, Damage, "
       "BurstRateMS, ReloadRateMS, RecoilStyle, SoundType, HoldingType)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const ToolRun run = Run(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarvoss-weapons: " + c.err + "\n");
  }
  EXPECT_EQ(ReadFile(item), original);

  // A path is an argument too: the report names the backup escaped.
  const auto oddItem = dir / "odd\x9B.def";
  WriteFile(oddItem, original);
  const ToolRun set = Run({"set", oddItem.string(), "4", "Damage=30.5", "--backup"});
  EXPECT_EQ(set.status, 0) << set.err;
  EXPECT_EQ(set.out, "backup copy " + (dir / "odd\\x9B.bak").string() +
                         "\nrecord 4 \"Weapon 4\"\n  Damage: 25 -> 30.5\n");
#endif
}

TEST_F(CliTest, SetBackupIsAByteCopyMadeBeforeWriting) {
  WriteFile(backup, PatternBytes(10, 3));  // an old backup is replaced
  Bytes expected = original;
  Put(expected, At(4, DamageAt), {0x00, 0x00, 0xF4, 0x41});

  const ToolRun run = Run(Set({"4", "Damage=30.5", "--backup"}));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "backup copy " + backup.string() + "\nrecord 4 \"Weapon 4\"\n  Damage: 25 -> 30.5\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadFile(backup), original);
  EXPECT_EQ(ReadFile(item), expected);
}

// A read-only item file: nothing is written, and the old backup is kept,
// since a copy of a file that cannot be saved would only replace it.
TEST_F(CliTest, SetKeepsTheOldBackupWhenTheFileCannotBeWritten) {
  const auto prefix = UnprivilegedPrefix();
  if (!prefix) GTEST_SKIP() << "running as root without setpriv: permissions do not hold";
  const Bytes oldBackup = PatternBytes(10, 3);
  WriteFile(backup, oldBackup);
  using std::filesystem::perms;
  std::filesystem::permissions(dir.path(), perms::all);  // others may write in the folder
  std::filesystem::permissions(item, perms::owner_read | perms::group_read | perms::others_read);

  const ToolRun run = RunTool(Set({"4", "Damage=30.5", "--backup"}), dir.path(), {"", "", *prefix});
  std::filesystem::permissions(item, perms::owner_read | perms::owner_write);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tarvoss-weapons: unable to open file for writing " + item.string() + "\n");
  EXPECT_EQ(ReadFile(item), original);
  EXPECT_EQ(ReadFile(backup), oldBackup);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            4)  // item, backup, the tool's output and error: no temporary left
      << "files in the folder";
}

TEST_F(CliTest, SetWritesNothingWhenTheBackupFails) {
  std::filesystem::create_directory(backup);
  const ToolRun run = Run(Set({"4", "Damage=30.5", "--backup"}));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tarvoss-weapons: unable to make backup copy " + backup.string() + "\n");
  EXPECT_EQ(ReadFile(item), original);
  EXPECT_TRUE(std::filesystem::is_directory(backup));
}

// A backup the user made read-only, or one this user may not write, is kept
// as it is, as Windows' CopyFile would keep it; nothing is written.
TEST_F(CliTest, SetKeepsABackupItMayNotReplace) {
  using std::filesystem::perms;
  struct Case {
    std::string name;
    bool anotherUser;  // the backup is the test's; the tool runs as another user
  };
  const Case cases[] = {{"read-only", false}, {"another user's", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> prefix;
    if (c.anotherUser) {
#ifdef _WIN32
      continue;  // no other user to run as
#else
      const auto unprivileged = UnprivilegedPrefix();
      if (!unprivileged || unprivileged->empty()) {
        std::cout << "cannot run as another user here: the case \"" << c.name << "\" is not run\n";
        continue;
      }
      prefix = *unprivileged;
#endif
    }
    WriteFile(item, original);
    std::filesystem::remove(backup);
    const Bytes oldBackup = PatternBytes(10, 3);
    WriteFile(backup, oldBackup);
    if (c.anotherUser) {
      // The folder and the item file are open to all; the backup is not.
      std::filesystem::permissions(dir.path(), perms::all);
      std::filesystem::permissions(item, perms::owner_read | perms::owner_write |
                                             perms::group_read | perms::group_write |
                                             perms::others_read | perms::others_write);
    } else {
      std::filesystem::permissions(backup,
                                   perms::owner_read | perms::group_read | perms::others_read);
    }

    const ToolRun run =
        RunTool(Set({"4", "Damage=30.5", "--backup"}), dir.path(), {"", "", prefix});
    std::filesystem::permissions(backup, perms::owner_read | perms::owner_write);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarvoss-weapons: unable to make backup copy " + backup.string() + "\n");
    EXPECT_EQ(ReadFile(item), original);
    EXPECT_EQ(ReadFile(backup), oldBackup);
  }
}

// A file is no backup of itself: --backup on the .bak is refused like any
// backup that cannot be made, with nothing written; without it, the save
// goes ahead.
TEST_F(CliTest, BackupOfABackupFileIsRefused) {
  WriteFile(backup, original);
  const auto table = dir / "table.csv";
  const std::string tableText = "Index,Damage\n4,30.5\n";
  WriteFile(table, Bytes(tableText.begin(), tableText.end()));
  const std::vector<std::string> commands[] = {
      {"set", backup.string(), "4", "Damage=30.5"},
      {"apply", backup.string(), table.string()},
  };
  Bytes expected = original;
  Put(expected, At(4, DamageAt), {0x00, 0x00, 0xF4, 0x41});
  for (std::vector<std::string> args : commands) {
    SCOPED_TRACE(args.front());
    WriteFile(backup, original);
    args.push_back("--backup");
    const ToolRun refused = Run(args);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "tarvoss-weapons: unable to make backup copy " + backup.string() + "\n");
    EXPECT_EQ(ReadFile(backup), original);

    args.pop_back();
    const ToolRun run = Run(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "record 4 \"Weapon 4\"\n  Damage: 25 -> 30.5\n");
    EXPECT_EQ(ReadFile(backup), expected);
    EXPECT_EQ(ReadFile(item), original);
  }
}

// What set changes, diff against the backup shows: those fields and nothing else.
TEST_F(CliTest, SetThenDiffAgainstTheBackupShowsTheSetFields) {
  const ToolRun set = Run(
      Set({"4", "Damage=30.5", "Object=knife.4ds", "SoundType=68", "RecoilStyle=12", "--backup"}));
  ASSERT_EQ(set.status, 0) << set.err;
  const std::string changes =
      "record 4 \"Weapon 4\"\n"
      "  Object: \"pistol.4ds\" -> \"knife.4ds\"\n"
      "  Damage: 25 -> 30.5\n"
      "  RecoilStyle: 2 -> 12\n"
      "  SoundType: 67 Colt Detective -> 68 Magnum\n";
  EXPECT_EQ(set.out, "backup copy " + backup.string() + "\n" + changes);

  const ToolRun diff = Run({"diff", backup.string(), item.string()});
  EXPECT_EQ(diff.status, 1);
  EXPECT_EQ(diff.out, changes);
  EXPECT_EQ(diff.err, "");
}

// ---- the program itself ----

struct ProgramCase {
  std::vector<std::string> args;
  std::string input;  // standard input
  int status;
};

// The built program is its entry function and no more: the same status and
// the same bytes on standard output and error, its table read from its own
// standard input, with no line end translated on the way, and it saves the
// same bytes.
TEST_F(CliTest, TheProgramPrintsWhatItsEntryFunctionDoes) {
  Bytes changed = original;
  Put(changed, At(4, DamageAt), {0x00, 0x00, 0xF4, 0x41});
  WriteFile(backup, changed);
  const ProgramCase cases[] = {
      {{"list", item.string(), "--format", "csv"}, "", 0},
      {{"diff", item.string(), backup.string()}, "", 1},
      {{"apply", item.string(), "-", "--backup"}, "Index,Name,Damage\r\n4,Weapon 4,30.5\r\n", 0},
      {{"list", (dir / "missing.def").string()}, "", 2},
      {{"--help"}, "", 0},
  };
  const auto input = dir / "input.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    WriteFile(input, Bytes(c.input.begin(), c.input.end()));
    WriteFile(item, original);
    const ToolRun inProcess = RunInProcess(c.args, c.input);
    const Bytes saved = ReadFile(item);
    WriteFile(item, original);
    WriteFile(backup, changed);
    const ToolRun program = RunTool(c.args, dir.path(), {input.string(), "", {}});
    EXPECT_EQ(program.status, c.status) << program.err;
    EXPECT_EQ(program.status, inProcess.status);
    EXPECT_EQ(program.out, inProcess.out);
    EXPECT_EQ(program.err, inProcess.err);
    EXPECT_NE(program.out + program.err, "");
    EXPECT_EQ(ReadFile(item), saved);  // apply's save included
  }
}

// A player's folder is often named in letters that no ANSI code page has all
// of; the program takes its arguments, paths and values alike, as the
// command line holds them.
TEST_F(CliTest, TheProgramTakesNamesInAnyLetters) {
  const std::filesystem::path folder = dir / std::filesystem::path(u8"Jiří € Šťastný");
  std::filesystem::create_directory(folder);
  const auto file = folder / std::filesystem::path(u8"předměty.def");
  WriteFile(file, original);
  const std::string name = ArgumentOfPath(file);

  const ToolRun list = RunTool({"list", name}, dir.path());
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_NE(list.out.find("Weapon 4"), std::string::npos) << list.out;

  const ToolRun set =
      RunTool({"set", name, "4", "Object=caf\xC3\xA9\xE2\x82\xAC.4ds", "--backup"}, dir.path());
  EXPECT_EQ(set.status, 0) << set.err;
  const std::string backupName = ArgumentOfPath(folder / std::filesystem::path(u8"předměty.bak"));
  EXPECT_NE(set.out.find("backup copy " + backupName), std::string::npos) << set.out;
  Bytes expected = original;
  Put(expected, At(4, ObjectAt), {'c', 'a', 'f', 0xE9, 0x80, '.', '4', 'd', 's', 0});
  EXPECT_EQ(ReadFile(file), expected);
  EXPECT_EQ(ReadFile(folder / std::filesystem::path(u8"předměty.bak")), original);

  // A name that is not there is reported as given, not garbled.
  const ToolRun missing =
      RunTool({"list", ArgumentOfPath(folder / std::filesystem::path(u8"chybí.def"))}, dir.path());
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find(ArgumentOfPath(folder / std::filesystem::path(u8"chybí.def"))),
            std::string::npos)
      << missing.err;
}

// ---- help and errors ----

TEST_F(CliTest, HelpGoesToStandardOutput) {
  const std::vector<std::string> cases[] = {{"--help"},          {"list", "--help"},
                                            {"diff", "x", "-h"}, {"set", "--help"},
                                            {"apply", "-h"},     {"--version"}};
  const std::string firstLines[] = {
      "Usage: tarvoss-weapons COMMAND ARGUMENTS...",
      "Usage: tarvoss-weapons list FILE [--format table|csv|json] [--figures] [--code-page "
      "NUMBER]",
      "Usage: tarvoss-weapons diff A B [--format table|json] [--code-page NUMBER]",
      "Usage: tarvoss-weapons set FILE RECORD FIELD=VALUE... [--backup] [--code-page NUMBER]",
      "Usage: tarvoss-weapons apply FILE TABLE [--backup] [--dry-run] [--take-rounded] "
      "[--code-page NUMBER]",
      "tarvoss-weapons 0.0.0.9b",
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(firstLines[i]);
    const ToolRun run = Run(cases[i]);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), firstLines[i]);
  }
}

TEST_F(CliTest, ErrorsAreOneLineOnStandardError) {
  const std::string missing = (dir / "missing.def").string();
  const std::string shortFile = (dir / "short.def").string();
  WriteFile(shortFile, Bytes(original.begin(),
                             original.begin() + static_cast<std::ptrdiff_t>(WeaponsEnd) - 1));
  const std::string cannotRead = "unable to open file for reading ";
  const std::string tooShort = "file too short to hold 35 weapon records ";
  const ErrorCase cases[] = {
      {{}, "missing command (see tarvoss-weapons --help)"},
      {{"frob\x1B[31m"}, "unknown command 'frob\\x1B[31m' (see tarvoss-weapons --help)"},
      {{"list", missing}, cannotRead + missing},
      {{"list", dir.path().string()}, cannotRead + dir.path().string()},
      {{"list", shortFile}, tooShort + shortFile},
      {{"list", item.string(), "--format", "xml"},
       "list: unknown format 'xml' (one of table, csv, json)"},
      {{"list", item.string(), "--format"}, "list: option --format needs a value"},
      {{"diff", item.string(), item.string(), "--format", "csv"},
       "diff: unknown format 'csv' (one of table, json)"},
      {{"diff", item.string()},
       "diff: missing arguments; usage: diff A B [--format table|json] [--code-page NUMBER]"},
      {{"list", item.string(), "--code-page", "65001"},
       "list: unknown code page '65001' (one of 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, "
       "1258, 874)"},
      {{"set", item.string(), "4", "Damage=1", "--code-page"},
       "set: option --code-page needs a value"},
      {{"diff", item.string(), missing}, cannotRead + missing},
      {{"diff", shortFile, item.string()}, tooShort + shortFile},
      {{"set", missing, "4", "Damage=1"}, cannotRead + missing},
      {{"apply", item.string()},
       "apply: missing arguments; usage: apply FILE TABLE [--backup] [--dry-run] [--take-rounded] "
       "[--code-page NUMBER]"},
      {{"apply", item.string(), missing, "--force"}, "apply: unknown option '--force'"},
      {{"list", item.string(), missing},
       "list: too many arguments; usage: list FILE [--format table|csv|json] [--figures] "
       "[--code-page NUMBER]"},
      {{"set", item.string(), "4", "Damage=1", "--backup=yes"},
       "set: option --backup takes no value"},
      {{"--backup", "list", item.string()},
       "unknown command '--backup' (see tarvoss-weapons --help)"},
      // After the command, a command's name is an operand like any other.
      {{"set", item.string(), "list", "Damage=1"},
       "no weapon record 'list' (give an index 0-34 or an exact name)"},
      {{"apply", item.string(), missing}, cannotRead + missing},
      {{"apply", missing, item.string()}, cannotRead + missing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const ToolRun run = Run(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarvoss-weapons: " + c.err + "\n");
  }
  EXPECT_EQ(ReadFile(item), original);
}

}  // namespace
}  // namespace tarvoss
