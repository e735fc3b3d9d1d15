#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <vector>

#include "itemfile/figures.h"
#include "itemfile/layout.h"
#include "itemfile/weaponrecord.h"
#include "ui/weaponcelltexts.h"
#include "ui/weapondocument.h"

// The document's weapons as a table for the All Weapons window: a row a
// weapon (row = record index), the index and name, then one column a value
// in the main window's order, every value in the text the main window
// shows, a pending one as typed. A view of the document, holding nothing of
// its own but what it works out from it. Besides the usual roles it gives a
// sort key, the data bar of each numeric cell, the marks of pending values
// and of the values that differ from the baseline (tint, bold face,
// tooltip and, for screen readers, a description). With the figures shown,
// a read-only column a figure after the values, computed from the values
// shown, pending ones included. What each cell says is WeaponCellTexts'.
class WeaponTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // A value column's heading: the caption and hint of its label.
  struct Heading {
    QString caption;
    QString hint;
    int typingLimit = 0;  // what a cell's edit takes, as the main window's edit
  };

  enum Role {
    // Numbers as numbers (double), texts as texts: what a sort compares.
    SortRole = Qt::UserRole,
    // Where a numeric value lies in its column's range, 0 to 1 (double);
    // nothing for texts, codes and values that are no number.
    BarRole,
  };

  static constexpr int IndexColumn = 0;
  static constexpr int NameColumn = 1;
  static constexpr int FirstValueColumn = 2;
  static constexpr int FirstFigureColumn =
      FirstValueColumn + static_cast<int>(tarvoss::EditedFields.size());
  static int ColumnOf(tarvoss::Field field);
  static int ColumnOf(tarvoss::Figure figure);
  // The column's field; nothing for Index, Name and the figures.
  static std::optional<tarvoss::Field> FieldOf(int column);
  // The column's figure; nothing for the others.
  static std::optional<tarvoss::Figure> FigureAt(int column);
  const Heading& HeadingOf(tarvoss::Field field) const {
    return headings_[static_cast<std::size_t>(field)];
  }

  // `headings` in the order of tarvoss::EditedFields.
  WeaponTableModel(WeaponDocument& document, std::vector<Heading> headings,
                   QObject* parent = nullptr);

  // "3 values in 2 weapons differ from demo.bak", or why nothing was
  // compared; with the pending values counted after it.
  const QString& Summary() const { return summary_; }

  // Whether each changed cell shows its baseline value after its own,
  // "34.65 (31.5)".
  void ShowBaseline(bool shown);
  bool ShowsBaseline() const { return showBaseline_; }
  // Whether the figure columns are there, after the values.
  void ShowFigures(bool shown);
  bool ShowsFigures() const { return showFigures_; }

  // The records with the values shown, as Copy copies them.
  std::vector<tarvoss::WeaponRecord> Records() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A value cell's text committed: one step of the document's history.
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // What each cell says, the conflicts' two values among it.
  const WeaponCellTexts& Cells() const { return cells_; }

 private:
  struct Range {
    double low = 0;
    double high = 0;
  };

  QVariant Bar(int row, int column) const;
  void FindRanges();
  // Works out the marks, bars and summary again; `reset` when the rows are
  // another file's, the end of the reset begun when the document said so.
  void Update(bool reset);

  WeaponDocument& document_;
  WeaponCellTexts cells_;
  bool showBaseline_ = false;
  bool showFigures_ = false;
  bool resetting_ = false;  // between the document's AboutToReset and Reset
  std::vector<Heading> headings_;
  std::vector<std::optional<Range>> ranges_;  // by column, for the bars
  QString summary_;
};
