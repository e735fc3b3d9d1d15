#pragma once

#include <QString>
#include <filesystem>

// A file's path is kept as the file system names it, and turned into text
// only to be shown: on POSIX a name is bytes, which need not be UTF-8, and
// no QString holds every such name.

// The path a text names, such as one typed into the Open dialog.
std::filesystem::path PathOfText(const QString& text);

// A path as messages and the title show it; on POSIX, bytes that are not
// UTF-8 show as replacement characters.
QString TextOfPath(const std::filesystem::path& path);

// The backup copy beside an item file (tarvoss::BackupPathOf), derived from
// the path's own bytes, so it lies beside the very file that was opened.
std::filesystem::path BackupFileOf(const std::filesystem::path& path);
