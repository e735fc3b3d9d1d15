#include "ui/filepath.h"

#include <QDir>
#include <QFile>

#include "itemfile/paths.h"

std::filesystem::path PathOfText(const QString& text) {
#ifdef _WIN32
  // Qt's dialogs give "/"; messages and the title show the path as Windows
  // writes it.
  return std::filesystem::path(QDir::toNativeSeparators(text).toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

QString TextOfPath(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.native());
#else
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

std::filesystem::path BackupFileOf(const std::filesystem::path& path) {
  return tarvoss::BackupPathOf(path);
}
