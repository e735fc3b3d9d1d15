#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <filesystem>
#include <optional>
#include <vector>

#include "itemfile/fieldedit.h"
#include "itemfile/layout.h"
#include "itemfile/loader.h"
#include "itemfile/patch.h"
#include "itemfile/recordsave.h"
#include "itemfile/weaponrecord.h"
#include "os/result.h"
#include "ui/documentbaseline.h"
#include "ui/weaponcells.h"

struct CellChange;

// What the editor holds of the open item file, which its windows only show
// and edit: the cells' state (WeaponCells, which the windows read through
// Cells(): the records as read, where each lies and what each value
// shows), the file the values are compared with (DocumentBaseline), and
// the undo history, in which every change is one step (ValueCommand). Where the file lies, which
// file it is and its saves are the open file's owner's (ItemFileSession); the document knows only
// its name, for the titles, and where its backup lies, to compare with it.
//
// A value that comes from a file (a mod's, a patch's, the baseline's, the
// file's own from before a save) is pending as its exact value, which a
// save writes as it is, a NaN's bits or a code its table lacks too; only
// a value typed is converted by the typing rules.
//
// The history holds, for every cell a step changes, whether each side is
// the file's value or a pending one. When another program changes a
// cell's value in the file, that value becomes the file's side of the
// cell in every step, so that an undo or redo drops or puts back only the
// person's own values and never shows (nor lets a save write) a value the
// file held before.
//
// A mod merged in (or a patch applied) brings its values in as pending
// values, each marked with the mod it came from; a value where the mod and
// the document disagree is a conflict, held beside the value shown until
// the person takes the mod's or keeps the one shown. A weapon with a
// conflict is not saved until it is decided.
class WeaponDocument : public QObject {
  Q_OBJECT

 public:
  using Baseline = ::Baseline;
  using Refusal = WeaponCells::Refusal;

  explicit WeaponDocument(QObject* parent = nullptr);
  ~WeaponDocument() override;

  // Takes in a file just read, named `name` in the titles and questions;
  // whatever was held before, its pending values and its history go. The
  // baseline is the backup at `backup`.
  void Open(tarvoss::ItemFile file, const QString& name, const std::filesystem::path& backup);
  // The records' texts read again in the code page now in force: the
  // pending values and the history, whose texts were read in another, go.
  void ReadTextsAgain();
  // The open file's name alone, as titles and questions say it.
  const QString& DefName() const { return name_; }
  // The records and what each cell shows; changed only by the document.
  const WeaponCells& Cells() const { return cells_; }

  // A value as it is to show; `text` the record's own text takes the
  // pending value away.
  struct Edit {
    int weapon;
    tarvoss::Field field;
    QString text;
  };
  // Makes these edits one step of the history, named `name`, in which %1
  // stands for what the edits made are called ("Damage of Heavy Revolver",
  // "3 values of Heavy Revolver", "5 values of 5 weapons"; that alone when
  // `name` is empty). Edits that change nothing are left out; false when
  // none is left and no step was made.
  bool Apply(const std::vector<Edit>& edits, const QString& name = QString());
  // Puts the baseline's values on these cells as pending values, where the
  // baseline has the weapon; one step.
  bool Revert(const std::vector<Cell>& cells);
  // Adjusts the numeric values of these cells (others are left alone) as
  // tarvoss::AdjustedText does, from the values shown; one step. The
  // first that cannot be adjusted, with nothing changed.
  std::optional<Refusal> Adjust(const std::vector<Cell>& cells, tarvoss::AdjustKind kind,
                                double amount);
  // Drops every pending value of these weapons; one step.
  bool Discard(const std::vector<int>& weapons);
  // What bringing in a patch found: the values taken (pending now, marked
  // with the mod), the conflicts marked, and what was not taken.
  struct Merged {
    int taken = 0;
    int conflicts = 0;
    int already = 0;           // values the document holds as the mod has them
    std::vector<int> weapons;  // that got a value taken
    // Records of another weapon than the mod's, each as "record N "NAME"
    // is "OTHER" in FILE"; and what the mod changes outside the ten values,
    // as the tool's diff says it. Neither is ever written.
    std::vector<QString> otherWeapons;
    std::vector<QString> leftAlone;  // renames first
    // Records to which the mod moved another weapon, each as "record N
    // "NAME" is "OTHER" in MOD, moved from record M"; nothing of them is taken.
    std::vector<QString> moved;
  };
  // Brings in the values `patch` changes, as the tool's patch does, by the
  // values shown: where one shows the patch's `a`, its `b` becomes pending,
  // marked as from `from`; where one shows neither, it is a conflict. One
  // step, named `step`. Refused, with nothing changed, when the patch meets
  // a conflict not yet decided (there is no room for a second).
  tarvoss::Result<Merged, QString> Merge(const tarvoss::Patch& patch, const QString& from,
                                         const QString& step);
  // Decides the conflicts of these cells: the mod's values become pending
  // (take), or the values shown stay (keep); one step.
  bool Decide(const std::vector<Cell>& cells, bool take);

  QUndoStack& UndoStack() { return undo_; }

  // The file now holds `changes` (ChangesOf `weapons`), written by a save:
  // the records take them, and the save is a step of the history whose
  // undo puts the values from before it back as pending values.
  void TakeSaved(const std::vector<int>& weapons,
                 const std::vector<std::vector<tarvoss::FieldChange>>& changes);

  // What taking in the file as it now is on disk found.
  struct TakenIn {
    bool changed = false;             // some record differs from the one held
    std::vector<int> changedWeapons;  // those whose records differ
    // Weapons whose records changed while values were pending on them
    // that the file does not hold; those values are kept.
    std::vector<int> changedUnderEdits;
  };
  // Takes in the records of `fresh`, read from the same path: records as
  // they now are, pending values kept (except those the file now holds),
  // and every value the file changed taken as the file's side of its cell
  // in every step of the history.
  TakenIn TakeIn(tarvoss::ItemFile fresh);

  const Baseline& CurrentBaseline() const { return baseline_.Current(); }
  // Reads the baseline again from its file; the backup until CompareWith.
  void ReadBaseline();
  // Compares with another item file from now on (until the next Open); see
  // DocumentBaseline::CompareWith.
  std::optional<QString> CompareWith(const std::filesystem::path& path);
  // Whether the baseline is the backup.
  bool ComparesWithBackup() const { return baseline_.ComparesWithBackup(); }

 signals:
  // Everything is about to change (another file is opened, or the texts
  // are read again), before anything has; then everything has changed.
  void AboutToReset();
  void Reset();
  // The values shown of `weapon` changed: a pending value, or its record.
  void WeaponChanged(int weapon);
  // Whether anything is pending may have changed.
  void PendingChanged();
  void BaselineChanged();

 private:
  friend class ValueCommand;
  // Makes these values of cells one step, leaving out those that change
  // nothing; `name` as for Apply.
  struct NewValue {
    Edit edit;
    std::optional<tarvoss::FieldValue> exact;  // a value from a file
  };
  bool Put(const std::vector<NewValue>& values, const QString& name);
  // Pushes these changes as one step named `name`.
  void Push(std::vector<CellChange> cells, const QString& name);

  WeaponCells cells_;
  QString name_;
  DocumentBaseline baseline_;
  QUndoStack undo_;
};
