/*
 * Puts a take and a keep action at the top of a menu when the selected cells hold conflicts. Offer
 * must run before each opening, since it removes the actions and adds them again with fresh texts.
 * The selection is asked for twice: by Offer for the wording, and again when an action is
 * triggered, which hands those cells to the document to decide.
 */
#include "ui/conflictchoices.h"

#include <QAction>
#include <QMenu>

#include "ui/weaponcelltexts.h"

ConflictChoices::ConflictChoices(WeaponDocument& document, const WeaponCellTexts& cells,
                                 std::function<std::vector<Cell>()> selected, QObject* parent)
    : QObject(parent),
      document_(document),
      cells_(cells),
      selected_(std::move(selected)),
      take_(new QAction(this)),
      keep_(new QAction(this)),
      end_(new QAction(this)) {
  take_->setObjectName(QStringLiteral("TakeAction"));
  keep_->setObjectName(QStringLiteral("KeepAction"));
  end_->setSeparator(true);
  for (auto [action, take] : {std::pair{take_, true}, {keep_, false}}) {
    connect(action, &QAction::triggered, this,
            [this, take] { document_.Decide(selected_(), take); });
  }
}

void ConflictChoices::Offer(QMenu* menu) {
  std::vector<Cell> conflicts;
  for (const Cell& cell : selected_()) {
    if (document_.Cells().ConflictAt(cell.weapon, cell.field)) conflicts.push_back(cell);
  }
  // Removed first, so that none stays without a conflict and the first action found below is the
  // menu's own.
  for (QAction* action : {take_, keep_, end_}) menu->removeAction(action);
  if (conflicts.empty()) return;
  // In an empty menu value(0) is null, and the actions are appended.
  menu->insertActions(menu->actions().value(0), {take_, keep_, end_});
  if (conflicts.size() == 1) {
    const auto& [weapon, field] = conflicts.front();
    // The values as the cell shows them; an & of theirs is no access key.
    const auto texts = cells_.ConflictTextsOf(weapon, field);
    // Doubling makes the menu show it: "A&B" becomes "A&&B" and reads as A&B.
    const auto plain = [](QString text) {
      return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    };
    // Both values go in with one arg call, so a "%1" inside the first is not replaced by the
    // second.
    take_->setText(
        tr("&Take %1 (%2)")
            .arg(plain(texts->theirs), plain(document_.Cells().ConflictAt(weapon, field)->from)));
    keep_->setText(tr("&Keep %1").arg(plain(texts->held)));
    return;
  }
  take_->setText(tr("&Take the Mods' %1 Values").arg(conflicts.size()));
  keep_->setText(tr("&Keep the %1 Values Shown").arg(conflicts.size()));
}
