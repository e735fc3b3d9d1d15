#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <array>
#include <compare>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "itemfile/fieldedit.h"
#include "itemfile/layout.h"
#include "itemfile/loader.h"
#include "itemfile/patch.h"
#include "itemfile/recordsave.h"
#include "itemfile/weaponrecord.h"
#include "os/osfile.h"
#include "os/result.h"

// One value of one weapon: a cell of the All Weapons table, a control of
// the main window.
struct Cell {
  int weapon;
  tarvoss::Field field;
  friend auto operator<=>(const Cell&, const Cell&) = default;
};

// What the editor holds of the open item file, which its windows only show
// and edit: the records as read and where each lies, the file's identity
// and paths, the values typed on any weapon and not yet saved (pending),
// the file the values are compared with (the baseline), and the undo
// history, in which every change is one step.
//
// A value shows as its pending text when it has one, else as the record's
// own text. A pending text that stands for the record's value (see
// tarvoss::TextStandsForStored) is no pending value at all, so a weapon is
// pending exactly while a save would write something to it.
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
  explicit WeaponDocument(QObject* parent = nullptr);
  ~WeaponDocument() override;

  // Takes in a file just read from `path`; whatever was held before, its
  // pending values and its history go. The baseline is the file's backup.
  void Open(tarvoss::ItemFile file, const std::filesystem::path& path);
  bool IsOpen() const { return !records_.empty(); }
  // The records' texts read again in the code page now in force: the
  // pending values and the history, whose texts were read in another, go.
  void ReadTextsAgain();

  const std::vector<tarvoss::WeaponRecord>& GetRecords() const { return records_; }
  const std::vector<std::int32_t>& GetRecordOffsets() const { return offsets_; }
  const std::optional<tarvoss::os::FileIdentity>& Identity() const { return identity_; }
  const std::filesystem::path& DefPath() const { return defPath_; }
  const std::filesystem::path& BackupPath() const { return backupPath_; }
  // The paths as texts, as messages and the Open dialog show them.
  const QString& DefPathText() const { return defFileName_; }
  const QString& BackupPathText() const { return backupFileName_; }
  // The names alone, as questions say them.
  QString DefName() const;
  QString BackupName() const;

  int WeaponCount() const { return static_cast<int>(records_.size()); }
  QString WeaponName(int weapon) const;

  // A value as it shows: its pending text, or the record's own.
  QString ValueText(int weapon, tarvoss::Field field) const;
  bool IsPending(int weapon, tarvoss::Field field) const;
  // A record with the values shown: the pending ones stored as a save
  // would store them (one that does not convert shows the record's).
  tarvoss::WeaponRecord ShownRecord(int weapon) const;
  bool HasPending(int weapon) const;
  bool HasPending() const;
  // The weapons with pending values, in file order.
  std::vector<int> PendingWeapons() const;
  // The mod a pending value came from, by its file name; empty for a value
  // typed (or none pending).
  QString OriginOf(int weapon, tarvoss::Field field) const;

  // A value a mod would change that the document holds otherwise.
  struct Conflict {
    QString original;                 // the value in the file the mod was made from
    QString theirs;                   // the mod's value, as a pending text
    QString from;                     // the mod's file name
    tarvoss::FieldValue theirsValue;  // the mod's value, exactly
  };
  const std::optional<Conflict>& ConflictAt(int weapon, tarvoss::Field field) const;
  bool HasConflicts(int weapon) const;
  // The conflicts not yet decided, by weapon then field (in save order).
  std::vector<Cell> ConflictCells() const;
  // The weapons a save would write or that still wait for a decision: what
  // closing the file would lose.
  std::vector<int> UnsavedWeapons() const;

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
  struct Refusal;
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

  // A pending text that a save cannot store, and the message that says so.
  struct Refusal {
    int weapon;
    tarvoss::Field field;
    QString message;
    bool notInList;         // a type field's text that is no caption or code
    bool conflict = false;  // a conflict not yet decided
  };
  // The pending values of `weapons`, converted as a save writes them (in
  // the save's order of fields), or the first conflict not decided, or
  // else the first value that does not convert.
  tarvoss::Result<std::vector<std::vector<tarvoss::FieldChange>>, Refusal> ChangesOf(
      const std::vector<int>& weapons) const;

  // A save of the pending values of some weapons, begun: every value
  // converted, the file opened, locked and found holding the records as
  // read. Nothing is written until FinishSave.
  class SavePlan {
   public:
    SavePlan(SavePlan&&) noexcept;
    SavePlan& operator=(SavePlan&&) noexcept;
    ~SavePlan();
    const std::vector<int>& Weapons() const { return weapons_; }

   private:
    friend class WeaponDocument;
    SavePlan(tarvoss::RecordSave save, std::vector<int> weapons,
             std::vector<std::vector<tarvoss::FieldChange>> changes);
    std::unique_ptr<tarvoss::RecordSave> save_;
    std::vector<int> weapons_;
    std::vector<std::vector<tarvoss::FieldChange>> changes_;
  };
  // Why a save could not begin: a value that does not convert, or the file.
  using SaveProblem = std::variant<Refusal, tarvoss::SaveFailure>;
  // Begins a save of the weapons given that have pending values (or
  // conflicts, which refuse it).
  tarvoss::Result<SavePlan, SaveProblem> BeginSave(const std::vector<int>& weapons);
  // Makes the backup when asked, then writes every change, all or nothing,
  // and lets go of the file. After a success the records hold the values
  // written, and the save is a step of the history whose undo puts the
  // values from before it back as pending values.
  // `backedUp`, when given, tells whether the backup was made.
  std::optional<tarvoss::SaveFailure> FinishSave(SavePlan plan, bool backup,
                                                 bool* backedUp = nullptr);

  // What taking in the file as it now is on disk found.
  struct TakenIn {
    bool changed = false;             // some record differs from the one held
    bool replaced = false;            // another file now has the path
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

  // The records the values are compared with: the backup, or a file
  // chosen to compare with.
  struct Baseline {
    std::filesystem::path path;
    QString name;     // as the table's line names it
    QString problem;  // why nothing is compared; empty when `records` are its
    std::vector<tarvoss::WeaponRecord> records;
  };
  const Baseline& CurrentBaseline() const { return baseline_; }
  // Reads the baseline again from its file; the backup until CompareWith.
  void ReadBaseline();
  // Compares with another item file from now on (until the next Open). A
  // file that is no item file by its names is refused with the message
  // that says so, the baseline as it was.
  std::optional<QString> CompareWith(const std::filesystem::path& path);
  // Whether the baseline is the backup.
  bool ComparesWithBackup() const { return !comparedWith_; }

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
  class ValueCommand;
  struct CellChange;
  // A value pending on a cell: its text as it shows, its exact value when
  // it came from a file (none for a text typed, converted when saved), and
  // the mod it came from.
  struct PendingValue {
    QString text;
    std::optional<tarvoss::FieldValue> exact;
    QString origin;
  };
  // All that one cell holds besides its record's value, held once: the
  // value shown instead of the record's, if any, and a conflict beside it.
  struct CellState {
    std::optional<PendingValue> pending;
    std::optional<Conflict> conflict;
  };
  // A side of a step (see CellChange): the value the cell shows, which mod
  // it came from while pending, and a conflict beside it; `held` when the
  // value is the file's (as it was when the side was taken), which follows
  // the file's changes by another program.
  struct Side {
    PendingValue value;
    std::optional<Conflict> conflict;
    bool held = false;
    // The file's value of a cell.
    static Side Held(const tarvoss::WeaponRecord& record, tarvoss::Field field);
  };
  const CellState& CellAt(int weapon, tarvoss::Field field) const;
  Side SideOf(int weapon, tarvoss::Field field) const;
  // Shows the side's value, pending (with its origin) unless the record
  // holds it.
  void SetSide(int weapon, tarvoss::Field field, const Side& side);
  // The value a cell shows, as a save would write it, or why its pending
  // text does not convert.
  tarvoss::Result<tarvoss::FieldValue, std::string> ValueOf(int weapon, tarvoss::Field field) const;
  // Makes these values of cells one step, leaving out those that change
  // nothing; `name` as for Apply.
  struct NewValue {
    Edit edit;
    std::optional<tarvoss::FieldValue> exact;  // a value from a file
  };
  bool Put(const std::vector<NewValue>& values, const QString& name);

  std::vector<tarvoss::WeaponRecord> records_;
  std::vector<std::int32_t> offsets_;
  std::optional<tarvoss::os::FileIdentity> identity_;
  std::filesystem::path defPath_;
  std::filesystem::path backupPath_;
  QString defFileName_;
  QString backupFileName_;
  // By weapon, then by field.
  std::vector<std::array<CellState, tarvoss::EditedFields.size()>> cells_;
  Baseline baseline_;
  std::optional<std::filesystem::path> comparedWith_;
  QUndoStack undo_;
};
