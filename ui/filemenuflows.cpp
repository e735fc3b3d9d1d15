/*
 * Runs four File menu commands, each ending at once when no item file is open and quietly when a
 * dialog is cancelled. Merge and patch take one path: the session reads the files into pending
 * values and conflicts, and ShowBroughtIn shows the result. Export goes the other way and builds
 * its patch text before it asks where to write. The session does the reading, checking and
 * writing; the code here keeps to dialogs, messages and the table.
 */
#include "ui/filemenuflows.h"

#include <QFileDialog>
#include <system_error>

#include "ui/editormenus.h"
#include "ui/editorwindows.h"
#include "ui/filedialogs.h"
#include "ui/filepath.h"
#include "ui/messages.h"
#include "ui/weapondocument.h"
#include "ui/weapontableform.h"
#include "ui_mainform.h"

// The window is the parent and deletes this object. The session and the windows are held by
// reference, so both must outlive it; `ui` is needed only to connect the actions.
FileMenuFlows::FileMenuFlows(QWidget& window, Ui::TMainForm& ui, ItemFileSession& session,
                             EditorWindows& windows)
    : QObject(&window), window_(window), session_(session), windows_(windows) {
  ConnectTriggered(this, {{ui.CompareMenu, &FileMenuFlows::CompareMenuClick},
                          {ui.MergeMenu, &FileMenuFlows::MergeMenuClick},
                          {ui.PatchMenu, &FileMenuFlows::PatchMenuClick},
                          {ui.ExportPatchMenu, &FileMenuFlows::ExportPatchMenuClick}});
}

void FileMenuFlows::CompareMenuClick() {
  WeaponDocument& document = session_.Document();
  if (!document.Cells().IsOpen()) return;
  // It starts at the file compared with now.
  const auto chosen = ChooseFile(QStringLiteral("CompareDialog"), tr("Compare With Item File"),
                                 {QStringLiteral("*.def *.bak"), QStringLiteral("*")},
                                 document.CurrentBaseline().path);
  if (!chosen) return;
  if (const auto refused = document.CompareWith(*chosen)) {
    ShowPlainMessage(*refused);
    return;
  }
  // The table shows the comparison.
  windows_.AllWeaponsMenuClick();
}

// Needs an open item file, whose folder is the fallback when `start` is empty; each caller checks
// IsOpen first.
std::optional<std::filesystem::path> FileMenuFlows::ChooseFile(
    const QString& name, const QString& title, const QStringList& filters,
    const std::optional<std::filesystem::path>& start) {
  return ChooseExistingFile(&window_, name, title, filters, start,
                            session_.File().Path().parent_path());
}

void FileMenuFlows::MergeMenuClick() {
  if (!session_.Document().Cells().IsOpen()) return;
  const QStringList filters{QStringLiteral("*.def *.bak"), QStringLiteral("*")};
  const auto base = ChooseFile(QStringLiteral("MergeBaseDialog"),
                               tr("Merge Mod: the Original File the Mod Was Made From"), filters);
  if (!base) return;
  const auto mod = ChooseFile(QStringLiteral("MergeModDialog"), tr("Merge Mod: the Mod"), filters);
  if (!mod) return;
  // The order matters: what is brought in is the change from the first file to the second. Both
  // are chosen before either is read, so cancelling the second dialog leaves the document
  // untouched.
  ShowBroughtIn(session_.MergeMod(*base, *mod));
}

void FileMenuFlows::PatchMenuClick() {
  if (!session_.Document().Cells().IsOpen()) return;
  const auto path = ChooseFile(QStringLiteral("PatchDialog"), tr("Apply Patch"),
                               {QStringLiteral("*.json"), QStringLiteral("*")});
  if (!path) return;
  ShowBroughtIn(session_.ApplyPatch(*path));
}

void FileMenuFlows::ExportPatchMenuClick() {
  if (!session_.Document().Cells().IsOpen()) return;
  // Built before the dialog opens, so a refusal costs no choice of a name, and the text written is
  // that of the moment the command was given.
  const auto patch = session_.PatchToExport();
  if (!patch) {
    ShowRefused(patch.error());
    return;
  }
  QFileDialog dialog(&window_, tr("Export Patch"));
  dialog.setObjectName(QStringLiteral("ExportPatchDialog"));
  dialog.setNameFilters({QStringLiteral("*.json"), QStringLiteral("*")});
  // A name typed without a suffix gets this one, "changes" becoming "changes.json", so the checks
  // below see the name that is written.
  dialog.setDefaultSuffix(QStringLiteral("json"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Asked below, after the files a patch never replaces are refused.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDirectory(TextOfPath(session_.File().Path().parent_path()));
  if (dialog.exec() != QDialog::Accepted) return;
  const std::filesystem::path target = PathOfText(dialog.selectedFiles().value(0));
  // Compared as files, not as spellings: another path to the item file is refused too, and a
  // target that does not exist yet passes.
  if (const auto refused = session_.RefusedPatchTarget(target)) {
    ShowOkMessage(OkMessage::Error, *refused);
    return;
  }
  std::error_code error;
  if (std::filesystem::exists(target, error) &&
      AskConfirmation(tr("Replace %1 with the patch?").arg(TextOfPath(target)), QString(),
                      Confirmation::No) != Confirmation::Yes) {
    return;
  }
  if (const auto failed = session_.WritePatch(target, patch.value())) {
    ShowOkMessage(OkMessage::Error, *failed);
  }
}

// For instance, a value that does not convert comes with `error` set, while having no difference
// to export does not.
void FileMenuFlows::ShowRefused(const ItemFileSession::Refused& refused) {
  if (refused.error) {
    ShowOkMessage(OkMessage::Error, refused.text);
  } else {
    ShowPlainMessage(refused.text);
  }
}

void FileMenuFlows::ShowBroughtIn(
    const tarvoss::Result<ItemFileSession::BroughtIn, ItemFileSession::Refused>& result) {
  if (!result) {
    ShowRefused(result.error());
    return;
  }
  // Conflicts count as taken: 0 values pending and 2 in conflict go on to the table, 0 and 0 end
  // here with the message alone.
  if (!result.value().taken) {
    ShowPlainMessage(result.value().text);
    return;
  }
  // The table shows what came in, the first conflict the current cell, and
  // the message is over it, which has the keyboard once it is read.
  windows_.AllWeaponsMenuClick();
  TWeaponTableForm* table = windows_.GetWeaponTableForm();
  const auto conflicts = session_.Document().Cells().ConflictCells();
  if (!conflicts.empty()) table->ShowCell(conflicts.front().weapon, conflicts.front().field);
  ShowPlainMessage(result.value().text, table);
}
