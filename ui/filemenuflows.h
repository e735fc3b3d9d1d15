#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

#include "os/result.h"
#include "ui/itemfilesession.h"

class EditorWindows;
class QWidget;

namespace Ui {
class TMainForm;
}

// The File menu's flows that bring another file's values in or write the
// values out: Compare With, Merge Mod, Apply Patch and Export Patch. Each
// chooses its files in a dialog, has the session read or write them and
// shows what came of it: All Weapons when something came in, and the
// message. It keeps nothing between two commands.
class FileMenuFlows : public QObject {
  Q_OBJECT

 public:
  FileMenuFlows(QWidget& window, Ui::TMainForm& ui, ItemFileSession& session,
                EditorWindows& windows);

  void CompareMenuClick();
  // File, Merge Mod: the original file and the mod chosen, what the mod
  // changes in the weapon values comes in as pending values and conflicts.
  void MergeMenuClick();
  // File, Apply Patch: the same from a patch, the JSON the tool's diff
  // prints.
  void PatchMenuClick();
  // File, Export Patch: the values shown against the baseline, as diff
  // --format json writes the patch.
  void ExportPatchMenuClick();

 private:
  // An existing file chosen in a dialog of `name`, captioned `title`,
  // starting at `start` or else in the open file's folder; nothing when
  // cancelled.
  std::optional<std::filesystem::path> ChooseFile(
      const QString& name, const QString& title, const QStringList& filters,
      const std::optional<std::filesystem::path>& start = std::nullopt);
  // A message that refuses, with the stop icon when it is an error's.
  void ShowRefused(const ItemFileSession::Refused& refused);
  // What a merge or a patch brought in, shown: the table when something
  // came in, and the message.
  void ShowBroughtIn(
      const tarvoss::Result<ItemFileSession::BroughtIn, ItemFileSession::Refused>& result);

  QWidget& window_;
  ItemFileSession& session_;
  EditorWindows& windows_;
};
