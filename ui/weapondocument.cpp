#include "ui/weapondocument.h"

#include <algorithm>
#include <set>
#include <utility>

#include "itemfile/fieldtexts.h"
#include "itemfile/paths.h"
#include "itemfile/report.h"
#include "itemfile/textsafety.h"
#include "ui/language.h"
#include "ui/utf8text.h"
#include "ui/valuecommand.h"

using tarvoss::Field;
using Conflict = WeaponCells::Conflict;
using Side = WeaponCells::Side;

namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }

QString RecordText(const tarvoss::WeaponRecord& record, Field field) {
  return FromUtf8(tarvoss::ExactText(record, field));
}

QString FieldName(Field field) { return FromUtf8(tarvoss::InfoOf(field).name); }

// What a step of these edits is called: "Damage of Heavy Revolver",
// "3 values of Heavy Revolver", "5 values of 5 weapons".
QString NameOf(const WeaponDocument& document, const std::vector<WeaponDocument::Edit>& edits) {
  if (edits.empty()) return QString();
  std::set<int> weapons;
  for (const WeaponDocument::Edit& edit : edits) weapons.insert(edit.weapon);
  const QString weapon = document.Cells().WeaponName(edits.front().weapon);
  if (edits.size() == 1) {
    return WeaponDocument::tr("%1 of %2").arg(FieldName(edits.front().field), weapon);
  }
  const int values = static_cast<int>(edits.size());
  if (weapons.size() == 1) {
    return WeaponDocument::tr("%n value(s) of %1", "%1: a weapon's name", values).arg(weapon);
  }
  return WeaponDocument::tr("%n value(s) of %1", "%1: 2 weapons", values)
      .arg(WeaponDocument::tr("%n weapon(s)", "of: 3 values of 2 weapons",
                              static_cast<int>(weapons.size())));
}

// `record` with a cell's value as a save would write it; none when its
// pending text does not convert.
std::optional<tarvoss::WeaponRecord> WithValue(
    tarvoss::WeaponRecord record, Field field,
    const tarvoss::Result<tarvoss::FieldValue, tarvoss::Phrase>& value) {
  if (!value) return std::nullopt;
  tarvoss::StoreField(record, field, value.value());
  return record;
}

}  // namespace

WeaponDocument::WeaponDocument(QObject* parent) : QObject(parent) {}

WeaponDocument::~WeaponDocument() = default;

void WeaponDocument::Open(tarvoss::ItemFile file, const QString& name,
                          const std::filesystem::path& backup) {
  emit AboutToReset();
  undo_.clear();
  cells_.Hold(std::move(file.Records), std::move(file.RecordOffsets));
  name_ = name;
  baseline_.Follow(backup);
  emit BaselineChanged();
  emit Reset();
  emit PendingChanged();
}

void WeaponDocument::ReadTextsAgain() {
  emit AboutToReset();
  undo_.clear();
  cells_.ClearCells();
  emit Reset();
  emit PendingChanged();
}

void WeaponDocument::Push(std::vector<CellChange> cells, const QString& name) {
  // The stack takes ownership of the command and runs its redo() before push returns, so the
  // document has already changed and the signals have gone out when Push ends. Anything redo()
  // relies on, such as records_ after a save, must be updated beforehand.
  undo_.push(new ValueCommand(*this, std::move(cells), name));
}

bool WeaponDocument::Apply(const std::vector<Edit>& edits, const QString& name) {
  std::vector<NewValue> values;
  for (const Edit& edit : edits) values.push_back({edit, std::nullopt});
  return Put(values, name);
}

bool WeaponDocument::Put(const std::vector<NewValue>& values, const QString& name) {
  std::vector<CellChange> cells;
  std::vector<Edit> made;
  for (const auto& [edit, exact] : values) {
    if (edit.weapon < 0 || edit.weapon >= cells_.WeaponCount()) continue;
    const auto showing = WithValue(cells_.RecordOf(edit.weapon), edit.field,
                                   cells_.ValueOf(edit.weapon, edit.field));
    if (exact) {
      // A file's value changes nothing where the same value shows (a text
      // that only reads like it is no value).
      if (showing && tarvoss::SameAsStored(*showing, edit.field, *exact)) continue;
    } else if (edit.text == cells_.ValueText(edit.weapon, edit.field) ||
               (showing &&
                tarvoss::TextStandsForStored(*showing, edit.field, edit.text.toStdString()))) {
      // The value shown, perhaps typed another way ("06" for 6), changes
      // nothing; a text that does not convert is only its own text.
      continue;
    }
    // A value typed (or taken from a file) is the person's own: from no
    // mod, and it decides a conflict of its cell.
    cells.push_back({{edit.weapon, edit.field},
                     cells_.SideOf(edit.weapon, edit.field),
                     {{edit.text, exact, {}}, {}, false}});
    made.push_back(edit);
  }
  if (cells.empty()) return false;
  const QString what = NameOf(*this, made);
  Push(std::move(cells), name.isEmpty() ? what : QString(name).replace(QStringLiteral("%1"), what));
  return true;
}

bool WeaponDocument::Revert(const std::vector<Cell>& cells) {
  if (!CurrentBaseline().problem.isEmpty()) return false;
  std::vector<NewValue> values;
  for (const auto& [weapon, field] : cells) {
    if (weapon < 0 || At(weapon) >= CurrentBaseline().records.size()) continue;
    // The baseline's value exactly, as a file holds it.
    const tarvoss::WeaponRecord& from = CurrentBaseline().records[At(weapon)];
    values.push_back({{weapon, field, RecordText(from, field)}, tarvoss::StoredValue(from, field)});
  }
  if (values.empty()) return false;
  return Put(values, tr("Revert %1"));
}

std::optional<WeaponDocument::Refusal> WeaponDocument::Adjust(const std::vector<Cell>& cells,
                                                              tarvoss::AdjustKind kind,
                                                              double amount) {
  std::vector<Edit> edits;
  for (const auto& [weapon, field] : cells) {
    if (weapon < 0 || weapon >= cells_.WeaponCount()) continue;
    const tarvoss::FieldInfo& info = tarvoss::InfoOf(field);
    if (info.kind == tarvoss::FieldKind::Text || !tarvoss::CodeTableOf(field).empty()) continue;
    // A pending text that is no number has no value to adjust.
    if (const auto value = cells_.ValueOf(weapon, field); !value) {
      return Refusal{weapon, field, ShownText(value.error()), false};
    }
    auto text = tarvoss::AdjustedText(cells_.ShownRecord(weapon), field, kind, amount);
    if (!text) return Refusal{weapon, field, ShownText(text.error()), false};
    edits.push_back({weapon, field, FromUtf8(text.value().text)});
  }
  Apply(edits, tr("Adjust %1"));
  return std::nullopt;
}

bool WeaponDocument::Discard(const std::vector<int>& weapons) {
  std::vector<CellChange> cells;
  std::set<int> changed;
  for (int weapon : weapons) {
    if (weapon < 0 || weapon >= cells_.WeaponCount()) continue;
    for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
      // Conflicts go too: what the mod would change is not taken.
      if (!cells_.IsPending(weapon, info.field) && !cells_.ConflictAt(weapon, info.field)) continue;
      cells.push_back({{weapon, info.field},
                       cells_.SideOf(weapon, info.field),
                       Side::Held(cells_.RecordOf(weapon), info.field)});
      changed.insert(weapon);
    }
  }
  if (cells.empty()) return false;
  Push(std::move(cells),
       changed.size() == 1
           ? tr("Discard Changes to %1").arg(cells_.WeaponName(*changed.begin()))
           : tr("Discard Changes to %n weapon(s)", nullptr, static_cast<int>(changed.size())));
  return true;
}

tarvoss::Result<WeaponDocument::Merged, QString> WeaponDocument::Merge(const tarvoss::Patch& patch,
                                                                       const QString& from,
                                                                       const QString& step) {
  Merged merged;
  std::vector<CellChange> cells;
  std::set<int> weapons;
  const QString base = FromUtf8(tarvoss::FileNamePart(patch.a));
  std::ptrdiff_t renames = 0;
  // The values as a save would write them.
  std::vector<tarvoss::WeaponRecord> shown;
  for (int weapon = 0; weapon < cells_.WeaponCount(); ++weapon)
    shown.push_back(cells_.ShownRecord(weapon));
  for (const tarvoss::RecordMeeting& met : tarvoss::MeetPatch(patch, cells_.GetRecords(), shown)) {
    const tarvoss::RecordPatch& record = *met.record;
    const int weapon = record.index;
    const tarvoss::WeaponRecord& file = cells_.GetRecords()[At(weapon)];
    const QString heading = ShownText(tarvoss::RecordHeading(weapon, file));
    // Another weapon moved here: none of it is taken, its rename included.
    if (met.movedFrom) {
      merged.moved.push_back(ShownText(tarvoss::MovedText(
          weapon, file, *record.newName, tarvoss::FileNamePart(patch.b), *met.movedFrom)));
      continue;
    }
    if (met.otherWeapon) {
      merged.otherWeapons.push_back(
          tr("%1 is %2 in %3").arg(heading, FromUtf8(tarvoss::Quoted(record.name)), base));
      continue;
    }
    for (const auto& [offered, meetsShown] : met.values) {
      const tarvoss::ValueChange& change = *offered;
      const Field field = change.field;
      if (cells_.ConflictAt(weapon, field)) {
        return tr("%1 of %2 still conflicts with %3: take or keep it first (the menu of its "
                  "cell in View, All Weapons), then bring in %4")
            .arg(FieldName(field), cells_.WeaponName(weapon),
                 cells_.ConflictAt(weapon, field)->from, from);
      }
      // A pending text that does not convert is the person's, never
      // replaced, so it conflicts.
      tarvoss::Meeting meeting = meetsShown;
      if (!cells_.ValueOf(weapon, field)) meeting = tarvoss::Meeting::Conflicts;
      const auto textOf = [&](const tarvoss::FieldValue& value) {
        tarvoss::WeaponRecord scratch = file;
        tarvoss::StoreField(scratch, field, value);
        return RecordText(scratch, field);
      };
      const Side now = cells_.SideOf(weapon, field);
      switch (meeting) {
        case tarvoss::Meeting::Done:
          ++merged.already;
          continue;
        case tarvoss::Meeting::Takes:
          // The mod's value exactly, whether or not it could be typed.
          cells.push_back({{weapon, field}, now, {{textOf(change.b), change.b, from}, {}, false}});
          ++merged.taken;
          weapons.insert(weapon);
          break;
        case tarvoss::Meeting::Conflicts:
          Side marked = now;
          marked.conflict = Conflict{textOf(change.a), textOf(change.b), from, change.b};
          cells.push_back({{weapon, field}, now, std::move(marked)});
          ++merged.conflicts;
          break;
      }
    }
    // Renames first, so that no record's other lines hide one.
    const tarvoss::LeftAloneTexts& left = met.left;
    if (left.rename) {
      merged.leftAlone.insert(merged.leftAlone.begin() + renames++,
                              heading + QLatin1Char(' ') + ShownText(*left.rename));
    }
    for (const tarvoss::Phrase& text : left.others) {
      merged.leftAlone.push_back(heading + QLatin1Char(' ') + ShownText(text));
    }
  }
  if (patch.rest) merged.leftAlone.push_back(ShownText(*patch.rest));
  merged.weapons.assign(weapons.begin(), weapons.end());
  if (!cells.empty()) Push(std::move(cells), step);
  return merged;
}

bool WeaponDocument::Decide(const std::vector<Cell>& cells, bool take) {
  std::vector<CellChange> changes;
  std::vector<Edit> decided;
  for (const auto& [weapon, field] : cells) {
    if (weapon < 0 || weapon >= cells_.WeaponCount() || !cells_.ConflictAt(weapon, field)) continue;
    const Side now = cells_.SideOf(weapon, field);
    const Conflict& conflict = *now.conflict;
    Side after = now;
    if (take) after = {{conflict.theirs, conflict.theirsValue, conflict.from}, {}, false};
    after.conflict.reset();
    decided.push_back({weapon, field, after.value.text});
    changes.push_back({{weapon, field}, now, std::move(after)});
  }
  if (changes.empty()) return false;
  Push(std::move(changes), (take ? tr("Take %1") : tr("Keep %1")).arg(NameOf(*this, decided)));
  return true;
}

void WeaponDocument::TakeSaved(const std::vector<int>& weapons,
                               const std::vector<std::vector<tarvoss::FieldChange>>& changes) {
  // The records now hold what was written; the step put in the history
  // shows those values (taking the pending ones away), and its undo the
  // values from before.
  std::vector<CellChange> cells;
  for (std::size_t i = 0; i < weapons.size() && i < changes.size(); ++i) {
    const int weapon = weapons[i];
    tarvoss::WeaponRecord& record = cells_.RecordOf(weapon);
    const tarvoss::WeaponRecord before = record;
    for (const tarvoss::FieldChange& change : changes[i]) {
      tarvoss::StoreField(record, change.field, change.value);
    }
    for (const tarvoss::FieldChange& change : changes[i]) {
      cells.push_back({{weapon, change.field},
                       Side::Held(before, change.field),
                       Side::Held(record, change.field)});
    }
  }
  if (cells.empty()) return;
  const QString name = weapons.size() == 1
                           ? tr("Save of %1").arg(cells_.WeaponName(weapons.front()))
                           : tr("Save of %n weapon(s)", nullptr, static_cast<int>(weapons.size()));
  Push(std::move(cells), name);
}

WeaponDocument::TakenIn WeaponDocument::TakeIn(tarvoss::ItemFile fresh) {
  TakenIn taken;
  for (int weapon = 0; weapon < cells_.WeaponCount(); ++weapon) {
    const tarvoss::WeaponRecord& now = fresh.Records.at(At(weapon));
    if (now == cells_.RecordOf(weapon)) continue;
    taken.changed = true;
    taken.changedWeapons.push_back(weapon);
    // What shows stays as it is: the values typed, and the others as the
    // file now has them.
    std::vector<std::pair<Field, QString>> typed;
    for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
      if (cells_.IsPending(weapon, info.field))
        typed.emplace_back(info.field, cells_.ValueText(weapon, info.field));
    }
    // Each value the file changed is the file's side of its cell in every
    // step from now on: no undo or redo brings back the one it replaced.
    for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
      if (tarvoss::SameAsStored(cells_.RecordOf(weapon), info.field,
                                tarvoss::StoredValue(now, info.field))) {
        continue;
      }
      const Side held = Side::Held(now, info.field);
      for (int step = 0; step < undo_.count(); ++step) {
        // Every step on the stack is one of ours, made here.
        auto* command = const_cast<QUndoCommand*>(undo_.command(step));
        static_cast<ValueCommand*>(command)->Rebase({weapon, info.field}, held);
      }
    }
    cells_.RecordOf(weapon) = now;
    // Pending values the record now holds are pending no more.
    for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
      if (cells_.IsPending(weapon, info.field))
        cells_.SetSide(weapon, info.field, cells_.SideOf(weapon, info.field));
    }
    // Told only when the file now differs from what was typed.
    const bool kept = std::any_of(typed.begin(), typed.end(), [&](const auto& cell) {
      return cells_.IsPending(weapon, cell.first);
    });
    if (kept) taken.changedUnderEdits.push_back(weapon);
    emit WeaponChanged(weapon);
  }
  if (taken.changed) {
    if (ComparesWithBackup()) ReadBaseline();
    emit PendingChanged();
  }
  return taken;
}

void WeaponDocument::ReadBaseline() {
  baseline_.Read();
  emit BaselineChanged();
}

std::optional<QString> WeaponDocument::CompareWith(const std::filesystem::path& path) {
  auto refused = baseline_.CompareWith(path);
  if (!refused) emit BaselineChanged();
  return refused;
}
