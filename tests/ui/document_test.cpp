// The document alone, with no window: values applied, undone and redone on
// any of the 35 weapons, saves of them all, and the file changed on disk
// meanwhile, checked against a model of what each cell shows and of the
// file's bytes. TARVOSS_MODEL_SEED=n replays another run.

#include <QTest>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <random>

#include "../support/itemfixture.h"
#include "../support/recordoffsets.h"
#include "itemfile/fieldtexts.h"
#include "itemfile/loader.h"
#include "ui/filepath.h"
#include "ui/openitemfile.h"
#include "ui/utf8text.h"
#include "ui/weapondocument.h"
#include "uitest.h"

using tarvoss::Field;
using tarvoss::testing::Bytes;
using tarvoss::testing::ReadFile;
using tarvoss::testing::WriteFile;

namespace {

// A document with the file it was read from, which saves write.
struct FileDocument : WeaponDocument {
  OpenItemFile file;
};

std::unique_ptr<FileDocument> OpenDocument(const std::filesystem::path& path) {
  auto loaded = tarvoss::LoadItemFile(path);
  if (!loaded) qFatal("the fixture does not load");
  auto document = std::make_unique<FileDocument>();
  document->file.Open(path, loaded.value().Identity);
  document->Open(std::move(loaded).value(), document->file.Name(), document->file.BackupPath());
  return document;
}

// Saves every weapon with pending values, with or without a backup.
std::optional<QString> SaveAll(FileDocument& document, bool backup = false) {
  auto plan = document.file.BeginSave(document.Cells(), document.Cells().PendingWeapons());
  if (!plan) {
    if (const auto* refusal = std::get_if<WeaponDocument::Refusal>(&plan.error())) {
      return refusal->message;
    }
    return QStringLiteral("file: %1")
        .arg(static_cast<int>(std::get<tarvoss::SaveFailure>(plan.error()).error));
  }
  if (auto failure = document.file.FinishSave(std::move(plan).value(), backup, document)) {
    return QStringLiteral("write: %1").arg(static_cast<int>(failure->error));
  }
  return std::nullopt;
}

// Where `field` of `weapon` lies in the file, by the tests' own statement of
// the format rather than the program's.
std::size_t PlaceOf(int weapon, Field field) {
  return tarvoss::testing::At(static_cast<std::size_t>(weapon), tarvoss::testing::FieldAt(field));
}

// The 4 bytes (or the Object's 16) of a field in a file's bytes.
Bytes FieldBytes(const Bytes& file, int weapon, Field field) {
  const auto at = file.begin() + static_cast<std::ptrdiff_t>(PlaceOf(weapon, field));
  return Bytes(at, at + static_cast<std::ptrdiff_t>(tarvoss::testing::FieldWidth(field)));
}

// `value` put into a file's bytes as `field` of `weapon`.
void Put(Bytes& file, int weapon, Field field, const Bytes& value) {
  std::ranges::copy(value, file.begin() + static_cast<std::ptrdiff_t>(PlaceOf(weapon, field)));
}

// A 32-bit word as the file holds it, least significant byte first.
Bytes WordBytes(std::uint32_t word) {
  return {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
          static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
}
Bytes IntBytes(std::int32_t value) { return WordBytes(static_cast<std::uint32_t>(value)); }
Bytes FloatBytes(float value) { return WordBytes(std::bit_cast<std::uint32_t>(value)); }

// What the file holds once a value typed as `text` is saved, worked out
// here without the editor's conversion, so that a fault in that conversion
// fails this test: Range and Damage are the float nearest the number,
// with '.' or ',' as its decimal mark; the other fields whole numbers,
// written with or without a fraction of zeros, a code list's text its code
// before the caption. The model only makes texts of these kinds.
Bytes ModelBytes(Field field, const QString& text) {
  std::string number = text.toStdString();
  const bool isFloat = field == Field::Range || field == Field::Damage;
  if (isFloat) {
    std::ranges::replace(number, ',', '.');
  } else {
    number = number.substr(0, number.find(' '));
  }
  const char* end = number.data() + number.size();
  if (isFloat) {
    float value = 0;
    const auto read = std::from_chars(number.data(), end, value);
    if (read.ec != std::errc() || read.ptr != end) qFatal("no number: %s", qPrintable(text));
    return FloatBytes(value);
  }
  double value = 0;
  const auto read = std::from_chars(number.data(), end, value);
  if (read.ec != std::errc() || read.ptr != end || value != std::trunc(value) ||
      value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    qFatal("no whole number: %s", qPrintable(text));
  }
  return IntBytes(static_cast<std::int32_t>(value));
}

// A patch changing one value of record `index` (named `name`) from `a` to `b`.
tarvoss::Patch DamagePatch(int index, const std::string& name, float a, float b) {
  tarvoss::RecordPatch record{index, name, std::nullopt, {{Field::Damage, a, b}}, {}};
  return {"original.def", "mod.def", {record}, std::nullopt};
}

}  // namespace

class DocumentTest : public QObject {
  Q_OBJECT

 private slots:
  // A value applied shows and is pending; undo takes it back, redo puts it
  // again, and the same value typed another way is no pending value.
  void ApplyUndoRedo() {
    tarvoss::testing::TempDir dir;
    const auto path = dir / "items.def";
    uitest::Weapon heavy;
    heavy.name = "Heavy Revolver";
    heavy.damage = 31.5f;
    heavy.roundsPerClip = 6;
    uitest::WriteItemFile(path, {heavy});
    auto document = OpenDocument(path);
    QUndoStack& undo = document->UndoStack();

    QVERIFY(document->Apply({{0, Field::Damage, QStringLiteral("34.65")}}));
    QCOMPARE(document->Cells().ValueText(0, Field::Damage), QStringLiteral("34.65"));
    QVERIFY(document->Cells().IsPending(0, Field::Damage));
    QCOMPARE(undo.undoText(), QStringLiteral("Damage of Heavy Revolver"));
    QCOMPARE(document->Cells().PendingWeapons(), std::vector<int>{0});
    undo.undo();
    QCOMPARE(document->Cells().ValueText(0, Field::Damage), QStringLiteral("31.5"));
    QVERIFY(!document->Cells().HasPending());
    undo.redo();
    QCOMPARE(document->Cells().ValueText(0, Field::Damage), QStringLiteral("34.65"));

    // Other spellings of the values held: no step, nothing pending.
    QVERIFY(!document->Apply({{0, Field::RoundsPerClip, QStringLiteral("06")},
                              {0, Field::RoundsPerClip, QStringLiteral("6.0")}}));
    // Back to the held value by another spelling: the pending value goes.
    QVERIFY(document->Apply({{0, Field::Damage, QStringLiteral("31,5")}}));
    QVERIFY(!document->Cells().HasPending());
    // A text that does not convert stays pending, to be refused by name.
    QVERIFY(document->Apply({{1, Field::TotalRounds, QStringLiteral("7.9")}}));
    QCOMPARE(SaveAll(*document), QStringLiteral("TotalRounds takes whole numbers: 7.9"));
    QCOMPARE(document->Cells().ValueText(1, Field::TotalRounds), QStringLiteral("7.9"));
  }

  // A mod's value meets the value shown (the pending one, else the file's):
  // where it shows the original's, the mod's becomes pending, marked with
  // the mod; where it shows the mod's, nothing is to do; otherwise it is a
  // conflict, and the value shown stays, typed work included.
  void MergeMeetsTheValuesShown() {
    struct Case {
      const char* name;
      const char* typed;  // pending before the merge, or none
      float a;
      float b;
      const char* shown;   // after the merge
      const char* origin;  // of the pending value after it
      bool conflict;
    };
    // The file holds 30 for Damage.
    const Case cases[] = {
        {"file holds the original's", nullptr, 30.0f, 35.0f, "35", "mod.def", false},
        {"file holds the mod's already", nullptr, 25.0f, 30.0f, "30", "", false},
        {"file holds neither", nullptr, 25.0f, 35.0f, "30", "", true},
        {"typed the mod's value", "35.0", 30.0f, 35.0f, "35.0", "", false},
        {"typed another value", "40", 30.0f, 35.0f, "40", "", true},
        {"typed a text that is no number", "4O", 30.0f, 35.0f, "4O", "", true},
        {"typed the original's value", "25", 25.0f, 35.0f, "35", "mod.def", false},
    };
    for (const Case& c : cases) {
      tarvoss::testing::TempDir dir;
      const auto path = dir / "items.def";
      uitest::Weapon gun;
      gun.name = "Gun";
      gun.damage = 30.0f;
      uitest::WriteItemFile(path, {{}, gun});
      const Bytes before = ReadFile(path);
      auto document = OpenDocument(path);
      if (c.typed) QVERIFY(document->Apply({{1, Field::Damage, QString::fromLatin1(c.typed)}}));
      const int steps = document->UndoStack().count();

      const auto merged =
          document->Merge(DamagePatch(1, "Gun", c.a, c.b), "mod.def", "Merge mod.def");
      QVERIFY2(merged, c.name);
      QCOMPARE(document->Cells().ValueText(1, Field::Damage), QString::fromLatin1(c.shown));
      QCOMPARE(document->Cells().OriginOf(1, Field::Damage), QString::fromLatin1(c.origin));
      QCOMPARE(document->Cells().ConflictAt(1, Field::Damage).has_value(), c.conflict);
      QCOMPARE(merged.value().conflicts, c.conflict ? 1 : 0);
      const bool takes = std::string_view(c.origin) == "mod.def";
      QCOMPARE(merged.value().taken, takes ? 1 : 0);
      // One step when anything came in, none otherwise; nothing written.
      QCOMPARE(document->UndoStack().count(), steps + (takes || c.conflict ? 1 : 0));
      QVERIFY2(ReadFile(path) == before, c.name);
      if (takes || c.conflict) {
        QCOMPARE(document->UndoStack().undoText(), QStringLiteral("Merge mod.def"));
        document->UndoStack().undo();
        QCOMPARE(document->Cells().ValueText(1, Field::Damage),
                 c.typed ? QString::fromLatin1(c.typed) : QStringLiteral("30"));
        QVERIFY(!document->Cells().ConflictAt(1, Field::Damage));
      }
    }
  }

  // A conflict waits for the person: a save of its weapon is refused, Take
  // makes the mod's value pending, Keep leaves the value shown, each a step
  // of its own; a second mod meeting the undecided cell is refused whole.
  void ConflictsAreDecidedOneByOne() {
    tarvoss::testing::TempDir dir;
    const auto path = dir / "items.def";
    uitest::Weapon gun;
    gun.name = "Gun";
    gun.damage = 30.0f;
    uitest::WriteItemFile(path, {gun, gun});
    const Bytes before = ReadFile(path);
    auto document = OpenDocument(path);
    tarvoss::Patch patch = DamagePatch(0, "Gun", 25.0f, 35.0f);
    patch.records.push_back(DamagePatch(1, "Gun", 25.0f, 36.0f).records.front());
    QVERIFY(document->Merge(patch, "mod.def", "Merge mod.def"));
    QCOMPARE(document->Cells().ConflictCells(),
             (std::vector<Cell>{{0, Field::Damage}, {1, Field::Damage}}));
    QCOMPARE(document->Cells().UnsavedWeapons(), (std::vector<int>{0, 1}));
    QVERIFY(!document->Cells().HasPending());

    auto plan = document->file.BeginSave(document->Cells(), document->Cells().UnsavedWeapons());
    QVERIFY(!plan);
    const auto* refusal = std::get_if<WeaponDocument::Refusal>(&plan.error());
    QVERIFY(refusal && refusal->conflict);
    // Worded for any command: the save's display says "Not Saving. ".
    QCOMPARE(refusal->message, QStringLiteral("Damage of Gun conflicts with mod.def (35 there, 30 "
                                              "here): take or keep it with the menu of its cell"));

    // Another mod on the same cell: refused, nothing changed.
    const int steps = document->UndoStack().count();
    const auto again = document->Merge(DamagePatch(0, "Gun", 25.0f, 40.0f), "other.def", "x");
    QVERIFY(!again);
    QCOMPARE(again.error(),
             QStringLiteral("Damage of Gun still conflicts with mod.def: take or keep it first "
                            "(the menu of its cell in View, All Weapons), then bring in "
                            "other.def"));
    QCOMPARE(document->UndoStack().count(), steps);

    QVERIFY(document->Decide({{0, Field::Damage}}, true));
    QCOMPARE(document->UndoStack().undoText(), QStringLiteral("Take Damage of Gun"));
    QCOMPARE(document->Cells().ValueText(0, Field::Damage), QStringLiteral("35"));
    QCOMPARE(document->Cells().OriginOf(0, Field::Damage), QStringLiteral("mod.def"));
    QVERIFY(document->Decide({{1, Field::Damage}}, false));
    QCOMPARE(document->UndoStack().undoText(), QStringLiteral("Keep Damage of Gun"));
    QCOMPARE(document->Cells().ValueText(1, Field::Damage), QStringLiteral("30"));
    QVERIFY(document->Cells().ConflictCells().empty());
    QCOMPARE(document->Cells().UnsavedWeapons(), std::vector<int>{0});

    // Undo brings the conflict back; redo decides it again.
    document->UndoStack().undo();
    QVERIFY(document->Cells().ConflictAt(1, Field::Damage));
    document->UndoStack().redo();
    QCOMPARE(SaveAll(*document), std::nullopt);
    QVERIFY(FieldBytes(ReadFile(path), 0, Field::Damage) ==
            ModelBytes(Field::Damage, QStringLiteral("35")));
    QVERIFY(FieldBytes(ReadFile(path), 1, Field::Damage) == FieldBytes(before, 1, Field::Damage));

    // Discard takes an undecided conflict away with the pending values.
    QVERIFY(document->Merge(DamagePatch(1, "Gun", 25.0f, 36.0f), "mod.def", "Merge mod.def"));
    QVERIFY(document->Discard({1}));
    QVERIFY(document->Cells().ConflictCells().empty());
  }

  // A save writes exactly the pending values, of every weapon, at once;
  // undoing it puts the values from before back as pending, and the next
  // save writes them back. The backup is made only when asked.
  void SaveAndUndoTheSave() {
    tarvoss::testing::TempDir dir;
    const auto path = dir / "items.def";
    uitest::WriteItemFile(path, {});
    const Bytes original = ReadFile(path);
    auto document = OpenDocument(path);
    std::vector<WeaponDocument::Edit> edits;
    for (int weapon : {0, 7, 20, 33, 34}) {
      edits.push_back({weapon, Field::Damage, QStringLiteral("%1.5").arg(weapon)});
    }
    edits.push_back({7, Field::SoundType, QStringLiteral("66 Bat")});
    QVERIFY(document->Apply(edits));
    QCOMPARE(document->UndoStack().undoText(), QStringLiteral("6 values of 5 weapons"));
    QCOMPARE(SaveAll(*document, true), std::nullopt);
    QVERIFY(!document->Cells().HasPending());
    QCOMPARE(ReadFile(dir / "items.bak"), original);
    Bytes expected = original;
    for (const auto& edit : edits) {
      Put(expected, edit.weapon, edit.field, ModelBytes(edit.field, edit.text));
    }
    QCOMPARE(ReadFile(path), expected);
    QCOMPARE(document->UndoStack().undoText(), QStringLiteral("Save of 5 weapons"));

    document->UndoStack().undo();
    QCOMPARE(document->Cells().PendingWeapons(), (std::vector<int>{0, 7, 20, 33, 34}));
    QCOMPARE(ReadFile(path), expected);  // nothing is written by an undo
    QCOMPARE(SaveAll(*document), std::nullopt);
    QCOMPARE(ReadFile(path), original);
    QCOMPARE(ReadFile(dir / "items.bak"), original);
  }

  // Another program's change: a save is refused before it writes a byte,
  // and the file taken in keeps the pending values (but not those it now
  // holds itself).
  void FileChangedOnDisk() {
    tarvoss::testing::TempDir dir;
    const auto path = dir / "items.def";
    uitest::WriteItemFile(path, {});
    auto document = OpenDocument(path);
    QVERIFY(document->Apply({{3, Field::RoundsPerClip, QStringLiteral("40")},
                             {3, Field::TotalRounds, QStringLiteral("400")},
                             {5, Field::Range, QStringLiteral("12")}}));
    Bytes changed = ReadFile(path);
    // Another program writes record 3: RoundsPerClip 40 (as typed) and
    // BurstRateMS 99.
    Put(changed, 3, Field::RoundsPerClip, IntBytes(40));
    Put(changed, 3, Field::BurstRateMS, IntBytes(99));
    WriteFile(path, changed);
    QCOMPARE(SaveAll(*document),
             QStringLiteral("file: %1").arg(static_cast<int>(tarvoss::SaveError::ChangedOnDisk)));
    QCOMPARE(ReadFile(path), changed);

    auto fresh = tarvoss::LoadItemFile(path);
    QVERIFY(fresh.ok());
    const auto taken = document->TakeIn(std::move(fresh).value());
    QVERIFY(taken.changed);
    QCOMPARE(taken.changedUnderEdits, std::vector<int>{3});
    QVERIFY(!document->Cells().IsPending(3, Field::RoundsPerClip));
    QCOMPARE(document->Cells().ValueText(3, Field::BurstRateMS), QStringLiteral("99"));
    QCOMPARE(document->Cells().ValueText(3, Field::TotalRounds), QStringLiteral("400"));
    QCOMPARE(SaveAll(*document), std::nullopt);
    const Bytes saved = ReadFile(path);
    QCOMPARE(FieldBytes(saved, 3, Field::TotalRounds), (Bytes{0x90, 0x01, 0, 0}));
    QCOMPARE(FieldBytes(saved, 3, Field::BurstRateMS), (Bytes{99, 0, 0, 0}));
  }

  // Another program's change of a cell is the new base of that cell in
  // every step: an undo or redo drops or puts back only the person's own
  // values, and never brings back (nor lets a save write) the value the
  // file held before, whether the step was an edit or a save.
  void UndoAndRedoAcrossAChangeOnDisk() {
    struct Case {
      const char* name;
      bool saved;          // the edit was saved before the other program wrote
      Field otherWrites;   // the field the other program changes
      std::int32_t value;  // to this
      // After Ctrl+Z: the pending RoundsPerClip, if any; then after Ctrl+Y.
      std::optional<QString> undone;
      std::optional<QString> redone;
    };
    // The file holds RoundsPerClip 6 and TotalRounds 48; the person makes
    // RoundsPerClip 11 and TotalRounds 50.
    const Case cases[] = {
        {"edit, then the same field", false, Field::RoundsPerClip, 10, std::nullopt, "11"},
        {"edit, then another field", false, Field::BurstRateMS, 99, std::nullopt, "11"},
        {"save, then the same field", true, Field::RoundsPerClip, 12, std::nullopt, std::nullopt},
        {"save, then another field", true, Field::BurstRateMS, 99, "6", std::nullopt},
    };
    for (const Case& c : cases) {
      tarvoss::testing::TempDir dir;
      const auto path = dir / "items.def";
      uitest::WriteItemFile(path, uitest::WeaponsNamed({"Bare Fists", "Broken Bottle"}));
      const Bytes original = ReadFile(path);
      auto document = OpenDocument(path);
      QUndoStack& undo = document->UndoStack();
      QVERIFY(document->Apply({{1, Field::RoundsPerClip, QStringLiteral("11")},
                               {1, Field::TotalRounds, QStringLiteral("50")}}));
      if (c.saved) QCOMPARE(SaveAll(*document), std::nullopt);
      Bytes changed = ReadFile(path);
      const Bytes value = IntBytes(c.value);
      Put(changed, 1, c.otherWrites, value);
      WriteFile(path, changed);
      auto fresh = tarvoss::LoadItemFile(path);
      QVERIFY(fresh.ok());
      document->TakeIn(std::move(fresh).value());
      const QString inFile =
          FromUtf8(tarvoss::ExactText(document->Cells().GetRecords()[1], Field::RoundsPerClip));
      const auto shows = [&](const std::optional<QString>& pending, const char* when) {
        const QString where =
            QStringLiteral("%1, %2").arg(QString::fromLatin1(c.name), QString::fromLatin1(when));
        QVERIFY2(document->Cells().IsPending(1, Field::RoundsPerClip) == pending.has_value(),
                 qPrintable(where));
        QVERIFY2(document->Cells().ValueText(1, Field::RoundsPerClip) == pending.value_or(inFile),
                 qPrintable(where + QStringLiteral(": ") +
                            document->Cells().ValueText(1, Field::RoundsPerClip)));
      };

      undo.undo();
      shows(c.undone, "undone");
      // TotalRounds, which the other program left alone, is undone as ever.
      QCOMPARE(document->Cells().IsPending(1, Field::TotalRounds), c.saved);
      undo.redo();
      shows(c.redone, "redone");
      undo.undo();
      // A save writes what shows, and nothing the person has not seen.
      const bool pending = document->Cells().HasPending();
      QCOMPARE(SaveAll(*document), std::nullopt);
      Bytes expected = changed;
      if (pending) {
        // TotalRounds back to 48 (after a save's undo), and RoundsPerClip
        // where it showed pending.
        Put(expected, 1, Field::TotalRounds, IntBytes(48));
        if (c.undone) Put(expected, 1, Field::RoundsPerClip, IntBytes(c.undone->toInt()));
      }
      QVERIFY2(ReadFile(path) == expected, c.name);
      if (!c.saved) QVERIFY2(!pending, c.name);
      if (c.saved && c.otherWrites != Field::RoundsPerClip) {
        // Every value of the save put back: the file is the original but
        // for the other program's value.
        Bytes back = original;
        Put(back, 1, c.otherWrites, value);
        QVERIFY2(ReadFile(path) == back, c.name);
      }
    }
  }

  // What comes from a file is kept as its exact bits and saved as such: a
  // mod's NaN, infinity and codes its tables lack, a conflict taken, a
  // revert to the backup, and the values a save replaced when it is undone.
  // Only a text typed goes through the typing rules.
  void ValuesFromAFileAreKeptExactly() {
    tarvoss::testing::TempDir dir;
    const auto path = dir / "items.def";
    auto weapons = uitest::WeaponsNamed({"Bare Fists", "Broken Bottle"});
    uitest::WriteItemFile(path, weapons);
    const Bytes original = ReadFile(path);
    // The backup: Bare Fists with a signalling NaN for Range.
    Bytes backup = original;
    Put(backup, 0, Field::Range, WordBytes(0x7F800001));
    WriteFile(dir / "items.bak", backup);
    auto document = OpenDocument(path);

    const auto bits = [](std::uint32_t b) { return std::bit_cast<float>(b); };
    tarvoss::RecordPatch bottle{1, "Broken Bottle", std::nullopt, {}, {}};
    bottle.values = {{Field::Damage, 25.0f, bits(0x7FC00000)},
                     {Field::Range, 150.75f, bits(0xFF800000)},
                     {Field::SoundType, 67, 999},
                     {Field::HoldingType, 1, -7},
                     // The file holds 6: a conflict, taken below.
                     {Field::RoundsPerClip, 5, std::int32_t{-1}}};
    tarvoss::RecordPatch fists{0, "Bare Fists", std::nullopt, {{Field::Damage, 25.0f, 1.0f}}, {}};
    const tarvoss::Patch patch{"original.def", "mod.def", {fists, bottle}, std::nullopt};
    QVERIFY(document->Merge(patch, "mod.def", "Merge mod.def"));
    QCOMPARE(document->Cells().ValueText(1, Field::Damage), QStringLiteral("NaN(0x7FC00000)"));
    QCOMPARE(document->Cells().ValueText(1, Field::Range), QStringLiteral("-Infinity"));
    QCOMPARE(document->Cells().ValueText(1, Field::SoundType), QStringLiteral("999"));
    QCOMPARE(document->Cells().ValueText(1, Field::HoldingType), QStringLiteral("-7"));
    QVERIFY(document->Decide({{1, Field::RoundsPerClip}}, true));
    QVERIFY(document->Revert({{0, Field::Range}}));
    QCOMPARE(document->Cells().ValueText(0, Field::Range), QStringLiteral("NaN(0x7F800001)"));

    QCOMPARE(SaveAll(*document), std::nullopt);
    Bytes expected = original;
    const auto put = [&](Bytes& bytes, int weapon, Field field, std::uint32_t word) {
      Put(bytes, weapon, field, WordBytes(word));
    };
    put(expected, 1, Field::Damage, 0x7FC00000);
    put(expected, 1, Field::Range, 0xFF800000);
    put(expected, 1, Field::SoundType, 999);
    put(expected, 1, Field::HoldingType, static_cast<std::uint32_t>(-7));
    put(expected, 1, Field::RoundsPerClip, static_cast<std::uint32_t>(-1));
    put(expected, 0, Field::Range, 0x7F800001);
    put(expected, 0, Field::Damage, 0x3F800000);
    QVERIFY(ReadFile(path) == expected);

    // Undone, the save puts the file's values from before back exactly, and
    // a save writes them; undone again, the values from the file before the
    // merge (all of them the file's now) go, and the backup's NaN comes back.
    document->UndoStack().undo();
    QCOMPARE(SaveAll(*document), std::nullopt);
    QVERIFY(ReadFile(path) == original);
    document->UndoStack().undo();
    QCOMPARE(document->Cells().ValueText(1, Field::Damage), QStringLiteral("NaN(0x7FC00000)"));
    QCOMPARE(SaveAll(*document), std::nullopt);
    QVERIFY(ReadFile(path) == expected);

    // A text typed is converted: the same NaN's text typed is the value
    // shown, and no typing rule takes a NaN or a code outside its table.
    QVERIFY(!document->Apply({{1, Field::Damage, QStringLiteral("NaN(0x7FC00000)")}}));
    QVERIFY(document->Apply({{1, Field::Damage, QStringLiteral("NaN(0x7FC00001)")},
                             {1, Field::SoundType, QStringLiteral("998")}}));
    QCOMPARE(SaveAll(*document), QStringLiteral("SoundType: '998' is not in the list"));
  }

  // Revert takes the baseline's values as pending values; Discard drops
  // pending values. Each is one step.
  void RevertAndDiscard() {
    tarvoss::testing::TempDir dir;
    uitest::Weapon a;
    a.name = "Alpha";
    a.damage = 10;
    uitest::WriteItemFile(dir / "items.bak", {a});
    a.damage = 20;
    uitest::WriteItemFile(dir / "items.def", {a});
    auto document = OpenDocument(dir / "items.def");
    QVERIFY(document->CurrentBaseline().problem.isEmpty());
    QVERIFY(document->Revert({{0, Field::Damage}, {0, Field::Range}}));
    QCOMPARE(document->Cells().ValueText(0, Field::Damage), QStringLiteral("10"));
    QVERIFY(!document->Cells().IsPending(0, Field::Range));
    QCOMPARE(document->UndoStack().undoText(), QStringLiteral("Revert Damage of Alpha"));
    QVERIFY(document->Apply({{2, Field::Range, QStringLiteral("3")}}));
    QVERIFY(document->Discard({0, 2}));
    QVERIFY(!document->Cells().HasPending());
    QCOMPARE(document->UndoStack().undoText(), QStringLiteral("Discard Changes to 2 weapons"));
    document->UndoStack().undo();
    QCOMPARE(document->Cells().PendingWeapons(), (std::vector<int>{0, 2}));
  }

  // A long seeded run of edits (written in several spellings), undos,
  // redos, saves and changes by another program, on all 35 weapons,
  // against a model of each cell's value and of the file's bytes.
  void SeededRunAgainstModel() {
    const unsigned seed =
        qEnvironmentVariableIsSet("TARVOSS_MODEL_SEED")
            ? static_cast<unsigned>(qEnvironmentVariableIntValue("TARVOSS_MODEL_SEED"))
            : 3201u;
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    tarvoss::testing::TempDir dir;
    const auto path = dir / "items.def";
    uitest::WriteItemFile(path, {});
    Bytes file = ReadFile(path);
    auto document = OpenDocument(path);

    // The model: the value shown of each cell, as bytes, and the history as
    // cells set from one value to another, each side either a value of the
    // person's or the file's value, which follows another program's changes.
    using ModelCell = std::pair<int, Field>;
    struct Side {
      Bytes value;
      bool file = false;
    };
    struct Step {
      std::vector<std::pair<ModelCell, std::pair<Side, Side>>> cells;
    };
    std::map<ModelCell, Bytes> pending;
    std::vector<Step> steps;
    std::size_t done = 0;
    const auto shown = [&](const ModelCell& cell) {
      const auto found = pending.find(cell);
      return found != pending.end() ? found->second : FieldBytes(file, cell.first, cell.second);
    };
    const auto set = [&](const ModelCell& cell, const Side& side) {
      if (side.value == FieldBytes(file, cell.first, cell.second)) {
        pending.erase(cell);
      } else {
        pending[cell] = side.value;
      }
    };
    constexpr std::array Numeric{Field::RoundsPerClip, Field::TotalRounds, Field::Range,
                                 Field::Damage,        Field::BurstRateMS, Field::SoundType};

    for (int round = 0; round < 1000; ++round) {
      const QString context = QStringLiteral("seed %1, round %2").arg(seed).arg(round);
      const int what = pick(20);
      if (what < 10) {
        // One to three values on random weapons, in random spellings.
        Step step;
        std::vector<WeaponDocument::Edit> edits;
        std::map<ModelCell, Bytes> after;
        for (int n = 1 + pick(3); n > 0; --n) {
          const ModelCell cell{pick(35), Numeric[static_cast<std::size_t>(pick(Numeric.size()))]};
          if (after.count(cell)) continue;
          const int value = pick(6);
          QString text;
          switch (cell.second) {
            case Field::Range:
            case Field::Damage:
              text = QStringList{QStringLiteral("%1.5"), QStringLiteral("%1,5"),
                                 QStringLiteral("%1.50")}[pick(3)]
                         .arg(value);
              break;
            case Field::SoundType:
              text = pick(2) ? QStringLiteral("66 Bat") : QStringLiteral("65");
              break;
            default:
              text = QStringList{QStringLiteral("%1"), QStringLiteral("0%1"),
                                 QStringLiteral("%1.0")}[pick(3)]
                         .arg(value);
          }
          edits.push_back({cell.first, cell.second, text});
          after[cell] = ModelBytes(cell.second, text);
        }
        bool changes = false;
        for (const auto& [cell, value] : after) {
          if (value != shown(cell)) {
            step.cells.push_back({cell, {{shown(cell), !pending.count(cell)}, {value, false}}});
            changes = true;
          }
        }
        QCOMPARE(document->Apply(edits), changes);
        if (changes) {
          steps.resize(done);
          steps.push_back(step);
          ++done;
          for (const auto& [cell, values] : step.cells) set(cell, values.second);
        }
      } else if (what < 13) {
        QCOMPARE(document->UndoStack().canUndo(), done > 0);
        if (done > 0) {
          document->UndoStack().undo();
          for (const auto& [cell, values] : steps[--done].cells) set(cell, values.first);
        }
      } else if (what < 16) {
        QCOMPARE(document->UndoStack().canRedo(), done < steps.size());
        if (done < steps.size()) {
          document->UndoStack().redo();
          for (const auto& [cell, values] : steps[done++].cells) set(cell, values.second);
        }
      } else if (what < 18) {
        const bool any = !pending.empty();
        QCOMPARE(document->Cells().HasPending(), any);
        QCOMPARE(SaveAll(*document), std::nullopt);
        if (any) {
          Step step;
          for (const auto& [cell, value] : pending) {
            step.cells.push_back(
                {cell, {{FieldBytes(file, cell.first, cell.second), true}, {value, true}}});
            Put(file, cell.first, cell.second, value);
          }
          pending.clear();
          steps.resize(done);
          steps.push_back(step);
          ++done;
        }
      } else {
        // Another program writes a value, then the file is taken in: half
        // the time one that a step of the history changes.
        ModelCell cell{pick(35), Numeric[static_cast<std::size_t>(pick(2))]};
        if (!steps.empty() && pick(2)) {
          const Step& step = steps[static_cast<std::size_t>(pick(static_cast<int>(steps.size())))];
          cell =
              step.cells[static_cast<std::size_t>(pick(static_cast<int>(step.cells.size())))].first;
          // Another program's code from outside the table would show as no
          // value this model converts.
          if (cell.second == Field::SoundType) cell.second = Field::RoundsPerClip;
        }
        const bool isFloat = cell.second == Field::Range || cell.second == Field::Damage;
        const Bytes value =
            isFloat ? FloatBytes(static_cast<float>(pick(6)) + 0.5f) : IntBytes(pick(6));
        // A value the file changed is the file's side of its cell in every
        // step, so no undo or redo brings back the one it replaced.
        if (value != FieldBytes(file, cell.first, cell.second)) {
          for (Step& step : steps) {
            for (auto& [stepCell, sides] : step.cells) {
              if (stepCell != cell) continue;
              for (Side* side : {&sides.first, &sides.second}) {
                if (side->file) side->value = value;
              }
            }
          }
        }
        Put(file, cell.first, cell.second, value);
        WriteFile(path, file);
        auto fresh = tarvoss::LoadItemFile(path);
        QVERIFY2(fresh.ok(), qPrintable(context));
        document->TakeIn(std::move(fresh).value());
        if (const auto found = pending.find(cell);
            found != pending.end() && found->second == FieldBytes(file, cell.first, cell.second)) {
          pending.erase(found);
        }
      }

      QVERIFY2(ReadFile(path) == file, qPrintable(context));
      for (int weapon = 0; weapon < 35; ++weapon) {
        for (Field field : Numeric) {
          const ModelCell cell{weapon, field};
          QVERIFY2(document->Cells().IsPending(weapon, field) == (pending.count(cell) > 0),
                   qPrintable(QStringLiteral("%1, weapon %2, %3, what %4, shows %5")
                                  .arg(context)
                                  .arg(weapon)
                                  .arg(FromUtf8(tarvoss::InfoOf(field).name))
                                  .arg(what)
                                  .arg(document->Cells().ValueText(weapon, field))));
          const Bytes value = ModelBytes(field, document->Cells().ValueText(weapon, field));
          QVERIFY2(value == shown(cell), qPrintable(context));
        }
      }
    }
  }
};

UITEST_MAIN(DocumentTest)
#include "document_test.moc"
