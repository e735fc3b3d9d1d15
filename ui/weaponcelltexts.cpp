/*
 * Works out what a table cell shows, edits, sorts by and says to a screen reader, on demand from
 * the document, with the row as the weapon's index. The one thing kept is diffs_, which Compare
 * fills from the shown records and the current baseline. Compare therefore has to run again after
 * a value or the baseline changes, or the difference marks stay as they were. An empty diffs_
 * means there is nothing to compare with, and the code here checks for that before it reads a
 * baseline record.
 */
#include "ui/weaponcelltexts.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <cmath>

#include "itemfile/fieldtexts.h"
#include "itemfile/figurechange.h"
#include "ui/language.h"
#include "ui/utf8text.h"
#include "ui/weapondocument.h"
#include "ui/weapontablemodel.h"

using tarvoss::Field;

namespace {

bool IsCodeField(Field field) { return !tarvoss::CodeTableOf(field).empty(); }

// Numbers a bar can show: neither a text nor a code, which is a category.
bool HasBar(Field field) {
  // Alignment uses this too: fields with a bar stand at the right, texts and captions at the left.
  return tarvoss::InfoOf(field).kind != tarvoss::FieldKind::Text && !IsCodeField(field);
}

// A numeric field's value, exactly as stored, for sorting and the bars.
double NumberOf(const tarvoss::WeaponRecord& record, Field field) {
  if (tarvoss::InfoOf(field).kind == tarvoss::FieldKind::Float32) return record.Float(field);
  return record.Int(field);
}

// As the main window's type lists show a code: its caption, or the code
// alone when its table lacks it.
QString CodeText(const tarvoss::WeaponRecord& record, Field field) {
  const std::int32_t code = record.Int(field);
  if (const auto caption = tarvoss::CaptionOf(field, code)) return FromUtf8(*caption);
  return FromUtf8(tarvoss::FieldText(code));
}

QString ValueText(const tarvoss::WeaponRecord& record, Field field) {
  if (IsCodeField(field)) return CodeText(record, field);
  return FromUtf8(tarvoss::ExactText(record, field));
}

// A figure as its cell shows it; "-" for none, as the tool's list table.
QString FigureCellText(const tarvoss::Result<tarvoss::FigureValue, tarvoss::NoFigure>& figure) {
  return figure ? FromUtf8(figure.value().text) : QStringLiteral("-");
}

const WeaponCells::Conflict* ConflictOf(const WeaponDocument& document, int row, int column) {
  const auto field = WeaponTableModel::FieldOf(column);
  if (!field) return nullptr;
  const auto& conflict = document.Cells().ConflictAt(row, *field);
  // Points into the document's own cells, so it is for use at once and not for keeping past a
  // change to the cell.
  return conflict ? &*conflict : nullptr;
}

QFont BoldOrItalic(bool bold, bool italic) {
  QFont font;
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// A warm tint that lets the text show through in light and dark palettes
// alike; the bold face marks the cell without it.
const QColor DifferenceTint(255, 160, 0, 110);
// A cool one for values not yet saved, which are in italics too; a green
// one for those a mod brought in.
const QColor PendingTint(0, 140, 255, 90);
const QColor FromModTint(0, 170, 60, 90);
// A red one for a mod's value not yet taken or kept.
const QColor ConflictTint(230, 30, 30, 110);

}  // namespace

WeaponCellTexts::WeaponCellTexts(const WeaponDocument& document) : document_(document) {}

tarvoss::WeaponRecord WeaponCellTexts::RecordOf(int row) const {
  // Builds a new record on each call, with the pending values that convert already stored in it;
  // the file's own values come from GetRecords.
  return document_.Cells().ShownRecord(row);
}

const tarvoss::WeaponRecord& WeaponCellTexts::BaselineOf(int row) const {
  // The row is not checked: the baseline must hold a record for it, which a filled diffs_ stands
  // for.
  return document_.CurrentBaseline().records[static_cast<std::size_t>(row)];
}

bool WeaponCellTexts::IsPending(int row, int column) const {
  const auto field = WeaponTableModel::FieldOf(column);
  return field && document_.Cells().IsPending(row, *field);
}

QString WeaponCellTexts::OriginOf(int row, int column) const {
  const auto field = WeaponTableModel::FieldOf(column);
  return field && document_.Cells().IsPending(row, *field) ? document_.Cells().OriginOf(row, *field)
                                                           : QString();
}

void WeaponCellTexts::Compare() {
  const WeaponDocument::Baseline& baseline = document_.CurrentBaseline();
  diffs_.clear();
  // diffs_ is cleared before this return, so a baseline that could not be used leaves no marks
  // from an earlier one.
  if (!baseline.problem.isEmpty()) return;
  std::vector<tarvoss::WeaponRecord> records;
  for (int row = 0; row < document_.Cells().WeaponCount(); ++row) records.push_back(RecordOf(row));
  // One entry for each weapon, so that Differs can index by row. If only weapon 1 of 3 is returned
  // as differing, entries 0 and 2 stay as made here, with no difference in them.
  diffs_.resize(records.size());
  for (tarvoss::RecordDiff& diff : tarvoss::DifferingRecords(records, baseline.records)) {
    diffs_[static_cast<std::size_t>(diff.index)] = std::move(diff);
  }
}

std::optional<double> WeaponCellTexts::NumberAt(int row, int column) const {
  if (const auto figure = WeaponTableModel::FigureAt(column)) {
    const auto computed = tarvoss::FigureOf(*figure, RecordOf(row));
    // A figure that cannot be computed gets no bar, as a text or a code gets none.
    if (!computed) return std::nullopt;
    return computed.value().value;
  }
  const auto field = WeaponTableModel::FieldOf(column);
  if (!field || !HasBar(*field)) return std::nullopt;
  const double value = NumberOf(RecordOf(row), *field);
  // Infinities and NaNs have no place on a bar.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

QString WeaponCellTexts::DisplayText(int row, int column) const {
  // A pending value as typed.
  if (const auto field = WeaponTableModel::FieldOf(column);
      field && document_.Cells().IsPending(row, *field)) {
    const QString text = document_.Cells().ValueText(row, *field);
    if (IsCodeField(*field)) {
      // A code that converts shows as its caption, whichever way it was typed. RecordOf has
      // already stored it, so CodeText reads the new code and not the file's. A text that does not
      // convert falls through and shows as typed.
      if (const auto code = tarvoss::ConvertCodeText(*field, text.toStdString())) {
        return CodeText(RecordOf(row), *field);
      }
    }
    return text;
  }
  // The star also marks a weapon whose only open matter is an undecided conflict, in step with
  // UnsavedWeapons.
  if (column == WeaponTableModel::NameColumn &&
      (document_.Cells().HasPending(row) || document_.Cells().HasConflicts(row))) {
    return QStringLiteral("* ") + CellText(RecordOf(row), row, column);
  }
  return CellText(RecordOf(row), row, column);
}

std::optional<WeaponCellTexts::ConflictTexts> WeaponCellTexts::ConflictTextsOf(int row,
                                                                               Field field) const {
  const auto& conflict = document_.Cells().ConflictAt(row, field);
  if (!conflict) return std::nullopt;
  QString theirs = conflict->theirs;
  if (IsCodeField(field)) {
    if (const auto code = tarvoss::ConvertCodeText(field, theirs.toStdString())) {
      // CodeText reads its code from a record, so the mod's code goes into a copy first; neither
      // the document nor the cell's shown value changes.
      tarvoss::WeaponRecord scratch = RecordOf(row);
      tarvoss::StoreField(scratch, field, code.value());
      theirs = CodeText(scratch, field);
    }
  }
  // DisplayText and not ShownText, which calls this method and would recurse without end on a cell
  // in conflict.
  return ConflictTexts{DisplayText(row, WeaponTableModel::ColumnOf(field)), theirs};
}

QString WeaponCellTexts::ShownText(int row, int column) const {
  // Both values of a conflict, readable without a mouse: "31.5 or 35?".
  if (const auto field = WeaponTableModel::FieldOf(column)) {
    if (const auto conflict = ConflictTextsOf(row, *field)) {
      return tr("%1 or %2?").arg(conflict->held, conflict->theirs);
    }
  }
  return DisplayText(row, column);
}

QString WeaponCellTexts::CellText(const tarvoss::WeaponRecord& record, int row, int column) {
  if (column == WeaponTableModel::IndexColumn) return QString::number(row);
  if (column == WeaponTableModel::NameColumn) return FromUtf8(tarvoss::NameText(record));
  // FieldOf is dereferenced unchecked, so a column past the index and the name must be a field's.
  // Figure columns have their own way, through FigureData.
  return ValueText(record, *WeaponTableModel::FieldOf(column));
}

QString WeaponCellTexts::Text(int row, int column, bool withBaseline) const {
  // The baseline's value beside a changed one, for a reader who does not
  // hover: "34.65 (31.5)".
  if (withBaseline && Differs(row, column) && column != WeaponTableModel::NameColumn) {
    return tr("%1 (%2)").arg(ShownText(row, column), CellText(BaselineOf(row), row, column));
  }
  return ShownText(row, column);
}

// What an editor opens with. It never goes through ShownText, so the two values of a conflict,
// "31.5 or 35?", do not get into the edit as if they were one text.
QString WeaponCellTexts::EditText(int row, int column) const {
  if (const auto field = WeaponTableModel::FieldOf(column);
      field && !document_.Cells().IsPending(row, *field)) {
    return IsCodeField(*field) ? CodeText(RecordOf(row), *field)
                               : FromUtf8(tarvoss::ExactText(RecordOf(row), *field));
  }
  return DisplayText(row, column);
}

QVariant WeaponCellTexts::SortKey(int row, int column) const {
  // RecordOf returns a new record; bound to a const reference, it lives to the end of the method.
  const tarvoss::WeaponRecord& record = RecordOf(row);
  if (column == WeaponTableModel::IndexColumn) return static_cast<double>(row);
  if (const auto figure = WeaponTableModel::FigureAt(column)) {
    // No figure sorts after every figure, as a NaN does after every value.
    const auto computed = tarvoss::FigureOf(*figure, record);
    return computed ? computed.value().value : HUGE_VAL;
  }
  if (column == WeaponTableModel::NameColumn) return CellText(record, row, column);
  const Field field = *WeaponTableModel::FieldOf(column);
  // Only text fields sort as strings. A type field goes on to NumberOf and so sorts by its code,
  // not by its caption.
  if (tarvoss::InfoOf(field).kind == tarvoss::FieldKind::Text) return DisplayText(row, column);
  // The number is the shown one, so a pending value moves its row before it is saved. A pending
  // text that does not convert sorts by the record's number, as ShownRecord leaves that in place.
  const double value = NumberOf(record, field);
  // A NaN compares with nothing; it sorts after every number instead.
  return std::isnan(value) ? HUGE_VAL : value;
}

QVariant WeaponCellTexts::Alignment(int column) {
  const auto field = WeaponTableModel::FieldOf(column);
  const bool number = column == WeaponTableModel::IndexColumn ||
                      WeaponTableModel::FigureAt(column) || (field && HasBar(*field));
  return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
}

bool WeaponCellTexts::Differs(int row, int column) const {
  // Without a baseline nothing differs, and the index below would have no entry to find.
  if (diffs_.empty()) return false;
  const tarvoss::RecordDiff& diff = diffs_[static_cast<std::size_t>(row)];
  if (column == WeaponTableModel::NameColumn) return diff.nameDiffers;
  const auto field = WeaponTableModel::FieldOf(column);
  // Columns that stand for no field, the figures among them, report no difference here; FigureData
  // compares figures by itself.
  return field && diff.Differs(*field);
}

QString WeaponCellTexts::BackupText(int row, int column) const {
  const QString& name = document_.CurrentBaseline().name;
  // Reads the baseline without a check, so it is for cells that Differs has confirmed, as ToolTip
  // does.
  const tarvoss::WeaponRecord& was = BaselineOf(row);
  const tarvoss::WeaponRecord& is = RecordOf(row);
  if (column == WeaponTableModel::NameColumn) {
    // Both texts go in with a single arg call: in chained calls, a marker such as %1 inside the
    // baseline's name would be replaced by the second text.
    return tr("%1 has \"%2\"").arg(name, FromUtf8(tarvoss::NameText(was)));
  }
  const Field field = *WeaponTableModel::FieldOf(column);
  // Exact values: the shown texts of two floats may be the same.
  const QString before = FromUtf8(tarvoss::ReadableText(was, field));
  const QString now = FromUtf8(tarvoss::ReadableText(is, field));
  return tr("%1 has %2 (now %3)").arg(name, before, now);
}

QVariant WeaponCellTexts::Tint(int row, int column) const {
  // A cell can be several of these at once but has one tint, so the order decides. A value from a
  // mod is pending too and has to be asked for before IsPending, or it would show in the pending
  // tint; a difference from the baseline comes last.
  if (ConflictOf(document_, row, column)) return QBrush(ConflictTint);
  if (!OriginOf(row, column).isEmpty()) return QBrush(FromModTint);
  if (IsPending(row, column)) return QBrush(PendingTint);
  if (Differs(row, column)) return QBrush(DifferenceTint);
  return {};
}

QVariant WeaponCellTexts::Face(int row, int column) const {
  // Unlike the tints, the two faces combine: a pending value that also differs from the baseline
  // is bold and italic, so the difference still shows under a pending tint.
  if (!Differs(row, column) && !IsPending(row, column)) return {};
  return BoldOrItalic(Differs(row, column), IsPending(row, column));
}

QVariant WeaponCellTexts::ToolTip(int row, int column) const {
  if (const WeaponCells::Conflict* conflict = ConflictOf(document_, row, column)) {
    return tr("Conflict: %1 has %2, the file it was made from %3; the menu of "
              "this cell takes or keeps it")
        .arg(conflict->from, conflict->theirs, conflict->original);
  }
  if (const QString origin = OriginOf(row, column); !origin.isEmpty()) {
    // The record comes from GetRecords because RecordOf would already hold the pending value and
    // name it as the file's.
    return tr("From %1, not saved; the file has %2")
        .arg(origin,
             CellText(document_.Cells().GetRecords()[static_cast<std::size_t>(row)], row, column));
  }
  if (Differs(row, column)) return BackupText(row, column);
  return {};
}

QVariant WeaponCellTexts::Description(int row, int column) const {
  // What the tint and the bold face show, for a screen reader to say after
  // the value.
  if (const WeaponCells::Conflict* conflict = ConflictOf(document_, row, column)) {
    return tr("conflict, %1 has %2, the file it was made from %3")
        .arg(conflict->from, conflict->theirs, conflict->original);
  }
  // Worked out for any cell without a conflict, before it is known to be needed, so the column has
  // to be one that CellText takes.
  const QString file =
      CellText(document_.Cells().GetRecords()[static_cast<std::size_t>(row)], row, column);
  if (const QString origin = OriginOf(row, column); !origin.isEmpty()) {
    return tr("not saved, from %1, file has %2").arg(origin, file);
  }
  // Asked before Differs, so an unsaved value is described against the file even when it differs
  // from the baseline as well.
  if (IsPending(row, column)) return tr("not saved, file has %1").arg(file);
  if (Differs(row, column)) {
    const QString was = CellText(BaselineOf(row), row, column);
    if (document_.ComparesWithBackup()) return tr("changed, backup %1").arg(was);
    return tr("changed, %1 has %2").arg(document_.CurrentBaseline().name, was);
  }
  return {};
}

QVariant WeaponCellTexts::FigureData(int row, tarvoss::Figure figure, int role,
                                     bool withBaseline) const {
  const auto now = tarvoss::FigureOf(figure, RecordOf(row));
  // The baseline's figure, when there is a baseline and the figure differs
  // from it (or one of the two has none).
  std::optional<tarvoss::Result<tarvoss::FigureValue, tarvoss::NoFigure>> was;
  // From here on, a filled `was` means that the figure changed. Two figures are the same when
  // their values are equal, and two missing ones are the same as well; a figure on one side only
  // counts as a change.
  if (!diffs_.empty()) {
    auto baseline = tarvoss::FigureOf(figure, BaselineOf(row));
    const bool same =
        now && baseline ? now.value().value == baseline.value().value : !now && !baseline;
    if (!same) was = std::move(baseline);
  }
  // The change from the baseline's figure, "+11.1%"; none when either has
  // no figure or it rounds to nothing.
  QString change;
  // `was` says that the figures differ, *was that the baseline has one at all. With 120 before and
  // 133.3 now, the change is "+11.1%"; with either missing it stays empty.
  if (was && now && *was) {
    change = FromUtf8(
        tarvoss::PercentChange(now.value().value, was->value().value).value_or(std::string()));
  }
  // "120, +11.1%": the baseline's figure and the change from it.
  const auto baselineText = [&] {
    const QString text = FigureCellText(*was);
    return change.isEmpty() ? text : tr("%1, %2").arg(text, change);
  };
  const QString& baselineName = document_.CurrentBaseline().name;
  switch (role) {
    case Qt::DisplayRole:
      // With 120 before and 133.3 now this reads "133.3 (120, +11.1%)"; a baseline without a
      // figure shows as "133.3 (-)".
      if (withBaseline && was) return tr("%1 (%2)").arg(FigureCellText(now), baselineText());
      return FigureCellText(now);
    case Qt::BackgroundRole:
      // A figure is computed and never pending itself; when an unsaved value moves it, it shows as
      // different from the baseline.
      return was ? QVariant(QBrush(DifferenceTint)) : QVariant();
    case Qt::FontRole:
      return was ? QVariant(BoldOrItalic(true, false)) : QVariant();
    case Qt::ToolTipRole:
      // The leading :: reaches the free ShownText for phrases, which the member of the same name
      // hides. The missing figure comes first, so the texts below can rely on `now`.
      if (!now) return tr("No figure: %1").arg(::ShownText(tarvoss::NoFigureText(now.error())));
      if (was && !change.isEmpty()) {
        return tr("%1 has %2 (now %3, %4)")
            .arg(baselineName, FigureCellText(*was), FigureCellText(now), change);
      }
      if (was)
        return tr("%1 has %2 (now %3)")
            .arg(baselineName, FigureCellText(*was), FigureCellText(now));
      return {};
    case Qt::AccessibleDescriptionRole: {
      QString description;
      if (!now)
        description = tr("no figure, %1").arg(::ShownText(tarvoss::NoFigureText(now.error())));
      // Both parts can apply: a figure that the baseline has and the shown record lacks gives the
      // reason and then the change, joined by a semicolon.
      if (was) {
        if (!description.isEmpty()) description += QStringLiteral("; ");
        description += document_.ComparesWithBackup()
                           ? tr("changed, backup %1").arg(baselineText())
                           : tr("changed, %1 has %2").arg(baselineName, baselineText());
      }
      return description.isEmpty() ? QVariant() : QVariant(description);
    }
    default:
      return {};
  }
}

QString WeaponCellTexts::Summary() const {
  const WeaponDocument::Baseline& baseline = document_.CurrentBaseline();
  // Built ahead of the comparison because both returns end with it: unsaved values and conflicts
  // are told even when the baseline has a problem.
  QString pending;
  int pendingValues = 0;
  const std::vector<int> pendingWeapons = document_.Cells().PendingWeapons();
  for (int weapon : pendingWeapons) {
    for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
      if (document_.Cells().IsPending(weapon, info.field)) ++pendingValues;
    }
  }
  // Numerus texts, so that each language bends its words, and its verb, to
  // the count; the English catalogue holds the English forms.
  const auto inWeapons = [](int count) {
    // A text can bend to one count only, its %n, so the weapons get a text of their own that goes
    // into the other as %1: 3 values in 2 weapons take one call with 3 and one with 2.
    return tr("%n weapon(s)", "in: 3 values in 2 weapons", count);
  };
  if (pendingValues > 0) {
    pending = tr("; %n value(s) in %1 not saved", nullptr, pendingValues)
                  .arg(inWeapons(static_cast<int>(pendingWeapons.size())));
  }
  if (const std::size_t conflicts = document_.Cells().ConflictCells().size(); conflicts > 0) {
    pending += tr("; %n conflict(s) to take or keep", nullptr, static_cast<int>(conflicts));
  }
  if (!baseline.problem.isEmpty()) return baseline.problem + pending;
  int values = 0;
  int weapons = 0;
  int hidden = 0;  // weapons that differ in bytes no column shows
  // diffs_ has entries for weapons without a difference too, so a weapon is counted only when a
  // value of it differs.
  for (const tarvoss::RecordDiff& diff : diffs_) {
    const int here = diff.ValuesDiffering();
    values += here;
    if (here > 0) ++weapons;
    // Counted apart from the values: a weapon may be in both counts, or in this one alone, and
    // then the summary says that no value differs and still names the hidden bytes.
    if (!diff.stale.empty() || !diff.words.empty()) ++hidden;
  }
  QString summary = values == 0 ? tr("No value differs from %1").arg(baseline.name)
                                : tr("%n value(s) in %1 differ(s) from %2", nullptr, values)
                                      .arg(inWeapons(weapons), baseline.name);
  if (hidden > 0) {
    summary +=
        tr("; %n weapon(s) also differ(s) in bytes the table does not show", nullptr, hidden);
  }
  return summary + pending;
}
