#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QSettings>
#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

class QWidget;

// What the editor remembers between runs, in an INI file in the user's
// configuration folder (on Windows in %APPDATA%, never the registry): the
// windows' places, All Weapons' columns and sort, the folder last opened
// from, the recent files and the language. Nothing of a file's values. A
// file that cannot be read or written gives the defaults; Problem() says
// so once a run.
class EditorSettings {
  Q_DECLARE_TR_FUNCTIONS(EditorSettings)

 public:
  // The files File, Open Recent lists, at most this many.
  static constexpr int RecentFileCount = 8;

  EditorSettings();
  ~EditorSettings();
  EditorSettings(const EditorSettings&) = delete;
  EditorSettings& operator=(const EditorSettings&) = delete;

  // A window's saveGeometry(), by the window's key; empty for none.
  QByteArray Geometry(const QString& window) const;
  void SetGeometry(const QString& window, const QByteArray& geometry);

  // All Weapons' columns as the person left them.
  struct TableView {
    QList<int> widths;  // of the value columns, from the first
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
  };
  // The view kept, its columns below `columns`; nothing when none is kept.
  std::optional<TableView> Table(int columns) const;
  void SetTable(const TableView& view);
  bool ShowBaseline() const;
  void SetShowBaseline(bool shown);

  // Most recent first; paths as the file system names them.
  std::vector<std::filesystem::path> RecentFiles() const;
  // Puts a file opened on top of the list, and its folder as the last.
  void AddOpenedFile(const std::filesystem::path& file);
  void RemoveRecentFile(const std::filesystem::path& file);
  // The folder the last file was opened from; empty for none.
  std::filesystem::path LastFolder() const;

  // The language chosen in View, Language; empty for the system's.
  QString Language() const;
  void SetLanguage(const QString& code);

  // Why the settings could not be read or written, the first time this
  // run that they could not (once for each settings file, as a test points
  // the folder elsewhere); nothing otherwise.
  static std::optional<QString> Problem();

 private:
  // Notes a failure of the file for Problem().
  void Check();
  void Write(const QString& key, const QVariant& value);

  QSettings settings_;
};

// Shows Problem(), when there is one, over `over`.
void ShowSettingsProblem(QWidget* over);
