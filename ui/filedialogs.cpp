/*
 * Runs the file dialogs modally and turns the choice into a file system path, with nothing
 * returned when the user cancels. Neither function opens the file or records it in the settings.
 */
#include "ui/filedialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "ui/editorsettings.h"
#include "ui/filepath.h"

std::optional<std::filesystem::path> ChooseFileToOpen(QWidget* owner, const QString& current) {
  QFileDialog OpenDialog(
      owner, QCoreApplication::translate("FileDialogs", "Open Tarvoss predmety.def File"));
  OpenDialog.setObjectName(QStringLiteral("OpenDialog"));
  OpenDialog.setNameFilters({QStringLiteral("*.def"), QStringLiteral("*.bak")});
  OpenDialog.setAcceptMode(QFileDialog::AcceptOpen);
  // AnyFile also accepts a typed name that does not exist, so the caller must be ready for a
  // missing file.
  OpenDialog.setFileMode(QFileDialog::AnyFile);
  OpenDialog.setOption(QFileDialog::DontUseNativeDialog);
  if (!current.isEmpty()) {
    // The current file comes before the remembered folder. With neither, the dialog keeps its own
    // starting directory.
    OpenDialog.selectFile(current);
  } else if (const auto folder = EditorSettings().LastFolder(); !folder.empty()) {
    OpenDialog.setDirectory(TextOfPath(folder));
  }
  if (OpenDialog.exec() != QDialog::Accepted) return std::nullopt;
  return PathOfText(OpenDialog.selectedFiles().value(0));
}

std::optional<std::filesystem::path> ChooseExistingFile(
    QWidget* owner, const QString& name, const QString& title, const QStringList& filters,
    const std::optional<std::filesystem::path>& start, const std::filesystem::path& folder) {
  QFileDialog dialog(owner, title);
  dialog.setObjectName(name);
  dialog.setNameFilters(filters);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // A start file, when given, decides where the dialog opens, and folder is then not used.
  if (start) {
    dialog.selectFile(TextOfPath(*start));
  } else {
    dialog.setDirectory(TextOfPath(folder));
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // value(0) gives an empty string for an empty list, where indexing would be out of range.
  return PathOfText(dialog.selectedFiles().value(0));
}
