#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <vector>

#include "layout.h"
#include "recorddiff.h"
#include "weaponrecord.h"

// The weapon records as a table for the All Weapons window: a row a weapon
// (row = record index), the index and name, then one column a value in the
// main window's order, every value in the text the main window shows.
// Read-only. Besides the usual roles it gives a sort key, the data bar of
// each numeric cell, and the marks of the values that differ from a backup
// (tint, bold face, tooltip and, for screen readers, a description).
class WeaponTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // A value column's heading: the caption and hint of its label.
  struct Heading {
    QString caption;
    QString hint;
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
  static int ColumnOf(tarvoss::Field field);

  // `headings` in the order of tarvoss::EditedFields.
  explicit WeaponTableModel(std::vector<Heading> headings, QObject* parent = nullptr);

  // The backup a table compares with, as it was found.
  struct Backup {
    QString name;     // the file's name, as the summary names it
    QString problem;  // why it was not compared; empty when `records` are its
    std::vector<tarvoss::WeaponRecord> records;
  };
  void SetRecords(std::vector<tarvoss::WeaponRecord> records, Backup backup);

  // "3 values in 2 weapons differ from demo.bak", or why nothing was compared.
  const QString& Summary() const { return summary_; }

  const std::vector<tarvoss::WeaponRecord>& Records() const { return records_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  struct Range {
    double low = 0;
    double high = 0;
  };

  // The column's field; nothing for Index and Name.
  std::optional<tarvoss::Field> FieldOf(int column) const;
  QString DisplayText(int row, int column) const;
  // The text of a cell, of `record` in its place.
  QString CellText(const tarvoss::WeaponRecord& record, int row, int column) const;
  QVariant SortKey(int row, int column) const;
  QVariant Bar(int row, int column) const;
  // Whether the cell's value differs from the backup's.
  bool Differs(int row, int column) const;
  QString BackupText(int row, int column) const;
  QString MakeSummary() const;

  std::vector<Heading> headings_;
  std::vector<tarvoss::WeaponRecord> records_;
  Backup backup_;
  std::vector<tarvoss::RecordDiff> diffs_;    // by record index, once compared
  std::vector<std::optional<Range>> ranges_;  // by column, for the bars
  QString summary_;
};
