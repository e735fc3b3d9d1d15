#include "ui/itemfilesession.h"

#include <QFileSystemWatcher>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <system_error>
#include <utility>
#include <variant>

#include "itemfile/filecompare.h"
#include "itemfile/patch.h"
#include "itemfile/patchwrite.h"
#include "itemfile/paths.h"
#include "itemfile/recorddiff.h"
#include "itemfile/recordsave.h"
#include "itemfile/wholefile.h"
#include "ui/filepath.h"
#include "ui/language.h"
#include "ui/utf8text.h"

namespace {

// A refusal of one of several weapons, with the weapon's name before it.
QString OfWeapon(const QString& weapon, const QString& message, bool several) {
  return several ? ItemFileSession::tr("%1: %2").arg(weapon, message) : message;
}

// What the backup question adds when Yes would replace a backup that holds
// something the item file does not: the only copy of it, perhaps.
QString BackupReplacedText(const tarvoss::BackupComparison& comparison, const QString& defName,
                           const QString& backupName) {
  using State = tarvoss::BackupComparison::State;
  switch (comparison.state) {
    case State::Missing:
    case State::Same:
      return QString();
    case State::Unreadable:
      return ItemFileSession::tr("%1 already exists; Yes replaces it.").arg(backupName);
    case State::Differs:
      break;
  }
  if (comparison.values == 0) {
    return ItemFileSession::tr(
               "%1 already exists and differs from %2 outside the weapon values; "
               "Yes replaces it.")
        .arg(backupName, defName);
  }
  return ItemFileSession::tr(
             "%1 already exists and differs from %2 in %n value(s) of %3; Yes replaces it.",
             nullptr, comparison.values)
      .arg(backupName, defName,
           ItemFileSession::tr("%n weapon(s)", "of: 3 values of 2 weapons", comparison.weapons));
}

// What the backup question says when Yes cannot make a backup, and why.
QString ObstacleText(tarvoss::BackupObstacle obstacle, const QString& backupName) {
  switch (obstacle) {
    case tarvoss::BackupObstacle::IsTheItemFile:
      return ItemFileSession::tr(
                 "No backup can be made: %1 is the file open. No saves without one.")
          .arg(backupName);
    case tarvoss::BackupObstacle::Folder:
      return ItemFileSession::tr("No backup can be made: %1 is a folder. No saves without one.")
          .arg(backupName);
    case tarvoss::BackupObstacle::ReadOnly:
      return ItemFileSession::tr("No backup can be made: %1 is read-only. No saves without one.")
          .arg(backupName);
    case tarvoss::BackupObstacle::TemporaryNamesTaken:
      return ItemFileSession::tr(
                 "No backup can be made: every temporary name beside %1, .0.tmp to .99.tmp, is "
                 "taken. No saves without one.")
          .arg(backupName);
    case tarvoss::BackupObstacle::Unknown:
      return ItemFileSession::tr(
                 "No backup can be made: where %1 lies cannot be told. No saves without one.")
          .arg(backupName);
    case tarvoss::BackupObstacle::None:
      break;
  }
  return QString();
}

// A list under its heading, ten lines at most.
QString ListUnder(const QString& heading, const std::vector<QString>& lines) {
  constexpr std::size_t Shown = 10;
  QStringList text{heading};
  for (std::size_t i = 0; i < lines.size() && i < Shown; ++i) text << lines[i];
  if (lines.size() > Shown) {
    text << ItemFileSession::tr("and %n more", nullptr, static_cast<int>(lines.size() - Shown));
  }
  return text.join(QLatin1Char('\n'));
}

}  // namespace

ItemFileSession::ItemFileSession(QObject* parent)
    : QObject(parent), document_(new WeaponDocument(this)) {}

ItemFileSession::~ItemFileSession() = default;

tarvoss::Result<tarvoss::ItemFile, QString> ItemFileSession::Read(
    const std::filesystem::path& path) {
  auto loaded = tarvoss::LoadItemFile(path);
  if (!loaded) return ShownPhrase(tarvoss::LoadErrorPhrase(loaded.error())) + TextOfPath(path);
  return std::move(loaded).value();
}

void ItemFileSession::Open(tarvoss::ItemFile file, const std::filesystem::path& path) {
  file_.Open(path, file.Identity);
  document_->Open(std::move(file), file_.Name(), file_.BackupPath());
  Watch();
}

void ItemFileSession::Watch() {
  if (!watcher_) {
    watcher_ = new QFileSystemWatcher(this);
    followTimer_ = new QTimer(this);
    followTimer_->setSingleShot(true);
    // A burst of changes (a program writing piece by piece) is read once.
    followTimer_->setInterval(200);
    connect(watcher_, &QFileSystemWatcher::fileChanged, followTimer_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, followTimer_,
            qOverload<>(&QTimer::start));
    connect(followTimer_, &QTimer::timeout, this, &ItemFileSession::FollowTimerFired);
  }
  if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
  if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
  // The folder too: a file renamed into place is no change of the file
  // watched, which the system stops watching then.
  const std::filesystem::path& defPath = file_.Path();
  std::error_code error;
  const auto absolute = std::filesystem::absolute(defPath, error);
  watcher_->addPath(TextOfPath(defPath));
  if (!error) watcher_->addPath(TextOfPath(absolute.parent_path()));
}

void ItemFileSession::FollowTimerFired() {
  // Not in the middle of a save: read once it is done.
  if (busy_) {
    FollowLater();
    return;
  }
  const QString file = TextOfPath(file_.Path());
  if (!watcher_->files().contains(file)) watcher_->addPath(file);
  emit ChangedOnDisk();
}

void ItemFileSession::FollowLater(int ms) {
  if (followTimer_) followTimer_->start(ms);
}

ItemFileSession::Reread ItemFileSession::TakeInFileChanges() {
  Reread taken;
  if (busy_ || !document_->Cells().IsOpen()) return taken;
  {
    const QScopedValueRollback holding(busy_, true);
    // A file that cannot be read now is said so by the save that needs it.
    auto loaded = tarvoss::LoadItemFile(file_.Path());
    if (!loaded) return taken;
    taken.read = true;
    taken.replaced = file_.TakeIdentity(loaded.value().Identity);
    taken.in = document_->TakeIn(std::move(loaded).value());
  }
  if (taken.in.changed) emit TakenIn();
  return taken;
}

QString ItemFileSession::ChangedUnderEditsText(const Reread& taken) const {
  // Said only while edits stay pending: a value another program wrote just
  // as it was typed needs no word.
  const auto& under = taken.in.changedUnderEdits;
  if (under.empty()) return QString();
  const QString file = file_.Name();
  // Each named: which to look over.
  const bool several = under.size() > 1;
  const QString names = WeaponsCalled(under);
  QString what;
  if (taken.replaced) {
    what = several ? tr("%2 was replaced by another file, and %1 in it differ from "
                        "the ones you are editing.")
                   : tr("%2 was replaced by another file, and %1 in it differs from "
                        "the one you are editing.");
  } else {
    what = several ? tr("%1 were changed in %2 by another program.")
                   : tr("%1 was changed in %2 by another program.");
  }
  return tr("%1 The values you have not edited now show the file's; your edits are kept.")
      .arg(what.arg(names, file));
}

ItemFileSession::BackupQuestion ItemFileSession::QuestionBeforeSave() const {
  BackupQuestion question;
  const std::filesystem::path& defPath = file_.Path();
  const std::filesystem::path& backupPath = file_.BackupPath();
  const QString defName = file_.Name();
  const QString backupName = file_.BackupName();
  question.text = tr("Backup %1 to %2?").arg(defName, backupName);
  // Enter never leads to a backup that cannot be made.
  const tarvoss::BackupObstacle obstacle = tarvoss::FindBackupObstacle(defPath, backupPath);
  if (obstacle != tarvoss::BackupObstacle::None) {
    question.byDefault = Confirmation::No;
    question.informative = ObstacleText(obstacle, backupName);
    return question;
  }
  // A backup that holds anything the file does not may be the only copy of
  // it as it was (made by this run, yesterday's, another editor's): a
  // reflexive Enter keeps it, and Yes is one key away. None, or one equal
  // to the file, loses nothing.
  const tarvoss::BackupComparison comparison = tarvoss::CompareBackup(defPath, backupPath);
  question.byDefault = comparison.Loses() ? Confirmation::No : Confirmation::Yes;
  const auto made = file_.BackupOfThisRun();
  if (!comparison.Loses() || !made) {
    question.informative = BackupReplacedText(comparison, defName, backupName);
    return question;
  }
  question.informative =
      (made->firstSave ? tr("%1 holds %2 as it was before your first save at %3; Yes "
                            "replaces it.")
                       : tr("%1 holds %2 as it was before your save at %3; Yes replaces it."))
          .arg(backupName, defName, made->at.toString(QStringLiteral("HH:mm")));
  return question;
}

ItemFileSession::SaveOutcome ItemFileSession::Save(
    const std::vector<int>& weapons, int named,
    const std::function<Confirmation(const BackupQuestion&)>& ask,
    const std::function<void()>& written) {
  SaveOutcome outcome;
  std::optional<tarvoss::SaveFailure> failure;
  {
    const QScopedValueRollback holding(busy_, true);
    // Every value converted and the file checked before anything is asked.
    auto plan = file_.BeginSave(document_->Cells(), weapons);
    if (!plan) {
      if (const auto* refusal = std::get_if<WeaponDocument::Refusal>(&plan.error())) {
        outcome.refusal = *refusal;
        return outcome;
      }
      failure = std::get<tarvoss::SaveFailure>(plan.error());
    } else {
      outcome.saved = plan.value().Weapons().size();
      const Confirmation answer = ask(QuestionBeforeSave());
      // Cancel takes the Save back: nothing is written and nothing more said.
      if (answer != Confirmation::Cancel) {
        // All or nothing: a failed write is put back, and the values stay
        // pending for the next Save.
        failure =
            file_.FinishSave(std::move(plan).value(), answer == Confirmation::Yes, *document_);
        if (!failure) {
          outcome.written = true;
          if (written) written();
        }
      }
    }
  }
  // Whatever happened, the file is read again: what another program
  // changed shows, and a save refused for it can be made again.
  const Reread taken = TakeInFileChanges();
  if (failure) {
    outcome.message = FailureText(*failure, taken, weapons, named);
    emit SaveFailed(outcome.message);
  } else {
    outcome.message = ChangedUnderEditsText(taken);
    if (outcome.written) emit Saved(static_cast<int>(outcome.saved));
  }
  return outcome;
}

QString ItemFileSession::FailureText(const tarvoss::SaveFailure& failure, const Reread& taken,
                                     const std::vector<int>& weapons, int named) const {
  // A file changed under the save has been read again by now: one message
  // says what happened and what the next Save does, with no advice to do
  // what is done.
  if (failure.error != tarvoss::SaveError::ChangedOnDisk || !taken.read) {
    // Naming the file concerned.
    const QString& path = failure.error == tarvoss::SaveError::BackupFailed ? file_.BackupPathText()
                                                                            : file_.PathText();
    const QString message = ShownPhrase(tarvoss::SaveErrorPhrase(failure.error)) + path;
    if (failure.reason.empty()) return message;
    //: A save's failure, naming the file, and the reason the system gave.
    return tr("%1 (%2)").arg(message, ShownPhrase(failure.reason));
  }
  // The weapons named: those saved that the file changed, or `named`.
  std::vector<int> changed;
  for (int weapon : taken.in.changedWeapons) {
    if (std::find(weapons.begin(), weapons.end(), weapon) != weapons.end()) {
      changed.push_back(weapon);
    }
  }
  if (changed.empty()) changed.push_back(named);
  const QString file = file_.Name();
  const QString what =
      taken.replaced
          ? tr("%1 was replaced by another file since it was read, so nothing was saved.").arg(file)
          : (changed.size() > 1
                 ? tr("%1 were changed in %2 by another program, so nothing was saved.")
                 : tr("%1 was changed in %2 by another program, so nothing was saved."))
                .arg(WeaponsCalled(changed), file);
  if (document_->Cells().UnsavedWeapons().empty()) {
    return tr("%1 The file already holds the values shown.").arg(what);
  }
  return tr("%1 The values you have not edited now show the file's; your edits are kept, and "
            "Save writes them into the file as it now is.")
      .arg(what);
}

tarvoss::Result<ItemFileSession::BroughtIn, ItemFileSession::Refused> ItemFileSession::MergeMod(
    const std::filesystem::path& base, const std::filesystem::path& mod) {
  // Both read whole, and compared after the weapons too, as the tool's
  // merge does; a file that is no item file is refused as it refuses it.
  const auto original = tarvoss::OpenForMerge(tarvoss::ArgumentOfPath(base));
  if (!original) return Refused{ShownText(original.error())};
  const auto modded = tarvoss::OpenForMerge(tarvoss::ArgumentOfPath(mod));
  if (!modded) return Refused{ShownText(modded.error())};
  const auto rest = tarvoss::CompareRest(original.value(), modded.value());
  if (!rest) return Refused{ShownText(rest.error())};
  const QString name = FromUtf8(tarvoss::FileNamePart(TextOfPath(mod).toStdString()));
  return BringIn(tarvoss::PatchOfFiles(original.value(), modded.value(), rest.value()), name,
                 tr("Merge %1").arg(name));
}

tarvoss::Result<ItemFileSession::BroughtIn, ItemFileSession::Refused> ItemFileSession::ApplyPatch(
    const std::filesystem::path& path) {
  const QString name = FromUtf8(tarvoss::FileNamePart(TextOfPath(path).toStdString()));
  // Read as the tool's patch reads it.
  const auto bytes = tarvoss::ReadPatchFile(path);
  if (!bytes && bytes.error() == tarvoss::PatchFileError::CannotOpen) {
    return Refused{ShownPhrase(tarvoss::LoadErrorPhrase(tarvoss::LoadError::CannotOpen)) +
                   TextOfPath(path)};
  }
  if (!bytes) {
    return Refused{tr("%1: larger than 1 MiB, which no patch of 35 records is").arg(name), true};
  }
  auto patch = tarvoss::ReadPatchBytes(bytes.value(), name.toStdString());
  if (!patch) return Refused{ShownText(patch.error()), true};
  return BringIn(patch.value(), name, tr("Apply Patch %1").arg(name));
}

tarvoss::Result<ItemFileSession::BroughtIn, ItemFileSession::Refused> ItemFileSession::BringIn(
    const tarvoss::Patch& patch, const QString& from, const QString& step) {
  auto merged = document_->Merge(patch, from, step);
  if (!merged) return Refused{merged.error()};
  const WeaponDocument::Merged& m = merged.value();
  QStringList parts;
  // Named first: whole weapons the mod has elsewhere.
  if (!m.moved.empty()) {
    parts << ListUnder(tr("Not taken, weapons the mod moved to another record:"), m.moved);
  }
  if (m.taken > 0) {
    parts << tr("From %1: %n value(s) pending on %2, marked green in View, All Weapons. Save All "
                "Weapons writes them.",
                nullptr, m.taken)
                 .arg(from, tr("%n weapon(s)", "on: 3 values pending on 2 weapons",
                               static_cast<int>(m.weapons.size())));
  }
  if (m.conflicts > 0) {
    parts << tr("%n value(s) of %1 conflict(s) with the values shown, marked red: take or keep "
                "each with the menu of its cell. Nothing of their weapons is saved before.",
                nullptr, m.conflicts)
                 .arg(from);
  }
  if (m.taken + m.conflicts == 0) {
    if (m.already > 0) {
      parts << tr("Nothing to take from %1: the values it changes are there already.").arg(from);
    } else if (!m.otherWeapons.empty() || !m.moved.empty()) {
      parts << tr("Nothing taken from %1.").arg(from);
    } else {
      parts << tr("Nothing to take from %1: it changes no weapon value.").arg(from);
    }
  }
  if (!m.otherWeapons.empty()) {
    parts << ListUnder(tr("Not taken, another weapon here:"), m.otherWeapons);
  }
  if (!m.leftAlone.empty()) {
    parts << ListUnder(tr("Not written, outside the weapon values:"), m.leftAlone);
  }
  return BroughtIn{parts.join(QStringLiteral("\n\n")), m.taken + m.conflicts > 0};
}

tarvoss::Result<std::string, ItemFileSession::Refused> ItemFileSession::PatchToExport() const {
  const WeaponDocument::Baseline& baseline = document_->CurrentBaseline();
  if (!baseline.problem.isEmpty()) {
    return Refused{tr("No patch to export: %1").arg(baseline.problem), true};
  }
  // The values as a save would write them: one that does not convert, or
  // a conflict not decided, would make the patch say what no save does.
  const std::vector<int> unsaved = document_->Cells().UnsavedWeapons();
  if (const auto changes = document_->Cells().ChangesOf(unsaved); !changes) {
    const WeaponDocument::Refusal& refusal = changes.error();
    return Refused{
        tr("No patch to export: %1")
            .arg(OfWeapon(WeaponCalled(refusal.weapon), refusal.message, unsaved.size() > 1)),
        true};
  }
  std::vector<tarvoss::WeaponRecord> shown;
  for (int weapon = 0; weapon < document_->Cells().WeaponCount(); ++weapon) {
    shown.push_back(document_->Cells().ShownRecord(weapon));
  }
  const auto records = tarvoss::DifferingRecords(baseline.records, shown);
  int values = 0;
  for (const tarvoss::RecordDiff& diff : records) values += diff.ValuesDiffering();
  if (values == 0) {
    return Refused{tr("No value differs from %1: there is no patch to export").arg(baseline.name),
                   false};
  }
  return tarvoss::PatchJson({baseline.name.toStdString(), baseline.records},
                            {file_.Name().toStdString(), shown}, records, std::nullopt);
}

std::optional<QString> ItemFileSession::RefusedPatchTarget(
    const std::filesystem::path& target) const {
  for (const auto& kept : {file_.Path(), file_.BackupPath(), document_->CurrentBaseline().path}) {
    std::error_code error;
    if (std::filesystem::equivalent(target, kept, error) && !error) {
      return tr("A patch is not written over %1: choose another name").arg(TextOfPath(kept));
    }
  }
  return std::nullopt;
}

std::optional<QString> ItemFileSession::WritePatch(const std::filesystem::path& target,
                                                   const std::string& patch) const {
  if (tarvoss::WriteWholeFile(target, patch)) return std::nullopt;
  return tr("The patch could not be written to %1; a file that had the name is as it was")
      .arg(TextOfPath(target));
}

QString ItemFileSession::RefusalText(const WeaponDocument::Refusal& refusal, bool several) const {
  // A conflict's refusal is worded for any command; a save says it is one.
  return OfWeapon(WeaponCalled(refusal.weapon),
                  refusal.conflict ? tr("Not Saving. %1").arg(refusal.message) : refusal.message,
                  several);
}

QString ItemFileSession::WeaponsCalled(const std::vector<int>& weapons) const {
  constexpr std::size_t Named = 10;
  QStringList names;
  for (std::size_t k = 0; k < std::min(weapons.size(), Named); ++k) {
    names << WeaponCalled(weapons[k]);
  }
  const QString last = weapons.size() > Named
                           ? tr("%n more", nullptr, static_cast<int>(weapons.size() - Named))
                           : names.takeLast();
  return names.isEmpty() ? last : tr("%1 and %2").arg(names.join(QStringLiteral(", ")), last);
}

QString ItemFileSession::WeaponCalled(int weapon) const {
  const QString name = document_->Cells().WeaponName(weapon);
  if (name.isEmpty()) return tr("the weapon with index %1").arg(weapon);
  int named = 0;
  for (int k = 0; k < document_->Cells().WeaponCount(); ++k) {
    if (document_->Cells().WeaponName(k) == name) ++named;
  }
  // Two weapons of one name are told apart by their index, as the All
  // Weapons table shows it.
  return named > 1 ? tr("%1 (index %2)").arg(name).arg(weapon) : name;
}
