#include "ui/recentfilesmenu.h"

#include <QAction>
#include <QMenu>
#include <system_error>

#include "ui/editorsettings.h"
#include "ui/filepath.h"
#include "ui/messages.h"

RecentFilesMenu::RecentFilesMenu(QMenu* fileMenu, QMenu* menu, Open open)
    : QObject(menu), menu_(menu), open_(std::move(open)) {
  // Filled only then: start-up reads nothing for it.
  connect(fileMenu, &QMenu::aboutToShow, this, &RecentFilesMenu::Fill);
}

void RecentFilesMenu::Fill() {
  menu_->clear();
  const auto files = EditorSettings().RecentFiles();
  int number = 0;
  for (const std::filesystem::path& file : files) {
    ++number;
    // As messages name the file; an & of its own is no access key.
    QString text = TextOfPath(file);
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* entry = menu_->addAction(tr("&%1 %2").arg(number).arg(text));
    connect(entry, &QAction::triggered, this, [this, file] { Choose(file); });
  }
  menu_->menuAction()->setEnabled(!files.empty());
}

void RecentFilesMenu::Choose(const std::filesystem::path& file) {
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  // Only a file known to be gone is taken off: one that cannot be looked at
  // now (a drive not mounted) is named by the open's own message.
  if (status.type() == std::filesystem::file_type::not_found) {
    EditorSettings().RemoveRecentFile(file);
    Fill();
    ShowPlainMessage(tr("%1 is gone: it was moved, renamed or deleted since it was opened. It is "
                        "taken off File, Open Recent.")
                         .arg(TextOfPath(file)),
                     nullptr);
    return;
  }
  open_(file);
}
