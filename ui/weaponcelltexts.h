#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "itemfile/figures.h"
#include "itemfile/layout.h"
#include "itemfile/recorddiff.h"
#include "itemfile/weaponrecord.h"

class WeaponDocument;

// What each cell of All Weapons says, by the model's rows and columns: the
// text it shows and the one its edit begins with, its sort key and number,
// and the marks of a pending value, a mod's value, a conflict and a value
// that differs from the baseline (tint, bold or italic face, tooltip, the
// description a screen reader says), with the line that sums the
// differences up. It reads the document and keeps only its comparison with
// the baseline, made again by Compare(); WeaponTableModel lays the cells
// out and tells the views. Its texts are the table's, translated as
// WeaponTableModel's.
class WeaponCellTexts {
  Q_DECLARE_TR_FUNCTIONS(WeaponTableModel)

 public:
  explicit WeaponCellTexts(const WeaponDocument& document);

  // Compares the values shown with the baseline again.
  void Compare();
  // Whether there is a comparison: a baseline and no problem with it.
  bool Compared() const { return !diffs_.empty(); }
  // "3 values in 2 weapons differ from demo.bak", or why nothing was
  // compared; with the pending values counted after it.
  QString Summary() const;

  // The text shown, with the baseline's value beside a changed one when
  // `withBaseline`: "34.65 (31.5)".
  QString Text(int row, int column, bool withBaseline) const;
  // What a cell's edit starts with: the value as it shows.
  QString EditText(int row, int column) const;
  // Numbers as numbers (double), texts as texts: what a sort compares.
  QVariant SortKey(int row, int column) const;
  // A numeric cell's value as a number, for the bars; nothing for a text,
  // a code, no figure, an infinity or a NaN.
  std::optional<double> NumberAt(int row, int column) const;
  static QVariant Alignment(int column);
  QVariant Tint(int row, int column) const;
  QVariant Face(int row, int column) const;
  QVariant ToolTip(int row, int column) const;
  QVariant Description(int row, int column) const;
  // A figure cell's display, tint, face, tooltip and description.
  QVariant FigureData(int row, tarvoss::Figure figure, int role, bool withBaseline) const;

  // A conflict's two values as its cell shows them: the one shown now and
  // the mod's.
  struct ConflictTexts {
    QString held;
    QString theirs;
  };
  std::optional<ConflictTexts> ConflictTextsOf(int row, tarvoss::Field field) const;

 private:
  QString DisplayText(int row, int column) const;
  // What the cell shows: a conflict's two values, or the display text.
  QString ShownText(int row, int column) const;
  // The text of a cell, of `record` in its place.
  static QString CellText(const tarvoss::WeaponRecord& record, int row, int column);
  // Whether the cell's value differs from the backup's.
  bool Differs(int row, int column) const;
  QString BackupText(int row, int column) const;
  tarvoss::WeaponRecord RecordOf(int row) const;
  const tarvoss::WeaponRecord& BaselineOf(int row) const;
  bool IsPending(int row, int column) const;
  // The mod a pending value came from; empty for one typed.
  QString OriginOf(int row, int column) const;

  const WeaponDocument& document_;
  std::vector<tarvoss::RecordDiff> diffs_;  // by record index, once compared
};
