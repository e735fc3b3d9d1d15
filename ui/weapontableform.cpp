#include "ui/weapontableform.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <algorithm>
#include <set>

#include <QComboBox>
#include <QLineEdit>

#include "itemfile/fieldtexts.h"
#include "itemfile/loader.h"
#include "itemfile/weaponcsv.h"
#include "ui/conflictchoices.h"
#include "ui/databardelegate.h"
#include "ui/editorfont.h"
#include "ui/editorsettings.h"
#include "ui/messages.h"
#include "ui/typinglimit.h"
#include "ui/utf8text.h"
#include "ui/weapondocument.h"
#include "ui_weapontableform.h"

namespace {

QString OrderText(Qt::SortOrder order) {
  return order == Qt::AscendingOrder ? TWeaponTableForm::tr("ascending")
                                     : TWeaponTableForm::tr("descending");
}

// The weapons in the order shown, sorted when asked and only then: a
// value edited keeps its row, as in a spreadsheet, so the next one typed
// lands on the weapon it was meant for. The heading sorted by tells a
// screen reader so in its name, as the arrow on it tells the eye.
class SortedWeapons : public QSortFilterProxyModel {
 public:
  explicit SortedWeapons(QObject* parent) : QSortFilterProxyModel(parent) {
    setDynamicSortFilter(false);
  }

  // Whether the rows are still in the order of the sort last asked for,
  // or edits since have put some out of it.
  bool InOrder() const {
    const int column = sortColumn();
    if (column < 0) return true;
    for (int row = 1; row < rowCount(); ++row) {
      const QModelIndex above = mapToSource(index(row - 1, column));
      const QModelIndex below = mapToSource(index(row, column));
      if (sortOrder() == Qt::AscendingOrder ? lessThan(below, above) : lessThan(above, below)) {
        return false;
      }
    }
    return true;
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role == Qt::AccessibleTextRole && orientation == Qt::Horizontal &&
        section == sortColumn()) {
      return TWeaponTableForm::tr("%1, sorted %2")
          .arg(headerData(section, orientation, Qt::DisplayRole).toString(),
               OrderText(sortOrder()));
    }
    return QSortFilterProxyModel::headerData(section, orientation, role);
  }
};

// A value cell's edit, as a spreadsheet's: the main window's typing rule
// for the field (one definition), a type column's list of captions; Enter
// commits and moves down, Escape takes it back, Tab commits and moves right.
class CellEditDelegate : public DataBarDelegate {
 public:
  CellEditDelegate(const WeaponTableModel& model, std::function<void()> enterCommitted,
                   QObject* parent)
      : DataBarDelegate(WeaponTableModel::BarRole, parent),
        model_(model),
        enterCommitted_(std::move(enterCommitted)) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                        const QModelIndex& index) const override {
    const auto field = WeaponTableModel::FieldOf(index.column());
    if (!field) return nullptr;
    const auto table = tarvoss::CodeTableOf(*field);
    if (!table.empty()) {
      auto* list = new QComboBox(parent);
      for (const tarvoss::TypeEntry& row : table) list->addItem(FromUtf8(row.Caption));
      return list;
    }
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    LimitTyping(edit, *field, model_.HeadingOf(*field).typingLimit);
    return edit;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
      list->setCurrentIndex(list->findText(text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
      TypingLimit::SetProgramText(edit, text);
    }
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
      // No row chosen is no choice: the cell keeps its value.
      if (list->currentIndex() >= 0) model->setData(index, list->currentText(), Qt::EditRole);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
      model->setData(index, edit->text(), Qt::EditRole);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* editor = qobject_cast<QWidget*>(watched);
    if (editor && event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        enterCommitted_();
        return true;
      }
    }
    return DataBarDelegate::eventFilter(watched, event);
  }

 private:
  const WeaponTableModel& model_;
  std::function<void()> enterCommitted_;
};

// Its place, its column widths and its sort, for the next run: kept as it
// hides, which it also does when the main window closes.
void KeepTableSettings(const QByteArray& geometry, const QTableView& table) {
  EditorSettings settings;
  settings.SetGeometry(QStringLiteral("allWeapons"), geometry);
  EditorSettings::TableView view;
  for (int column = 0; column < WeaponTableModel::FirstFigureColumn; ++column) {
    view.widths << table.columnWidth(column);
  }
  const QHeaderView* header = table.horizontalHeader();
  // A sort by a figure, which is not always shown, is kept as the file's
  // order.
  if (header->sortIndicatorSection() < WeaponTableModel::FirstFigureColumn) {
    view.sortColumn = header->sortIndicatorSection();
    view.sortOrder = header->sortIndicatorOrder();
  }
  settings.SetTable(view);
}

}  // namespace

TWeaponTableForm::TWeaponTableForm(WeaponDocument& document, WeaponTableModel& model,
                                   QWidget* owner)
    : ViewWindow(owner),
      ui_(std::make_unique<Ui::TWeaponTableForm>()),
      document_(document),
      model_(&model),
      sorted_(new SortedWeapons(this)),
      sortMenu_(new QMenu(this)) {
  setFont(EditorFont());
  ui_->setupUi(this);

  sorted_->setSourceModel(model_);
  sorted_->setSortRole(WeaponTableModel::SortRole);
  sorted_->setSortCaseSensitivity(Qt::CaseInsensitive);
  sorted_->setSortLocaleAware(true);
  QTableView* table = ui_->WeaponTable;
  table->setModel(sorted_);
  table->setItemDelegate(new CellEditDelegate(
      *model_, [this] { MoveDown(); }, table));
  // File order to begin with; a click on a heading sorts by it.
  table->sortByColumn(WeaponTableModel::IndexColumn, Qt::AscendingOrder);
  // Rows as close as the small font allows, as in the main window.
  ensurePolished();
  table->verticalHeader()->setMinimumSectionSize(1);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  table->horizontalHeader()->setSectionsMovable(false);
  table->installEventFilter(this);
  connect(table, &QTableView::activated, this, &TWeaponTableForm::WeaponTableActivated);

  // The headings take no focus: the table's own menu sorts from the keyboard.
  table->viewport()->installEventFilter(this);
  table->horizontalHeader()->viewport()->installEventFilter(this);
  sortMenu_->setObjectName(QStringLiteral("SortMenu"));
  choices_ = new ConflictChoices(
      document_, model_->Cells(), [this] { return SelectedCells(); }, this);
  QAction* up = sortMenu_->addAction(tr("Sort &Ascending"));
  up->setObjectName(QStringLiteral("SortAscending"));
  QAction* down = sortMenu_->addAction(tr("Sort &Descending"));
  down->setObjectName(QStringLiteral("SortDescending"));
  for (auto [action, order] : {std::pair{up, Qt::AscendingOrder}, {down, Qt::DescendingOrder}}) {
    connect(action, &QAction::triggered, this, [this, order] { SortBy(menuColumn_, order); });
  }
  connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
          &TWeaponTableForm::DescribeTable);
  connect(sorted_, &QAbstractItemModel::layoutChanged, this, &TWeaponTableForm::DescribeTable);
  connect(model_, &QAbstractItemModel::modelReset, this, &TWeaponTableForm::ShowFile);
  connect(model_, &QAbstractItemModel::dataChanged, this, &TWeaponTableForm::ShowSummary);
  ShowFile();
}

TWeaponTableForm::~TWeaponTableForm() = default;

void TWeaponTableForm::ShowFile() {
  ShowSavedNote(savedNote_);
  ui_->WeaponTable->resizeColumnsToContents();
}

void TWeaponTableForm::ShowSavedNote(const QString& note) {
  savedNote_ = note;
  setWindowTitle(WindowTitle(document_.DefName(), {tr("All Weapons"), savedNote_}));
  ShowSummary();
}

void TWeaponTableForm::ShowSummary() {
  ui_->DiffSummary->setText(savedNote_.isEmpty() ? model_->Summary()
                                                 : tr("%1. %2").arg(savedNote_, model_->Summary()));
  DescribeTable();
  // Once for a burst of changes (an adjustment or a save of many weapons),
  // before the table is painted.
  if (!fitQueued_) {
    fitQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          fitQueued_ = false;
          FitColumns();
        },
        Qt::QueuedConnection);
  }
}

void TWeaponTableForm::FitColumns() {
  // A value turned bold, or a conflict's two values, may need more room
  // than its column has: the column widens to show it whole, and no column
  // ever narrows under the person's eyes.
  QTableView* table = ui_->WeaponTable;
  for (int column = 0; column < sorted_->columnCount(); ++column) {
    const int width = table->columnWidth(column);
    table->resizeColumnToContents(column);
    if (table->columnWidth(column) < width) table->setColumnWidth(column, width);
  }
}

void TWeaponTableForm::Present() {
  if (isVisible()) {
    // Asked for again while open: brought to the front where it is.
  } else if (placed_) {
    restoreGeometry(lastGeometry_);
  } else {
    // As the person left it in an earlier run: the columns and the sort,
    // and the place, else below the main window.
    const EditorSettings settings;
    if (const auto view = settings.Table(WeaponTableModel::FirstFigureColumn)) {
      QTableView* table = ui_->WeaponTable;
      for (int column = 0; column < view->widths.size(); ++column) {
        if (view->widths[column] > 0) table->setColumnWidth(column, view->widths[column]);
      }
      table->sortByColumn(view->sortColumn, view->sortOrder);
    }
    if (!restoreGeometry(settings.Geometry(QStringLiteral("allWeapons")))) PlaceFirstTime();
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

void TWeaponTableForm::PlaceFirstTime() {
  // Wide enough for every column and tall enough for a good part of the
  // rows, within the screen.
  const QTableView* table = ui_->WeaponTable;
  const int width = table->horizontalHeader()->length() +
                    table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth() + 8;
  const int height = table->horizontalHeader()->height() +
                     16 * table->verticalHeader()->defaultSectionSize() +
                     ui_->DiffSummary->sizeHint().height() + 16;
  const QWidget* owner = parentWidget();
  // The frame the window manager adds, as it has added it to the owner.
  const QMargins frame =
      owner ? QMargins(owner->geometry().left() - owner->frameGeometry().left(),
                       owner->geometry().top() - owner->frameGeometry().top(),
                       owner->frameGeometry().right() - owner->geometry().right(),
                       owner->frameGeometry().bottom() - owner->geometry().bottom())
            : QMargins();
  QRect placed(0, 0, width + frame.left() + frame.right(), height + frame.top() + frame.bottom());
  if (owner) {
    // Just below the main window, centred on it.
    placed.moveTop(owner->frameGeometry().bottom() + 1);
    placed.moveLeft(owner->frameGeometry().center().x() - placed.width() / 2);
  }
  if (const QScreen* desktop = owner ? owner->screen() : screen()) {
    const QRect area = desktop->availableGeometry();
    placed.setWidth(std::min(placed.width(), area.width()));
    placed.setHeight(std::min(placed.height(), area.height()));
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() + 1 - placed.height()));
  }
  resize(placed.size().shrunkBy(frame));
  move(placed.topLeft());
}

void TWeaponTableForm::hideEvent(QHideEvent* event) {
  lastGeometry_ = saveGeometry();
  KeepTableSettings(lastGeometry_, *ui_->WeaponTable);
  ViewWindow::hideEvent(event);
}

bool TWeaponTableForm::eventFilter(QObject* watched, QEvent* event) {
  QTableView* table = ui_->WeaponTable;
  if (watched == table) {
    // Taken before the view, which would copy the one cell's text.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress) CopyRows();
        event->accept();
        return true;
      }
      // Shift+F10 opens the menu, as the Menu key does, which Qt turns into
      // a context menu event of its own.
      if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
        if (event->type() == QEvent::KeyPress) ShowSortMenuAtCurrent();
        event->accept();
        return true;
      }
    }
    if (event->type() == QEvent::ContextMenu) {
      ShowSortMenuAtCurrent();
      return true;
    }
  } else if (event->type() == QEvent::ContextMenu) {
    // A right click: on a cell, by its column; on a heading, by that one.
    const auto* click = static_cast<QContextMenuEvent*>(event);
    int column = -1;
    if (watched == table->viewport()) {
      column = table->indexAt(click->pos()).column();
    } else if (watched == table->horizontalHeader()->viewport()) {
      column = table->horizontalHeader()->logicalIndexAt(click->pos());
    }
    if (column >= 0) {
      ShowSortMenu(column, click->globalPos());
      return true;
    }
  }
  return ViewWindow::eventFilter(watched, event);
}

void TWeaponTableForm::ShowSortMenuAtCurrent() {
  QTableView* table = ui_->WeaponTable;
  QModelIndex current = table->currentIndex();
  if (!current.isValid()) current = sorted_->index(0, 0);
  table->scrollTo(current);
  const QRect cell = table->visualRect(current);
  const QPoint below = cell.isValid() ? cell.bottomLeft() : QPoint(0, 0);
  ShowSortMenu(current.isValid() ? current.column() : 0, table->viewport()->mapToGlobal(below));
}

void TWeaponTableForm::ShowCell(int weapon, tarvoss::Field field) {
  QTableView* table = ui_->WeaponTable;
  const QModelIndex cell =
      sorted_->mapFromSource(model_->index(weapon, WeaponTableModel::ColumnOf(field)));
  if (!cell.isValid()) return;
  // That cell alone selected: the view would add it to the selection (or
  // take it out) while Ctrl is still held from Ctrl+S.
  table->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
  table->scrollTo(cell);
}

void TWeaponTableForm::ShowSortMenu(int column, const QPoint& at) {
  menuColumn_ = column;
  choices_->Offer(sortMenu_);
  // Not shown; a screen reader finds the menu named by it.
  sortMenu_->setAccessibleName(
      tr("Sort by %1").arg(sorted_->headerData(column, Qt::Horizontal).toString()));
  sortMenu_->popup(at);
}

void TWeaponTableForm::SortBy(int column, Qt::SortOrder order) {
  QTableView* table = ui_->WeaponTable;
  const QHeaderView* header = table->horizontalHeader();
  if (header->sortIndicatorSection() == column && header->sortIndicatorOrder() == order) {
    // The same sort again, which the heading would not pass on: the rows
    // edited since take their places.
    sorted_->sort(column, order);
  } else {
    table->sortByColumn(column, order);
  }
  table->scrollTo(table->currentIndex());
}

void TWeaponTableForm::DescribeTable() {
  const QHeaderView* header = ui_->WeaponTable->horizontalHeader();
  const int column = header->sortIndicatorSection();
  const QString sorted = static_cast<const SortedWeapons*>(sorted_)->InOrder()
                             ? tr("%1. Sorted by %2, %3.")
                             : tr("%1. Sorted by %2, %3, before the latest changes.");
  ui_->WeaponTable->setAccessibleDescription(
      sorted.arg(ui_->DiffSummary->text(), sorted_->headerData(column, Qt::Horizontal).toString(),
                 OrderText(header->sortIndicatorOrder())));
}

void TWeaponTableForm::WeaponTableActivated(const QModelIndex& index) {
  if (!index.isValid()) return;
  // A value or figure cell takes Enter as a spreadsheet does: on to the
  // next row.
  if (WeaponTableModel::FieldOf(index.column()) || WeaponTableModel::FigureAt(index.column())) {
    MoveDown();
    return;
  }
  emit WeaponChosen(sorted_->mapToSource(index).row());
}

void TWeaponTableForm::MoveDown() {
  QTableView* table = ui_->WeaponTable;
  const QModelIndex current = table->currentIndex();
  if (!current.isValid() || current.row() + 1 >= sorted_->rowCount()) return;
  table->setCurrentIndex(sorted_->index(current.row() + 1, current.column()));
}

std::vector<Cell> TWeaponTableForm::SelectedCells() const {
  std::vector<Cell> cells;
  QModelIndexList selected = ui_->WeaponTable->selectionModel()->selectedIndexes();
  if (selected.isEmpty() && ui_->WeaponTable->currentIndex().isValid()) {
    selected << ui_->WeaponTable->currentIndex();
  }
  for (const QModelIndex& index : selected) {
    const int row = sorted_->mapToSource(index).row();
    if (const auto field = WeaponTableModel::FieldOf(index.column())) {
      cells.push_back({row, *field});
      continue;
    }
    // A figure is computed: no value of its own to revert or adjust.
    if (WeaponTableModel::FigureAt(index.column())) continue;
    // The index or the name stands for the whole weapon.
    for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) cells.push_back({row, info.field});
  }
  std::sort(cells.begin(), cells.end());
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

std::vector<int> TWeaponTableForm::SelectedWeapons() const {
  std::vector<int> weapons;
  for (const auto& [weapon, field] : SelectedCells()) weapons.push_back(weapon);
  weapons.erase(std::unique(weapons.begin(), weapons.end()), weapons.end());
  return weapons;
}

void TWeaponTableForm::CommitEditing() {
  QTableView* table = ui_->WeaponTable;
  const QModelIndex current = table->currentIndex();
  QWidget* editor = current.isValid() ? table->indexWidget(current) : nullptr;
  if (!editor) return;
  QAbstractItemDelegate* delegate = table->itemDelegateForIndex(current);
  emit delegate->commitData(editor);
  emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TWeaponTableForm::ShowBaseline(bool shown) {
  model_->ShowBaseline(shown);
  ui_->WeaponTable->resizeColumnsToContents();
}

void TWeaponTableForm::ShowFigures(bool shown) {
  if (shown == model_->ShowsFigures()) return;
  QTableView* table = ui_->WeaponTable;
  // Sorted by a figure going away, the rows go back to the file's order,
  // which the heading then shows.
  if (!shown && WeaponTableModel::FigureAt(table->horizontalHeader()->sortIndicatorSection())) {
    SortBy(WeaponTableModel::IndexColumn, Qt::AscendingOrder);
  }
  model_->ShowFigures(shown);
  for (int column = WeaponTableModel::FirstFigureColumn; column < sorted_->columnCount();
       ++column) {
    table->resizeColumnToContents(column);
  }
}

void TWeaponTableForm::AddEditActions(const QList<QAction*>& menu, const QList<QAction*>& keys) {
  sortMenu_->addSeparator();
  sortMenu_->addActions(menu);
  // Their keys work while this window is the active one too.
  addActions(menu);
  addActions(keys);
}

void TWeaponTableForm::CopyRows() {
  // The rows of the selected cells, in the order shown.
  std::vector<int> shownRows;
  for (const QModelIndex& cell : ui_->WeaponTable->selectionModel()->selectedIndexes()) {
    shownRows.push_back(cell.row());
  }
  std::sort(shownRows.begin(), shownRows.end());
  shownRows.erase(std::unique(shownRows.begin(), shownRows.end()), shownRows.end());
  std::vector<int> indexes;
  for (int row : shownRows) indexes.push_back(sorted_->mapToSource(sorted_->index(row, 0)).row());
  if (indexes.empty()) {
    for (int row = 0; row < sorted_->rowCount(); ++row) {
      indexes.push_back(sorted_->mapToSource(sorted_->index(row, 0)).row());
    }
  }
  if (model_->ShowsBaseline()) {
    // The rows as they show, baseline values and all: for reading, not for
    // the tool's apply, which the CSV of the values alone is.
    std::vector<int> rows = shownRows;
    if (rows.empty()) {
      for (int row = 0; row < sorted_->rowCount(); ++row) rows.push_back(row);
    }
    QStringList lines;
    for (int row : rows) {
      QStringList cells;
      for (int column = 0; column < sorted_->columnCount(); ++column) {
        cells << sorted_->index(row, column).data().toString();
      }
      lines << cells.join(QLatin1Char('\t'));
    }
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return;
  }
  // As the tool's list writes it, with --figures when the figures show.
  const std::string csv = tarvoss::WeaponCsv(
      model_->Records(), indexes, nullptr,
      model_->ShowsFigures() ? tarvoss::TableColumnsWithFigures() : tarvoss::TableColumns());
  const QString text = FromUtf8(csv);
  // Plain text for editors, and CSV for the programs that ask for it.
  auto* copied = new QMimeData;
  copied->setText(text);
  copied->setData(QStringLiteral("text/csv"),
                  QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
  QGuiApplication::clipboard()->setMimeData(copied);
}
