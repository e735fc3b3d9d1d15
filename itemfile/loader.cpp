#include "itemfile/loader.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

#include "itemfile/phrases.h"

namespace tarvoss {

namespace {

constexpr std::array<std::pair<LoadError, std::string_view>, 2> LoadErrorPhrases{{
    {LoadError::CannotOpen, TARVOSS_SHOWN("ItemFile", "unable to open file for reading ")},
    {LoadError::TooShort, TARVOSS_SHOWN("ItemFile", "file too short to hold 35 weapon records ")},
}};

}  // namespace

std::string_view LoadErrorPhrase(LoadError error) {
  return PhraseOf(LoadErrorPhrases, error, LoadErrorPhrases.front().second);
}

Result<os::File, LoadError> OpenItemFile(const std::filesystem::path& path) {
  if (path.empty()) return LoadError::CannotOpen;

  // Opening a pipe or a device could wait forever for data; only a regular
  // file is an item file, and that is checked on the open file itself, so
  // nothing swapped in at the path after a check can make the open wait.
  auto file = os::File::OpenExisting(path, os::Access::Read);
  if (!file) return LoadError::CannotOpen;
  return std::move(*file);
}

Result<std::string, WholeFileError> ReadWholeFile(const std::filesystem::path& path,
                                                  std::size_t largest) {
  const auto file = OpenItemFile(path);
  if (!file) return WholeFileError::CannotOpen;
  // Read a piece at a time, so that a small file takes little memory; one
  // byte more than the largest tells a larger file.
  constexpr std::size_t Piece = std::size_t{1} << 16;
  std::string bytes;
  while (bytes.size() <= largest) {
    const std::size_t at = bytes.size();
    bytes.resize(at + std::min(Piece, largest + 1 - at));
    const auto got = file.value().ReadAt(
        static_cast<std::int64_t>(at),
        std::span(reinterpret_cast<std::uint8_t*>(bytes.data() + at), bytes.size() - at));
    if (!got) return WholeFileError::CannotOpen;
    bytes.resize(at + *got);
    if (*got == 0) break;
  }
  if (bytes.size() > largest) return WholeFileError::TooLarge;
  return bytes;
}

Result<ItemFile, LoadError> ReadItemFile(const os::File& file) {
  // Only the weapon bytes are asked for; the records after them are never
  // read.
  std::array<std::uint8_t, WeaponBytes> buffer{};
  const auto got = file.ReadAt(0, buffer);
  if (!got) return LoadError::CannotOpen;
  // A record the file does not wholly hold has no defined content: refuse
  // the file rather than show invented bytes.
  if (*got != buffer.size()) return LoadError::TooShort;

  ItemFile loaded;
  loaded.Records.resize(RecordCount);
  loaded.RecordOffsets.resize(RecordCount);
  for (int i = 0; i < RecordCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const auto first = buffer.begin() + RecordSize * i;
    std::copy(first, first + RecordSize, loaded.Records[index].bytes.begin());
    loaded.RecordOffsets[index] = RecordSize * i;
  }
  loaded.Identity = file.Identity();
  return loaded;
}

namespace {

bool NameIsText(const WeaponRecord& record) {
  const auto first = record.bytes.begin() + Layout::NameOffset;
  const auto end = std::find(first, first + Layout::NameWidth, std::uint8_t{0});
  if (end == first || end == first + Layout::NameWidth) return false;
  return std::none_of(first, end, [](std::uint8_t byte) { return byte < 0x20 || byte == 0x7F; });
}

}  // namespace

bool NamesAreText(const std::vector<WeaponRecord>& records) {
  const auto text = std::count_if(records.begin(), records.end(), NameIsText);
  return static_cast<std::size_t>(text) * 2 >= records.size();
}

Phrase NotItemFileText(std::string_view name) {
  return {
      TARVOSS_SHOWN("ItemFile", "%1 is not an item file: most of its weapon names are not text"),
      {std::string(name)}};
}

Result<ItemFile, LoadError> LoadItemFile(const std::filesystem::path& path) {
  const auto file = OpenItemFile(path);
  if (!file) return file.error();
  return ReadItemFile(file.value());
}

}  // namespace tarvoss
