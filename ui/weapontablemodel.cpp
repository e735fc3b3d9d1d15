#include "ui/weapontablemodel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>
#include <cmath>

#include "itemfile/fieldtexts.h"
#include "itemfile/figurechange.h"
#include "itemfile/textsafety.h"
#include "ui/utf8text.h"
#include "ui/weapondocument.h"

using tarvoss::Field;

namespace {

bool IsCodeField(Field field) { return !tarvoss::CodeTableOf(field).empty(); }

// Numbers a bar can show: neither a text nor a code, which is a category.
bool HasBar(Field field) {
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

// What a figure column's heading tells on hovering: how it is computed.
QString FigureHint(tarvoss::Figure figure) {
  using tarvoss::Figure;
  switch (figure) {
    case Figure::RoundsPerMinute:
      return WeaponTableModel::tr("Rounds per minute: 60000 / BurstRateMS");
    case Figure::FiringDPS:
      return WeaponTableModel::tr("Damage per second while firing: Damage x 1000 / BurstRateMS");
    case Figure::ClipTimeMS:
      return WeaponTableModel::tr("Milliseconds to empty a clip: RoundsPerClip x BurstRateMS");
    case Figure::SustainedDPS:
      return WeaponTableModel::tr(
          "Damage per second over a clip and its reload: Damage x RoundsPerClip x 1000 / "
          "(RoundsPerClip x BurstRateMS + ReloadRateMS); without a clip, FiringDPS");
    case Figure::SupplyDamage:
      return WeaponTableModel::tr("Damage of the whole supply: TotalRounds x Damage");
  }
  return {};
}

// A figure as its cell shows it; "-" for none, as the tool's list table.
QString FigureCellText(const tarvoss::Result<tarvoss::FigureValue, tarvoss::NoFigure>& figure) {
  return figure ? FromUtf8(figure.value().text) : QStringLiteral("-");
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

int WeaponTableModel::ColumnOf(Field field) { return FirstValueColumn + static_cast<int>(field); }

int WeaponTableModel::ColumnOf(tarvoss::Figure figure) {
  return FirstFigureColumn + static_cast<int>(figure);
}

std::optional<tarvoss::Figure> WeaponTableModel::FigureAt(int column) {
  const int figure = column - FirstFigureColumn;
  if (figure < 0 || figure >= static_cast<int>(tarvoss::Figures.size())) return std::nullopt;
  return tarvoss::Figures[static_cast<std::size_t>(figure)].figure;
}

WeaponTableModel::WeaponTableModel(WeaponDocument& document, std::vector<Heading> headings,
                                   QObject* parent)
    : QAbstractTableModel(parent), document_(document), headings_(std::move(headings)) {
  headings_.resize(tarvoss::EditedFields.size());
  // Told before the rows change, as a proxy (the table's sort) needs.
  connect(&document_, &WeaponDocument::AboutToReset, this, [this] {
    beginResetModel();
    resetting_ = true;
  });
  connect(&document_, &WeaponDocument::Reset, this, [this] { Update(true); });
  connect(&document_, &WeaponDocument::WeaponChanged, this, [this] { Update(false); });
  connect(&document_, &WeaponDocument::BaselineChanged, this, [this] { Update(false); });
  Update(false);
}

std::optional<Field> WeaponTableModel::FieldOf(int column) {
  const int value = column - FirstValueColumn;
  if (value < 0 || value >= static_cast<int>(tarvoss::EditedFields.size())) return std::nullopt;
  return tarvoss::EditedFields[static_cast<std::size_t>(value)].field;
}

tarvoss::WeaponRecord WeaponTableModel::RecordOf(int row) const {
  return document_.ShownRecord(row);
}

std::vector<tarvoss::WeaponRecord> WeaponTableModel::Records() const {
  std::vector<tarvoss::WeaponRecord> records;
  for (int row = 0; row < rowCount(); ++row) records.push_back(RecordOf(row));
  return records;
}

void WeaponTableModel::ShowBaseline(bool shown) {
  if (shown == showBaseline_) return;
  showBaseline_ = shown;
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void WeaponTableModel::ShowFigures(bool shown) {
  if (shown == showFigures_) return;
  const int last = FirstFigureColumn + static_cast<int>(tarvoss::Figures.size()) - 1;
  if (shown) {
    beginInsertColumns({}, FirstFigureColumn, last);
  } else {
    beginRemoveColumns({}, FirstFigureColumn, last);
  }
  showFigures_ = shown;
  FindRanges();
  if (shown) {
    endInsertColumns();
  } else {
    endRemoveColumns();
  }
}

bool WeaponTableModel::IsPending(int row, int column) const {
  const auto field = FieldOf(column);
  return field && document_.IsPending(row, *field);
}

const WeaponDocument::Conflict* WeaponTableModel::ConflictOf(int row, int column) const {
  const auto field = FieldOf(column);
  if (!field) return nullptr;
  const auto& conflict = document_.ConflictAt(row, *field);
  return conflict ? &*conflict : nullptr;
}

QString WeaponTableModel::OriginOf(int row, int column) const {
  const auto field = FieldOf(column);
  return field && document_.IsPending(row, *field) ? document_.OriginOf(row, *field) : QString();
}

void WeaponTableModel::Update(bool reset) {
  // Changes in the midst of a reset (the new file's baseline) wait for its end.
  if (resetting_ && !reset) return;
  const WeaponDocument::Baseline& baseline = document_.CurrentBaseline();
  diffs_.clear();
  if (baseline.problem.isEmpty()) {
    diffs_.resize(static_cast<std::size_t>(rowCount()));
    for (tarvoss::RecordDiff& diff : tarvoss::DifferingRecords(Records(), baseline.records)) {
      diffs_[static_cast<std::size_t>(diff.index)] = std::move(diff);
    }
  }
  FindRanges();
  summary_ = MakeSummary();
  if (reset) {
    resetting_ = false;
    endResetModel();
  } else if (rowCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }
}

void WeaponTableModel::FindRanges() {
  ranges_.assign(static_cast<std::size_t>(columnCount()), std::nullopt);
  for (int column = 0; column < columnCount(); ++column) {
    std::optional<Range>& range = ranges_[static_cast<std::size_t>(column)];
    for (int row = 0; row < rowCount(); ++row) {
      const auto value = NumberAt(row, column);
      if (!value) continue;
      if (!range) range = Range{*value, *value};
      range->low = std::min(range->low, *value);
      range->high = std::max(range->high, *value);
    }
  }
}

std::optional<double> WeaponTableModel::NumberAt(int row, int column) const {
  if (const auto figure = FigureAt(column)) {
    const auto computed = tarvoss::FigureOf(*figure, RecordOf(row));
    if (!computed) return std::nullopt;
    return computed.value().value;
  }
  const auto field = FieldOf(column);
  if (!field || !HasBar(*field)) return std::nullopt;
  const double value = NumberOf(RecordOf(row), *field);
  // Infinities and NaNs have no place on a bar.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

int WeaponTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : document_.WeaponCount();
}

int WeaponTableModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return FirstFigureColumn + (showFigures_ ? static_cast<int>(tarvoss::Figures.size()) : 0);
}

Qt::ItemFlags WeaponTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  return FieldOf(index.column()) ? flags | Qt::ItemIsEditable : flags;
}

bool WeaponTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const auto field = FieldOf(index.column());
  if (role != Qt::EditRole || !field || index.row() >= rowCount()) return false;
  document_.Apply({{index.row(), *field, value.toString()}});
  return true;
}

QString WeaponTableModel::DisplayText(int row, int column) const {
  // A pending value as typed.
  if (const auto field = FieldOf(column); field && document_.IsPending(row, *field)) {
    const QString text = document_.ValueText(row, *field);
    if (IsCodeField(*field)) {
      if (const auto code = tarvoss::ConvertCodeText(*field, text.toStdString())) {
        return CodeText(RecordOf(row), *field);
      }
    }
    return text;
  }
  if (column == NameColumn && (document_.HasPending(row) || document_.HasConflicts(row))) {
    return QStringLiteral("* ") + CellText(RecordOf(row), row, column);
  }
  return CellText(RecordOf(row), row, column);
}

std::optional<WeaponTableModel::ConflictTexts> WeaponTableModel::ConflictTextsOf(
    int row, Field field) const {
  const auto& conflict = document_.ConflictAt(row, field);
  if (!conflict) return std::nullopt;
  const int column = ColumnOf(field);
  QString theirs = conflict->theirs;
  if (IsCodeField(field)) {
    if (const auto code = tarvoss::ConvertCodeText(field, theirs.toStdString())) {
      tarvoss::WeaponRecord scratch = RecordOf(row);
      tarvoss::StoreField(scratch, field, code.value());
      theirs = CodeText(scratch, field);
    }
  }
  return ConflictTexts{DisplayText(row, column), theirs};
}

QString WeaponTableModel::ShownText(int row, int column) const {
  // Both values of a conflict, readable without a mouse: "31.5 or 35?".
  if (const auto field = FieldOf(column)) {
    if (const auto conflict = ConflictTextsOf(row, *field)) {
      return QStringLiteral("%1 or %2?").arg(conflict->held, conflict->theirs);
    }
  }
  return DisplayText(row, column);
}

QString WeaponTableModel::CellText(const tarvoss::WeaponRecord& record, int row, int column) const {
  if (column == IndexColumn) return QString::number(row);
  if (column == NameColumn) return FromUtf8(tarvoss::NameText(record));
  return ValueText(record, *FieldOf(column));
}

QVariant WeaponTableModel::SortKey(int row, int column) const {
  const tarvoss::WeaponRecord& record = RecordOf(row);
  if (column == IndexColumn) return static_cast<double>(row);
  if (const auto figure = FigureAt(column)) {
    // No figure sorts after every figure, as a NaN does after every value.
    const auto computed = tarvoss::FigureOf(*figure, record);
    return computed ? computed.value().value : HUGE_VAL;
  }
  if (column == NameColumn) return CellText(record, row, column);
  const Field field = *FieldOf(column);
  if (tarvoss::InfoOf(field).kind == tarvoss::FieldKind::Text) return DisplayText(row, column);
  const double value = NumberOf(record, field);
  // A NaN compares with nothing; it sorts after every number instead.
  return std::isnan(value) ? HUGE_VAL : value;
}

QVariant WeaponTableModel::Bar(int row, int column) const {
  const auto& range = ranges_[static_cast<std::size_t>(column)];
  if (!range) return {};
  const auto value = NumberAt(row, column);
  if (!value) return {};
  // A column of one value has no outliers: no bars at all.
  if (range->high == range->low) return 0.0;
  return (*value - range->low) / (range->high - range->low);
}

bool WeaponTableModel::Differs(int row, int column) const {
  if (diffs_.empty()) return false;
  const tarvoss::RecordDiff& diff = diffs_[static_cast<std::size_t>(row)];
  if (column == NameColumn) return diff.nameDiffers;
  const auto field = FieldOf(column);
  return field && diff.Differs(*field);
}

QString WeaponTableModel::BackupText(int row, int column) const {
  const WeaponDocument::Baseline& baseline = document_.CurrentBaseline();
  const tarvoss::WeaponRecord& was = baseline.records[static_cast<std::size_t>(row)];
  const tarvoss::WeaponRecord& is = RecordOf(row);
  if (column == NameColumn) {
    return QStringLiteral("%1 has \"%2\"").arg(baseline.name, FromUtf8(tarvoss::NameText(was)));
  }
  const Field field = *FieldOf(column);
  // Exact values: the shown texts of two floats may be the same.
  const QString before = FromUtf8(tarvoss::ReadableText(was, field));
  const QString now = FromUtf8(tarvoss::ReadableText(is, field));
  return QStringLiteral("%1 has %2 (now %3)").arg(baseline.name, before, now);
}

QVariant WeaponTableModel::FigureData(int row, tarvoss::Figure figure, int role) const {
  const auto now = tarvoss::FigureOf(figure, RecordOf(row));
  // The baseline's figure, when there is a baseline and the figure differs
  // from it (or one of the two has none).
  std::optional<tarvoss::Result<tarvoss::FigureValue, tarvoss::NoFigure>> was;
  if (!diffs_.empty()) {
    auto baseline = tarvoss::FigureOf(
        figure, document_.CurrentBaseline().records[static_cast<std::size_t>(row)]);
    const bool same =
        now && baseline ? now.value().value == baseline.value().value : !now && !baseline;
    if (!same) was = std::move(baseline);
  }
  // The change from the baseline's figure, "+11.1%"; none when either has
  // no figure or it rounds to nothing.
  QString change;
  if (was && now && *was) {
    change = FromUtf8(
        tarvoss::PercentChange(now.value().value, was->value().value).value_or(std::string()));
  }
  // "120, +11.1%": the baseline's figure and the change from it.
  const auto baselineText = [&] {
    const QString text = FigureCellText(*was);
    return change.isEmpty() ? text : tr("%1, %2").arg(text, change);
  };
  switch (role) {
    case Qt::DisplayRole:
      if (showBaseline_ && was) {
        return QStringLiteral("%1 (%2)").arg(FigureCellText(now), baselineText());
      }
      return FigureCellText(now);
    case SortRole:
      return SortKey(row, ColumnOf(figure));
    case BarRole:
      return Bar(row, ColumnOf(figure));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignRight);
    case Qt::BackgroundRole:
      return was ? QVariant(QBrush(DifferenceTint)) : QVariant();
    case Qt::FontRole:
      if (was) {
        QFont font;
        font.setBold(true);
        return font;
      }
      return {};
    case Qt::ToolTipRole:
      if (!now) return tr("No figure: %1").arg(FromUtf8(tarvoss::NoFigureText(now.error())));
      if (was && !change.isEmpty()) {
        return tr("%1 has %2 (now %3, %4)")
            .arg(document_.CurrentBaseline().name, FigureCellText(*was), FigureCellText(now),
                 change);
      }
      if (was) {
        return tr("%1 has %2 (now %3)")
            .arg(document_.CurrentBaseline().name, FigureCellText(*was), FigureCellText(now));
      }
      return {};
    case Qt::AccessibleDescriptionRole: {
      QString description;
      if (!now) description = tr("no figure, %1").arg(FromUtf8(tarvoss::NoFigureText(now.error())));
      if (was) {
        if (!description.isEmpty()) description += QStringLiteral("; ");
        description += document_.ComparesWithBackup()
                           ? QStringLiteral("changed, backup %1").arg(baselineText())
                           : QStringLiteral("changed, %1 has %2")
                                 .arg(document_.CurrentBaseline().name, baselineText());
      }
      return description.isEmpty() ? QVariant() : QVariant(description);
    }
    default:
      return {};
  }
}

QVariant WeaponTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int row = index.row();
  const int column = index.column();
  if (const auto figure = FigureAt(column)) return FigureData(row, *figure, role);
  switch (role) {
    case Qt::DisplayRole:
      // The baseline's value beside a changed one, for a reader who does
      // not hover: "34.65 (31.5)".
      if (showBaseline_ && Differs(row, column) && column != NameColumn) {
        return QStringLiteral("%1 (%2)").arg(
            ShownText(row, column),
            CellText(document_.CurrentBaseline().records[static_cast<std::size_t>(row)], row,
                     column));
      }
      return ShownText(row, column);
    case Qt::EditRole:
      // What a cell's edit starts with: the value as it shows.
      if (const auto field = FieldOf(column); field && !document_.IsPending(row, *field)) {
        return IsCodeField(*field) ? CodeText(RecordOf(row), *field)
                                   : FromUtf8(tarvoss::ExactText(RecordOf(row), *field));
      }
      return DisplayText(row, column);
    case SortRole:
      return SortKey(row, column);
    case BarRole:
      return Bar(row, column);
    case Qt::TextAlignmentRole: {
      const auto field = FieldOf(column);
      const bool number = column == IndexColumn || (field && HasBar(*field));
      return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    case Qt::BackgroundRole:
      if (ConflictOf(row, column)) return QBrush(ConflictTint);
      if (!OriginOf(row, column).isEmpty()) return QBrush(FromModTint);
      if (IsPending(row, column)) return QBrush(PendingTint);
      if (Differs(row, column)) return QBrush(DifferenceTint);
      return {};
    case Qt::FontRole:
      if (Differs(row, column) || IsPending(row, column)) {
        QFont font;
        font.setBold(Differs(row, column));
        font.setItalic(IsPending(row, column));
        return font;
      }
      return {};
    case Qt::ToolTipRole:
      if (const WeaponDocument::Conflict* conflict = ConflictOf(row, column)) {
        return QStringLiteral(
                   "Conflict: %1 has %2, the file it was made from %3; the menu of "
                   "this cell takes or keeps it")
            .arg(conflict->from, conflict->theirs, conflict->original);
      }
      if (const QString origin = OriginOf(row, column); !origin.isEmpty()) {
        return QStringLiteral("From %1, not saved; the file has %2")
            .arg(origin,
                 CellText(document_.GetRecords()[static_cast<std::size_t>(row)], row, column));
      }
      if (Differs(row, column)) return BackupText(row, column);
      return {};
    case Qt::AccessibleDescriptionRole:
      // What the tint and the bold face show, for a screen reader to say
      // after the value.
      if (const WeaponDocument::Conflict* conflict = ConflictOf(row, column)) {
        return QStringLiteral("conflict, %1 has %2, the file it was made from %3")
            .arg(conflict->from, conflict->theirs, conflict->original);
      }
      if (const QString origin = OriginOf(row, column); !origin.isEmpty()) {
        return QStringLiteral("not saved, from %1, file has %2")
            .arg(origin,
                 CellText(document_.GetRecords()[static_cast<std::size_t>(row)], row, column));
      }
      if (IsPending(row, column)) {
        return QStringLiteral("not saved, file has %1")
            .arg(CellText(document_.GetRecords()[static_cast<std::size_t>(row)], row, column));
      }
      if (Differs(row, column)) {
        const QString was = CellText(
            document_.CurrentBaseline().records[static_cast<std::size_t>(row)], row, column);
        if (document_.ComparesWithBackup()) return QStringLiteral("changed, backup %1").arg(was);
        return QStringLiteral("changed, %1 has %2").arg(document_.CurrentBaseline().name, was);
      }
      return {};
    default:
      return {};
  }
}

QVariant WeaponTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal)
    return QAbstractTableModel::headerData(section, orientation, role);
  const auto field = FieldOf(section);
  const auto figure = FigureAt(section);
  switch (role) {
    case Qt::DisplayRole:
      if (section == IndexColumn) return QStringLiteral("Index");
      if (section == NameColumn) return QStringLiteral("Name");
      if (field) return headings_[static_cast<std::size_t>(*field)].caption;
      // The figure's name, as the tool's tables head its column.
      if (figure) return FromUtf8(tarvoss::InfoOf(*figure).name);
      return {};
    case Qt::ToolTipRole:
      if (field) return headings_[static_cast<std::size_t>(*field)].hint;
      if (figure) return FigureHint(*figure);
      return {};
    case Qt::InitialSortOrderRole:
      // The first click on a heading sorts up, whatever the last one did.
      return QVariant::fromValue(Qt::AscendingOrder);
    default:
      return {};
  }
}

QString WeaponTableModel::MakeSummary() const {
  const WeaponDocument::Baseline& baseline = document_.CurrentBaseline();
  QString pending;
  int pendingValues = 0;
  const std::vector<int> pendingWeapons = document_.PendingWeapons();
  for (int weapon : pendingWeapons) {
    for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) {
      if (document_.IsPending(weapon, info.field)) ++pendingValues;
    }
  }
  const auto counted = [](std::size_t count, std::string_view one, std::string_view many) {
    return FromUtf8(tarvoss::Counted(count, one, many));
  };
  if (pendingValues > 0) {
    pending = QStringLiteral("; %1 in %2 not saved")
                  .arg(counted(static_cast<std::size_t>(pendingValues), "value", "values"),
                       counted(pendingWeapons.size(), "weapon", "weapons"));
  }
  if (const std::size_t conflicts = document_.ConflictCells().size(); conflicts > 0) {
    pending +=
        QStringLiteral("; %1 to take or keep").arg(counted(conflicts, "conflict", "conflicts"));
  }
  if (!baseline.problem.isEmpty()) return baseline.problem + pending;
  int values = 0;
  int weapons = 0;
  int hidden = 0;  // weapons that differ in bytes no column shows
  for (const tarvoss::RecordDiff& diff : diffs_) {
    const int here = diff.ValuesDiffering();
    values += here;
    if (here > 0) ++weapons;
    if (!diff.stale.empty() || !diff.words.empty()) ++hidden;
  }
  const auto differ = [](int count) {
    return count == 1 ? QStringLiteral("differs") : QStringLiteral("differ");
  };
  QString summary = values == 0
                        ? QStringLiteral("No value differs from %1").arg(baseline.name)
                        : QStringLiteral("%1 in %2 %3 from %4")
                              .arg(counted(static_cast<std::size_t>(values), "value", "values"),
                                   counted(static_cast<std::size_t>(weapons), "weapon", "weapons"),
                                   differ(values), baseline.name);
  if (hidden > 0) {
    summary +=
        QStringLiteral("; %1 also %2 in bytes the table does not show")
            .arg(counted(static_cast<std::size_t>(hidden), "weapon", "weapons"), differ(hidden));
  }
  return summary + pending;
}
