#include "ui/editorwindows.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QMainWindow>

#include "ui/aboutform.h"
#include "ui/balancechartform.h"
#include "ui/editormenus.h"
#include "ui/messages.h"
#include "ui/weapondocument.h"
#include "ui/weapontableform.h"
#include "ui_mainform.h"

EditorWindows::EditorWindows(QMainWindow& main, Ui::TMainForm& ui, WeaponDocument& document,
                             const std::vector<WeaponTableModel::Heading>& headings)
    : main_(main),
      ui_(ui),
      document_(document),
      table_(new WeaponTableModel(document, headings, this)) {
  ConnectTriggered(this, {{ui_.AboutMenu, &EditorWindows::AboutMenuClick},
                          {ui_.AllWeaponsMenu, &EditorWindows::AllWeaponsMenuClick},
                          {ui_.BalanceChartMenu, &EditorWindows::BalanceChartMenuClick},
                          {ui_.ExportChartMenu, &EditorWindows::ExportChartMenuClick}});
  ConnectHandler(ui_.ShowBaselineMenu, &QAction::toggled, this,
                 &EditorWindows::ShowBaselineMenuClick);
  ConnectHandler(ui_.ShowFiguresMenu, &QAction::toggled, this,
                 &EditorWindows::ShowFiguresMenuClick);
}

EditorWindows::~EditorWindows() {
  // The views go before the document they show, which, made first, would
  // go first among the main window's children.
  delete WeaponTableForm;
  WeaponTableForm = nullptr;
  // The weapon list's table, before the document it reads.
  delete table_;
}

bool EditorWindows::TableIsActive() const {
  return WeaponTableForm && WeaponTableForm->isVisible() && WeaponTableForm->isActiveWindow();
}

bool EditorWindows::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ActivationChange && watched == AboutForm &&
      AboutForm->isActiveWindow()) {
    emit Activated();
  }
  return QObject::eventFilter(watched, event);
}

void EditorWindows::AboutMenuClick() {
  // Made when first asked for: nobody sees it before, and start-up is the
  // lighter for it.
  if (!AboutForm) {
    AboutForm = new TAboutForm(&main_);
    // Back from another program to it, the file is read again, as for the
    // other windows.
    AboutForm->installEventFilter(this);
  }
  AboutForm->Present();
}

void EditorWindows::AllWeaponsMenuClick() {
  // Made when first asked for, like About: start-up does not pay for it.
  if (!WeaponTableForm) {
    WeaponTableForm = new TWeaponTableForm(document_, *table_, &main_);
    connect(WeaponTableForm, &TWeaponTableForm::WeaponChosen, this, &EditorWindows::WeaponChosen);
    // Its Ctrl+C copies what the file holds: back from another program, it
    // reads the file again as the main window does.
    connect(WeaponTableForm, &TWeaponTableForm::Activated, this, &EditorWindows::Activated);
    WeaponTableForm->ShowBaseline(ui_.ShowBaselineMenu->isChecked());
    WeaponTableForm->ShowFigures(ui_.ShowFiguresMenu->isChecked());
    WeaponTableForm->AddEditActions(
        {ui_.AdjustMenu, ui_.RevertMenu, ui_.DiscardMenu},
        {ui_.UndoMenu, ui_.RedoMenu, ui_.SaveAllMenu, ui_.ShowBaselineMenu});
    WeaponTableForm->ShowSavedNote(savedNote_);
    WeaponTableForm->setWindowModified(main_.isWindowModified());
  }
  WeaponTableForm->Present();
}

void EditorWindows::BalanceChartMenuClick() {
  if (!BalanceChartForm) {
    BalanceChartForm = new TBalanceChartForm(document_, &main_);
    connect(BalanceChartForm, &TBalanceChartForm::WeaponChosen, this, &EditorWindows::WeaponChosen);
    // As All Weapons: back from another program, the file is read again.
    connect(BalanceChartForm, &TBalanceChartForm::Activated, this, &EditorWindows::Activated);
    BalanceChartForm->setWindowModified(main_.isWindowModified());
  }
  BalanceChartForm->Present();
}

void EditorWindows::ExportChartMenuClick() {
  BalanceChartMenuClick();
  QFileDialog dialog(BalanceChartForm, tr("Export Chart"));
  dialog.setObjectName(QStringLiteral("ExportDialog"));
  dialog.setNameFilters({tr("PNG and SVG (*.png)")});
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("png"));
  // As Open: the same dialog on every system, driven by the tests.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return;
  QString base = dialog.selectedFiles().value(0);
  // "chart", "chart.png" or "chart.svg": chart.png and chart.svg.
  for (const QString& suffix : {QStringLiteral(".png"), QStringLiteral(".svg")}) {
    if (base.endsWith(suffix, Qt::CaseInsensitive)) base.chop(suffix.size());
  }
  if (const auto failed = BalanceChartForm->Export(base)) {
    ShowPlainMessage(*failed, BalanceChartForm);
  }
}

void EditorWindows::ShowBaselineMenuClick(bool shown) {
  if (WeaponTableForm) WeaponTableForm->ShowBaseline(shown);
}

void EditorWindows::ShowFiguresMenuClick(bool shown) {
  if (WeaponTableForm) WeaponTableForm->ShowFigures(shown);
}

void EditorWindows::ShowTitle() {
  if (!document_.Cells().IsOpen()) return;
  // The note before the program's name, which a narrow title bar cuts first.
  main_.setWindowTitle(WindowTitle(document_.DefName(), {savedNote_, AppTitle}));
}

void EditorWindows::ShowSavedNote(const QString& note) {
  if (note == savedNote_) return;
  savedNote_ = note;
  ShowTitle();
  if (WeaponTableForm) WeaponTableForm->ShowSavedNote(note);
}

void EditorWindows::ShowModified(bool modified) {
  if (WeaponTableForm) WeaponTableForm->setWindowModified(modified);
  if (BalanceChartForm) BalanceChartForm->setWindowModified(modified);
}
