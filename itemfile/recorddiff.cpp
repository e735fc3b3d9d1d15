/*
 * Compares weapon records and, on top of that, an item file with its backup. CompareRecords sorts
 * each difference into the name, edited fields, stale text bytes or other words, and
 * DifferingRecords keeps the records where any of these is found. CompareBackup first compares the
 * raw bytes and parses both files only when they differ, then counts the differing values.
 */
#include "itemfile/recorddiff.h"

#include <algorithm>

#include "itemfile/fieldtexts.h"
#include "itemfile/loader.h"
#include "os/osfile.h"

namespace tarvoss {

namespace {

// A text field of the record: its text ends at its first zero byte, and the
// bytes after that zero are kept as they are.
struct TextSpan {
  std::string_view name;
  int offset;
  int width;
};
constexpr TextSpan NameSpan{"Name", Layout::NameOffset, Layout::NameWidth};
constexpr TextSpan ObjectSpan{"Object", Layout::ObjectOffset, Layout::ObjectWidth};

bool TextDiffers(const WeaponRecord& a, const WeaponRecord& b, TextSpan span) {
  return a.TextAt(span.offset, span.width) != b.TextAt(span.offset, span.width);
}

// Starts past the zero byte of the longer text, because differences up to there already show as
// differing texts. With texts of 3 and 5 characters the first position checked is 6; when a text
// fills the field, none is.
std::vector<int> StalePositions(const WeaponRecord& a, const WeaponRecord& b, TextSpan span) {
  const std::size_t longer =
      std::max(a.TextAt(span.offset, span.width).size(), b.TextAt(span.offset, span.width).size());
  std::vector<int> positions;
  for (int p = static_cast<int>(longer) + 1; p < span.width; ++p) {
    const auto at = static_cast<std::size_t>(span.offset + p);
    if (a.bytes[at] != b.bytes[at]) positions.push_back(p);
  }
  return positions;
}

// Text fields are left out because CompareRecords handles them as spans. A number field claims a
// word only when it starts exactly at that word's offset.
bool IsFieldWord(int word) {
  return std::any_of(EditedFields.begin(), EditedFields.end(), [word](const FieldInfo& info) {
    return info.kind != FieldKind::Text && OffsetOf(info.field) == WordOffset(word);
  });
}

}  // namespace

bool RecordDiff::Differs(Field field) const {
  return std::find(fields.begin(), fields.end(), field) != fields.end();
}

// The cast keeps the bits, so a stored -1 reads as 4294967295.
std::uint32_t WordAt(const WeaponRecord& record, int word) {
  return static_cast<std::uint32_t>(record.IntAt(WordOffset(word)));
}

RecordDiff CompareRecords(int index, const WeaponRecord& a, const WeaponRecord& b) {
  RecordDiff diff;
  diff.index = index;
  diff.nameDiffers = TextDiffers(a, b, NameSpan);
  for (const FieldInfo& info : EditedFields) {
    // Numbers by their bits: two NaNs, or 0 and -0, are different values.
    const bool differs = info.kind == FieldKind::Text
                             ? TextDiffers(a, b, ObjectSpan)
                             : BitsOf(a, info.field) != BitsOf(b, info.field);
    if (differs) diff.fields.push_back(info.field);
  }
  for (const TextSpan& span : {NameSpan, ObjectSpan}) {
    auto positions = StalePositions(a, b, span);
    if (!positions.empty()) diff.stale.push_back({span.name, std::move(positions)});
  }
  for (int word = 0; word < Layout::WordCount; ++word) {
    // Words of edited fields are skipped, as the loop over EditedFields has already compared them
    // and would otherwise be reported twice.
    if (!IsFieldWord(word) && WordAt(a, word) != WordAt(b, word)) diff.words.push_back(word);
  }
  return diff;
}

std::vector<RecordDiff> DifferingRecords(const std::vector<WeaponRecord>& a,
                                         const std::vector<WeaponRecord>& b) {
  std::vector<RecordDiff> records;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    RecordDiff diff = CompareRecords(static_cast<int>(i), a[i], b[i]);
    if (!diff.Empty()) records.push_back(std::move(diff));
  }
  return records;
}

namespace {

// Whether two open files hold the same bytes, read a piece at a time so
// that a large file is never held whole.
std::optional<bool> SameBytes(const os::File& a, const os::File& b) {
  constexpr std::size_t Piece = 64 * 1024;
  std::vector<std::uint8_t> left(Piece);
  std::vector<std::uint8_t> right(Piece);
  for (std::int64_t offset = 0;; offset += static_cast<std::int64_t>(Piece)) {
    const auto gotLeft = a.ReadAt(offset, left);
    const auto gotRight = b.ReadAt(offset, right);
    if (!gotLeft || !gotRight) return std::nullopt;
    // The counts are compared first, so a file that is merely a prefix of the other is not taken
    // as equal. Only the bytes just read are compared, as the buffers' tails may hold an earlier
    // piece.
    if (*gotLeft != *gotRight ||
        !std::equal(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(*gotLeft),
                    right.begin())) {
      return false;
    }
    // A short read marks the end of both files. A file of exactly 65536 bytes takes a second
    // round, in which both reads get 0 bytes.
    if (*gotLeft < Piece) return true;
  }
}

}  // namespace

BackupComparison CompareBackup(const std::filesystem::path& file,
                               const std::filesystem::path& backup) {
  using State = BackupComparison::State;
  std::error_code error;
  // symlink_status does not follow links, so a link whose target is gone still counts as an
  // existing backup.
  if (!std::filesystem::exists(std::filesystem::symlink_status(backup, error))) {
    return {State::Missing};
  }
  const auto backupFile = OpenItemFile(backup);
  const auto itemFile = OpenItemFile(file);
  if (!backupFile || !itemFile) return {State::Unreadable};
  const auto same = SameBytes(itemFile.value(), backupFile.value());
  if (!same) return {State::Unreadable};
  if (*same) return {State::Same};

  const auto backupRecords = ReadItemFile(backupFile.value());
  const auto itemRecords = ReadItemFile(itemFile.value());
  if (!backupRecords || !itemRecords) return {State::Unreadable};
  BackupComparison comparison{State::Differs};
  for (const RecordDiff& diff :
       DifferingRecords(itemRecords.value().Records, backupRecords.value().Records)) {
    // A record may be listed for stale bytes or unnamed words alone; it must not raise the weapon
    // count. One whose name and two fields differ adds 3 values and 1 weapon.
    if (diff.ValuesDiffering() == 0) continue;
    comparison.values += diff.ValuesDiffering();
    ++comparison.weapons;
  }
  return comparison;
}

}  // namespace tarvoss
