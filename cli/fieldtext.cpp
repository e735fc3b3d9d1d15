#include "fieldtext.h"

#include "cp1252.h"
#include "format.h"
#include "valuetext.h"

namespace tarvoss::cli {

std::uint32_t BitsOf(const WeaponRecord& record, Field field) {
  return static_cast<std::uint32_t>(record.IntAt(OffsetOf(field)));
}

std::optional<std::string_view> CaptionOf(Field field, std::int32_t code) {
  const auto table = CodeTableOf(field);
  const auto row = RowOfCode(table, code);
  if (!row) return std::nullopt;
  return table[static_cast<std::size_t>(*row)].Caption;
}

std::string NameText(const WeaponRecord& record) { return DecodeWindows1252(record.Name()); }

std::string ValueText(const WeaponRecord& record, Field field) {
  switch (InfoOf(field).kind) {
    case FieldKind::Text:
      return DecodeWindows1252(record.Object());
    case FieldKind::Float32:
      return FloatText(BitsOf(record, field));
    case FieldKind::Int32:
      break;
  }
  return FieldText(record.Int(field));
}

std::string ReadableText(const WeaponRecord& record, Field field) {
  if (field == Field::Object) return Quoted(ValueText(record, field));
  if (const auto caption = CaptionOf(field, record.Int(field))) return std::string(*caption);
  return ValueText(record, field);
}

std::string JsonValue(const WeaponRecord& record, Field field) {
  switch (InfoOf(field).kind) {
    case FieldKind::Text:
      return JsonString(ValueText(record, field));
    case FieldKind::Float32:
      return JsonFloat(BitsOf(record, field));
    case FieldKind::Int32:
      break;
  }
  return ValueText(record, field);
}

}  // namespace tarvoss::cli
