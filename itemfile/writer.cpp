#include "writer.h"

#include <array>
#include <fstream>
#include <span>
#include <system_error>

#include "bytes.h"
#include "layout.h"

namespace tarvoss {

namespace {

// The one way any value reaches the file: open the existing file, check the
// bytes lie inside it, put them there, and close it again.
WriteResult WriteBytesAt(const std::filesystem::path& path, std::int32_t recordOffset,
                         std::int32_t fieldOffset, std::span<const char> bytes) {
  if (recordOffset < 0 || fieldOffset < 0) return WriteResult::OutsideFile;
  const std::int64_t position = std::int64_t{recordOffset} + fieldOffset;

  // A pipe or device is no item file, and opening one could block.
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::is_regular_file(status)) return WriteResult::CannotOpen;

  // in|out opens an existing file only: it neither creates nor truncates.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!file.is_open()) return WriteResult::CannotOpen;

  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  if (!file || size < 0) return WriteResult::Failed;
  // Writing past the end would grow the file; a field that is not in the
  // file is refused instead.
  if (position + static_cast<std::int64_t>(bytes.size()) > size) return WriteResult::OutsideFile;

  file.seekp(static_cast<std::streamoff>(position), std::ios::beg);
  if (!file) return WriteResult::Failed;
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) return WriteResult::Failed;
  file.flush();
  if (!file) return WriteResult::Failed;
  file.close();
  if (file.fail()) return WriteResult::Failed;
  return WriteResult::Written;
}

std::array<char, 4> AsChars(const std::array<std::uint8_t, 4>& bytes) {
  std::array<char, 4> chars{};
  for (std::size_t i = 0; i < bytes.size(); ++i) chars[i] = static_cast<char>(bytes[i]);
  return chars;
}

}  // namespace

std::string_view WriteResultPhrase(WriteResult result) {
  switch (result) {
    case WriteResult::Written:
      return "";
    case WriteResult::CannotOpen:
      return "unable to open file for writing ";
    case WriteResult::OutsideFile:
      return "field lies past the end of file ";
    case WriteResult::TooLong:
      return "text too long for its field in file ";
    case WriteResult::Failed:
      return "unable to write to file ";
  }
  return "unable to write to file ";
}

WriteResult WriteIntField(const std::filesystem::path& path, std::int32_t recordOffset,
                          std::int32_t fieldOffset, std::int32_t value) {
  return WriteBytesAt(path, recordOffset, fieldOffset, AsChars(Int32Bytes(value)));
}

WriteResult WriteFloatField(const std::filesystem::path& path, std::int32_t recordOffset,
                            std::int32_t fieldOffset, float value) {
  return WriteBytesAt(path, recordOffset, fieldOffset, AsChars(Float32Bytes(value)));
}

WriteResult WriteTextField(const std::filesystem::path& path, std::int32_t recordOffset,
                           std::int32_t fieldOffset, std::string_view raw) {
  constexpr std::size_t width = Layout::ObjectWidth;
  if (raw.size() > width) return WriteResult::TooLong;
  // The text and its terminator, or just the text when it fills the field;
  // the field's bytes after the terminator keep their contents.
  std::array<char, width + 1> bytes{};
  raw.copy(bytes.data(), raw.size());
  const std::size_t count = raw.size() < width ? raw.size() + 1 : width;
  return WriteBytesAt(path, recordOffset, fieldOffset, std::span<const char>(bytes.data(), count));
}

}  // namespace tarvoss
