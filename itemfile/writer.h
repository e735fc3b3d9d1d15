#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tarvoss {

enum class WriteResult {
  Written,
  CannotOpen,   // missing, read-only, locked, or not a regular file
  OutsideFile,  // the field's bytes would lie past the file's end: never extend it
  TooLong,      // a text longer than its field
  Failed,       // positioning, writing or closing failed
};

// The fixed phrase a message puts before the path, e.g.
// "unable to open file for writing ". Empty for Written.
std::string_view WriteResultPhrase(WriteResult result);

// Each writer opens the existing file for reading and writing (never
// creating or truncating it), writes only its own bytes at
// recordOffset + fieldOffset, and closes it.
[[nodiscard]] WriteResult WriteIntField(const std::filesystem::path& path,
                                        std::int32_t recordOffset, std::int32_t fieldOffset,
                                        std::int32_t value);
[[nodiscard]] WriteResult WriteFloatField(const std::filesystem::path& path,
                                          std::int32_t recordOffset, std::int32_t fieldOffset,
                                          float value);
// Writes the raw single-byte text and one zero byte when it is shorter than
// the Object field; a text of exactly the field's width is written without
// terminator. Nothing is ever written past the field.
[[nodiscard]] WriteResult WriteTextField(const std::filesystem::path& path,
                                         std::int32_t recordOffset, std::int32_t fieldOffset,
                                         std::string_view raw);

}  // namespace tarvoss
