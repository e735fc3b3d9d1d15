#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

class QWidget;

// The file dialogs of the main window, each built for its one choice and
// gone with it: a dialog kept for the window's life can leave its name
// completion popup holding the input. Qt's own dialog, which behaves the
// same on every desktop, as the native ones do not. Nothing when cancelled.

// File, Open: a name typed is taken whether or not such a file exists (the
// load says so); it starts at `current`, the file open, when there is one,
// else in the folder the last file was opened from.
std::optional<std::filesystem::path> ChooseFileToOpen(QWidget* owner, const QString& current);

// An existing file chosen in a dialog of `name`, captioned `title`,
// starting at `start` or else in `folder`.
std::optional<std::filesystem::path> ChooseExistingFile(
    QWidget* owner, const QString& name, const QString& title, const QStringList& filters,
    const std::optional<std::filesystem::path>& start, const std::filesystem::path& folder);
