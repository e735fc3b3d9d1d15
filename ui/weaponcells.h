#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "itemfile/fieldedit.h"
#include "itemfile/layout.h"
#include "itemfile/recordsave.h"
#include "itemfile/weaponrecord.h"
#include "os/result.h"

// One value of one weapon: a cell of the All Weapons table, a control of
// the main window.
struct Cell {
  int weapon;
  tarvoss::Field field;
  friend auto operator<=>(const Cell&, const Cell&) = default;
};

// The cells' state: the records as read and where each lies, and what each
// of their values shows instead of the record's, held once per cell: a
// pending value (its text, its exact value when it came from a file, the
// mod it came from) and a conflict beside it. Everything here is read-only
// for the windows; the document that holds it changes a cell only through
// a step of its history (SetSide).
//
// A value shows as its pending text when it has one, else as the record's
// own text. A pending text that stands for the record's value (see
// tarvoss::TextStandsForStored) is no pending value at all, so a weapon is
// pending exactly while a save would write something to it.
class WeaponCells {
  Q_DECLARE_TR_FUNCTIONS(WeaponCells)

 public:
  // A value a mod would change that the document holds otherwise.
  struct Conflict {
    QString original;                 // the value in the file the mod was made from
    QString theirs;                   // the mod's value, as a pending text
    QString from;                     // the mod's file name
    tarvoss::FieldValue theirsValue;  // the mod's value, exactly
  };
  // A pending text that a save cannot store, and the message that says so.
  struct Refusal {
    int weapon;
    tarvoss::Field field;
    QString message;
    bool notInList;         // a type field's text that is no caption or code
    bool conflict = false;  // a conflict not yet decided
  };
  // A value pending on a cell: its text as it shows, its exact value when
  // it came from a file (none for a text typed, converted when saved), and
  // the mod it came from.
  struct PendingValue {
    QString text;
    std::optional<tarvoss::FieldValue> exact;
    QString origin;
  };
  // A side of a step of the history: the value the cell shows, which mod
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

  bool IsOpen() const { return !records_.empty(); }
  const std::vector<tarvoss::WeaponRecord>& GetRecords() const { return records_; }
  const std::vector<std::int32_t>& GetRecordOffsets() const { return offsets_; }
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
  const std::optional<Conflict>& ConflictAt(int weapon, tarvoss::Field field) const;
  bool HasConflicts(int weapon) const;
  // The conflicts not yet decided, by weapon then field (in save order).
  std::vector<Cell> ConflictCells() const;
  // The weapons a save would write or that still wait for a decision: what
  // closing the file would lose.
  std::vector<int> UnsavedWeapons() const;

  // The pending values of `weapons`, converted as a save writes them (in
  // the save's order of fields), or the first conflict not decided, or
  // else the first value that does not convert.
  tarvoss::Result<std::vector<std::vector<tarvoss::FieldChange>>, Refusal> ChangesOf(
      const std::vector<int>& weapons) const;

 private:
  // Only the document that holds the cells, and the steps of its history,
  // change them.
  friend class WeaponDocument;
  friend class ValueCommand;

  // The value a cell shows, as a save would write it, or why its pending
  // text does not convert.
  tarvoss::Result<tarvoss::FieldValue, tarvoss::Phrase> ValueOf(int weapon,
                                                                tarvoss::Field field) const;
  Side SideOf(int weapon, tarvoss::Field field) const;
  // Records just read, and no cell holding anything else.
  void Hold(std::vector<tarvoss::WeaponRecord> records, std::vector<std::int32_t> offsets);
  // Every cell shows its record's value again.
  void ClearCells();
  // A record as the file now holds it.
  tarvoss::WeaponRecord& RecordOf(int weapon);
  // Shows the side's value, pending (with its origin) unless the record
  // holds it.
  void SetSide(int weapon, tarvoss::Field field, const Side& side);

  // All that one cell holds besides its record's value.
  struct CellState {
    std::optional<PendingValue> pending;
    std::optional<Conflict> conflict;
  };
  const CellState& CellAt(int weapon, tarvoss::Field field) const;

  std::vector<tarvoss::WeaponRecord> records_;
  std::vector<std::int32_t> offsets_;
  // By weapon, then by field.
  std::vector<std::array<CellState, tarvoss::EditedFields.size()>> cells_;
};
