// The text and number conversions: any text into every field's conversion,
// and any 32 bits of a numeric field through the text the window and list
// show and back, which must give the same bits (NaNs, infinities, negative
// zero and subnormal numbers included). A value converted from any text
// reads back from its shown text too.

#include <cstring>
#include <string>
#include <string_view>

#include "fuzzsupport.h"
#include "itemfile/fieldedit.h"
#include "itemfile/fieldtexts.h"
#include "itemfile/valueinput.h"
#include "itemfile/valuetext.h"

using namespace tarvoss;
using namespace tarvoss::fuzz;

namespace {

void CheckSameBits(const WeaponRecord& record, Field field, const std::string& shown,
                   const Result<FieldValue, Phrase>& converted, const char* by) {
  const std::string what = std::string(by) + ", " + std::string(InfoOf(field).name) + ": " + shown;
  Check(converted.ok(), "every shown value converts", what);
  WeaponRecord back = record;
  back.SetIntAt(OffsetOf(field), ~record.IntAt(OffsetOf(field)));
  StoreField(back, field, converted.value());
  Check(BitsOf(back, field) == BitsOf(record, field), "every shown value reads back to its bits",
        what + " from " + Hex32(BitsOf(record, field)) + " gave " + Hex32(BitsOf(back, field)));
}

// A numeric field's stored bits read back from its shown text: by the
// tool (set, apply) always, by the window whenever the value is a number
// (it takes no Infinity or NaN).
void CheckShownReadsBack(const WeaponRecord& record, Field field) {
  const std::string shown = ExactText(record, field);
  CheckSameBits(record, field, shown, ConvertValue(field, shown, record), "tool");
  if (InfoOf(field).kind != FieldKind::Float32 || IsFiniteBits(BitsOf(record, field))) {
    CheckSameBits(record, field, shown, ConvertFieldText(field, shown), "window");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  WeaponRecord record;
  if (size >= 4) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, data, 4);
    for (const FieldInfo& info : EditedFields) {
      if (info.kind == FieldKind::Text) continue;
      record.SetIntAt(OffsetOf(info.field), static_cast<std::int32_t>(bits));
      CheckShownReadsBack(record, info.field);
    }
  }
  for (const FieldInfo& info : EditedFields) {
    if (info.kind == FieldKind::Text) {
      const auto converted = ConvertObjectText(text, std::string(text));
      if (!converted) continue;
      StoreField(record, info.field, converted.value());
      const std::string shown = ExactText(record, info.field);
      const auto again = ConvertObjectText(shown, Phrase(shown));
      const FieldValue stored{record.TextAt(Layout::ObjectOffset, Layout::ObjectWidth)};
      Check(again.ok() && again.value() == stored, "a stored Object reads back", shown);
      continue;
    }
    const auto converted = ConvertFieldText(info.field, text);
    if (converted) {
      StoreField(record, info.field, converted.value());
      CheckShownReadsBack(record, info.field);
    }
  }
  (void)TextToFloat32(text);
  for (const char mark : {'.', ','}) {
    const auto whole = TextToWholeInt32(text, mark);
    if (whole) {
      const auto again = TextToWholeInt32(FieldText(whole.value()), mark);
      Check(again.ok() && again.value() == whole.value(), "a whole number reads back",
            FieldText(whole.value()));
    }
  }
  return 0;
}
