/*
 * Each handler ends in at most one call on the session's document or its undo stack. Revert and
 * Adjust get their cells from ChosenCells, while Discard takes whole weapons. The weapon shown is
 * asked for through shown_ at the click, so no index is held that a change of file could leave
 * behind.
 */
#include "ui/editmenuflows.h"

#include <QUndoStack>
#include <algorithm>
#include <utility>

#include "itemfile/fieldedit.h"
#include "ui/adjustform.h"
#include "ui/editormenus.h"
#include "ui/editorwindows.h"
#include "ui/itemfilesession.h"
#include "ui/language.h"
#include "ui/messages.h"
#include "ui/utf8text.h"
#include "ui/weapontableform.h"
#include "ui_mainform.h"

// The window, as QObject parent, deletes this object. The session and the windows are held by
// reference and must outlive it.
EditMenuFlows::EditMenuFlows(QWidget& window, Ui::TMainForm& ui, ItemFileSession& session,
                             EditorWindows& windows, std::function<int()> shown,
                             std::function<void()> followFile)
    : QObject(&window),
      window_(window),
      session_(session),
      windows_(windows),
      shown_(std::move(shown)),
      followFile_(std::move(followFile)) {
  ConnectTriggered(this, {{ui.UndoMenu, &EditMenuFlows::UndoMenuClick},
                          {ui.RedoMenu, &EditMenuFlows::RedoMenuClick},
                          {ui.AdjustMenu, &EditMenuFlows::AdjustMenuClick},
                          {ui.RevertMenu, &EditMenuFlows::RevertMenuClick},
                          {ui.DiscardMenu, &EditMenuFlows::DiscardMenuClick}});
}

void EditMenuFlows::UndoMenuClick() {
  // What another program wrote is taken in first (the edits committed
  // with it), so the step meets the file as it now is.
  followFile_();
  session_.Document().UndoStack().undo();
}

void EditMenuFlows::RedoMenuClick() {
  // Same order as in undo: followFile_ may change the document, so the redo step is looked up only
  // after it.
  followFile_();
  session_.Document().UndoStack().redo();
}

std::vector<Cell> EditMenuFlows::ChosenCells() const {
  // TableIsActive is true only once the table form exists and is visible, so the pointer is not
  // null here.
  if (windows_.TableIsActive()) return windows_.GetWeaponTableForm()->SelectedCells();
  std::vector<Cell> cells;
  const int shown = shown_();
  // An index outside the open file's weapons, such as -1 or any index when there are none, gives
  // an empty list. Adjust then answers with its hint on what to select.
  if (shown < 0 || shown >= session_.Document().Cells().WeaponCount()) return cells;
  for (const tarvoss::FieldInfo& info : tarvoss::EditedFields) cells.push_back({shown, info.field});
  return cells;
}

void EditMenuFlows::RevertMenuClick() {
  WeaponDocument& document = session_.Document();
  if (!document.Cells().IsOpen()) return;
  const WeaponDocument::Baseline& baseline = document.CurrentBaseline();
  // Nothing to take the values from: said as the table's line says it.
  if (!baseline.problem.isEmpty()) {
    ShowPlainMessage(baseline.problem);
    return;
  }
  document.Revert(ChosenCells());
}

void EditMenuFlows::DiscardMenuClick() {
  WeaponDocument& document = session_.Document();
  if (!document.Cells().IsOpen()) return;
  if (windows_.TableIsActive()) {
    document.Discard(windows_.GetWeaponTableForm()->SelectedWeapons());
  } else {
    // A discard goes by weapon, so a list of one index is enough here and no cells are gathered.
    document.Discard({shown_()});
  }
}

void EditMenuFlows::AdjustMenuClick() {
  if (!session_.Document().Cells().IsOpen()) return;
  const AdjustTarget target = AdjustTargetOf(ChosenCells());
  // A reference into target, which therefore has to live until the refusal below has been worded.
  const auto& cells = target.cells;
  if (cells.empty()) {
    ShowPlainMessage(
        tr("Select the numbers to adjust: cells of the number columns in View, All "
           "Weapons"));
    return;
  }
  // The dialog belongs to the window the cells were chosen in, so it opens over the table when
  // that is active.
  QWidget* const over =
      windows_.TableIsActive() ? static_cast<QWidget*>(windows_.GetWeaponTableForm()) : &window_;
  TAdjustForm adjust(target.what, target.rounding, over);
  adjust.setObjectName(QStringLiteral("AdjustForm"));
  if (adjust.exec() != QDialog::Accepted) return;
  // The amount is read as text and converted only after the dialog is accepted. A text that does
  // not convert is reported and leaves the document as it was.
  const auto amount = tarvoss::AdjustmentAmount(adjust.Amount().toStdString());
  if (!amount) {
    ShowOkMessage(OkMessage::Error, ShownText(amount.error()));
    return;
  }
  // A value returned here is a refusal; no value means there is nothing to report. Each cell's
  // weapon is compared with the first one's: weapons 4, 4, 7 count as several, 4, 4 do not. The
  // list was found not empty above, so front() is valid.
  if (const auto refusal = session_.Document().Adjust(cells, adjust.Kind(), amount.value())) {
    // Of several weapons, named as a save names it.
    const bool several = std::any_of(cells.begin(), cells.end(), [&](const auto& cell) {
      return cell.weapon != cells.front().weapon;
    });
    ShowOkMessage(OkMessage::Error, session_.RefusalText(*refusal, several));
  }
}
