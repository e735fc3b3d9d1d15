// The open file's life without a window: the save with its backup question,
// its refusals and its failures, and the file read again after another
// program changed it. Run in a QCoreApplication, in which a widget cannot
// even be made, so what the session decides is shown to need none.

#include <QApplication>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "itemfixture.h"
#include "ui/itemfilesession.h"
#include "ui/language.h"
#include "weaponbuilder.h"

using tarvoss::Field;
using tarvoss::testing::ReadFile;
using tarvoss::testing::TempDir;
using Bytes = tarvoss::testing::Bytes;

namespace {

// The weapons of the fixture: each one its own name, weapon 5 "Bravo".
tarvoss::examples::WeaponValues ValuesOf(int weapon) {
  tarvoss::examples::WeaponValues values;
  values.name = weapon == 5 ? "Bravo" : "Gun " + std::to_string(weapon);
  values.damage = 20.0f + static_cast<float>(weapon);
  return values;
}

// The file's bytes with `changed` applied to weapon `weapon`, made by the
// record builder, not by the save under test.
Bytes FileWith(const std::filesystem::path& path, int weapon,
               void (*changed)(tarvoss::examples::WeaponValues&)) {
  std::vector<tarvoss::WeaponRecord> records;
  for (int i = 0; i < 35; ++i) {
    tarvoss::examples::WeaponValues values = ValuesOf(i);
    if (i == weapon && changed) changed(values);
    records.push_back(tarvoss::examples::MakeWeaponRecord(values, static_cast<std::uint32_t>(i)));
  }
  if (!tarvoss::examples::WriteRecords(path, records)) return {};
  return ReadFile(path);
}

// Answers the backup questions in turn and keeps each asked.
struct Answers {
  explicit Answers(std::deque<Confirmation> answers = {}) : queued(std::move(answers)) {}
  std::deque<Confirmation> queued;
  std::vector<ItemFileSession::BackupQuestion> asked;
  Confirmation operator()(const ItemFileSession::BackupQuestion& question) {
    asked.push_back(question);
    if (queued.empty()) return Confirmation::Cancel;
    const Confirmation answer = queued.front();
    queued.pop_front();
    return answer;
  }
};

}  // namespace

class FileSessionTest : public QObject {
  Q_OBJECT

  // An open session on items.def in a folder of its own.
  struct Open {
    TempDir dir;
    std::filesystem::path file = dir / "items.def";
    std::filesystem::path backup = dir / "items.bak";
    Bytes original;
    ItemFileSession session;
    WeaponDocument& document = session.Document();

    Open() {
      original = FileWith(file, -1, nullptr);
      auto read = ItemFileSession::Read(file);
      if (read) session.Open(std::move(read).value(), file);
    }
    bool type(int weapon, Field field, const QString& text) {
      return document.Apply({{weapon, field, text}});
    }
    // The line under the backup question of a save of Damage `typed` on
    // weapon 3, which Cancel then takes back.
    QString lineUnderQuestion(const QString& typed) {
      Answers answers{{Confirmation::Cancel}};
      if (!type(3, Field::Damage, typed)) return QStringLiteral("(nothing typed)");
      save({3}, answers);
      return answers.asked.size() == 1
                 ? answers.asked[0].informative
                 : QStringLiteral("(asked %1 times)").arg(answers.asked.size());
    }
    ItemFileSession::SaveOutcome save(const std::vector<int>& weapons, Answers& answers,
                                      int* written = nullptr) {
      return session.Save(weapons, weapons.front(), std::ref(answers), [written] {
        if (written) ++*written;
      });
    }
  };

 private slots:
  void cleanup() { QVERIFY(QApplication::allWidgets().isEmpty()); }

  // The first save asks with Yes by default and makes the backup; the next
  // says what the backup made this run holds, and Enter keeps it. Cancel
  // writes nothing, No writes without a backup.
  void BackupQuestionFollowsWhatTheBackupHolds() {
    Open open;
    QVERIFY(open.session.IsOpen());
    QSignalSpy saved(&open.session, &ItemFileSession::Saved);
    QVERIFY(open.type(3, Field::Damage, QStringLiteral("30")));
    Answers answers{{Confirmation::Yes}};
    int written = 0;
    auto outcome = open.save({3}, answers, &written);
    QVERIFY(outcome.written);
    QCOMPARE(outcome.saved, std::size_t{1});
    QVERIFY(outcome.message.isEmpty());
    QCOMPARE(written, 1);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(answers.asked.size(), std::size_t{1});
    QCOMPARE(answers.asked[0].text, QStringLiteral("Backup items.def to items.bak?"));
    QVERIFY(answers.asked[0].informative.isEmpty());
    QCOMPARE(answers.asked[0].byDefault, Confirmation::Yes);
    const Bytes first = FileWith(open.dir / "expected.def", 3, [](auto& v) { v.damage = 30.0f; });
    QVERIFY(ReadFile(open.file) == first);
    QVERIFY(ReadFile(open.backup) == open.original);
    QVERIFY(!open.document.Cells().HasPending());

    // The backup now holds what the file does not: Enter keeps it.
    QVERIFY(open.type(3, Field::Damage, QStringLiteral("31")));
    answers = Answers{{Confirmation::Cancel}};
    outcome = open.save({3}, answers, &written);
    QVERIFY(!outcome.written);
    QVERIFY(outcome.message.isEmpty());
    QCOMPARE(written, 1);
    QCOMPARE(answers.asked[0].byDefault, Confirmation::No);
    const QRegularExpression madeThisRun(
        QStringLiteral("^items\\.bak holds items\\.def as it was before your first save at "
                       "\\d\\d:\\d\\d; Yes replaces it\\.$"));
    QVERIFY2(madeThisRun.match(answers.asked[0].informative).hasMatch(),
             qPrintable(answers.asked[0].informative));
    QVERIFY(ReadFile(open.file) == first);
    QVERIFY(open.document.Cells().HasPending(3));

    answers = Answers{{Confirmation::No}};
    outcome = open.save({3}, answers, &written);
    QVERIFY(outcome.written);
    QCOMPARE(written, 2);
    QVERIFY(ReadFile(open.file) ==
            FileWith(open.dir / "expected.def", 3, [](auto& v) { v.damage = 31.0f; }));
    QVERIFY(ReadFile(open.backup) == open.original);
    QCOMPARE(saved.count(), 2);

    // After a save that was not this file's first, and a backup made by it.
    QVERIFY(open.type(3, Field::Damage, QStringLiteral("32")));
    answers = Answers{{Confirmation::Yes}};
    QVERIFY(open.save({3}, answers).written);
    const QString later = open.lineUnderQuestion(QStringLiteral("33"));
    QVERIFY2(later.contains(QStringLiteral("before your save at")), qPrintable(later));
  }

  // What this run backed up and saved is kept by path, not by the file
  // open: items.def opened again after another file still has its backup
  // told as its first save's, and a backup made now as a later save's.
  void RunKeepsWhatItBackedUpAcrossFiles() {
    Open open;
    QVERIFY(open.type(3, Field::Damage, QStringLiteral("30")));
    Answers answers{{Confirmation::Yes}};
    QVERIFY(open.save({3}, answers).written);
    for (const auto& path : {open.dir / "other.def", open.file}) {
      if (path != open.file) FileWith(path, 1, [](auto& v) { v.damage = 7.0f; });
      auto read = ItemFileSession::Read(path);
      QVERIFY(read);
      open.session.Open(std::move(read).value(), path);
      QCOMPARE(open.session.File().Path(), path);
    }
    QCOMPARE(open.session.File().BackupPath(), open.backup);

    const QString first = open.lineUnderQuestion(QStringLiteral("31"));
    QVERIFY2(first.contains(QStringLiteral("before your first save at")), qPrintable(first));
    answers = Answers{{Confirmation::Yes}};
    QVERIFY(open.save({3}, answers).written);
    const QString later = open.lineUnderQuestion(QStringLiteral("32"));
    QVERIFY2(later.contains(QStringLiteral("before your save at")), qPrintable(later));
  }

  // A backup that cannot be made is said before anything is asked of it,
  // and Enter never leads to it; a backup another program put there is
  // described by what it holds, not as this run's.
  void BackupQuestionSaysWhatStandsInTheWay() {
    {
      Open open;
      std::filesystem::create_directory(open.backup);
      QVERIFY(open.type(0, Field::Range, QStringLiteral("9")));
      Answers answers;
      QVERIFY(!open.save({0}, answers).written);
      QCOMPARE(answers.asked[0].byDefault, Confirmation::No);
      QCOMPARE(
          answers.asked[0].informative,
          QStringLiteral("No backup can be made: items.bak is a folder. No saves without one."));
      QVERIFY(ReadFile(open.file) == open.original);
    }
    {
      Open open;
      QVERIFY(open.type(0, Field::Range, QStringLiteral("9")));
      Answers answers{{Confirmation::Yes}};
      QVERIFY(open.save({0}, answers).written);
      // Replaced by another program: no longer the copy this run made.
      FileWith(open.dir / "other.bak", 7, [](auto& v) { v.roundsPerClip = 9; });
      std::filesystem::rename(open.dir / "other.bak", open.backup);
      QVERIFY(open.type(0, Field::Range, QStringLiteral("10")));
      answers = Answers{};
      open.save({0}, answers);
      QCOMPARE(answers.asked[0].byDefault, Confirmation::No);
      QCOMPARE(answers.asked[0].informative,
               QStringLiteral("items.bak already exists and differs from items.def in 2 values "
                              "of 2 weapons; Yes replaces it."));
    }
  }

  // A value that does not convert, or a conflict, refuses the save before
  // anything is asked or written.
  void RefusalAsksNothing() {
    Open open;
    QVERIFY(open.type(4, Field::Damage, QStringLiteral("12x")));
    Answers answers{{Confirmation::Yes}};
    int written = 0;
    const auto outcome = open.save({4}, answers, &written);
    QVERIFY(!outcome.written);
    QVERIFY(outcome.refusal.has_value());
    QCOMPARE(outcome.refusal->weapon, 4);
    QCOMPARE(outcome.refusal->field, Field::Damage);
    QVERIFY(!outcome.refusal->conflict);
    QVERIFY(answers.asked.empty());
    QCOMPARE(written, 0);
    QVERIFY(ReadFile(open.file) == open.original);
    QVERIFY(!std::filesystem::exists(open.backup));
  }

  // Another program's change: read again on request, the edits kept, and
  // said by name; a save that meets it writes nothing and says what the
  // next one does. The watch tells of a change.
  void ChangesOnDiskAreTakenIn() {
    Open open;
    QSignalSpy onDisk(&open.session, &ItemFileSession::ChangedOnDisk);
    QSignalSpy takenIn(&open.session, &ItemFileSession::TakenIn);
    QSignalSpy failed(&open.session, &ItemFileSession::SaveFailed);
    QVERIFY(open.type(5, Field::Damage, QStringLiteral("40")));
    FileWith(open.file, 5, [](auto& v) { v.range = 99.0f; });
    QVERIFY(onDisk.wait(5000));

    const auto taken = open.session.TakeInFileChanges();
    QVERIFY(taken.read);
    QVERIFY(taken.in.changed);
    QVERIFY(!taken.replaced);
    QCOMPARE(taken.in.changedUnderEdits, std::vector<int>{5});
    QCOMPARE(takenIn.count(), 1);
    QCOMPARE(open.session.ChangedUnderEditsText(taken),
             QStringLiteral("Bravo was changed in items.def by another program. The values you "
                            "have not edited now show the file's; your edits are kept."));
    QCOMPARE(open.document.Cells().ValueText(5, Field::Damage), QStringLiteral("40"));
    QCOMPARE(open.document.Cells().ValueText(5, Field::Range), QStringLiteral("99"));
    // Read again with nothing new: nothing to say.
    QVERIFY(open.session.ChangedUnderEditsText(open.session.TakeInFileChanges()).isEmpty());

    // Changed again before the save: nothing written, nothing asked.
    FileWith(open.file, 5, [](auto& v) {
      v.range = 99.0f;
      v.totalRounds = 7;
    });
    Answers answers{{Confirmation::Yes}};
    const Bytes before = ReadFile(open.file);
    const auto outcome = open.save({5}, answers);
    QVERIFY(!outcome.written);
    QVERIFY(answers.asked.empty());
    QCOMPARE(outcome.message,
             QStringLiteral("Bravo was changed in items.def by another program, so nothing was "
                            "saved. The values you have not edited now show the file's; your "
                            "edits are kept, and Save writes them into the file as it now is."));
    QCOMPARE(failed.count(), 1);
    QVERIFY(ReadFile(open.file) == before);
    QCOMPARE(open.document.Cells().ValueText(5, Field::TotalRounds), QStringLiteral("7"));
    // The next save writes the edit into the file as it now is.
    answers = Answers{{Confirmation::Yes}};
    QVERIFY(open.save({5}, answers).written);
    QVERIFY(ReadFile(open.file) == FileWith(open.dir / "expected.def", 5, [](auto& v) {
              v.range = 99.0f;
              v.totalRounds = 7;
              v.damage = 40.0f;
            }));
  }

  // A file that cannot be read is said so with its path, and the file open
  // before stays open.
  void UnreadableFileLeavesTheOpenOne() {
    Open open;
    const auto missing = open.dir / "missing.def";
    const auto read = ItemFileSession::Read(missing);
    QVERIFY(!read);
    QVERIFY2(read.error().endsWith(QString::fromStdString(missing.string())),
             qPrintable(read.error()));
    QCOMPARE(open.session.File().Path(), open.file);
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The English forms of the counted texts, as the editor has them.
  SpeakLanguage(QStringLiteral("en"));
  FileSessionTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "filesession_test.moc"
