/*
 * Builds weapon records in memory, seeded filler first and the given texts and numbers over it,
 * and streams finished records to a file.
 */
#include "weaponbuilder.h"

#include <fstream>

namespace tarvoss::examples {

void FillWords(WeaponRecord& record, std::uint32_t seed) {
  std::uint32_t state = seed * 2654435761u + 97u;
  for (int i = Layout::WordsOffset; i < RecordSize; ++i) {
    state = state * 1664525u + 1013904223u;
    // The top byte is used because the low bits of such a generator repeat quickly; the lowest one
    // merely alternates.
    const auto byte = static_cast<std::uint8_t>(state >> 24);
    record.bytes[static_cast<std::size_t>(i)] = byte == 0 ? std::uint8_t{0xA5} : byte;
  }
}

void PutCleanText(WeaponRecord& record, int offset, int width, const std::string& text) {
  // Zeroing the full width first keeps the bytes after a shorter text independent of what the
  // second call leaves there.
  record.SetTextAt(offset, width, std::string(static_cast<std::size_t>(width), '\0'));
  record.SetTextAt(offset, width, text);
}

WeaponRecord MakeWeaponRecord(const WeaponValues& weapon, std::uint32_t seed) {
  WeaponRecord record;
  // Must come before the setters: it overwrites every byte from WordsOffset to the record's end.
  FillWords(record, seed);
  PutCleanText(record, Layout::NameOffset, Layout::NameWidth, weapon.name);
  PutCleanText(record, Layout::ObjectOffset, Layout::ObjectWidth, weapon.object);
  record.SetInt(Field::RoundsPerClip, weapon.roundsPerClip);
  record.SetInt(Field::TotalRounds, weapon.totalRounds);
  record.SetFloat(Field::Range, weapon.range);
  record.SetFloat(Field::Damage, weapon.damage);
  record.SetInt(Field::BurstRateMS, weapon.burstRateMS);
  record.SetInt(Field::ReloadRateMS, weapon.reloadRateMS);
  record.SetInt(Field::RecoilStyle, weapon.recoilStyle);
  record.SetInt(Field::SoundType, weapon.soundType);
  record.SetInt(Field::HoldingType, weapon.holdingType);
  return record;
}

bool WriteRecords(const std::filesystem::path& path, const std::vector<WeaponRecord>& records) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const auto& record : records) {
    out.write(reinterpret_cast<const char*>(record.bytes.data()),
              static_cast<std::streamsize>(record.bytes.size()));
  }
  // Closing flushes what is still buffered, so a failure there also reaches the result, as does a
  // failed open.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace tarvoss::examples
