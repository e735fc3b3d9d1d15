#include "ui/weapondocument.h"

#include <QUndoCommand>
#include <algorithm>
#include <set>
#include <utility>

#include "itemfile/fieldtexts.h"
#include "itemfile/paths.h"
#include "itemfile/report.h"
#include "itemfile/textsafety.h"
#include "ui/filepath.h"
#include "ui/language.h"
#include "ui/utf8text.h"

using tarvoss::Field;

namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }
std::size_t At(Field field) { return static_cast<std::size_t>(field); }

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
  const QString weapon = document.WeaponName(edits.front().weapon);
  if (edits.size() == 1)
    return QStringLiteral("%1 of %2").arg(FieldName(edits.front().field), weapon);
  if (weapons.size() == 1) return QStringLiteral("%1 values of %2").arg(edits.size()).arg(weapon);
  return QStringLiteral("%1 values of %2 weapons").arg(edits.size()).arg(weapons.size());
}

// `record` with a cell's value as a save would write it; none when its
// pending text does not convert.
std::optional<tarvoss::WeaponRecord> WithValue(
    tarvoss::WeaponRecord record, Field field,
    const tarvoss::Result<tarvoss::FieldValue, std::string>& value) {
  if (!value) return std::nullopt;
  tarvoss::StoreField(record, field, value.value());
  return record;
}

// The baseline `path` gives: its records, or why there are none; `chosen`
// when it was chosen with CompareWith, not the backup.
WeaponDocument::Baseline BaselineOf(const std::filesystem::path& path, bool chosen) {
  WeaponDocument::Baseline baseline;
  baseline.path = path;
  baseline.name = FromUtf8(tarvoss::FileNamePart(TextOfPath(path).toStdString()));
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    baseline.problem = chosen ? QStringLiteral("Not compared: %1 is not there").arg(baseline.name)
                              : QStringLiteral("No backup %1 to compare with").arg(baseline.name);
  } else if (auto loaded = tarvoss::LoadItemFile(path)) {
    baseline.records = std::move(loaded.value().Records);
  } else {
    const QString phrase = ShownPhrase(tarvoss::LoadErrorPhrase(loaded.error()));
    baseline.problem =
        chosen ? QStringLiteral("Not compared: %1%2").arg(phrase, baseline.name)
               : QStringLiteral("Not compared with the backup: %1%2").arg(phrase, baseline.name);
  }
  return baseline;
}

}  // namespace

// What one step changes in a cell: its whole side before and after.
// Whole states, not differences, so a step stays right whatever the file
// came to hold in between: after a save, a side that was the file's value
// shows as the value pending; after another program's change, a side that
// was the file's value becomes the file's new one (Rebase).
struct WeaponDocument::CellChange {
  Cell cell;
  Side before;
  Side after;
};

// One step of the history.
class WeaponDocument::ValueCommand : public QUndoCommand {
 public:
  ValueCommand(WeaponDocument& document, std::vector<CellChange> cells, const QString& name)
      : QUndoCommand(name), document_(document), cells_(std::move(cells)) {}

  void redo() override { Set(&CellChange::after); }
  void undo() override { Set(&CellChange::before); }

  // The file's value of a cell is now `held`'s: the sides that were the
  // file's value take it.
  void Rebase(const Cell& cell, const Side& held) {
    for (CellChange& change : cells_) {
      if (change.cell != cell) continue;
      for (Side* side : {&change.before, &change.after}) {
        if (side->held) {
          side->value.text = held.value.text;
          side->value.exact = held.value.exact;
        }
      }
    }
  }

 private:
  void Set(Side CellChange::*side) {
    std::set<int> weapons;
    for (const CellChange& change : cells_) {
      document_.SetSide(change.cell.weapon, change.cell.field, change.*side);
      weapons.insert(change.cell.weapon);
    }
    for (int weapon : weapons) emit document_.WeaponChanged(weapon);
    emit document_.PendingChanged();
  }

  WeaponDocument& document_;
  std::vector<CellChange> cells_;
};

WeaponDocument::WeaponDocument(QObject* parent) : QObject(parent) {}

WeaponDocument::~WeaponDocument() = default;

void WeaponDocument::Open(tarvoss::ItemFile file, const std::filesystem::path& path) {
  emit AboutToReset();
  undo_.clear();
  records_ = std::move(file.Records);
  offsets_ = std::move(file.RecordOffsets);
  identity_ = file.Identity;
  defPath_ = path;
  backupPath_ = BackupFileOf(path);
  defFileName_ = TextOfPath(defPath_);
  backupFileName_ = TextOfPath(backupPath_);
  cells_.assign(records_.size(), {});
  comparedWith_.reset();
  ReadBaseline();
  emit Reset();
  emit PendingChanged();
}

void WeaponDocument::ReadTextsAgain() {
  emit AboutToReset();
  undo_.clear();
  cells_.assign(records_.size(), {});
  emit Reset();
  emit PendingChanged();
}

QString WeaponDocument::DefName() const {
  return FromUtf8(tarvoss::FileNamePart(defFileName_.toStdString()));
}

QString WeaponDocument::BackupName() const {
  return FromUtf8(tarvoss::FileNamePart(backupFileName_.toStdString()));
}

QString WeaponDocument::WeaponName(int weapon) const {
  return FromUtf8(tarvoss::NameText(records_.at(At(weapon))));
}

const WeaponDocument::CellState& WeaponDocument::CellAt(int weapon, Field field) const {
  return cells_.at(At(weapon))[At(field)];
}

QString WeaponDocument::ValueText(int weapon, Field field) const {
  const auto& pending = CellAt(weapon, field).pending;
  return pending ? pending->text : RecordText(records_[At(weapon)], field);
}

bool WeaponDocument::IsPending(int weapon, Field field) const {
  return CellAt(weapon, field).pending.has_value();
}

bool WeaponDocument::HasPending(int weapon) const {
  const auto& cells = cells_.at(At(weapon));
  return std::any_of(cells.begin(), cells.end(), [](const CellState& c) { return c.pending; });
}

bool WeaponDocument::HasPending() const { return !PendingWeapons().empty(); }

std::vector<int> WeaponDocument::PendingWeapons() const {
  std::vector<int> weapons;
  for (int weapon = 0; weapon < WeaponCount(); ++weapon) {
    if (HasPending(weapon)) weapons.push_back(weapon);
  }
  return weapons;
}

QString WeaponDocument::OriginOf(int weapon, Field field) const {
  const auto& pending = CellAt(weapon, field).pending;
  return pending ? pending->origin : QString();
}

const std::optional<WeaponDocument::Conflict>& WeaponDocument::ConflictAt(int weapon,
                                                                          Field field) const {
  return CellAt(weapon, field).conflict;
}

bool WeaponDocument::HasConflicts(int weapon) const {
  const auto& cells = cells_.at(At(weapon));
  return std::any_of(cells.begin(), cells.end(), [](const CellState& c) { return c.conflict; });
}

std::vector<Cell> WeaponDocument::ConflictCells() const {
  std::vector<Cell> cells;
  for (int weapon = 0; weapon < WeaponCount(); ++weapon) {
    for (Field field : tarvoss::SaveOrder) {
      if (ConflictAt(weapon, field)) cells.push_back({weapon, field});
    }
  }
  return cells;
}

std::vector<int> WeaponDocument::UnsavedWeapons() const {
  std::vector<int> weapons;
  for (int weapon = 0; weapon < WeaponCount(); ++weapon) {
    if (HasPending(weapon) || HasConflicts(weapon)) weapons.push_back(weapon);
  }
  return weapons;
}

tarvoss::WeaponRecord WeaponDocument::ShownRecord(int weapon) const {
  tarvoss::WeaponRecord shown = records_.at(At(weapon));
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
    if (!IsPending(weapon, info.field)) continue;
    if (auto value = ValueOf(weapon, info.field)) {
      tarvoss::StoreField(shown, info.field, value.value());
    }
  }
  return shown;
}

tarvoss::Result<tarvoss::FieldValue, std::string> WeaponDocument::ValueOf(int weapon,
                                                                          Field field) const {
  const auto& pending = CellAt(weapon, field).pending;
  if (!pending) return tarvoss::StoredValue(records_[At(weapon)], field);
  if (pending->exact) return *pending->exact;
  return tarvoss::ConvertValueText(field, pending->text.toStdString());
}

WeaponDocument::Side WeaponDocument::Side::Held(const tarvoss::WeaponRecord& record, Field field) {
  return {{RecordText(record, field), tarvoss::StoredValue(record, field), {}}, {}, true};
}

WeaponDocument::Side WeaponDocument::SideOf(int weapon, Field field) const {
  const CellState& cell = CellAt(weapon, field);
  Side side =
      cell.pending ? Side{*cell.pending, {}, false} : Side::Held(records_[At(weapon)], field);
  side.conflict = cell.conflict;
  return side;
}

void WeaponDocument::SetSide(int weapon, Field field, const Side& side) {
  CellState& cell = cells_.at(At(weapon))[At(field)];
  const tarvoss::WeaponRecord& record = records_[At(weapon)];
  const PendingValue& value = side.value;
  // A value from a file by its bits; a text typed as it converts.
  const bool holds = value.exact
                         ? tarvoss::SameAsStored(record, field, *value.exact)
                         : tarvoss::TextStandsForStored(record, field, value.text.toStdString());
  if (holds) {
    cell.pending.reset();
  } else {
    cell.pending = value;
  }
  cell.conflict = side.conflict;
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
    if (edit.weapon < 0 || edit.weapon >= WeaponCount()) continue;
    const auto showing =
        WithValue(records_[At(edit.weapon)], edit.field, ValueOf(edit.weapon, edit.field));
    if (exact) {
      // A file's value changes nothing where the same value shows (a text
      // that only reads like it is no value).
      if (showing && tarvoss::SameAsStored(*showing, edit.field, *exact)) continue;
    } else if (edit.text == ValueText(edit.weapon, edit.field) ||
               (showing &&
                tarvoss::TextStandsForStored(*showing, edit.field, edit.text.toStdString()))) {
      // The value shown, perhaps typed another way ("06" for 6), changes
      // nothing; a text that does not convert is only its own text.
      continue;
    }
    // A value typed (or taken from a file) is the person's own: from no
    // mod, and it decides a conflict of its cell.
    cells.push_back({{edit.weapon, edit.field},
                     SideOf(edit.weapon, edit.field),
                     {{edit.text, exact, {}}, {}, false}});
    made.push_back(edit);
  }
  if (cells.empty()) return false;
  const QString what = NameOf(*this, made);
  undo_.push(
      new ValueCommand(*this, std::move(cells),
                       name.isEmpty() ? what : QString(name).replace(QStringLiteral("%1"), what)));
  return true;
}

bool WeaponDocument::Revert(const std::vector<Cell>& cells) {
  if (!baseline_.problem.isEmpty()) return false;
  std::vector<NewValue> values;
  for (const auto& [weapon, field] : cells) {
    if (weapon < 0 || At(weapon) >= baseline_.records.size()) continue;
    // The baseline's value exactly, as a file holds it.
    const tarvoss::WeaponRecord& from = baseline_.records[At(weapon)];
    values.push_back({{weapon, field, RecordText(from, field)}, tarvoss::StoredValue(from, field)});
  }
  if (values.empty()) return false;
  return Put(values, QStringLiteral("Revert %1"));
}

std::optional<WeaponDocument::Refusal> WeaponDocument::Adjust(const std::vector<Cell>& cells,
                                                              tarvoss::AdjustKind kind,
                                                              double amount) {
  std::vector<Edit> edits;
  for (const auto& [weapon, field] : cells) {
    if (weapon < 0 || weapon >= WeaponCount()) continue;
    const tarvoss::FieldInfo& info = tarvoss::InfoOf(field);
    if (info.kind == tarvoss::FieldKind::Text || !tarvoss::CodeTableOf(field).empty()) continue;
    // A pending text that is no number has no value to adjust.
    if (const auto value = ValueOf(weapon, field); !value) {
      return Refusal{weapon, field, FromUtf8(value.error()), false};
    }
    auto text = tarvoss::AdjustedText(ShownRecord(weapon), field, kind, amount);
    if (!text) return Refusal{weapon, field, FromUtf8(text.error()), false};
    edits.push_back({weapon, field, FromUtf8(text.value().text)});
  }
  Apply(edits, QStringLiteral("Adjust %1"));
  return std::nullopt;
}

bool WeaponDocument::Discard(const std::vector<int>& weapons) {
  std::vector<CellChange> cells;
  std::set<int> changed;
  for (int weapon : weapons) {
    if (weapon < 0 || weapon >= WeaponCount()) continue;
    for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
      // Conflicts go too: what the mod would change is not taken.
      if (!IsPending(weapon, info.field) && !ConflictAt(weapon, info.field)) continue;
      cells.push_back({{weapon, info.field},
                       SideOf(weapon, info.field),
                       Side::Held(records_[At(weapon)], info.field)});
      changed.insert(weapon);
    }
  }
  if (cells.empty()) return false;
  const QString what = changed.size() == 1 ? WeaponName(*changed.begin())
                                           : QStringLiteral("%1 weapons").arg(changed.size());
  undo_.push(
      new ValueCommand(*this, std::move(cells), QStringLiteral("Discard Changes to %1").arg(what)));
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
  for (int weapon = 0; weapon < WeaponCount(); ++weapon) shown.push_back(ShownRecord(weapon));
  for (const tarvoss::RecordMeeting& met : tarvoss::MeetPatch(patch, records_, shown)) {
    const tarvoss::RecordPatch& record = *met.record;
    const int weapon = record.index;
    const tarvoss::WeaponRecord& file = records_[At(weapon)];
    const QString heading = FromUtf8(tarvoss::RecordHeading(weapon, file));
    // Another weapon moved here: none of it is taken, its rename included.
    if (met.movedFrom) {
      merged.moved.push_back(FromUtf8(tarvoss::MovedText(
          weapon, file, *record.newName, tarvoss::FileNamePart(patch.b), *met.movedFrom)));
      continue;
    }
    if (met.otherWeapon) {
      merged.otherWeapons.push_back(
          QStringLiteral("%1 is %2 in %3")
              .arg(heading, FromUtf8(tarvoss::Quoted(record.name)), base));
      continue;
    }
    for (const auto& [offered, meetsShown] : met.values) {
      const tarvoss::ValueChange& change = *offered;
      const Field field = change.field;
      if (ConflictAt(weapon, field)) {
        return QStringLiteral(
                   "%1 of %2 still conflicts with %3: take or keep it first (the menu of its "
                   "cell in View, All Weapons), then bring in %4")
            .arg(FieldName(field), WeaponName(weapon), ConflictAt(weapon, field)->from, from);
      }
      // A pending text that does not convert is the person's, never
      // replaced, so it conflicts.
      tarvoss::Meeting meeting = meetsShown;
      if (!ValueOf(weapon, field)) meeting = tarvoss::Meeting::Conflicts;
      const auto textOf = [&](const tarvoss::FieldValue& value) {
        tarvoss::WeaponRecord scratch = file;
        tarvoss::StoreField(scratch, field, value);
        return RecordText(scratch, field);
      };
      const Side now = SideOf(weapon, field);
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
                              heading + QLatin1Char(' ') + FromUtf8(*left.rename));
    }
    for (const std::string& text : left.others) {
      merged.leftAlone.push_back(heading + QLatin1Char(' ') + FromUtf8(text));
    }
  }
  if (patch.rest) merged.leftAlone.push_back(FromUtf8(*patch.rest));
  merged.weapons.assign(weapons.begin(), weapons.end());
  if (!cells.empty()) undo_.push(new ValueCommand(*this, std::move(cells), step));
  return merged;
}

bool WeaponDocument::Decide(const std::vector<Cell>& cells, bool take) {
  std::vector<CellChange> changes;
  std::vector<Edit> decided;
  for (const auto& [weapon, field] : cells) {
    if (weapon < 0 || weapon >= WeaponCount() || !ConflictAt(weapon, field)) continue;
    const Side now = SideOf(weapon, field);
    const Conflict& conflict = *now.conflict;
    Side after = now;
    if (take) after = {{conflict.theirs, conflict.theirsValue, conflict.from}, {}, false};
    after.conflict.reset();
    decided.push_back({weapon, field, after.value.text});
    changes.push_back({{weapon, field}, now, std::move(after)});
  }
  if (changes.empty()) return false;
  undo_.push(new ValueCommand(
      *this, std::move(changes),
      (take ? QStringLiteral("Take %1") : QStringLiteral("Keep %1")).arg(NameOf(*this, decided))));
  return true;
}

tarvoss::Result<std::vector<std::vector<tarvoss::FieldChange>>, WeaponDocument::Refusal>
WeaponDocument::ChangesOf(const std::vector<int>& weapons) const {
  std::vector<std::vector<tarvoss::FieldChange>> changes;
  // Nothing of a weapon is written while a mod's value waits for a decision.
  for (int weapon : weapons) {
    for (Field field : tarvoss::SaveOrder) {
      if (const auto& conflict = ConflictAt(weapon, field)) {
        return Refusal{weapon, field,
                       QStringLiteral("Not Saving. %1 of %2 conflicts with %3 (%4 there, %5 "
                                      "here): take or keep it with the menu of its cell")
                           .arg(FieldName(field), WeaponName(weapon), conflict->from,
                                conflict->theirs, ValueText(weapon, field)),
                       false, true};
      }
    }
  }
  for (int weapon : weapons) {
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
        return Refusal{weapon, field, FromUtf8(converted.error()), isCode};
      }
      record.push_back({field, std::move(converted).value()});
    }
    // Written in the save's own order.
    std::stable_sort(record.begin(), record.end(), [](const auto& a, const auto& b) {
      const auto place = [](Field f) {
        return std::find(tarvoss::SaveOrder.begin(), tarvoss::SaveOrder.end(), f) -
               tarvoss::SaveOrder.begin();
      };
      return place(a.field) < place(b.field);
    });
  }
  return changes;
}

WeaponDocument::SavePlan::SavePlan(tarvoss::RecordSave save, std::vector<int> weapons,
                                   std::vector<std::vector<tarvoss::FieldChange>> changes)
    : save_(std::make_unique<tarvoss::RecordSave>(std::move(save))),
      weapons_(std::move(weapons)),
      changes_(std::move(changes)) {}
WeaponDocument::SavePlan::SavePlan(SavePlan&&) noexcept = default;
WeaponDocument::SavePlan& WeaponDocument::SavePlan::operator=(SavePlan&&) noexcept = default;
WeaponDocument::SavePlan::~SavePlan() = default;

tarvoss::Result<WeaponDocument::SavePlan, WeaponDocument::SaveProblem> WeaponDocument::BeginSave(
    const std::vector<int>& weapons) {
  std::vector<int> saved;
  for (int weapon : weapons) {
    if (weapon >= 0 && weapon < WeaponCount() && (HasPending(weapon) || HasConflicts(weapon))) {
      saved.push_back(weapon);
    }
  }
  std::sort(saved.begin(), saved.end());
  saved.erase(std::unique(saved.begin(), saved.end()), saved.end());
  // Every value is converted before the file is opened, so a text that does
  // not convert stops the save before anything is asked.
  auto changes = ChangesOf(saved);
  if (!changes) return SaveProblem{changes.error()};
  std::vector<tarvoss::HeldRecord> held;
  for (int weapon : saved) held.push_back({offsets_[At(weapon)], records_[At(weapon)]});
  auto save = tarvoss::RecordSave::Begin(defPath_, held, identity_);
  if (!save) return SaveProblem{save.error()};
  return SavePlan(std::move(save).value(), std::move(saved), std::move(changes).value());
}

std::optional<tarvoss::SaveFailure> WeaponDocument::FinishSave(SavePlan plan, bool backup,
                                                               bool* backedUp) {
  if (backedUp) *backedUp = false;
  if (backup) {
    auto made = plan.save_->Backup(backupPath_);
    if (!made) {
      plan.save_.reset();
      return made.error();
    }
    if (backedUp) *backedUp = true;
    if (ComparesWithBackup()) ReadBaseline();
  }
  const auto failure = plan.save_->WriteRecords(plan.changes_);
  // The lock goes before anything else happens.
  plan.save_.reset();
  if (failure) return failure;

  // The records now hold what was written; the step put in the history
  // shows those values (taking the pending ones away), and its undo the
  // values from before.
  std::vector<CellChange> cells;
  for (std::size_t i = 0; i < plan.weapons_.size(); ++i) {
    const int weapon = plan.weapons_[i];
    tarvoss::WeaponRecord& record = records_[At(weapon)];
    const tarvoss::WeaponRecord before = record;
    for (const tarvoss::FieldChange& change : plan.changes_[i]) {
      tarvoss::StoreField(record, change.field, change.value);
    }
    for (const tarvoss::FieldChange& change : plan.changes_[i]) {
      cells.push_back({{weapon, change.field},
                       Side::Held(before, change.field),
                       Side::Held(record, change.field)});
    }
  }
  if (cells.empty()) return std::nullopt;
  const QString name = plan.weapons_.size() == 1
                           ? QStringLiteral("Save of %1").arg(WeaponName(plan.weapons_.front()))
                           : QStringLiteral("Save of %1 weapons").arg(plan.weapons_.size());
  undo_.push(new ValueCommand(*this, std::move(cells), name));
  return std::nullopt;
}

WeaponDocument::TakenIn WeaponDocument::TakeIn(tarvoss::ItemFile fresh) {
  TakenIn taken;
  taken.replaced = fresh.Identity != identity_;
  identity_ = fresh.Identity;
  for (int weapon = 0; weapon < WeaponCount(); ++weapon) {
    const tarvoss::WeaponRecord& now = fresh.Records.at(At(weapon));
    if (now == records_[At(weapon)]) continue;
    taken.changed = true;
    taken.changedWeapons.push_back(weapon);
    // What shows stays as it is: the values typed, and the others as the
    // file now has them.
    std::vector<std::pair<Field, QString>> typed;
    for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
      if (IsPending(weapon, info.field))
        typed.emplace_back(info.field, ValueText(weapon, info.field));
    }
    // Each value the file changed is the file's side of its cell in every
    // step from now on: no undo or redo brings back the one it replaced.
    for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
      if (tarvoss::SameAsStored(records_[At(weapon)], info.field,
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
    records_[At(weapon)] = now;
    // Pending values the record now holds are pending no more.
    for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
      if (IsPending(weapon, info.field)) SetSide(weapon, info.field, SideOf(weapon, info.field));
    }
    // Told only when the file now differs from what was typed.
    const bool kept = std::any_of(typed.begin(), typed.end(),
                                  [&](const auto& cell) { return IsPending(weapon, cell.first); });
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
  baseline_ = BaselineOf(comparedWith_.value_or(backupPath_), comparedWith_.has_value());
  emit BaselineChanged();
}

std::optional<QString> WeaponDocument::CompareWith(const std::filesystem::path& path) {
  // The backup chosen is the backup again, followed as it changes.
  if (tarvoss::os::SameEntryName(path, backupPath_)) {
    comparedWith_.reset();
    ReadBaseline();
    return std::nullopt;
  }
  // A file that is no item file is refused, the baseline kept: its bytes
  // read as values would be marked, shown and reverted to. The backup is
  // the open file's own copy, which is opened whatever it holds.
  Baseline chosen = BaselineOf(path, true);
  if (chosen.problem.isEmpty() && !tarvoss::NamesAreText(chosen.records)) {
    return tr("Not compared: %1")
        .arg(FromUtf8(tarvoss::NotItemFileText(chosen.name.toStdString())));
  }
  comparedWith_ = path;
  baseline_ = std::move(chosen);
  emit BaselineChanged();
  return std::nullopt;
}
