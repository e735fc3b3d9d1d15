#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "layout.h"
#include "result.h"
#include "weaponrecord.h"

namespace tarvoss {

// Text-to-number conversion. Accepted: leading and trailing spaces, one sign,
// digits with an optional "." fraction (a lone "." is 0), an optional
// exponent whose letter alone is ignored ("1E" is 1). The decimal character
// is always ".". Anything else fails.
std::optional<std::int32_t> TextToInt32(std::string_view text);  // truncates, keeps low 32 bits
std::optional<float> TextToFloat32(std::string_view text);       // rounds to nearest

// "'%s' is not a valid floating point value"
std::string ConversionErrorMessage(std::string_view text);

// A value ready to be written: an int32, a float32, or raw single-byte text.
using FieldValue = std::variant<std::int32_t, float, std::string>;

// Converts the UTF-8 text of a field's control to the value a save writes.
// On failure returns the message the user is shown.
Result<FieldValue, std::string> ConvertFieldText(Field field, std::string_view text);

// The Windows-1252 bytes the Object field stores for the UTF-8 `text`, or
// the message saying why it cannot hold them, showing the text as `shown`
// (the window quotes it whole, the command line shortens a long one).
Result<FieldValue, std::string> ConvertObjectText(std::string_view text, std::string_view shown);

}  // namespace tarvoss
