/*
 * Keeps, for each weapon and field, what stands in place of the record's value, and tells what
 * shows, what waits and what a save would write. Hold has to come first: it makes cells_ as long
 * as records_, so that one weapon index serves both vectors. SideOf takes a cell's state out for a
 * history step and SetSide puts one back, deciding there whether the value counts as pending.
 * ChangesOf turns pending values into field changes or returns the first refusal.
 */
#include "ui/weaponcells.h"

#include <algorithm>

#include "itemfile/fieldtexts.h"
#include "ui/language.h"
#include "ui/utf8text.h"

using tarvoss::Field;

namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }
// The field's number is its place in a weapon's cell array, so it must be below
// EditedFields.size(); the array's [] does not check it.
std::size_t At(Field field) { return static_cast<std::size_t>(field); }

QString RecordText(const tarvoss::WeaponRecord& record, Field field) {
  return FromUtf8(tarvoss::ExactText(record, field));
}

}  // namespace

void WeaponCells::Hold(std::vector<tarvoss::WeaponRecord> records,
                       std::vector<std::int32_t> offsets) {
  records_ = std::move(records);
  offsets_ = std::move(offsets);
  ClearCells();
}

void WeaponCells::ClearCells() { cells_.assign(records_.size(), {}); }

tarvoss::WeaponRecord& WeaponCells::RecordOf(int weapon) { return records_.at(At(weapon)); }

QString WeaponCells::WeaponName(int weapon) const {
  return FromUtf8(tarvoss::NameText(records_.at(At(weapon))));
}

const WeaponCells::CellState& WeaponCells::CellAt(int weapon, Field field) const {
  return cells_.at(At(weapon))[At(field)];
}

QString WeaponCells::ValueText(int weapon, Field field) const {
  const auto& pending = CellAt(weapon, field).pending;
  // CellAt has already thrown for a weapon index out of range, and cells_ is as long as records_,
  // so [] suffices for the record.
  return pending ? pending->text : RecordText(records_[At(weapon)], field);
}

bool WeaponCells::IsPending(int weapon, Field field) const {
  return CellAt(weapon, field).pending.has_value();
}

bool WeaponCells::HasPending(int weapon) const {
  const auto& cells = cells_.at(At(weapon));
  return std::any_of(cells.begin(), cells.end(), [](const CellState& c) { return c.pending; });
}

bool WeaponCells::HasPending() const { return !PendingWeapons().empty(); }

std::vector<int> WeaponCells::PendingWeapons() const {
  std::vector<int> weapons;
  for (int weapon = 0; weapon < WeaponCount(); ++weapon) {
    if (HasPending(weapon)) weapons.push_back(weapon);
  }
  return weapons;
}

QString WeaponCells::OriginOf(int weapon, Field field) const {
  const auto& pending = CellAt(weapon, field).pending;
  return pending ? pending->origin : QString();
}

const std::optional<WeaponCells::Conflict>& WeaponCells::ConflictAt(int weapon, Field field) const {
  return CellAt(weapon, field).conflict;
}

bool WeaponCells::HasConflicts(int weapon) const {
  const auto& cells = cells_.at(At(weapon));
  return std::any_of(cells.begin(), cells.end(), [](const CellState& c) { return c.conflict; });
}

std::vector<Cell> WeaponCells::ConflictCells() const {
  std::vector<Cell> cells;
  for (int weapon = 0; weapon < WeaponCount(); ++weapon) {
    for (Field field : tarvoss::SaveOrder) {
      if (ConflictAt(weapon, field)) cells.push_back({weapon, field});
    }
  }
  return cells;
}

std::vector<int> WeaponCells::UnsavedWeapons() const {
  std::vector<int> weapons;
  for (int weapon = 0; weapon < WeaponCount(); ++weapon) {
    if (HasPending(weapon) || HasConflicts(weapon)) weapons.push_back(weapon);
  }
  return weapons;
}

tarvoss::WeaponRecord WeaponCells::ShownRecord(int weapon) const {
  tarvoss::WeaponRecord shown = records_.at(At(weapon));
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    if (!IsPending(weapon, info.field)) continue;
    if (auto value = ValueOf(weapon, info.field)) {
      tarvoss::StoreField(shown, info.field, value.value());
    }
  }
  return shown;
}

tarvoss::Result<tarvoss::FieldValue, tarvoss::Phrase> WeaponCells::ValueOf(int weapon,
                                                                           Field field) const {
  const auto& pending = CellAt(weapon, field).pending;
  if (!pending) return tarvoss::StoredValue(records_[At(weapon)], field);
  // Taken before the text, so a value from a file is saved by its bits and not by way of its shown
  // text.
  if (pending->exact) return *pending->exact;
  return tarvoss::ConvertValueText(field, pending->text.toStdString());
}

WeaponCells::Side WeaponCells::Side::Held(const tarvoss::WeaponRecord& record, Field field) {
  return {{RecordText(record, field), tarvoss::StoredValue(record, field), {}}, {}, true};
}

WeaponCells::Side WeaponCells::SideOf(int weapon, Field field) const {
  const CellState& cell = CellAt(weapon, field);
  // A pending side is not held, so Rebase leaves its value alone when the file changes; a cell
  // with nothing pending gives a held one, which follows the file.
  Side side =
      cell.pending ? Side{*cell.pending, {}, false} : Side::Held(records_[At(weapon)], field);
  side.conflict = cell.conflict;
  return side;
}

void WeaponCells::SetSide(int weapon, Field field, const Side& side) {
  CellState& cell = cells_.at(At(weapon))[At(field)];
  const tarvoss::WeaponRecord& record = records_[At(weapon)];
  const PendingValue& value = side.value;
  // A value from a file by its bits; a text typed as it converts.
  const bool holds = value.exact
                         ? tarvoss::SameAsStored(record, field, *value.exact)
                         : tarvoss::TextStandsForStored(record, field, value.text.toStdString());
  // With 31.5 stored, a typed text that stands for 31.5 clears the pending value and its origin
  // with it. A text not taken for the stored value is kept, even one that does not convert;
  // ChangesOf refuses that later.
  if (holds) {
    cell.pending.reset();
  } else {
    cell.pending = value;
  }
  // Set in both cases: a conflict may stand beside the file's own value, which is why
  // UnsavedWeapons asks for conflicts as well as pending values.
  cell.conflict = side.conflict;
}

tarvoss::Result<std::vector<std::vector<tarvoss::FieldChange>>, WeaponCells::Refusal>
WeaponCells::ChangesOf(const std::vector<int>& weapons) const {
  std::vector<std::vector<tarvoss::FieldChange>> changes;
  // Nothing of a weapon is written while a mod's value waits for a decision.
  for (int weapon : weapons) {
    // This loop goes through all the weapons before any text is converted, so a conflict in the
    // last weapon is reported ahead of a bad number in the first.
    for (Field field : tarvoss::SaveOrder) {
      if (const auto& conflict = ConflictAt(weapon, field)) {
        // Without "Not Saving. ": an export refuses it too, in its own words.
        return Refusal{weapon, field,
                       tr("%1 of %2 conflicts with %3 (%4 there, %5 "
                          "here): take or keep it with the menu of its cell")
                           .arg(FromUtf8(tarvoss::InfoOf(field).name), WeaponName(weapon),
                                conflict->from, conflict->theirs, ValueText(weapon, field)),
                       false, true};
      }
    }
  }
  for (int weapon : weapons) {
    // A weapon with nothing pending gets an empty entry, so entry i belongs to weapons[i]. The
    // reference holds only until the next emplace_back, one turn of the loop later.
    std::vector<tarvoss::FieldChange>& record = changes.emplace_back();
    // A type field's text that is no choice of its list is refused before
    // any number, as the list shows it apart.
    std::vector<Field> order;
    for (Field field : tarvoss::SaveOrder) {
      if (!tarvoss::CodeTableOf(field).empty()) order.push_back(field);
    }
    for (Field field : tarvoss::SaveOrder) {
      if (tarvoss::CodeTableOf(field).empty()) order.push_back(field);
    }
    for (Field field : order) {
      if (!IsPending(weapon, field)) continue;
      auto converted = ValueOf(weapon, field);
      if (!converted) {
        const bool isCode = !tarvoss::CodeTableOf(field).empty();
        return Refusal{weapon, field, ShownText(converted.error()), isCode};
      }
      record.push_back({field, std::move(converted).value()});
    }
    // Written in the save's own order.
    std::stable_sort(record.begin(), record.end(), [](const auto& a, const auto& b) {
      // Undoes the order used for converting, where type fields went first. Each field here came
      // out of SaveOrder, so find never reaches the end.
      const auto place = [](Field f) {
        return std::find(tarvoss::SaveOrder.begin(), tarvoss::SaveOrder.end(), f) -
               tarvoss::SaveOrder.begin();
      };
      return place(a.field) < place(b.field);
    });
  }
  return changes;
}
