#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "itemfile/layout.h"
#include "itemfile/phrase.h"
#include "itemfile/weaponrecord.h"
#include "os/result.h"

namespace tarvoss {

// `text` without the spaces around it: the blanks a number may stand
// between.
std::string_view TrimBlanks(std::string_view text);

// Text-to-float conversion, rounded to the nearest float. Accepted: leading
// and trailing spaces, one sign, digits with an optional "." fraction (at
// least one digit: a lone "." or "-." is no number), an optional exponent
// whose letter alone is ignored ("1E" is 1).
// The decimal character is always ".". Anything else fails.
std::optional<float> TextToFloat32(std::string_view text);
// The same form read to the nearest double.
std::optional<double> TextToDouble(std::string_view text);

// An integer field's text, taken only when it is a whole number exactly:
// blanks around, one sign, digits, and at most a `mark` followed by zeros
// ("25.0", as tables write an integer column). Refused: a fraction or an
// exponent (NotWhole: "7.9", "4E+01"), a mark followed by exactly three
// digits, which reads as a thousands separator ("2.600", "1.000"), values
// outside the int32 range, and text that is no number at all.
enum class WholeNumberProblem { NotANumber, NotWhole, Grouping, OutOfRange };
Result<std::int32_t, WholeNumberProblem> TextToWholeInt32(std::string_view text, char mark = '.');

// A value ready to be written: an int32, a float32, or raw single-byte text.
using FieldValue = std::variant<std::int32_t, float, std::string>;

// Converts the UTF-8 text of a field's control to the value a save writes:
// an integer field takes a whole number only (TextToWholeInt32), a float
// field any number of the accepted form, with "," for the point too. On failure returns the message
// the user is shown, which names the field.
Result<FieldValue, Phrase> ConvertFieldText(Field field, std::string_view text);

// The bytes the Object field stores for the UTF-8 `text`, in the code page
// in force, or
// the message saying why it cannot hold them, showing the text as `shown`
// (the window quotes it whole, the command line shortens a long one).
Result<FieldValue, Phrase> ConvertObjectText(std::string_view text, const Phrase& shown);

}  // namespace tarvoss
