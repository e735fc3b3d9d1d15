#pragma once

#include <string>
#include <string_view>

#include "result.h"

namespace tarvoss {

// The item file's texts are single bytes of the Windows-1252 code page.
// Every byte value maps to one character and back: the five bytes the code
// page leaves undefined map to the C1 controls of the same value.
std::string DecodeWindows1252(std::string_view bytes);  // -> UTF-8

struct EncodeFailure {
  char32_t character;  // the first character the code page cannot hold (U+FFFD for bad UTF-8)
};

// One character as UTF-8, e.g. to name it in a message.
std::string Utf8Of(char32_t character);

// UTF-8 -> Windows-1252 bytes; never substitutes a character silently.
Result<std::string, EncodeFailure> EncodeWindows1252(std::string_view utf8);

}  // namespace tarvoss
