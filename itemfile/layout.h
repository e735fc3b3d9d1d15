#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tarvoss {

// An item file is a headerless run of fixed-size records; the first
// RecordCount of them are the weapons this program edits.
inline constexpr int RecordSize = 188;
inline constexpr int RecordCount = 35;
inline constexpr int WeaponBytes = RecordSize * RecordCount;

// Byte positions within one record: the two texts, then from WordsOffset
// to the end a run of four-byte words, most of which we do not interpret and
// never write. The edited fields are addressed through FieldOffsets (OffsetOf).
namespace Layout {
inline constexpr int NameOffset = 0;
inline constexpr int NameWidth = 36;
inline constexpr int ObjectOffset = 36;
inline constexpr int ObjectWidth = 16;
inline constexpr int WordsOffset = 52;
inline constexpr int WordCount = 34;
inline constexpr int WordSize = 4;
}  // namespace Layout

constexpr int WordOffset(int word) { return Layout::WordsOffset + Layout::WordSize * word; }

static_assert(Layout::NameOffset + Layout::NameWidth == Layout::ObjectOffset);
static_assert(Layout::ObjectOffset + Layout::ObjectWidth == Layout::WordsOffset);
static_assert(WordOffset(Layout::WordCount) == RecordSize);

// Field addressing table: entry 0 is the Object text, entry k (k >= 1) is
// word k - 1. A field lives in the file at record offset + FieldOffsets[k].
inline constexpr int FieldOffsetCount = 35;
inline constexpr std::array<std::int32_t, FieldOffsetCount> FieldOffsets = [] {
  std::array<std::int32_t, FieldOffsetCount> table{};
  table[0] = Layout::ObjectOffset;
  for (int k = 1; k < FieldOffsetCount; ++k) table[static_cast<std::size_t>(k)] = WordOffset(k - 1);
  return table;
}();

static_assert(FieldOffsetCount == 1 + Layout::WordCount);  // the Object, then every word
static_assert(FieldOffsets[0] == 36 && FieldOffsets[1] == 52 && FieldOffsets[34] == 184);

// The ten values the editor shows and writes.
enum class Field {
  Object,
  RoundsPerClip,
  TotalRounds,
  Range,
  Damage,
  BurstRateMS,
  ReloadRateMS,
  RecoilStyle,
  SoundType,
  HoldingType,
};

enum class FieldKind { Text, Int32, Float32 };

struct FieldInfo {
  Field field;
  std::string_view name;
  FieldKind kind;
  int entry;  // index into FieldOffsets
};

// In the order the window lists them.
inline constexpr std::array<FieldInfo, 10> EditedFields = {{
    {Field::Object, "Object", FieldKind::Text, 0},
    {Field::RoundsPerClip, "RoundsPerClip", FieldKind::Int32, 12},
    {Field::TotalRounds, "TotalRounds", FieldKind::Int32, 13},
    {Field::Range, "Range", FieldKind::Float32, 17},
    {Field::Damage, "Damage", FieldKind::Float32, 18},
    {Field::BurstRateMS, "BurstRateMS", FieldKind::Int32, 24},
    {Field::ReloadRateMS, "ReloadRateMS", FieldKind::Int32, 26},
    {Field::RecoilStyle, "RecoilStyle", FieldKind::Int32, 8},
    {Field::SoundType, "SoundType", FieldKind::Int32, 9},
    {Field::HoldingType, "HoldingType", FieldKind::Int32, 11},
}};

// A save visits the fields in this order (Damage before Range).
inline constexpr std::array<Field, 10> SaveOrder = {
    Field::Object,    Field::RoundsPerClip, Field::TotalRounds,  Field::Damage,
    Field::Range,     Field::BurstRateMS,   Field::ReloadRateMS, Field::RecoilStyle,
    Field::SoundType, Field::HoldingType,
};

constexpr const FieldInfo& InfoOf(Field field) {
  return EditedFields[static_cast<std::size_t>(field)];
}
constexpr std::int32_t OffsetOf(Field field) {
  return FieldOffsets[static_cast<std::size_t>(InfoOf(field).entry)];
}

// Where the file has each edited field.
static_assert(OffsetOf(Field::Object) == Layout::ObjectOffset);
static_assert(OffsetOf(Field::RoundsPerClip) == 96);
static_assert(OffsetOf(Field::TotalRounds) == 100);
static_assert(OffsetOf(Field::Range) == 116);
static_assert(OffsetOf(Field::Damage) == 120);
static_assert(OffsetOf(Field::BurstRateMS) == 144);
static_assert(OffsetOf(Field::ReloadRateMS) == 152);
static_assert(OffsetOf(Field::RecoilStyle) == 80);
static_assert(OffsetOf(Field::SoundType) == 84);
static_assert(OffsetOf(Field::HoldingType) == 92);

// One row of a code table: the code stored in the record and its caption.
// A row's index is also its position in the list that shows the table.
struct TypeEntry {
  std::int32_t Value;
  std::string_view Caption;
};

inline constexpr std::array<TypeEntry, 13> SoundTypes = {{
    {0, "0 None"},
    {63, "63 Knuckleduster/Bottle"},
    {65, "65 Knife/Crowbar"},
    {66, "66 Bat"},
    {67, "67 Colt Detective"},
    {68, "68 Magnum"},
    {69, "69 M&P"},
    {70, "70 Colt 1911"},
    {71, "71 Thompson"},
    {72, "72 Pump shotgun"},
    {73, "73 Saw off shotgun"},
    {74, "74 M1903 Springfield"},
    {189, "189 Mosin-Nagant Rifle"},
}};

inline constexpr std::array<TypeEntry, 8> HoldingTypes = {{
    {0, "0 Item"},
    {1, "1 Handgun"},
    {2, "2 Sniper"},
    {3, "3 Rifle"},
    {4, "4 Throwing"},
    {5, "5 Over Fist"},
    {6, "6 In Hand"},
    {7, "7 Swing"},
}};

// The code table of a coded field (SoundType, HoldingType); empty for others.
std::span<const TypeEntry> CodeTableOf(Field field);

// Row of `table` that holds `code`, if any.
std::optional<int> RowOfCode(std::span<const TypeEntry> table, std::int32_t code);

}  // namespace tarvoss
