/*
 * Stores each setting through QSettings and checks much of what comes back. Every setter ends in
 * Write, which syncs and then looks for a failure; the constructor looks too, so an unreadable
 * file is noticed before anything is written. The first failure of a file is kept at file scope
 * until Problem() hands it out, which ShowSettingsProblem does to show it.
 */
#include "ui/editorsettings.h"

#include <QDir>
#include <QFile>
#include <QVariant>
#include <algorithm>
#include <system_error>

#include "ui/filepath.h"
#include "ui/messages.h"

namespace {

// Kept for the run: the settings file that failed first, why, and whether
// it was said.
QString failedFile;
// Not members, because an EditorSettings may live for a single read, as in ChooseFileToOpen, and
// Problem() is static.
std::optional<QString> failure;
bool failureSaid = false;

const QString RecentKey = QStringLiteral("recentFiles");
const QString FolderKey = QStringLiteral("lastFolder");

// A path kept as the file system names it: on POSIX its bytes, which need
// not be UTF-8; on Windows its UTF-16 text.
QVariant PathValue(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.native());
#else
  return QByteArray::fromStdString(path.native());
#endif
}

// The way back from PathValue. A missing, empty or unusable value gives nothing, so callers need
// not tell these cases apart.
std::optional<std::filesystem::path> PathOf(const QVariant& value) {
#ifdef _WIN32
  const QString text = value.toString();
  if (text.isEmpty()) return std::nullopt;
  return std::filesystem::path(text.toStdWString());
#else
  QByteArray bytes;
  if (value.typeId() == QMetaType::QByteArray) {
    bytes = value.toByteArray();
  } else if (value.typeId() == QMetaType::QString) {
    // An INI entry without Qt's byte array mark is read as text, and is encoded here as Qt encodes
    // file names.
    bytes = QFile::encodeName(value.toString());
  }
  // A POSIX path cannot contain a NUL: system calls would take it as the end of the name.
  if (bytes.isEmpty() || bytes.contains('\0')) return std::nullopt;
  return std::filesystem::path(bytes.toStdString());
#endif
}

}  // namespace

EditorSettings::EditorSettings()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tarvoss"),
                QStringLiteral("tarvoss-weapon-editor")) {
  Check();
}

EditorSettings::~EditorSettings() = default;

// Comparing the file's name keeps a second failure of the same file from clearing failureSaid and
// showing the message again. A failure of a different file replaces the one noted.
void EditorSettings::Check() {
  if (settings_.status() == QSettings::NoError || failedFile == settings_.fileName()) return;
  failedFile = settings_.fileName();
  failureSaid = false;
  failure = tr("The editor's settings in %1 could not be read or written: it goes on with its "
               "defaults, and may not remember its windows, recent files and language next time.")
                .arg(QDir::toNativeSeparators(settings_.fileName()));
}

void EditorSettings::Write(const QString& key, const QVariant& value) {
  settings_.setValue(key, value);
  // setValue changes only memory. Without the sync a failure to write would not yet show in
  // status(), and Check would miss it.
  settings_.sync();
  Check();
}

std::optional<QString> EditorSettings::Problem() {
  if (!failure || failureSaid) return std::nullopt;
  // Marked as said when handed out, so the caller that gets the text has to show it: the next call
  // returns nothing.
  failureSaid = true;
  return failure;
}

QByteArray EditorSettings::Geometry(const QString& window) const {
  const QVariant value = settings_.value(window + QStringLiteral("/geometry"));
  // A value of another type, such as plain text typed into the file, counts as no geometry.
  return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

void EditorSettings::SetGeometry(const QString& window, const QByteArray& geometry) {
  Write(window + QStringLiteral("/geometry"), geometry);
}

std::optional<EditorSettings::TableView> EditorSettings::Table(int columns) const {
  const QString group = QStringLiteral("allWeapons/");
  // The sort column stands for the whole view: SetTable writes it with the rest, so its absence
  // means that no view was kept.
  if (!settings_.contains(group + QStringLiteral("sortColumn"))) return std::nullopt;
  TableView view;
  // A file edited by hand, or by another version, may hold anything: what
  // is not a fit is left at its default.
  bool ok = false;
  const int column = settings_.value(group + QStringLiteral("sortColumn")).toInt(&ok);
  // With 10 columns, 9 is accepted, while 10, -1 or a word leaves the default 0.
  if (ok && column >= 0 && column < columns) view.sortColumn = column;
  if (settings_.value(group + QStringLiteral("sortOrder")).toString() ==
      QStringLiteral("descending")) {
    view.sortOrder = Qt::DescendingOrder;
  }
  const QStringList widths = settings_.value(group + QStringLiteral("columnWidths")).toStringList();
  // Widths past the last column are dropped, and the list may also be shorter than columns. A bad
  // width becomes -1 instead of being skipped, so that the ones after it stay with their columns:
  // 60, 5, 80 gives 60, -1, 80.
  for (const QString& text : widths.mid(0, columns)) {
    const int width = text.toInt(&ok);
    // A column of no width would be lost to the eye; one wider than any
    // screen, a slip.
    view.widths << (ok && width >= 8 && width <= 4000 ? width : -1);
  }
  return view;
}

void EditorSettings::SetTable(const TableView& view) {
  const QString group = QStringLiteral("allWeapons/");
  QStringList widths;
  for (int width : view.widths) widths << QString::number(width);
  settings_.setValue(group + QStringLiteral("columnWidths"), widths);
  settings_.setValue(group + QStringLiteral("sortOrder"), view.sortOrder == Qt::DescendingOrder
                                                              ? QStringLiteral("descending")
                                                              : QStringLiteral("ascending"));
  // The one sync in Write also carries the two values set above.
  Write(group + QStringLiteral("sortColumn"), view.sortColumn);
}

bool EditorSettings::ShowBaseline() const {
  // Compared as text, since an INI file gives a stored bool back as "true" or "false". A missing
  // entry reads as false.
  return settings_.value(QStringLiteral("allWeapons/showBaseline")).toString() ==
         QStringLiteral("true");
}

void EditorSettings::SetShowBaseline(bool shown) {
  Write(QStringLiteral("allWeapons/showBaseline"), shown);
}

std::vector<std::filesystem::path> EditorSettings::RecentFiles() const {
  std::vector<std::filesystem::path> files;
  for (const QVariant& value : settings_.value(RecentKey).toList()) {
    const auto path = PathOf(value);
    // Every path kept is whole: anything else was not written by the editor.
    if (!path || !path->is_absolute() ||
        std::find(files.begin(), files.end(), *path) != files.end()) {
      continue;
    }
    files.push_back(*path);
    // Counts the paths accepted, so entries skipped above do not use up places in the list.
    if (files.size() == RecentFileCount) break;
  }
  return files;
}

void EditorSettings::AddOpenedFile(const std::filesystem::path& opened) {
  // A path given on the command line may be relative to where it was typed.
  std::error_code error;
  std::filesystem::path file = std::filesystem::absolute(opened, error);
  if (error) file = opened;
  std::vector<std::filesystem::path> files = RecentFiles();
  // Removed before it is put in front, so a file opened again moves up instead of appearing twice:
  // A, B, C with C opened becomes C, A, B.
  files.erase(std::remove(files.begin(), files.end(), file), files.end());
  files.insert(files.begin(), file);
  QVariantList values;
  // A new file on a full list of eight makes nine; the limit drops the oldest.
  for (std::size_t i = 0; i < files.size() && i < RecentFileCount; ++i) {
    values << PathValue(files[i]);
  }
  settings_.setValue(RecentKey, values);
  Write(FolderKey, PathValue(file.parent_path()));
}

void EditorSettings::RemoveRecentFile(const std::filesystem::path& file) {
  QVariantList values;
  // The list is rebuilt from RecentFiles, so entries that it skips leave the settings too. The
  // last folder stays as it was.
  for (const auto& path : RecentFiles()) {
    if (path != file) values << PathValue(path);
  }
  Write(RecentKey, values);
}

std::filesystem::path EditorSettings::LastFolder() const {
  return PathOf(settings_.value(FolderKey)).value_or(std::filesystem::path());
}

QString EditorSettings::Language() const {
  return settings_.value(QStringLiteral("language")).toString();
}

void EditorSettings::SetLanguage(const QString& code) { Write(QStringLiteral("language"), code); }

void ShowSettingsProblem(QWidget* over) {
  if (const auto problem = EditorSettings::Problem()) ShowPlainMessage(*problem, over);
}
