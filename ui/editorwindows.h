#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "ui/weapontablemodel.h"

class QMainWindow;
class TAboutForm;
class TBalanceChartForm;
class TWeaponTableForm;
class WeaponDocument;

namespace Ui {
class TMainForm;
}

// The windows the main window opens beside itself, each made when first
// asked for, so that start-up does not pay for them: About, All Weapons and
// the Balance Chart, with the table of the document's weapons that All
// Weapons shows whole and the weapon list reads. It carries the main
// window's marks to all of them (the title's modified marker, the note of
// the last save) and says when a weapon is chosen in one of them or one
// comes to the front, which may follow a change made by another program.
class EditorWindows : public QObject {
  Q_OBJECT

 public:
  EditorWindows(QMainWindow& main, Ui::TMainForm& ui, WeaponDocument& document,
                const std::vector<WeaponTableModel::Heading>& headings);
  ~EditorWindows() override;

  WeaponTableModel& Table() const { return *table_; }
  TAboutForm* GetAboutForm() const { return AboutForm; }  // null before the first About
  // Null before the first View, All Weapons.
  TWeaponTableForm* GetWeaponTableForm() const { return WeaponTableForm; }
  // Null before the first View, Balance Chart (or File, Export Chart).
  TBalanceChartForm* GetBalanceChartForm() const { return BalanceChartForm; }
  // Whether All Weapons is the active window: what Ctrl+S, Revert and the
  // like then work on, and where their messages are shown.
  bool TableIsActive() const;

  void AboutMenuClick();
  void AllWeaponsMenuClick();
  // View, Balance Chart; File, Export Chart (the chart shown, as PNG and SVG).
  void BalanceChartMenuClick();
  void ExportChartMenuClick();
  void ShowBaselineMenuClick(bool shown);
  void ShowFiguresMenuClick(bool shown);

  // The open file's name and the note of the last save in the titles.
  void ShowTitle();
  // The note of the last save ("3 Records Saved"), shown until the next
  // change; empty for none.
  void ShowSavedNote(const QString& note);
  // The main window's modified marker, in every title.
  void ShowModified(bool modified);

 signals:
  // A weapon chosen in All Weapons or the Balance Chart.
  void WeaponChosen(int index);
  // One of them, or About, back at the front from another program.
  void Activated();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMainWindow& main_;
  Ui::TMainForm& ui_;
  WeaponDocument& document_;
  WeaponTableModel* table_;
  TAboutForm* AboutForm = nullptr;
  TWeaponTableForm* WeaponTableForm = nullptr;
  TBalanceChartForm* BalanceChartForm = nullptr;
  QString savedNote_;
};
