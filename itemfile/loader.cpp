#include "loader.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

namespace tarvoss {

std::string_view LoadErrorPhrase(LoadError error) {
  switch (error) {
    case LoadError::CannotOpen:
      return "unable to open file for reading ";
    case LoadError::TooShort:
      return "file too short to hold 35 weapon records ";
  }
  return "unable to open file for reading ";
}

Result<ItemFile, LoadError> LoadItemFile(const std::filesystem::path& path) {
  if (path.empty()) return LoadError::CannotOpen;

  // Opening a pipe or a device could wait forever for data; only a regular
  // file is an item file.
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::is_regular_file(status)) return LoadError::CannotOpen;

  std::ifstream file;
  // Unbuffered, so the stream asks the system for the weapon bytes only and
  // never reads ahead into the records after them.
  file.rdbuf()->pubsetbuf(nullptr, 0);
  file.open(path, std::ios::in | std::ios::binary);
  if (!file.is_open()) return LoadError::CannotOpen;

  std::array<char, WeaponBytes> buffer{};
  file.read(buffer.data(), WeaponBytes);
  // A record the file does not wholly hold has no defined content: refuse
  // the file rather than show invented bytes.
  if (file.gcount() != WeaponBytes) return LoadError::TooShort;

  ItemFile loaded;
  loaded.Records.resize(RecordCount);
  loaded.RecordOffsets.resize(RecordCount);
  for (int i = 0; i < RecordCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const auto first = buffer.begin() + RecordSize * i;
    std::transform(first, first + RecordSize, loaded.Records[index].Bytes.begin(),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    loaded.RecordOffsets[index] = RecordSize * i;
  }
  return loaded;
}

}  // namespace tarvoss
