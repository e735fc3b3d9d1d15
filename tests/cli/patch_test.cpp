// patch and merge: what a mod changed from its original, brought into a
// file. Each case builds the files here and compares every byte of the file
// afterwards, or the conflicts that stopped the command with nothing written.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "clisupport.h"
#include "itemfixture.h"
#include "toolrun.h"
#include "weaponbuilder.h"

namespace tarvoss {
namespace {

using namespace testing::offsets;
using testing::Bytes;
using testing::ReadFile;
using testing::RunInProcess;
using testing::TempDir;
using testing::ToolRun;
using testing::WeaponFileBytes;
using testing::WriteFile;

// Bytes put at a place of an item file: a number's four, or a text's with
// its zero byte.
struct Change {
  // Counted from the start of the file, not of a record, so a change can also lie behind the
  // weapons, as WeaponsEnd + 7 does.
  std::size_t at;
  Bytes bytes;
};
using Changes = std::vector<Change>;

// Takes the raw bits, not a value, so that a NaN's payload, a negative zero or an integer goes in
// exactly. A float is given by its IEEE 754 pattern: 0x41F40000 has exponent 131 and fraction
// 0.90625, so it is 1.90625 * 2^4 = 30.5.
Change Number(std::size_t record, std::size_t offset, std::uint32_t bits) {
  Bytes bytes(4);
  PutBits(bytes, 0, bits);
  return {At(record, offset), bytes};
}

// Changes only the text's bytes and its zero; what the old text held further on stays. "Gun 4"
// over "Weapon 4" writes positions 0 to 5 and leaves the old " 4" at 6 and 7. The text goes in
// byte by byte, so callers write a character beyond ASCII as its Windows-1252 byte. One of 16
// characters would put its zero into the word behind Object.
Change Text(std::size_t record, std::size_t offset, std::string_view text) {
  Bytes bytes(text.begin(), text.end());
  bytes.push_back(0);
  return {At(record, offset), bytes};
}

// Record `from` of `bytes`, whole, put in place of record `to`.
Change RecordOf(const Bytes& bytes, std::size_t from, std::size_t to) {
  const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(At(from, 0));
  return {At(to, 0), Bytes(first, first + static_cast<std::ptrdiff_t>(FixtureRecordSize))};
}

// Works on its own copy, so the fixture's original stays as it was. The changes go in by order, a
// later one winning where two overlap, and each must lie wholly inside the bytes, since the copy
// neither checks nor grows them.
Bytes Changed(Bytes bytes, const Changes& changes) {
  for (const Change& change : changes) {
    std::copy(change.bytes.begin(), change.bytes.end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(change.at));
  }
  return bytes;
}

// 35 weapons "Weapon i" with the builder's values: Damage 25, Range 150.75,
// RoundsPerClip 6, Object "pistol.4ds", SoundType 67; 100 bytes after them.
Bytes BaseBytes() {
  // The adjusting function does nothing, so the builder's values stand. With the default tail the
  // file has 6580 + 100 = 6680 bytes, the size the merge cases expect in the report.
  return WeaponFileBytes([](std::uint32_t, examples::WeaponValues&) {});
}

// "0x" and the eight hexadecimal digits of the word at `at`.
std::string Hex32At(const Bytes& bytes, std::size_t at) {
  // Reads from the highest byte down because the file is little-endian: the bytes 04 03 02 01 give
  // 0x01020304. The buffer holds "0x", eight digits and the closing zero, 11 characters.
  std::uint32_t word = 0;
  for (int i = 3; i >= 0; --i) word = word << 8 | bytes.at(at + static_cast<std::size_t>(i));
  char text[11];
  std::snprintf(text, sizeof text, "0x%08X", word);
  return text;
}

// The texts a case's lines name the files by, replaced by their paths.
std::string Named(std::string line, const std::vector<std::pair<std::string, std::string>>& names) {
  // Each search starts again at the front of the line, so a path must not contain the text it
  // replaces, or the loop would not end. The search minds case, which keeps a file called base.def
  // apart from BASE.
  for (const auto& [from, to] : names) {
    for (std::size_t at; (at = line.find(from)) != std::string::npos;)
      line.replace(at, from.size(), to);
  }
  return line;
}

std::vector<std::string> Lines(const std::string& text) { return testing::Lines(text); }

// GoogleTest makes a new fixture for each TEST_F, so no test sees another's files. The leading
// colons are needed: inside this namespace plain "testing" means tarvoss::testing. Only the paths
// and the original bytes are ready at the start; a test writes the files it needs itself.
class PatchTest : public ::testing::Test {
 protected:
  ToolRun Run(const std::vector<std::string>& args, const std::string& input = "") {
    return RunInProcess(args, input);
  }

  // Counts from 1, to match MOD1 and MOD2 in the expected lines; loops over mods from 0 therefore
  // pass m + 1.
  std::string Mod(std::size_t i) const {
    return (dir / ("mod" + std::to_string(i) + ".def")).string();
  }

  // Writes the patch diff prints for BASE and `mod`, and gives its path.
  std::string PatchOf(const std::string& mod, const std::string& name) {
    // BASE and the mod must be on disk by now. A status of 0 or 1 is accepted, because the cases
    // hand over a mod that equals the base as well as mods that differ; the output is saved as the
    // patch either way.
    const ToolRun diff = Run({"diff", base.string(), mod, "--format", "json"});
    EXPECT_LE(diff.status, 1) << diff.err;
    const auto path = dir / name;
    WriteFile(path, Bytes(diff.out.begin(), diff.out.end()));
    return path.string();
  }

  std::vector<std::pair<std::string, std::string>> Names() const {
    return {{"BASE", base.string()}, {"FILE", item.string()}, {"MOD1", Mod(1)}, {"MOD2", Mod(2)}};
  }

  // Must stay ahead of item and base: members are initialized in the order they are declared, and
  // both paths are made from it.
  TempDir dir;
  const std::filesystem::path item = dir / "item.def";
  const std::filesystem::path base = dir / "base.def";
  const Bytes original = BaseBytes();
};

// One row of the merge table. All files of a case derive from the same original, so a row states
// only differences.
struct MergeCase {
  std::string name;
  Changes ours;               // FILE is the base with these
  std::vector<Changes> mods;  // each mod is the base with these
  // Put behind the file arguments, both for merge and for each patch of the second pass.
  std::vector<std::string> options;
  // 0 when nothing is left undone, 1 when a mod's change is reported as "not written", 3 when a
  // conflict stopped the command.
  int status;
  // Relative to FILE with its own changes, not to the base. An empty list therefore says that FILE
  // must come out exactly as it went in, which is what the conflict cases rely on.
  Changes expected;                // FILE afterwards: FILE with these
  std::vector<std::string> lines;  // what it prints, BASE, FILE, MOD1 and MOD2 for the paths
};

// The merge rules, case by case; each case with one mod, or decided
// throughout, also as diff BASE MOD | patch FILE, mod after mod, which must
// leave the same bytes with the same status.
TEST_F(PatchTest, MergeFollowsTheRulesCaseByCase) {
  const Change damage30 = Number(3, DamageAt, 0x41F40000);  // 30.5
  const Change damage31 = Number(3, DamageAt, 0x41F80000);  // 31
  const Change damage40 = Number(3, DamageAt, 0x42200000);  // 40
  const Change clip9 = Number(5, RoundsPerClipAt, 9);
  const Change range99 = Number(4, RangeAt, 0x42C60000);
  const std::vector<MergeCase> cases = {
      {"a mod's values where FILE holds the base's",
       {},
       {{damage30, clip9}},
       {},
       0,
       {damage30, clip9},
       {"record 3 \"Weapon 3\"", "  Damage: 25 -> 30.5", "record 5 \"Weapon 5\"",
        "  RoundsPerClip: 6 -> 9"}},
      {"FILE's own change elsewhere stays",
       {damage40},
       {{clip9}},
       {},
       0,
       {clip9},
       {"record 5 \"Weapon 5\"", "  RoundsPerClip: 6 -> 9"}},
      {"FILE holds the mod's value already",
       {damage30},
       {{damage30}},
       {},
       0,
       {},
       {"nothing to change"}},
      {"a mod that equals the base", {damage40}, {{}}, {}, 0, {}, {"nothing to change"}},
      {"two mods that agree",
       {},
       {{damage30}, {damage30, range99}},
       {},
       0,
       {damage30, range99},
       {"record 3 \"Weapon 3\"", "  Damage: 25 -> 30.5", "record 4 \"Weapon 4\"",
        "  Range: 150.75 -> 99"}},
      {"two mods that conflict",
       {},
       {{damage30, clip9}, {damage31}},
       {},
       3,
       {},
       {"conflict: record 3 \"Weapon 3\" Damage: 25 in BASE, 30.5 in MOD1, 31 in MOD2"}},
      {"two mods that conflict, the later preferred",
       {},
       {{damage30, clip9}, {damage31}},
       {"--prefer", "theirs"},
       0,
       {damage31, clip9},
       {"record 3 \"Weapon 3\"", "  Damage: 25 -> 31", "record 5 \"Weapon 5\"",
        "  RoundsPerClip: 6 -> 9",
        "taken: record 3 \"Weapon 3\" Damage: 31 (MOD2), not 30.5 (MOD1)"}},
      {"two mods that conflict, the earlier preferred",
       {},
       {{damage30}, {damage31, clip9}},
       {"--prefer", "ours"},
       0,
       {damage30, clip9},
       {"record 3 \"Weapon 3\"", "  Damage: 25 -> 30.5", "record 5 \"Weapon 5\"",
        "  RoundsPerClip: 6 -> 9",
        "kept: record 3 \"Weapon 3\" Damage: 30.5 (MOD1), not 31 (MOD2)"}},
      {"FILE's own value against a mod's",
       {damage40},
       {{damage30, clip9}},
       {},
       3,
       {},
       {"conflict: record 3 \"Weapon 3\" Damage: 25 in BASE, 40 in FILE, 30.5 in MOD1"}},
      {"FILE's own value kept",
       {damage40},
       {{damage30, clip9}},
       {"--prefer", "ours"},
       0,
       {clip9},
       {"record 5 \"Weapon 5\"", "  RoundsPerClip: 6 -> 9",
        "kept: record 3 \"Weapon 3\" Damage: 40 (FILE), not 30.5 (MOD1)"}},
      {"the mod's value taken over FILE's",
       {damage40},
       {{damage30}},
       {"--prefer", "theirs"},
       0,
       {damage30},
       {"record 3 \"Weapon 3\"", "  Damage: 40 -> 30.5",
        "taken: record 3 \"Weapon 3\" Damage: 30.5 (MOD1), not 40 (FILE)"}},
      {"a name changed by a mod: its values taken, the name not",
       {},
       {{Text(4, NameAt, "Gun 4"), damage30, Number(4, DamageAt, 0x42040000)}},
       {},
       1,
       {damage30, Number(4, DamageAt, 0x42040000)},
       {"record 3 \"Weapon 3\"", "  Damage: 25 -> 30.5", "record 4 \"Weapon 4\"",
        "  Damage: 25 -> 33",
        "not written (MOD1): record 4 \"Weapon 4\" Name: \"Weapon 4\" -> \"Gun 4\""}},
      {"a name FILE has already: the mod's values taken, nothing left undone",
       {Text(4, NameAt, "Gun 4")},
       {{Text(4, NameAt, "Gun 4"), Number(4, DamageAt, 0x42040000)}},
       {},
       0,
       {Number(4, DamageAt, 0x42040000)},
       {"record 4 \"Gun 4\"", "  Damage: 25 -> 33"}},
      {"a word, stale bytes and the bytes after the weapons are never written",
       {},
       {{Number(6, WordsAt, 0x01020304), Change{At(6, ObjectAt + 12), {'Z'}},
         Change{WeaponsEnd + 7, {0xEE}}}},
       {},
       1,
       {},
       {"nothing to change",
        "not written (MOD1): record 6 \"Weapon 6\" Object: bytes after the text "
        "differ at 12",
        "not written (MOD1): record 6 \"Weapon 6\" word 0: " + Hex32At(original, At(6, WordsAt)) +
            " -> 0x01020304",
        "not written (MOD1): after the weapon records: first difference at byte 6587 (sizes 6680 "
        "and "
        "6680)"}},
      {"a mod of another file: its record names another weapon",
       {Text(3, NameAt, "Other 3")},
       {{damage30, clip9}},
       {"--prefer", "theirs"},
       3,
       {},
       {"conflict: record 3 \"Other 3\" is \"Weapon 3\" in BASE, another weapon"}},
      {"a record of another weapon left alone",
       {Text(3, NameAt, "Other 3")},
       {{damage30, clip9}},
       {"--prefer", "ours"},
       0,
       {clip9},
       {"record 5 \"Weapon 5\"", "  RoundsPerClip: 6 -> 9",
        "kept: record 3 \"Other 3\" is \"Weapon 3\" in BASE, another weapon: MOD1's changes to it "
        "not taken"}},
      // Records 20 and 21 swapped, the weapon now at 20 given another
      // Damage: the values at each index are the other weapon's.
      {"a mod whose records are swapped: none of theirs taken, named first",
       {damage40},
       {{damage30, clip9, RecordOf(original, 21, 20), RecordOf(original, 20, 21),
         Number(20, DamageAt, 0x41F40000)}},
       {},
       3,
       {},
       {"conflict: record 20 \"Weapon 20\" is \"Weapon 21\" in MOD1, moved from record 21",
        "conflict: record 21 \"Weapon 21\" is \"Weapon 20\" in MOD1, moved from record 20",
        "conflict: record 3 \"Weapon 3\" Damage: 25 in BASE, 40 in FILE, 30.5 in MOD1"}},
      {"swapped records never taken, the mod's values preferred or not",
       {},
       {{RecordOf(original, 21, 20), RecordOf(original, 20, 21)}},
       {"--prefer", "theirs"},
       3,
       {},
       {"conflict: record 20 \"Weapon 20\" is \"Weapon 21\" in MOD1, moved from record 21",
        "conflict: record 21 \"Weapon 21\" is \"Weapon 20\" in MOD1, moved from record 20"}},
      {"swapped records left alone, the rest taken",
       {damage40},
       {{damage30, clip9, RecordOf(original, 21, 20), RecordOf(original, 20, 21),
         Number(20, DamageAt, 0x41F40000)}},
       {"--prefer", "ours"},
       0,
       {clip9},
       {"record 5 \"Weapon 5\"", "  RoundsPerClip: 6 -> 9",
        "kept: record 20 \"Weapon 20\" is \"Weapon 21\" in MOD1, moved from record 21: its "
        "values not taken",
        "kept: record 21 \"Weapon 21\" is \"Weapon 20\" in MOD1, moved from record 20: its "
        "values not taken",
        "kept: record 3 \"Weapon 3\" Damage: 40 (FILE), not 30.5 (MOD1)"}},
      // Record 21 is unchanged, so not in diff's JSON: patch finds the move
      // by FILE's record 21.
      {"a weapon copied over another: moved",
       {},
       {{RecordOf(original, 21, 22), Number(22, DamageAt, 0x41F40000)}},
       {"--prefer", "ours"},
       0,
       {},
       {"nothing to change",
        "kept: record 22 \"Weapon 22\" is \"Weapon 21\" in MOD1, moved from record 21: its "
        "values not taken"}},
      {"renames are named before everything else left alone",
       {},
       {{Number(2, WordsAt, 0x01020304), Text(4, NameAt, "Gun 4"), Number(4, DamageAt, 0x42040000),
         Text(9, NameAt, "Gun 9")}},
       {},
       1,
       {Number(4, DamageAt, 0x42040000)},
       {"record 4 \"Weapon 4\"", "  Damage: 25 -> 33",
        "not written (MOD1): record 4 \"Weapon 4\" Name: \"Weapon 4\" -> \"Gun 4\"",
        "not written (MOD1): record 9 \"Weapon 9\" Name: \"Weapon 9\" -> \"Gun 9\"",
        "not written (MOD1): record 2 \"Weapon 2\" word 0: " + Hex32At(original, At(2, WordsAt)) +
            " -> 0x01020304"}},
      {"texts, NaNs and codes in no table carried exactly",
       {},
       {{Text(8, ObjectAt, "caf\xE9.4ds"), Number(8, DamageAt, 0x7FC00001),
         Number(8, RangeAt, 0x80000000), Number(8, SoundTypeAt, 64)}},
       {},
       0,
       {Text(8, ObjectAt, "caf\xE9.4ds"), Number(8, DamageAt, 0x7FC00001),
        Number(8, RangeAt, 0x80000000), Number(8, SoundTypeAt, 64)},
       {"record 8 \"Weapon 8\"", "  Object: \"pistol.4ds\" -> \"caf\xC3\xA9.4ds\"",
        "  Damage: 25 -> NaN(0x7FC00001)", "  Range: 150.75 -> -0",
        "  SoundType: 67 Colt Detective -> 64"}},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes ours = Changed(original, c.ours);
    WriteFile(base, original);
    WriteFile(item, ours);
    std::vector<std::string> args = {"merge", item.string(), base.string()};
    for (std::size_t m = 0; m < c.mods.size(); ++m) {
      WriteFile(Mod(m + 1), Changed(original, c.mods[m]));
      args.push_back(Mod(m + 1));
    }
    args.insert(args.end(), c.options.begin(), c.options.end());
    const ToolRun merge = Run(args);
    EXPECT_EQ(merge.status, c.status) << merge.err;
    std::vector<std::string> expected;
    for (const std::string& line : c.lines) expected.push_back(Named(line, Names()));
    EXPECT_EQ(Lines(merge.out), expected);
    const Bytes after = Changed(ours, c.expected);
    EXPECT_EQ(ReadFile(item), after);
    if (c.status == 3) {
      EXPECT_NE(merge.err.find(" nothing written"), std::string::npos) << merge.err;
    } else {
      EXPECT_EQ(merge.err, "");
      // The same, patch after patch.
      WriteFile(item, ours);
      int status = 0;
      for (std::size_t m = 0; m < c.mods.size(); ++m) {
        std::vector<std::string> patch = {"patch", item.string(),
                                          PatchOf(Mod(m + 1), "p" + std::to_string(m) + ".json")};
        patch.insert(patch.end(), c.options.begin(), c.options.end());
        const ToolRun run = Run(patch);
        EXPECT_NE(run.status, 2) << run.err;
        // What a patch says it leaves alone it read from diff's JSON.
        if (c.mods.size() == 1) {
          EXPECT_EQ(run.out, merge.out);
        }
        status = std::max(status, run.status);
      }
      EXPECT_EQ(status, c.status);
      EXPECT_EQ(ReadFile(item), after);
    }
  }
}

// A merge takes values only from item files: an original or a mod whose
// weapon names are mostly no text is refused by its name, with nothing
// written. diff still compares such a file, and FILE is opened as set
// opens it.
TEST_F(PatchTest, MergeRefusesAnOriginalOrModThatIsNoItemFile) {
  const struct {
    const char* name;
    Bytes bytes;
  } files[] = {
      {"text.def", testing::TextFileBytes()},
      {"random.def", testing::ItemFileBytes(36, 4)},
      {"zeros.def", Bytes(original.size(), 0)},
  };
  WriteFile(base, original);
  WriteFile(Mod(1), Changed(original, {Number(3, DamageAt, 0x41F40000)}));
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    const std::string path = (dir / file.name).string();
    WriteFile(path, file.bytes);
    WriteFile(item, original);
    for (const std::vector<std::string>& sources :
         {std::vector<std::string>{path, Mod(1)}, std::vector<std::string>{base.string(), path},
          std::vector<std::string>{base.string(), Mod(1), path}}) {
      std::vector<std::string> args = {"merge", item.string()};
      args.insert(args.end(), sources.begin(), sources.end());
      args.push_back("--backup");
      const ToolRun run = Run(args);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "tarvoss-weapons: " + path +
                             " is not an item file: most of its weapon names are not text\n");
      EXPECT_EQ(ReadFile(item), original);
      EXPECT_FALSE(std::filesystem::exists(dir / "item.bak"));
    }
    EXPECT_EQ(Run({"diff", base.string(), path}).status, 1);
    WriteFile(item, file.bytes);
    EXPECT_EQ(Run({"list", item.string()}).status, 0);
  }
}

// A patch as diff prints it, one record per line: Damage of record 3 from
// 25 to 30.5.
std::string PatchText(const std::string& record =
                          R"({"Index": 3, "Name": "Weapon 3", "fields": [{"field": "Damage", )"
                          R"("a": 25, "b": 30.5}], "staleBytes": [], "words": []})") {
  return "{\n"
         "  \"version\": 1,\n"
         "  \"files\": {\"a\": \"orig.def\", \"b\": \"mod.def\"},\n"
         "  \"equal\": false,\n"
         "  \"records\": [\n"
         "    " +
         record +
         "\n"
         "  ],\n"
         "  \"rest\": null\n"
         "}\n";
}

// A record of the patch with one change of record 3, "Weapon 3".
std::string RecordChanging(const std::string& change) {
  // The change may also be several, joined by commas, as in the case that gives Damage twice. The
  // record has no staleBytes or words; the errors expected from it are about the change, so their
  // absence must not be reported instead.
  return R"({"Index": 3, "Name": "Weapon 3", "fields": [)" + change + "]}";
}

struct BadPatch {
  std::string text;
  std::string err;  // after "tarvoss-weapons: PATCH, "
};

// Whatever makes a text no patch is refused by its line, with nothing
// written, from a file or from standard input.
TEST_F(PatchTest, BadPatchIsRefusedByItsLineAndNothingIsWritten) {
  const std::string valid = PatchText();
  const auto replaced = [&valid](const std::string& from, const std::string& to) {
    std::string text = valid;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Lines end as an editor ends them: "\r\n" or "\r" alone as well.
  const auto ended = [](std::string text, const std::string& end) {
    for (std::size_t at = text.find('\n'); at != std::string::npos;
         at = text.find('\n', at + end.size())) {
      text.replace(at, 1, end);
    }
    return text;
  };
  const std::string brokenAtEnd = replaced("\"equal\": false,", "\"equal\": fals");
  const std::vector<BadPatch> cases = {
      {"weapons.csv\n", "line 1: not valid JSON, so no patch"},
      {replaced("\"equal\": false,", "\"equal\": false"), "line 5: not valid JSON, so no patch"},
      // A fault that the line's end shows is on that line, however it ends.
      {brokenAtEnd, "line 4: not valid JSON, so no patch"},
      {ended(brokenAtEnd, "\r\n"), "line 4: not valid JSON, so no patch"},
      {ended(brokenAtEnd, "\r"), "line 4: not valid JSON, so no patch"},
      {ended(PatchText(R"({"Index": 35, "Name": "Weapon 3", "fields": []})"), "\r"),
       "line 6: Index 35 is not a record index 0-34"},
      {"[\n]\n", "line 1: not a patch: a patch is the JSON object that diff --format json prints"},
      {replaced("\"version\": 1,", ""),
       "line 1: not a patch: no \"version\" (a patch is what diff --format json prints)"},
      {replaced("\"version\": 1", "\"version\": 2"),
       "line 2: patch version 2, which this program does not read (it reads version 1)"},
      {replaced("\"version\": 1", "\"version\": \"1\""), "line 2: version is a text, not a number"},
      {replaced("  \"files\": {\"a\": \"orig.def\", \"b\": \"mod.def\"},\n", ""),
       "line 1: the patch has no \"files\""},
      {replaced("\"equal\": false", "\"colour\": false"),
       "line 4: the patch: unknown key \"colour\""},
      {PatchText(R"({"Index": 35, "Name": "Weapon 3", "fields": []})"),
       "line 6: Index 35 is not a record index 0-34"},
      {PatchText(R"({"Index": -1, "Name": "Weapon 3", "fields": []})"),
       "line 6: Index -1 is not a record index 0-34"},
      {PatchText(R"({"Index": "3", "Name": "Weapon 3", "fields": []})"),
       "line 6: Index is a text, not a number"},
      {replaced("\"words\": []}",
                "\"words\": []},\n    {\"Index\": 3, \"Name\": \"Weapon 3\", "
                "\"fields\": []}"),
       "line 7: record 3 is also on line 6"},
      {PatchText(RecordChanging(R"({"field": "RoundsPerClip", "a": 6, "b": 7.5})")),
       "line 6: record 3, RoundsPerClip b: '7.5' is not a whole number: an integer field takes no "
       "fraction"},
      {PatchText(RecordChanging(R"({"field": "Damage", "a": 25, "b": "30.5"})")),
       "line 6: record 3, Damage b: '30.5' is a text: a number is written without quotes"},
      {PatchText(RecordChanging(R"({"field": "Damage", "a": "many", "b": 30.5})")),
       "line 6: record 3, Damage a: 'many' is not a valid floating point value"},
      {PatchText(RecordChanging(R"({"field": "Object", "a": "pistol.4ds", "b": 7})")),
       "line 6: record 3, Object b: is a number, not a text"},
      {PatchText(
           RecordChanging(R"({"field": "Object", "a": "pistol.4ds", "b": "seventeen_chars_x"})")),
       "line 6: record 3, Object b: 'seventeen_chars_x' is longer than 16 characters"},
      {PatchText(RecordChanging(R"({"field": "SoundType", "a": 67, "b": "Banjo"})")),
       "line 6: record 3, SoundType b: 'Banjo' is neither a code nor a caption of its table "
       "(codes 0, 63, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 189)"},
      {PatchText(RecordChanging(R"({"field": "Colour", "a": 1, "b": 2})")),
       "line 6: record 3: unknown field \"Colour\" (Name, Object, RoundsPerClip, TotalRounds, "
       "Range, "
       "Damage, BurstRateMS, ReloadRateMS, RecoilStyle, SoundType, HoldingType)"},
      {PatchText(RecordChanging(R"({"field": "Name", "a": "Weapon 4", "b": "Gun"})")),
       "line 6: record 3, Name a \"Weapon 4\" is not the record's Name \"Weapon 3\""},
      {PatchText(RecordChanging(
           R"({"field": "Damage", "a": 25, "b": 30.5}, {"field": "damage", "a": 25, "b": 31})")),
       "line 6: record 3: field Damage twice"},
      // A number ends where the parser reads past it, on the next line here.
      {PatchText(RecordChanging("{\"field\": \"RoundsPerClip\", \"a\": 6, \"b\": 7.5\n    }")),
       "line 6: record 3, RoundsPerClip b: '7.5' is not a whole number: an integer field takes no "
       "fraction"},
      {PatchText(
           R"({"Index": 3, "Name": "Weapon 3", "fields": [], "words": [{"word": 34, "a": 1, "b": 2}]})"),
       "line 6: record 3, word '34' is not a whole number from 0 to 33"},
      {replaced("\"rest\": null", "\"rest\": {\"firstDifference\": 1}"),
       "line 8: rest has no \"sizes\""},
      {replaced("\"records\": [", "\"records\": [[[[[[[[[]]]]]]]],"),
       "line 5: nested deeper than any patch"},
  };
  WriteFile(item, original);
  const auto patch = dir / "p.json";
  for (const BadPatch& c : cases) {
    SCOPED_TRACE(c.text);
    WriteFile(patch, Bytes(c.text.begin(), c.text.end()));
    for (const std::string& given : {patch.string(), std::string("-")}) {
      const ToolRun run = Run({"patch", item.string(), given, "--backup", "--prefer", "theirs"},
                              given == "-" ? c.text : "");
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      const std::string shown = given == "-" ? "standard input" : given;
      EXPECT_EQ(run.err, "tarvoss-weapons: " + shown + ", " + c.err + "\n");
      EXPECT_EQ(ReadFile(item), original);
      EXPECT_FALSE(std::filesystem::exists(dir / "item.bak"));
    }
  }
  // A text larger than any patch is not read on.
  const std::string large = "{\"version\": 1, \"files\": {\"a\": \"" +
                            std::string(std::size_t{1} << 20, 'a') + "\", \"b\": \"b\"}}";
  const ToolRun run = Run({"patch", item.string(), "-"}, large);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "tarvoss-weapons: patch larger than 1 MiB, which no patch of 35 records is: standard "
            "input\n");
  EXPECT_EQ(ReadFile(item), original);
}

// A patch file is read as the window's Apply Patch reads it: UTF-8 with or
// without its byte order mark, UTF-16 either way round with one or without
// (told by the zero byte of its "{"); UTF-16 cut off is no patch; a file
// larger than any patch is not read on, and a pipe at the patch's path is
// refused as at the item file's, never waited on.
TEST_F(PatchTest, PatchFilesAreReadAsTheWindowReadsThem) {
  const std::string text = PatchText();
  const auto patch = dir / "p.json";
  const Bytes patched = Changed(original, {Number(3, DamageAt, 0x41F40000)});
  const struct {
    const char* name;
    std::string bytes;
  } taken[] = {
      {"UTF-8", text},
      {"UTF-8 with its byte order mark", "\xEF\xBB\xBF" + text},
      {"UTF-16LE", testing::Utf16(text, false)},
      {"UTF-16BE", testing::Utf16(text, true)},
      {"UTF-16LE without a byte order mark", testing::Utf16(text, false, false)},
      {"UTF-16BE without a byte order mark", testing::Utf16(text, true, false)},
  };
  for (const auto& c : taken) {
    SCOPED_TRACE(c.name);
    WriteFile(item, original);
    WriteFile(patch, Bytes(c.bytes.begin(), c.bytes.end()));
    const ToolRun run = Run({"patch", item.string(), patch.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(item), patched);
  }

  WriteFile(item, original);
  const std::string cut = testing::Utf16(text, false, false) + "{";
  WriteFile(patch, Bytes(cut.begin(), cut.end()));
  ToolRun run = Run({"patch", item.string(), patch.string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "tarvoss-weapons: " + patch.string() +
                         ": not a patch: its text is not valid UTF-16LE\n");
  const std::string large = text + std::string(std::size_t{1} << 20, ' ');
  WriteFile(patch, Bytes(large.begin(), large.end()));
  run = Run({"patch", item.string(), patch.string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "tarvoss-weapons: patch larger than 1 MiB, which no patch of 35 records is: " +
                         patch.string() + "\n");
  EXPECT_EQ(ReadFile(item), original);
#ifndef _WIN32
  const auto pipe = dir / "pipe.json";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // The built tool, bounded by a timeout: a read that waited would hang here.
  run = testing::RunTool({"patch", item.string(), pipe.string()}, dir.path(),
                         {"", "", {"timeout", "20"}});
  EXPECT_EQ(run.status, 2);  // not 124, the timeout's
  EXPECT_EQ(run.err, "tarvoss-weapons: unable to open file for reading " + pipe.string() + "\n");
  EXPECT_EQ(ReadFile(item), original);
#endif
}

// Applied again, a patch finds everything done; a dry run writes nothing,
// and the backup is the file as it was.
TEST_F(PatchTest, PatchAppliedTwiceFindsNothingToDo) {
  WriteFile(base, original);
  WriteFile(item, original);
  // Two records far apart, each with one change and one of them an integer, so the report has two
  // headings to keep in order.
  WriteFile(Mod(1),
            Changed(original, {Number(3, DamageAt, 0x41F40000), Number(20, RoundsPerClipAt, 12)}));
  const std::string patch = PatchOf(Mod(1), "p.json");
  const std::vector<std::string> report = {"record 3 \"Weapon 3\"", "  Damage: 25 -> 30.5",
                                           "record 20 \"Weapon 20\"", "  RoundsPerClip: 6 -> 12"};
  // The backup is asked for too, to show that a dry run makes none. It still prints the full
  // report, followed by a closing line.
  const ToolRun dry = Run({"patch", item.string(), patch, "--dry-run", "--backup"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  std::vector<std::string> dryLines = report;
  dryLines.push_back("dry run: nothing written");
  EXPECT_EQ(Lines(dry.out), dryLines);
  EXPECT_EQ(ReadFile(item), original);
  EXPECT_FALSE(std::filesystem::exists(dir / "item.bak"));

  // Read back so that the same patch can go in through standard input, here as it is and further
  // down as UTF-16.
  const Bytes patchBytes = ReadFile(patch);
  const ToolRun first = Run({"patch", item.string(), "-", "--backup"},
                            std::string(patchBytes.begin(), patchBytes.end()));
  EXPECT_EQ(first.status, 0) << first.err;
  // The line about the backup comes before the report of changes.
  std::vector<std::string> firstLines = {"backup copy " + (dir / "item.bak").string()};
  firstLines.insert(firstLines.end(), report.begin(), report.end());
  EXPECT_EQ(Lines(first.out), firstLines);
  // FILE started out equal to the base, so applying the whole patch must turn it into the mod,
  // byte for byte.
  EXPECT_EQ(ReadFile(item), ReadFile(Mod(1)));
  EXPECT_EQ(ReadFile(dir / "item.bak"), original);

  // Again, as Windows PowerShell's ">" saves the patch: UTF-16 with a byte order mark.
  const std::string utf16 =
      testing::Utf16(std::string(patchBytes.begin(), patchBytes.end()), false);
  // FILE now holds the patch's new values instead of its old ones. That counts as done, not as a
  // conflict, so the status is 0 and the bytes stay the same.
  const ToolRun second = Run({"patch", item.string(), "-"}, utf16);
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out, "nothing to change\n");
  EXPECT_EQ(ReadFile(item), ReadFile(Mod(1)));
}

// A patch's conflicts name the files its sides were, as diff was given them.
TEST_F(PatchTest, PatchConflictNamesThePatchsFiles) {
  // Damage is 40 in FILE, neither the patch's old 25 nor its new 30.5, which makes it a conflict.
  WriteFile(item, Changed(original, {Number(3, DamageAt, 0x42200000)}));
  // Names orig.def and mod.def, which this test never creates: the patch carries the values of
  // both sides, so patch needs their names only for the message. FILE is shown by the path it was
  // given.
  const std::string text = PatchText();
  const ToolRun run = Run({"patch", item.string(), "-"}, text);
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "conflict: record 3 \"Weapon 3\" Damage: 25 in orig.def, 40 in " +
                         item.string() + ", 30.5 in mod.def\n");
  EXPECT_EQ(run.err,
            "tarvoss-weapons: 1 conflict, nothing written (--prefer ours keeps the values there, "
            "--prefer theirs takes the patch's)\n");
  // FILE must still hold its 40, as no preference was given to decide the conflict.
  EXPECT_EQ(ReadFile(item), Changed(original, {Number(3, DamageAt, 0x42200000)}));
}

// Every value diff prints, patch takes back to the same bytes: floats that
// are no number with their bits, signed zeros, subnormals, the extremes,
// Windows-1252 texts that fill their field, codes in no table.
TEST_F(PatchTest, PatchCarriesEveryValueExactly) {
  const Changes hard = {
      Text(1, ObjectAt, "\x80uro\x9D"),       Number(1, DamageAt, 0xFFBADBAD),
      Number(1, RangeAt, 0x7F800000),         Number(2, DamageAt, 0xFF800000),
      Number(2, RangeAt, 0x00000001),         Number(3, DamageAt, 0x7F7FFFFF),
      Number(3, RangeAt, 0x807FFFFF),         Number(4, DamageAt, 0x3DCCCCCD),
      Number(4, RoundsPerClipAt, 0x80000000), Number(4, RoundsPerClipAt + 4, 0x7FFFFFFF),
      Number(5, SoundTypeAt, 0xFFFFFFFF),     Number(5, HoldingTypeAt, 9),
      Number(5, RecoilStyleAt, 0x80000000),   Number(6, BurstRateMSAt, 1),
      Number(6, ReloadRateMSAt, 0),
  };
  Bytes modded = Changed(original, hard);
  std::fill_n(modded.begin() + static_cast<std::ptrdiff_t>(At(7, ObjectAt)), 16, 'x');
  WriteFile(base, original);
  WriteFile(item, original);
  WriteFile(Mod(1), modded);
  const ToolRun run = Run({"patch", item.string(), PatchOf(Mod(1), "p.json")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(item), modded);
}

}  // namespace
}  // namespace tarvoss
