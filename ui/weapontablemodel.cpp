/*
 * Answers Qt's views for the document's weapons: each request is sorted by column into index,
 * name, value or figure, and its content comes from WeaponCellTexts, except the bars, which are
 * scaled here from each column's lowest and highest number. Changes in the document arrive as
 * signals and end in Update, which compares again and renews ranges and summary before it tells
 * the views. Edits go the other way, through setData into the document, and are not stored here.
 * The document's AboutToReset must be followed by its Reset, since other changes are passed over
 * between the two.
 */
#include "ui/weapontablemodel.h"

#include <algorithm>

#include "ui/utf8text.h"
#include "ui/weapondocument.h"

using tarvoss::Field;

namespace {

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
    // With Damage 20, BurstRateMS 100, RoundsPerClip 10 and ReloadRateMS 1000 this gives 20 x 10 x
    // 1000 / (1000 + 1000) = 100, against a FiringDPS of 200.
    case Figure::SustainedDPS:
      return WeaponTableModel::tr(
          "Damage per second over a clip and its reload: Damage x RoundsPerClip x 1000 / "
          "(RoundsPerClip x BurstRateMS + ReloadRateMS); without a clip, FiringDPS");
    case Figure::SupplyDamage:
      return WeaponTableModel::tr("Damage of the whole supply: TotalRounds x Damage");
  }
  return {};
}

}  // namespace

// The inverse of FieldOf only while the enum's values follow the order of EditedFields: the field
// of value 0 lies in column 2.
int WeaponTableModel::ColumnOf(Field field) { return FirstValueColumn + static_cast<int>(field); }

int WeaponTableModel::ColumnOf(tarvoss::Figure figure) {
  return FirstFigureColumn + static_cast<int>(figure);
}

// Goes by position alone, whether or not the figures are shown. The difference is negative for
// index, name and value columns, so it is checked before the cast to an unsigned index.
std::optional<tarvoss::Figure> WeaponTableModel::FigureAt(int column) {
  const int figure = column - FirstFigureColumn;
  if (figure < 0 || figure >= static_cast<int>(tarvoss::Figures.size())) return std::nullopt;
  return tarvoss::Figures[static_cast<std::size_t>(figure)].figure;
}

WeaponTableModel::WeaponTableModel(WeaponDocument& document, std::vector<Heading> headings,
                                   QObject* parent)
    : QAbstractTableModel(parent),
      document_(document),
      cells_(document),
      headings_(std::move(headings)) {
  // One heading a field, padded with empty ones or cut, because headerData and HeadingOf index the
  // list without a check.
  headings_.resize(tarvoss::EditedFields.size());
  // Told before the rows change, as a proxy (the table's sort) needs.
  connect(&document_, &WeaponDocument::AboutToReset, this, [this] {
    beginResetModel();
    resetting_ = true;
  });
  connect(&document_, &WeaponDocument::Reset, this, [this] { Update(true); });
  connect(&document_, &WeaponDocument::WeaponChanged, this, [this] { Update(false); });
  connect(&document_, &WeaponDocument::BaselineChanged, this, [this] { Update(false); });
  // Fills ranges_ and the summary before a view can ask: Bar needs an entry for each column.
  Update(false);
}

std::optional<Field> WeaponTableModel::FieldOf(int column) {
  const int value = column - FirstValueColumn;
  if (value < 0 || value >= static_cast<int>(tarvoss::EditedFields.size())) return std::nullopt;
  return tarvoss::EditedFields[static_cast<std::size_t>(value)].field;
}

std::vector<tarvoss::WeaponRecord> WeaponTableModel::Records() const {
  std::vector<tarvoss::WeaponRecord> records;
  for (int row = 0; row < rowCount(); ++row) records.push_back(document_.Cells().ShownRecord(row));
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
    // Qt wants the first and last column, both included, announced while columnCount still gives
    // the old number; the flag changes only after this.
    beginInsertColumns({}, FirstFigureColumn, last);
  } else {
    beginRemoveColumns({}, FirstFigureColumn, last);
  }
  showFigures_ = shown;
  // ranges_ must have the new column count before the end call, at which views may ask for the
  // bars of the new columns.
  FindRanges();
  if (shown) {
    endInsertColumns();
  } else {
    endRemoveColumns();
  }
}

void WeaponTableModel::Update(bool reset) {
  // Changes in the midst of a reset (the new file's baseline) wait for its end.
  if (resetting_ && !reset) return;
  cells_.Compare();
  FindRanges();
  summary_ = cells_.Summary();
  if (reset) {
    // Cleared first, so that a change made by a slot of the reset's end is handled and not passed
    // over.
    resetting_ = false;
    endResetModel();
  } else if (rowCount() > 0) {
    // The whole table, as one new value can move the bars of its column: when the high end of 0 to
    // 100 becomes 200, the bar of 50 falls from 0.5 to 0.25.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }
}

void WeaponTableModel::FindRanges() {
  ranges_.assign(static_cast<std::size_t>(columnCount()), std::nullopt);
  for (int column = 0; column < columnCount(); ++column) {
    std::optional<Range>& range = ranges_[static_cast<std::size_t>(column)];
    for (int row = 0; row < rowCount(); ++row) {
      const auto value = cells_.NumberAt(row, column);
      if (!value) continue;
      // The first number sets both ends. Starting from 0 would stretch a column of 40 and 60 down
      // to 0; a column without numbers keeps no range.
      if (!range) range = Range{*value, *value};
      range->low = std::min(range->low, *value);
      range->high = std::max(range->high, *value);
    }
  }
}

int WeaponTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : document_.Cells().WeaponCount();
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
  // An invalid index needs no check of its own: its column is -1, for which FieldOf gives nothing.
  if (role != Qt::EditRole || !field || index.row() >= rowCount()) return false;
  document_.Apply({{index.row(), *field, value.toString()}});
  return true;
}

QVariant WeaponTableModel::Bar(int row, int column) const {
  const auto& range = ranges_[static_cast<std::size_t>(column)];
  if (!range) return {};
  const auto value = cells_.NumberAt(row, column);
  if (!value) return {};
  // A column of one value has no outliers: no bars at all.
  if (range->high == range->low) return 0.0;
  // In a range of 20 to 60 the value 30 gives 10 / 40 = 0.25. Equal ends have returned above, so
  // the divisor is not zero.
  return (*value - range->low) / (range->high - range->low);
}

QVariant WeaponTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const int row = index.row();
  const int column = index.column();
  switch (role) {
    case SortRole:
      return cells_.SortKey(row, column);
    case BarRole:
      return Bar(row, column);
    case Qt::TextAlignmentRole:
      return WeaponCellTexts::Alignment(column);
    default:
      break;
  }
  // Figure columns branch off only here, since sort key, bar and alignment are found by column
  // alike for values and figures.
  if (const auto figure = FigureAt(column)) {
    return cells_.FigureData(row, *figure, role, showBaseline_);
  }
  switch (role) {
    case Qt::DisplayRole:
      return cells_.Text(row, column, showBaseline_);
    case Qt::EditRole:
      return cells_.EditText(row, column);
    case Qt::BackgroundRole:
      return cells_.Tint(row, column);
    case Qt::FontRole:
      return cells_.Face(row, column);
    case Qt::ToolTipRole:
      return cells_.ToolTip(row, column);
    case Qt::AccessibleDescriptionRole:
      return cells_.Description(row, column);
    default:
      return {};
  }
}

QVariant WeaponTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Row headings are left to Qt, which numbers them from 1, so record 0 is headed 1.
  if (orientation != Qt::Horizontal)
    return QAbstractTableModel::headerData(section, orientation, role);
  const auto field = FieldOf(section);
  const auto figure = FigureAt(section);
  switch (role) {
    case Qt::DisplayRole:
      if (section == IndexColumn) return tr("Index");
      if (section == NameColumn) return tr("Name");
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
